/*
 * Checks drawing and input of the picture box by reading single pixels back with Point and by
 * sending it mouse events. Drawing tests fix the inner size and the background first, so that
 * every coordinate and untouched pixel has a known value. Most remove the border, because it takes
 * two pixels from each side of the inner area. Drawing also moves a current position, which Print
 * starts from and Cls resets.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <vector>

#include "toolkit/appearance.h"
#include "toolkit/picture_box.h"

namespace wv {
namespace {

// Each colour encodes its position, so swapped axes or a shifted row cannot pass unnoticed. At
// (127, 63) the pixel is red 127, green 63 and blue 190.
QImage Checker(int w, int h) {
  QImage img(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x, y, (x + y) & 0xFF));
  return img;
}

TEST(PictureBox, HolderTakesThePictureSizeAndReadsItBack) {
  PictureBox holder;
  holder.MakeHolder();
  holder.SetBackColor(RGB(255, 255, 255));
  holder.SetPicture(Checker(128, 64));
  EXPECT_EQ(holder.ScaleWidth(), 128);
  EXPECT_EQ(holder.ScaleHeight(), 64);
  EXPECT_TRUE(holder.HasPicture());
  EXPECT_FALSE(holder.isVisible());
  // Samples edges and corners, where a size that is off by one shows first. In a picture 128 wide,
  // x = 127 is the last column, and 128 as well as -1 lie outside and answer -1.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {127, 0}, {5, 63}, {127, 63}})
    EXPECT_EQ(holder.Point(x, y), RGB(x, y, (x + y) & 0xFF)) << x << "," << y;
  EXPECT_EQ(holder.Point(128, 0), -1);
  EXPECT_EQ(holder.Point(-1, 0), -1);
  holder.RemovePicture();
  EXPECT_FALSE(holder.HasPicture());
  // Without the picture the same point shows the background colour instead.
  EXPECT_EQ(holder.Point(10, 10), RGB(255, 255, 255));
}

TEST(PictureBox, ClsClearsToTheBackColourAndKeepsThePicture) {
  PictureBox box;
  box.SetBorder(false);
  box.SetInnerSize(20, 20);
  box.SetBackColor(RGB(0, 0, 255));
  // The diagonal passes through (10, 10), the pixel checked before and after clearing.
  box.Line(0, 0, 19, 19, RGB(255, 0, 0));
  EXPECT_EQ(box.Point(10, 10), RGB(255, 0, 0));
  box.SetCurrentX(5);
  box.Cls();
  EXPECT_EQ(box.Point(10, 10), RGB(0, 0, 255));
  EXPECT_EQ(box.CurrentX(), 0);
}

TEST(PictureBox, LinesBoxesAndFilledBoxes) {
  PictureBox box;
  box.SetBorder(false);
  box.SetInnerSize(30, 30);
  box.SetBackColor(RGB(0, 0, 0));
  const int32_t red = RGB(255, 60, 60);
  box.Line(2, 5, 12, 5, red);
  // Both end points are painted, and the neighbours at x = 1 and x = 13 stay black. The current
  // position ends on the line's end point.
  for (int x = 2; x <= 12; ++x) EXPECT_EQ(box.Point(x, 5), red) << x;
  EXPECT_EQ(box.Point(13, 5), 0);
  EXPECT_EQ(box.Point(1, 5), 0);
  EXPECT_EQ(box.CurrentX(), 12);
  EXPECT_EQ(box.CurrentY(), 5);

  box.Line(10, 10, 20, 20, RGB(0, 255, 0), LineMode::Box);
  EXPECT_EQ(box.Point(10, 10), RGB(0, 255, 0));
  EXPECT_EQ(box.Point(20, 15), RGB(0, 255, 0));
  EXPECT_EQ(box.Point(15, 20), RGB(0, 255, 0));
  EXPECT_EQ(box.Point(19, 15), 0);  // only the outline
  EXPECT_EQ(box.Point(21, 15), 0);
  // The same corners as the outline above, now with the inside painted. Both corners belong to the
  // box, so (20, 20) is blue and (21, 21) is untouched.
  box.Line(10, 10, 20, 20, RGB(0, 0, 255), LineMode::FilledBox);
  EXPECT_EQ(box.Point(15, 15), RGB(0, 0, 255));
  EXPECT_EQ(box.Point(20, 20), RGB(0, 0, 255));
  EXPECT_EQ(box.Point(21, 21), 0);

  box.SetForeColor(RGB(1, 2, 3));
  // Without a colour argument the line uses the foreground colour. Row 29 is the last of the 30.
  box.Line(0, 29, 5, 29);
  EXPECT_EQ(box.Point(3, 29), RGB(1, 2, 3));
}

TEST(PictureBox, PaintPictureStretchesNearestPixel) {
  QImage src(2, 2, QImage::Format_RGB32);
  src.setPixel(0, 0, qRgb(255, 0, 0));
  src.setPixel(1, 0, qRgb(0, 255, 0));
  src.setPixel(0, 1, qRgb(0, 0, 255));
  src.setPixel(1, 1, qRgb(255, 255, 255));
  PictureBox box;
  box.SetBorder(false);
  box.SetInnerSize(10, 10);
  // Each source pixel grows to a block of 5 by 5. The point (4, 9) comes from column 4 * 2 / 10 =
  // 0 and row 9 * 2 / 10 = 1, which is blue. Smoothing would mix the colours near the block edges
  // and fail the exact comparisons.
  box.PaintPicture(src, 0, 0, 10, 10);
  EXPECT_EQ(box.Point(0, 0), RGB(255, 0, 0));
  EXPECT_EQ(box.Point(9, 0), RGB(0, 255, 0));
  EXPECT_EQ(box.Point(4, 9), RGB(0, 0, 255));
  EXPECT_EQ(box.Point(6, 6), RGB(255, 255, 255));
}

TEST(PictureBox, PrintDrawsTextAtTheCurrentPosition) {
  PictureBox box;
  box.SetBorder(false);
  box.SetInnerSize(80, 40);
  box.SetBackColor(RGB(0, 0, 0));
  box.SetForeColor(RGB(255, 60, 60));
  box.SetFontSize(12);
  box.SetFontBold(true);
  box.SetCurrentX(20);
  box.SetCurrentY(5);
  box.Print(" 1");
  // left begins one past the last column, so the first inked pixel lowers it. The shape of the
  // digit depends on the installed font, hence loose bounds instead of exact pixels.
  int inked = 0, left = 80;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 80; ++x)
      if (box.Point(x, y) != 0) {
        ++inked;
        left = std::min(left, x);
      }
  EXPECT_GT(inked, 5);
  EXPECT_GE(left, 20);
  // Print ends its line: x returns to 0, not to the starting column of 20, and y moves down.
  EXPECT_EQ(box.CurrentX(), 0);
  EXPECT_GT(box.CurrentY(), 5);
}

TEST(PictureBox, BorderShrinksTheInnerSize) {
  PictureBox box;
  box.resize(255, 255);
  // Two pixels of border on each side leave 255 - 4 = 251. SetInnerSize works the other way and
  // makes the widget 100 + 4 = 104 wide.
  EXPECT_EQ(box.ScaleWidth(), 251);
  box.SetBorder(false);
  EXPECT_EQ(box.ScaleWidth(), 255);
  box.SetBorder(true);
  box.SetInnerSize(100, 50);
  EXPECT_EQ(box.width(), 104);
  EXPECT_EQ(box.ScaleHeight(), 50);
  EXPECT_EQ(box.Image().size(), QSize(100, 50));
}

TEST(PictureBox, KeptDrawingSurvivesGrowing) {
  PictureBox box;
  box.SetBorder(false);
  box.SetInnerSize(10, 10);
  box.SetBackColor(RGB(9, 9, 9));
  // A line whose ends coincide still paints its one pixel. Growing the box must keep it and fill
  // the new area with the background colour.
  box.Line(1, 1, 1, 1, RGB(200, 0, 0));
  box.SetInnerSize(20, 20);
  EXPECT_EQ(box.Point(1, 1), RGB(200, 0, 0));
  EXPECT_EQ(box.Point(15, 15), RGB(9, 9, 9));
}

TEST(PictureBox, MouseEventsCarryButtonShiftAndInnerPosition) {
  QWidget parent;
  PictureBox box(&parent);
  box.setGeometry(0, 0, 100, 100);  // with its 2-pixel border
  struct Ev {
    char kind;
    int button, shift;
    float x, y;
  };
  std::vector<Ev> evs;
  box.onMouseDown = [&](int b, int s, float x, float y) { evs.push_back({'d', b, s, x, y}); };
  box.onMouseUp = [&](int b, int s, float x, float y) { evs.push_back({'u', b, s, x, y}); };
  box.onMouseMove = [&](int b, int s, float x, float y) { evs.push_back({'m', b, s, x, y}); };
  parent.show();
  QTest::mousePress(&box, Qt::RightButton, Qt::ControlModifier, QPoint(12, 22));
  QTest::mouseRelease(&box, Qt::RightButton, Qt::ControlModifier, QPoint(12, 22));
  // Moves may be reported between the press and the release, so the checks use the first and the
  // last event and not a fixed count.
  ASSERT_GE(evs.size(), 2u);
  EXPECT_EQ(evs[0].kind, 'd');
  EXPECT_EQ(evs[0].button, 2);
  EXPECT_EQ(evs[0].shift, 2);
  // The position is relative to the inner area: 12 - 2 = 10 across and 22 - 2 = 20 down.
  EXPECT_FLOAT_EQ(evs[0].x, 10);
  EXPECT_FLOAT_EQ(evs[0].y, 20);
  EXPECT_EQ(evs.back().kind, 'u');
  EXPECT_EQ(evs.back().button, 2);
}

TEST(PictureBox, MousePointerStandardOrCustom) {
  PictureBox box;
  box.SetMousePointer(Qt::SizeAllCursor);
  EXPECT_EQ(box.cursor().shape(), Qt::SizeAllCursor);
  QPixmap p(16, 16);
  p.fill(Qt::black);
  box.SetMouseIcon(QCursor(p, 8, 8));
  EXPECT_EQ(box.cursor().shape(), Qt::BitmapCursor);
}

}  // namespace
}  // namespace wv
