/*
 * Provides two receivers for message boxes: one shows a modal Qt dialog and waits for the answer,
 * the other records the request and answers from a queue. Both take effect through SetMessageSink,
 * whose returned sink lets the scripted one restore what was there before.
 */
#include "toolkit/qt_message_sink.h"

#include <QApplication>
#include <QMessageBox>

#include "toolkit/qt_text.h"

namespace wv {

MsgAnswer QtMessageSink::Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) {
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(ToQString(title.empty() ? std::string(kProgramTitle) : title));
  box.setText(DisplayText(text));
  // Otherwise Qt guesses the format, and a text with tags such as <b> could be shown as markup.
  box.setTextFormat(Qt::PlainText);
  switch (icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
  }
  switch (buttons) {
    case MsgButtons::OK:
      box.setStandardButtons(QMessageBox::Ok);
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MsgButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      // No escape button is named, so Qt picks the single button with the No role, and Escape
      // answers No.
      box.setDefaultButton(QMessageBox::Yes);
      break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  box.setWindowModality(Qt::ApplicationModal);
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    default: break;
  }
  // A box closed by the window manager: No for a Yes/No question, Cancel
  // where there is one, so that closing never answers Yes.
  if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
  if (buttons == MsgButtons::YesNoCancel) return MsgAnswer::Cancel;
  return MsgAnswer::OK;
}

MessageSink* InstallQtMessageSink() {
  // Static, so the installed pointer stays valid after this function returns.
  static QtMessageSink sink;
  return SetMessageSink(&sink);
}

ScriptedMessageSink::ScriptedMessageSink() : previous_(SetMessageSink(this)) {}

// Nested sinks must go in reverse order of creation, or an older one puts back the wrong sink.
ScriptedMessageSink::~ScriptedMessageSink() { SetMessageSink(previous_); }

MsgAnswer ScriptedMessageSink::Show(const std::string& text, MsgButtons buttons, MsgIcon icon,
                                    const std::string& title) {
  shown_.push_back({text, buttons, icon, title});
  if (!answers_.empty()) {
    // Queued answers are handed out in order and not checked against the buttons shown.
    MsgAnswer a = answers_.front();
    answers_.pop_front();
    return a;
  }
  return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Yes;
}

}  // namespace wv
