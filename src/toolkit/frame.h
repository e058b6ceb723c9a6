#pragma once
// Frame: a container of controls with an optional caption and an etched
// border (which the layout may remove). Placed with setGeometry, stacked with
// ZOrder (appearance.h).

#include <QWidget>
#include <cstdint>
#include <string>

#include "controls/control_faces.h"

namespace wv {

class Frame : public QWidget, public FrameFace {
  Q_OBJECT
 public:
  explicit Frame(QWidget* parent = nullptr, const std::string& caption = "");

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }
  void BringToFront() override;

  void SetCaption(const std::string& c);
  std::string Caption() const;
  void SetBorder(bool on);
  bool Border() const { return border_; }
  void SetBackColor(int32_t colour);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString caption_;
  bool border_ = true;
};

}  // namespace wv
