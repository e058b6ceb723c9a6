#pragma once
// Label: a caption with CR LF line breaks, word-wrapped in its width.
// Transparent unless a back colour is given.

#include <QLabel>
#include <cstdint>
#include <functional>
#include <string>

namespace wv {

class Label : public QLabel {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr, const std::string& caption = "");

  void SetCaption(const std::string& c);
  // The caption as set, CR LF included.
  std::string Caption() const;
  void SetBold(bool on);
  bool Bold() const;
  // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter; text stays at the top.
  void SetAlignment(Qt::Alignment a);
  void SetBackColor(int32_t colour);
  void SetForeColor(int32_t colour);

  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace wv
