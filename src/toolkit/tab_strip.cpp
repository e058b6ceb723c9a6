#include "toolkit/tab_strip.h"

#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QTabBar>

#include "base/failure.h"
#include "toolkit/handler_call.h"
#include "toolkit/qt_text.h"

namespace wv {

TabStrip::TabStrip(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
  bar_->setExpanding(false);
  bar_->setDrawBase(false);
  bar_->installEventFilter(this);
  // Signals reach these only from the user: code changes run with them blocked.
  connect(bar_, &QTabBar::currentChanged, this, [this](int) { detail::UserHandler(onClick); });
  // A press on the tab already selected changes nothing but is a click; a
  // press on another tab is reported by the change that follows it.
  connect(bar_, &QTabBar::tabBarClicked, this, [this](int index) {
    if (index >= 0 && index == bar_->currentIndex()) detail::UserHandler(onClick);
  });
}

bool TabStrip::eventFilter(QObject* watched, QEvent* e) {
  // Qt turns the tabs with the wheel under the mouse; a turn meant for the
  // camera must not change the page.
  if (watched == bar_ && e->type() == QEvent::Wheel) return true;
  return QWidget::eventFilter(watched, e);
}

void TabStrip::AddTab(const std::string& caption, const std::string& key) {
  QSignalBlocker block(bar_);
  const int i = bar_->addTab(ToQString(caption));
  bar_->setTabData(i, ToQString(key));
  PlaceBar();
}

void TabStrip::SetTabsLeft(bool on) {
  bar_->setShape(on ? QTabBar::RoundedWest : QTabBar::RoundedNorth);
  PlaceBar();
  update();
}

bool TabStrip::TabsLeft() const { return bar_->shape() == QTabBar::RoundedWest; }

void TabStrip::PlaceBar() {
  if (TabsLeft())
    bar_->setGeometry(0, 0, bar_->sizeHint().width(), height());
  else
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
}

int TabStrip::TabCount() const { return bar_->count(); }

std::string TabStrip::TabCaption(int index) const {
  if (index < 1 || index > bar_->count()) throw Failure("Index out of bounds");
  return ToStdString(bar_->tabText(index - 1));
}

std::string TabStrip::TabKey(int index) const {
  if (index < 1 || index > bar_->count()) throw Failure("Index out of bounds");
  return ToStdString(bar_->tabData(index - 1).toString());
}

int TabStrip::SelectedItem() const { return bar_->currentIndex() + 1; }

void TabStrip::SetSelectedItem(int index) {
  if (index < 1 || index > bar_->count()) throw Failure("Invalid property value");
  if (index - 1 == bar_->currentIndex()) return;
  {
    QSignalBlocker block(bar_);
    bar_->setCurrentIndex(index - 1);
  }
  detail::CallHandler(onClick);
}

void TabStrip::resizeEvent(QResizeEvent* e) {
  PlaceBar();
  QWidget::resizeEvent(e);
}

void TabStrip::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect pane = rect();
  if (TabsLeft())
    pane.setLeft(bar_->sizeHint().width());
  else
    pane.setTop(bar_->sizeHint().height());
  p.fillRect(pane, palette().color(QPalette::Window));
}

}  // namespace wv
