#pragma once
// Command button. The default button is pressed by Enter and the cancel button
// by Esc anywhere in its window. onClick runs on the user's click, on those
// keys and on Press().

#include <QPushButton>
#include <functional>
#include <string>

class QShortcut;

#include "controls/control_faces.h"

namespace wv {

class Button : public QPushButton, public ButtonFace {
  Q_OBJECT
 public:
  explicit Button(QWidget* parent = nullptr, const std::string& caption = "");

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  // "&" marks the access key.
  void SetCaption(const std::string& c);
  std::string Caption() const;
  void SetDefault(bool on);
  bool Default() const { return defaultKeys_ != nullptr; }
  void SetCancel(bool on);
  bool Cancel() const { return cancelKey_ != nullptr; }
  // Press by code (the button's Value = True): runs onClick when enabled.
  void Press();

  std::function<void()> onClick;

 private:
  QShortcut* defaultKeys_ = nullptr;
  QShortcut* defaultEnter_ = nullptr;
  QShortcut* cancelKey_ = nullptr;
};

}  // namespace wv
