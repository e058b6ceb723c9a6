/*
 * Checks that message boxes and the file and colour dialogs can be answered by a script, and that
 * the real Qt box translates texts, buttons and icons correctly. A ScriptedMessageSink receives
 * MsgBox calls for as long as it lives, while the dialogs ask a hook that stays set until it is
 * emptied. The real box blocks its caller, so a timer has to be started beforehand to press the
 * button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "toolkit/colour_dialog.h"
#include "toolkit/file_dialog.h"
#include "toolkit/qt_message_sink.h"

namespace wv {
namespace {

TEST(ScriptedMessageSink, AnswersInOrderAndRecordsEveryBox) {
  ScriptedMessageSink sink;
  // Only the first box has a prepared answer. The other two fall back on a default: OK for a plain
  // box, Yes for a Yes/No box.
  sink.Answer(MsgAnswer::Cancel);
  EXPECT_EQ(MsgBox("Do you wish to save the current file(s) before exiting?", MsgButtons::YesNoCancel),
            MsgAnswer::Cancel);
  EXPECT_EQ(MsgBox("Model Not Loaded"), MsgAnswer::OK);
  EXPECT_EQ(MsgBox("Sure?", MsgButtons::YesNo, MsgIcon::Question, "Delete"), MsgAnswer::Yes);
  ASSERT_EQ(sink.Shown().size(), 3u);
  EXPECT_EQ(sink.Shown()[0].title, "Wirevane");
  EXPECT_EQ(sink.Shown()[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(sink.Shown()[1].text, "Model Not Loaded");
  EXPECT_EQ(sink.Shown()[2].icon, MsgIcon::Question);
  EXPECT_EQ(sink.Shown()[2].title, "Delete");
}

TEST(ScriptedMessageSink, PutsThePreviousSinkBack) {
  ScriptedMessageSink outer;
  {
    ScriptedMessageSink inner;
    MsgBox("inner");
    EXPECT_EQ(inner.Shown().size(), 1u);
  }
  // With the inner sink gone, this box goes to the outer one, whose record must hold it alone and
  // not the box shown meanwhile.
  MsgBox("outer");
  ASSERT_EQ(outer.Shown().size(), 1u);
  EXPECT_EQ(outer.Shown()[0].text, "outer");
}

// Answers the next modal message box with the given button and reports what
// it showed.
struct BoxSeen {
  std::string title, text;
  QMessageBox::StandardButtons buttons;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Call it before the box is shown, because showing blocks; the box's own event loop then runs the
// timer. The caller's seen must outlive the wait, as it is filled by reference.
void AnswerNextBox(QMessageBox::StandardButton press, BoxSeen& seen) {
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, press, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The timer repeats every 5 ms, so a tick that comes before the box is up just waits for the
    // next one.
    if (!box) return;
    seen = {box->windowTitle().toStdString(), box->text().toStdString(), box->standardButtons(), box->icon()};
    // The timer is stopped before the click so that it cannot answer a later box, and deleted
    // later because its own signal is still running. What the box showed is copied first, since
    // the click closes it.
    timer->stop();
    timer->deleteLater();
    box->button(press)->click();
  });
  timer->start(5);
}

TEST(QtMessageSink, ShowsAModalBoxAndAnswersTheButtonPressed) {
  QtMessageSink sink;
  BoxSeen seen;
  AnswerNextBox(QMessageBox::No, seen);
  EXPECT_EQ(sink.Show("Do you wish to save?\r\nAll files", MsgButtons::YesNoCancel, MsgIcon::None, ""), MsgAnswer::No);
  // The empty title passed in is replaced by the program's name.
  EXPECT_EQ(seen.title, "Wirevane");
  EXPECT_EQ(seen.text, "Do you wish to save?\nAll files");
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);

  AnswerNextBox(QMessageBox::Ok, seen);
  EXPECT_EQ(sink.Show("Cannot load texture. Must be a PCX file!", MsgButtons::OK, MsgIcon::Exclamation, "Load"),
            MsgAnswer::OK);
  EXPECT_EQ(seen.title, "Load");
  EXPECT_EQ(seen.icon, QMessageBox::Warning);
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);

  AnswerNextBox(QMessageBox::Yes, seen);
  EXPECT_EQ(sink.Show("Sure?", MsgButtons::YesNo, MsgIcon::Question, "Wirevane"), MsgAnswer::Yes);
  EXPECT_EQ(seen.icon, QMessageBox::Question);
}

TEST(FileDialog, FilterSplitsIntoPairs) {
  const auto pairs = SplitFilter("3DZ Model|*.3dz|3DB Model|*.3db");
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0], (std::pair<std::string, std::string>{"3DZ Model", "*.3dz"}));
  EXPECT_EQ(pairs[1].second, "*.3db");
  EXPECT_EQ(QtNameFilters("PCX Images|*.pcx"), std::vector<std::string>{"PCX Images (*.pcx)"});
  // Semicolons between patterns become spaces, the form Qt's name filters use.
  EXPECT_EQ(QtNameFilters("Images|*.pcx;*.bmp"), std::vector<std::string>{"Images (*.pcx *.bmp)"});
  EXPECT_TRUE(SplitFilter("").empty());
  // A last description without a pattern is dropped, leaving the one complete pair.
  EXPECT_EQ(SplitFilter("odd|*.a|dangling").size(), 1u);
}

struct HookGuard {
  explicit HookGuard(FileDialogHook h) { SetFileDialogHook(std::move(h)); }
  // Empties the hook even when a failed ASSERT leaves the test early; the hook refers to locals of
  // the test and must not outlive them.
  ~HookGuard() { SetFileDialogHook({}); }
};

TEST(FileDialog, ScriptedAnswerAndCancelClearsTheName) {
  std::vector<FileDialogRequest> asked;
  std::vector<std::string> answers{"/tmp/plane.3dz", ""};
  HookGuard guard([&](const FileDialogRequest& r) {
    asked.push_back(r);
    // Answers are used up from the front, so there must be one for each dialog shown.
    std::string a = answers.front();
    answers.erase(answers.begin());
    return a;
  });
  FileDialog cmdiag;
  cmdiag.SetDialogTitle("Load Model");
  cmdiag.SetFilter("3DZ Model|*.3dz|3DB Model|*.3db");
  cmdiag.SetFilterIndex(1);
  EXPECT_EQ(cmdiag.ShowOpen(), "/tmp/plane.3dz");
  EXPECT_EQ(cmdiag.FileName(), "/tmp/plane.3dz");
  // The next dialog starts from the last chosen name.
  cmdiag.SetDialogTitle("Save Model");
  // An empty answer means cancel. It clears the name, although the request itself still carried
  // the earlier one.
  EXPECT_EQ(cmdiag.ShowSave(), "");
  EXPECT_EQ(cmdiag.FileName(), "");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_FALSE(asked[0].save);
  EXPECT_EQ(asked[0].title, "Load Model");
  EXPECT_EQ(asked[0].filterIndex, 1);
  EXPECT_TRUE(asked[1].save);
  EXPECT_EQ(asked[1].fileName, "/tmp/plane.3dz");
}

TEST(ColourDialog, FlagOneStartsFromTheColourAndCancelKeepsIt) {
  std::vector<int32_t> starts;
  std::vector<std::optional<int32_t>> answers{0x00FF00, std::nullopt};
  SetColourDialogHook([&](int32_t start) {
    starts.push_back(start);
    auto a = answers.front();
    answers.erase(answers.begin());
    return a;
  });
  ColourDialog d;
  d.SetFlags(kColourFlagStartFromColour);
  d.SetColor(0x123456);
  EXPECT_TRUE(d.ShowColor());
  EXPECT_EQ(d.Color(), 0x00FF00);
  EXPECT_FALSE(d.ShowColor());
  EXPECT_EQ(d.Color(), 0x00FF00);
  // The second dialog starts from the colour chosen in the first, not from the one set at the
  // beginning.
  EXPECT_EQ(starts, (std::vector<int32_t>{0x123456, 0x00FF00}));
  // The hook holds references to starts and answers, so it is emptied before they go out of scope.
  SetColourDialogHook({});
}

}  // namespace
}  // namespace wv
