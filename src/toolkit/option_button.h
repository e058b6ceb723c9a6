#pragma once
// Option (radio) button. The options with the same parent form one group:
// choosing one clears the others. onClick runs when the option becomes chosen,
// by code or by the user (also when the user clicks the chosen one again).

#include <QRadioButton>
#include <functional>
#include <string>

namespace wv {

class OptionButton : public QRadioButton {
  Q_OBJECT
 public:
  explicit OptionButton(QWidget* parent = nullptr, const std::string& caption = "");

  bool Value() const { return isChecked(); }
  void SetValue(bool on);
  void SetCaption(const std::string& c);
  std::string Caption() const;

  std::function<void()> onClick;

 private:
  bool justToggled_ = false;
};

}  // namespace wv
