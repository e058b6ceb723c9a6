#pragma once
// Decorations drawn on a container behind its controls: a filled rectangle
// (Shape) and a thin line (LineShape). Neither takes mouse input.

#include <QWidget>
#include <cstdint>

namespace wv {

class Shape : public QWidget {
  Q_OBJECT
 public:
  // Goes behind its siblings at once.
  explicit Shape(QWidget* parent, int32_t fillColour);
  void SetFillColor(int32_t colour);
  int32_t FillColor() const { return fill_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  int32_t fill_;
};

class LineShape : public QWidget {
  Q_OBJECT
 public:
  // Ends in the parent's pixels; the widget covers the line's bounding box.
  LineShape(QWidget* parent, int x1, int y1, int x2, int y2, int32_t colour = 0x808080);
  void SetEnds(int x1, int y1, int x2, int y2);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QPoint a_, b_;  // in the widget's own pixels
  int32_t colour_;
};

}  // namespace wv
