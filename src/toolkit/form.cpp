/*
 * Wraps a QMainWindow in a load and unload cycle and turns Qt's window events into the form's
 * handlers. Load sets loaded_ and runs onLoad; closeEvent asks onUnload and clears loaded_, which
 * lets the next Load run the step again. Size and state changes meet in Resized, which lays out
 * the toolbar before onResize runs. border_ decides whether the size setters use resize or
 * setFixedSize. onLoad runs directly, so its Failure reaches the caller, while the other handlers
 * go through UserHandler, which stops a Failure there.
 */
#include "toolkit/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>
#include <algorithm>

#include "toolkit/handler_call.h"
#include "toolkit/menu_item.h"
#include "toolkit/qt_text.h"
#include "toolkit/tool_bar.h"
#include "toolkit/units.h"

namespace wv {

Form::Form(QWidget* parent) : QMainWindow(parent), client_(new QWidget(this)) {
  setCentralWidget(client_);
  setWindowTitle(QString::fromUtf8("Wirevane"));
}

void Form::Load() {
  if (loaded_ || loading_) return;
  // Marked loaded before the step runs: a handler of the load step that uses
  // the window must not start the load again.
  loading_ = true;
  loaded_ = true;
  try {
    detail::CallHandler(onLoad);
  } catch (...) {
    // loaded_ stays true after a failed step, so Load does not repeat it until the window has
    // closed.
    loading_ = false;
    throw;
  }
  loading_ = false;
}

void Form::Show() {
  // Loading comes first, so the resize of the first showing finds what onLoad has set up.
  Load();
  show();
}

bool Form::Unload() {
  // A window neither loaded nor visible has nothing to close, and onUnload does not run. A loaded
  // but hidden one still goes through close().
  if (!loaded_ && !isVisible()) return true;
  return close();
}

void Form::closeEvent(QCloseEvent* e) {
  // The handler gets this variable by reference. If it fails, the value it had set until then
  // counts; with 0 the window closes.
  int16_t cancel = 0;
  // The closing step runs for the close box, for Unload and for the program's
  // own close alike.
  if (loaded_) detail::UserHandler(onUnload, cancel);
  if (cancel != 0) {
    e->ignore();
    return;
  }
  loaded_ = false;
  e->accept();
}

void Form::SetCaption(const std::string& c) { setWindowTitle(ToQString(c)); }

std::string Form::Caption() const { return ToStdString(windowTitle()); }

FormState Form::WindowState() const {
  // Minimised is tested first because Qt can keep the maximised flag on a minimised window.
  if (isMinimized()) return FormState::Minimized;
  if (isMaximized()) return FormState::Maximized;
  return FormState::Normal;
}

void Form::SetWindowState(FormState s) {
  switch (s) {
    case FormState::Normal: setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized)); break;
    case FormState::Minimized: setWindowState((windowState() & ~Qt::WindowMaximized) | Qt::WindowMinimized); break;
    case FormState::Maximized: setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized); break;
  }
}

void Form::SetBorder(FormBorder b) {
  border_ = b;
  const bool visible = isVisible();
  // Only the on-top flag is carried over, so SetOnTop survives a change of border; the other flags
  // are built anew. setWindowFlags hides the window, hence the visibility saved above.
  Qt::WindowFlags f = windowFlags() & Qt::WindowStaysOnTopHint;
  switch (b) {
    case FormBorder::Sizable: f |= Qt::Window; break;
    case FormBorder::FixedDialog:
      // Not in the taskbar, no minimise and maximise buttons.
      f |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
      break;
    case FormBorder::FixedToolWindow:
      f |= Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
      break;
  }
  setWindowFlags(f);
  if (b != FormBorder::Sizable) setFixedSize(size());
  if (visible) show();
}

void Form::SetOnTop(bool on) {
  if (OnTop() == on) return;
  // Changing the flags hides the window; it comes back where it was.
  const bool visible = isVisible();
  const QPoint at = pos();
  setWindowFlag(Qt::WindowStaysOnTopHint, on);
  if (visible) {
    move(at);
    show();
  }
}

bool Form::OnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void Form::BringToForeground() {
  if (isMinimized()) SetWindowState(FormState::Normal);
  raise();
  activateWindow();
}

void Form::CentreOnScreen() {
  // The available area leaves out taskbars, and move() places the frame, so the outer size counts.
  // A 1920 x 1040 area at the origin has its centre at (959, 519); an 800 x 600 window goes to
  // (559, 219).
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const QSize outer = frameGeometry().size();
  move(area.center() - QPoint(outer.width() / 2, outer.height() / 2));
}

int Form::ClientWidth() const { return client_->width(); }
int Form::ClientHeight() const { return client_->height(); }

void Form::SetClientSize(int w, int h) {
  // The menu bar takes its height from the window, so it is added: 400 x 300 with a 22 pixel bar
  // makes 400 x 322. menuWidget() is used because menuBar() would create a bar where there is
  // none.
  const int menu = menuWidget() && !menuWidget()->isHidden() ? menuWidget()->sizeHint().height() : 0;
  const QSize s(std::max(0, w), std::max(0, h) + menu);
  if (border_ == FormBorder::Sizable)
    resize(s);
  else
    setFixedSize(s);
}

int Form::OuterWidthTwips() const { return ToTwips(frameGeometry().width()); }
int Form::OuterHeightTwips() const { return ToTwips(frameGeometry().height()); }

void Form::SetOuterWidthTwips(int twips) {
  // Qt sizes a window without its frame, so the frame's share comes off: 500 pixels outside with a
  // 16 pixel frame leave 484.
  const QSize frame = frameGeometry().size() - geometry().size();
  const int w = std::max(1, Twips(twips) - frame.width());
  if (border_ == FormBorder::Sizable)
    resize(w, height());
  else
    setFixedSize(w, height());
}

void Form::SetOuterHeightTwips(int twips) {
  const QSize frame = frameGeometry().size() - geometry().size();
  // The window system keeps at least a title bar; here at least one pixel.
  const int h = std::max(1, Twips(twips) - frame.height());
  if (border_ == FormBorder::Sizable)
    resize(width(), h);
  else
    setFixedSize(width(), h);
}

// menuBar() creates the bar on the first call.
MenuItem* Form::AddMenu(const std::string& caption) { return MenuItem::AddMenu(menuBar(), caption); }

void Form::SetTopToolBar(ToolBar* bar) {
  topBar_ = bar;
  if (bar) {
    // The bar becomes a child of the client area, which then owns it. setParent hides a widget, so
    // show() has to follow. Passing null ends the automatic layout but leaves the former bar where
    // it is.
    bar->setParent(client_);
    bar->setGeometry(0, 0, client_->width(), bar->sizeHint().height());
    bar->show();
  }
}

void Form::Resized() {
  if (topBar_) topBar_->setGeometry(0, 0, client_->width(), topBar_->sizeHint().height());
  detail::UserHandler(onResize);
}

void Form::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The client area is laid out by the main window's layout, which has not
  // run yet at this point; bring it to its size first.
  if (QLayout* l = layout()) l->activate();
  Resized();
}

void Form::showEvent(QShowEvent* e) {
  QMainWindow::showEvent(e);
  if (QLayout* l = layout()) l->activate();
}

void Form::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange) {
    // A state change such as minimising need not bring a resize event, so it is reported here;
    // when both arrive, onResize runs for each.
    Resized();
  } else if (e->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      detail::UserHandler(onActivate);
    else
      detail::UserHandler(onDeactivate);
  }
}

}  // namespace wv
