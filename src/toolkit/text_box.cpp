/*
 * Wraps one Qt editor, chosen in the constructor, so callers use the same text, limit and key
 * interface for both kinds. Exactly one of line_ and multi_ is set, and the methods branch on
 * which. Typed edits arrive through Qt's textChanged signal and raise onChange through
 * UserHandler, while SetText blocks that signal and raises onChange once through CallHandler. Keys
 * go to the inner editor, so an event filter reports them before the editor acts on them.
 */
#include "toolkit/text_box.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QSignalBlocker>

#include "toolkit/handler_call.h"
#include "toolkit/key_codes.h"
#include "toolkit/qt_text.h"

namespace wv {

TextBox::TextBox(QWidget* parent, bool multiLine) : QWidget(parent) {
  QWidget* editor;
  if (multiLine) {
    multi_ = new QPlainTextEdit(this);
    multi_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
      if (maxLength_ > 0 && multi_->toPlainText().size() > maxLength_) {
        // Typing past the limit is refused, as the single-line box refuses it.
        QSignalBlocker block(multi_);
        QTextCursor c = multi_->textCursor();
        // Unblocked, this call would emit textChanged and re-enter the lambda. It also resets the
        // cursor to the start, hence the move to the end below.
        multi_->setPlainText(multi_->toPlainText().left(maxLength_));
        c.setPosition(static_cast<int>(multi_->toPlainText().size()));
        multi_->setTextCursor(c);
      }
      detail::UserHandler(onChange);
    });
    editor = multi_;
  } else {
    line_ = new QLineEdit(this);
    connect(line_, &QLineEdit::textChanged, this, [this](const QString&) { detail::UserHandler(onChange); });
    editor = line_;
  }
  editor->installEventFilter(this);
  setFocusProxy(editor);
  setFocusPolicy(Qt::StrongFocus);
}

std::string TextBox::Text() const {
  // CR LF is the program's line break; the editor holds LF.
  return multi_ ? ProgramText(multi_->toPlainText()) : ToStdString(line_->text());
}

void TextBox::SetText(const std::string& t) {
  if (multi_) {
    QString q = DisplayText(t);
    if (maxLength_ > 0) q = q.left(maxLength_);
    // Compared after the cut: with a limit of 3 and "abc" shown, setting "abcd" changes nothing
    // and raises no onChange.
    if (q == multi_->toPlainText()) return;
    {
      QSignalBlocker block(multi_);
      multi_->setPlainText(q);
    }
  } else {
    QString q = ToQString(t);
    if (line_->maxLength() > 0) q = q.left(line_->maxLength());
    if (q == line_->text()) return;
    {
      QSignalBlocker block(line_);
      line_->setText(q);
    }
  }
  detail::CallHandler(onChange);
}

bool TextBox::Locked() const { return multi_ ? multi_->isReadOnly() : line_->isReadOnly(); }

void TextBox::SetLocked(bool on) {
  if (multi_)
    multi_->setReadOnly(on);
  else
    line_->setReadOnly(on);
}

int TextBox::MaxLength() const {
  if (multi_) return maxLength_;
  // QLineEdit's own "no limit" is 32767.
  return line_->maxLength() >= 32767 ? 0 : line_->maxLength();
}

// Zero or less means no limit. A lower limit shortens a line editor's text at once, but multi-line
// text stays until it next changes.
void TextBox::SetMaxLength(int n) {
  if (n < 0) n = 0;
  if (multi_)
    maxLength_ = n;
  else
    line_->setMaxLength(n == 0 ? 32767 : n);
}

void TextBox::SetAlignment(Qt::Alignment a) {
  if (line_) line_->setAlignment(a);
}

QWidget* TextBox::Editor() const { return multi_ ? static_cast<QWidget*>(multi_) : line_; }

// The base class returns false, so the editor still receives the key after the handlers. During
// onKeyPress, Text() therefore lacks the new character.
bool TextBox::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Editor()) {
    if (e->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(e);
      // A held key raises key-down again at every repeat (key-up comes once).
      detail::UserHandler(onKeyDown, VirtualKeyCode(*k), ShiftState(k->modifiers()));
      // Keys that produce no text, such as the arrows, raise onKeyDown alone.
      if (onKeyPress && !k->text().isEmpty()) {
        const char16_t c = k->text().at(0).unicode();
        int ascii = c;
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) ascii = kKeyReturn;
        detail::UserHandler(onKeyPress, ascii);
      }
    } else if (e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (!k->isAutoRepeat()) detail::UserHandler(onKeyUp, VirtualKeyCode(*k), ShiftState(k->modifiers()));
    }
  }
  return QWidget::eventFilter(watched, e);
}

void TextBox::resizeEvent(QResizeEvent* e) {
  // No layout manages the editor, so it is stretched over the box here.
  Editor()->setGeometry(0, 0, e->size().width(), e->size().height());
  QWidget::resizeEvent(e);
}

}  // namespace wv
