/*
 * Takes a form through loading, showing, resizing, minimising and closing, and checks which
 * handlers run, how often and in what order. Handlers write into local counters or lists that the
 * test reads afterwards. Where the result depends on queued window events, DoEvents runs first so
 * that they have been delivered before the check. The last test covers DoEvents itself.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <vector>

#include "toolkit/events.h"
#include "toolkit/form.h"
#include "toolkit/tool_bar.h"
#include "toolkit/units.h"

namespace wv {
namespace {

// Load is called twice and Show needs a loaded form as well, yet the load handler must run once,
// ahead of the first resize.
TEST(Form, LoadRunsOnceBeforeTheFirstShowing) {
  Form f;
  std::vector<std::string> order;
  f.onLoad = [&] { order.push_back("load"); };
  f.onResize = [&] { order.push_back("resize"); };
  f.Load();
  f.Load();
  f.Show();
  DoEvents();
  // Stops the test here if an event is absent, because order[0] and order[1] are read next.
  ASSERT_GE(order.size(), 2u);
  EXPECT_EQ(order[0], "load");
  EXPECT_EQ(order[1], "resize");
  EXPECT_EQ(std::count(order.begin(), order.end(), "load"), 1);
  f.Unload();
}

TEST(Form, CancelInUnloadKeepsTheWindowOpen) {
  Form f;
  int16_t answer = 1;
  int unloads = 0;
  // The handler answers through its reference parameter: 1 cancels, so Unload returns false and
  // the form stays loaded and visible, while 0 lets it go.
  f.onUnload = [&](int16_t& cancel) {
    ++unloads;
    cancel = answer;
  };
  f.Show();
  EXPECT_FALSE(f.Unload());
  EXPECT_TRUE(f.isVisible());
  EXPECT_TRUE(f.IsLoaded());
  answer = 0;
  EXPECT_TRUE(f.close());  // the close box goes the same way
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(f.IsLoaded());
  EXPECT_EQ(unloads, 2);
  // Closed already: nothing runs.
  EXPECT_TRUE(f.Unload());
  EXPECT_EQ(unloads, 2);
}

// Unloading also forgets that the load handler has run, so the second Show loads again and the
// count reaches 2.
TEST(Form, ClosedWindowLoadsAgainOnItsNextUse) {
  Form f;
  int loads = 0;
  f.onLoad = [&] { ++loads; };
  f.Show();
  f.Unload();
  f.Show();
  EXPECT_EQ(loads, 2);
  f.Unload();
}

TEST(Form, ClientSizeAndTopToolBar) {
  Form f;
  auto* bar = new ToolBar;
  bar->AddButton("Open", ButtonStyle::Default, "Open File");
  f.SetTopToolBar(bar);
  // A pixel is 15 twips here: 14280 / 15 = 952 and 11580 / 15 = 772, the sizes expected below.
  f.SetClientSize(Twips(14280), Twips(11580));
  int lastWidth = -1;
  // Reads the bar's width inside the handler, so the bar must already be stretched to the client
  // width when the resize is raised.
  f.onResize = [&] { lastWidth = bar->width(); };
  f.Show();
  DoEvents();
  EXPECT_EQ(f.ClientWidth(), 952);
  EXPECT_EQ(f.ClientHeight(), 772);
  EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
  EXPECT_EQ(lastWidth, 952);
  EXPECT_GE(f.OuterHeightTwips(), 772 * 15);
  f.Unload();
}

TEST(Form, OnTopKeepsVisibilityAndCaption) {
  Form f;
  f.SetCaption("TEXTURE");
  // Qt hides a window whose flags are changed. The setting must therefore leave a hidden form
  // hidden here, and bring a visible one back after the second call.
  f.SetOnTop(true);
  EXPECT_TRUE(f.OnTop());
  EXPECT_FALSE(f.isVisible());
  f.Show();
  f.SetOnTop(false);
  EXPECT_FALSE(f.OnTop());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.Caption(), "TEXTURE");
  f.Unload();
}

TEST(Form, MinimisingRaisesResize) {
  Form f;
  int resizes = 0;
  f.onResize = [&] { ++resizes; };
  f.Show();
  DoEvents();
  // Showing may raise any number of resizes, so only the growth from this point counts.
  const int before = resizes;
  f.SetWindowState(FormState::Minimized);
  DoEvents();
  EXPECT_GT(resizes, before);
  EXPECT_EQ(f.WindowState(), FormState::Minimized);
  f.Unload();
}

TEST(Events, DoEventsRunsPostedWorkAndDeferredDeletes) {
  bool ran = false;
  QMetaObject::invokeMethod(qApp, [&] { ran = true; }, Qt::QueuedConnection);
  auto* doomed = new QObject;
  bool gone = false;
  QObject::connect(doomed, &QObject::destroyed, [&] { gone = true; });
  // Qt holds back deferred deletes when events are processed outside a running event loop, as in
  // this test, so DoEvents has to deliver them explicitly. The pointer is dead after that call.
  doomed->deleteLater();
  DoEvents();
  EXPECT_TRUE(ran);
  EXPECT_TRUE(gone);
}

}  // namespace
}  // namespace wv
