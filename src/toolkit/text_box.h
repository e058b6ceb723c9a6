#pragma once
// Text box: single-line (QLineEdit) or multi-line (QPlainTextEdit), chosen
// when it is made. onChange runs whenever the text really changes, by code or
// by typing. Key events carry the virtual-key code (13 = Enter) and the shift
// state (key_codes.h); onKeyUp runs once per release, not for auto-repeat.

#include <QWidget>
#include <functional>
#include <string>

class QLineEdit;
class QPlainTextEdit;

#include "controls/control_faces.h"

namespace wv {

class TextBox : public QWidget, public TextBoxFace {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr, bool multiLine = false);

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  bool MultiLine() const { return multi_ != nullptr; }

  std::string Text() const override;
  // Raises onChange when the text differs. A single-line box cuts the text at
  // MaxLength as typing would.
  void SetText(const std::string& t) override;

  // Read-only: the user cannot type; code still sets the text.
  bool Locked() const;
  void SetLocked(bool on);
  // 0 = no limit. Limits typing (single-line boxes).
  int MaxLength() const;
  void SetMaxLength(int n);

  void SetAlignment(Qt::Alignment a);
  // The line or plain-text editor inside, for focus, selection and tests.
  QWidget* Editor() const;
  QLineEdit* LineEdit() const { return line_; }
  QPlainTextEdit* PlainTextEdit() const { return multi_; }

  std::function<void()> onChange;
  std::function<void(int keyCode, int shift)> onKeyDown;
  std::function<void(int keyCode, int shift)> onKeyUp;
  // The character typed (its code), after onKeyDown.
  std::function<void(int keyAscii)> onKeyPress;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QLineEdit* line_ = nullptr;
  QPlainTextEdit* multi_ = nullptr;
  int maxLength_ = 0;  // multi-line boxes only; the line editor keeps its own
};

}  // namespace wv
