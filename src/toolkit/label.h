#pragma once
// Label: a caption with CR LF line breaks, word-wrapped in its width.
// Transparent unless a back colour is given.

#include <QLabel>
#include <cstdint>
#include <functional>
#include <string>

#include "controls/control_faces.h"

namespace wv {

class Label : public QLabel, public LabelFace {
  Q_OBJECT
 public:
  explicit Label(QWidget* parent = nullptr, const std::string& caption = "");

  // As the face the code below the window holds.
  bool Enabled() const override { return isEnabled(); }
  void SetEnabled(bool on) override { setEnabled(on); }

  void SetCaption(const std::string& c) override;
  // The caption as set, CR LF included.
  std::string Caption() const override;
  void SetBold(bool on) override;
  bool Bold() const override;
  // Qt::AlignLeft, Qt::AlignRight or Qt::AlignHCenter; text stays at the top.
  void SetAlignment(Qt::Alignment a);
  void SetBackColor(int32_t colour);
  void SetForeColor(int32_t colour);

  std::function<void()> onClick;

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
};

}  // namespace wv
