#pragma once
// Picture box with a kept drawing: everything drawn goes into an off-screen
// image of the box's inner size, which also answers repaints and pixel reads.
// Coordinates are pixels from the inner top left corner. The picture put into
// the box is its background: Cls clears to the back colour and shows the
// picture again. A hidden box serves as a plain image holder (MakeHolder).
// Colours are red + 256 * green + 65536 * blue.

#include <QCursor>
#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace wv {

enum class LineMode { Line, Box, FilledBox };

class PictureBox : public QWidget {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);

  // Hidden, no border, sized to its picture: an image buffer only.
  void MakeHolder();

  // A 2-pixel sunken border (on by default); the inner size shrinks by 4.
  void SetBorder(bool on);
  bool Border() const { return border_ > 0; }

  int32_t BackColor() const { return back_; }
  // Clears the drawing to the new colour.
  void SetBackColor(int32_t colour);
  int32_t ForeColor() const { return fore_; }
  void SetForeColor(int32_t colour) { fore_ = colour; }

  // The picture; a null image removes it. With AutoSize the box takes the
  // picture's size (inner size = the picture's size).
  void SetPicture(const QImage& image);
  void RemovePicture() { SetPicture(QImage()); }
  bool HasPicture() const { return !picture_.isNull(); }
  const QImage& Picture() const { return picture_; }
  void SetAutoSize(bool on);
  bool AutoSize() const { return autoSize_; }

  // Inner (drawable) size in pixels.
  int ScaleWidth() const;
  int ScaleHeight() const;
  // Sets the outer size so the inner size is w x h.
  void SetInnerSize(int w, int h);

  // Colour of a pixel of the kept drawing; -1 outside it.
  int32_t Point(int x, int y) const;
  // Clears to the back colour (the picture shows again); CurrentX/Y = 0.
  void Cls();
  // Copies src (sw, sh < 0: its whole size) stretched into the rectangle.
  void PaintPicture(const QImage& src, double dx, double dy, double dw, double dh, double sx = 0, double sy = 0,
                    double sw = -1, double sh = -1);
  // Line from (x1, y1) to (x2, y2) including the end point, of DrawWidth;
  // a box outline or filled box between the corners. nullopt draws in
  // ForeColor. CurrentX/Y become (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<int32_t> colour = std::nullopt,
            LineMode mode = LineMode::Line);
  // Prints the text with its top left corner at CurrentX/Y in ForeColor and
  // the font settings; CurrentX returns to 0 and CurrentY moves one line down.
  void Print(const std::string& text);
  double CurrentX() const { return curX_; }
  double CurrentY() const { return curY_; }
  void SetCurrentX(double x) { curX_ = x; }
  void SetCurrentY(double y) { curY_ = y; }
  int DrawWidth() const { return drawWidth_; }
  void SetDrawWidth(int w) { drawWidth_ = w < 1 ? 1 : w; }
  double FontSize() const;
  void SetFontSize(double points);
  bool FontBold() const;
  void SetFontBold(bool on);
  int TextWidth(const std::string& text) const;
  int TextHeight(const std::string& text) const;

  // The kept drawing (inner size).
  const QImage& Image() const { return canvas_; }

  // Standard cursors (Qt::ArrowCursor, Qt::SizeAllCursor ...) or a custom one.
  void SetMousePointer(Qt::CursorShape shape);
  void SetMouseIcon(const QCursor& cursor);

  // Button 1 left, 2 right, 4 middle (MouseMove: the held buttons), shift
  // 1 Shift + 2 Ctrl + 4 Alt, X and Y in inner pixels.
  std::function<void(int button, int shift, float x, float y)> onMouseDown;
  std::function<void(int button, int shift, float x, float y)> onMouseMove;
  std::function<void(int button, int shift, float x, float y)> onMouseUp;
  std::function<void()> onClick;
  // A key pressed while the box has the keyboard focus (also each repeat of
  // a key held down): virtual-key code and shift state (key_codes.h).
  std::function<void(int keyCode, int shift)> onKeyDown;
  // After the box's size changed (the kept drawing has been resized).
  std::function<void()> onResize;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void FitCanvas();
  void Changed();
  QPointF Inner(const QPointF& widgetPos) const;

  QImage canvas_;
  QImage picture_;
  int32_t back_;
  int32_t fore_ = 0;
  int border_ = 2;
  bool autoSize_ = false;
  double curX_ = 0, curY_ = 0;
  int drawWidth_ = 1;
  QFont font_;
};

}  // namespace wv
