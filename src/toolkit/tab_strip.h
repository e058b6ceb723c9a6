#pragma once
// Tab strip: a row of tabs beside a plain client area in the window's colour,
// with no frame of its own: the pages are frames the window places over it
// (not children of the strip), so strip and pages make one surface. Tabs are numbered
// from 1. onClick runs when the selected tab changes, by code or by the user,
// and when the user clicks the tab already selected. The mouse wheel does not
// switch tabs: over the main window it belongs to the camera.

#include <QWidget>
#include <functional>
#include <string>

class QTabBar;

#include "controls/control_faces.h"

namespace wv {

class TabStrip : public QWidget, public TabStripFace {
  Q_OBJECT
 public:
  explicit TabStrip(QWidget* parent = nullptr);

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  void AddTab(const std::string& caption, const std::string& key = "");
  int TabCount() const;
  std::string TabCaption(int index) const;
  std::string TabKey(int index) const;

  // 1 .. TabCount, 0 with no tabs.
  int SelectedItem() const override;
  // Outside 1 .. TabCount fails with "Invalid property value".
  void SetSelectedItem(int index) override;

  // Tabs in a column down the left edge (text turned) instead of a row at
  // the top; the client area lies beside them.
  void SetTabsLeft(bool on);
  bool TabsLeft() const;

  QTabBar* Bar() const { return bar_; }

  std::function<void()> onClick;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;

 private:
  void PlaceBar();
  QTabBar* bar_;
};

}  // namespace wv
