#pragma once
// Check box with value 0 (unchecked), 1 (checked), 2 (greyed). onClick runs
// whenever the value changes, by code or by the user's click; a user click
// turns a checked or greyed box off and an unchecked one on.

#include <QCheckBox>
#include <functional>
#include <string>

#include "controls/control_faces.h"

namespace wv {

class CheckBox : public QCheckBox, public CheckBoxFace {
  Q_OBJECT
 public:
  explicit CheckBox(QWidget* parent = nullptr, const std::string& caption = "");

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  int Value() const override;
  // 0, 1 or 2; anything else fails with "Invalid property value".
  void SetValue(int v) override;
  void SetCaption(const std::string& c);
  std::string Caption() const;

  std::function<void()> onClick;

 protected:
  void nextCheckState() override;
};

}  // namespace wv
