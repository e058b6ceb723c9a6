#pragma once
// Colours, fonts, placement and stacking shared by every control. Colour
// values are red + 256 * green + 65536 * blue, as the settings and the picture
// boxes hold them.

#include <QColor>
#include <cstdint>
#include <string>

class QWidget;

namespace wv {

int32_t RGB(int red, int green, int blue);
QColor ToQColor(int32_t colour);
int32_t ColourValue(const QColor& c);
// The system's button-face colour (read-only boxes of the edit pages).
int32_t ButtonFaceColour();

// Background of a control: the text area for edit boxes, the window
// otherwise. Setting it makes the widget paint its background.
void SetBackColor(QWidget* w, int32_t colour);
int32_t BackColorOf(const QWidget* w);
void SetForeColor(QWidget* w, int32_t colour);
int32_t ForeColorOf(const QWidget* w);

// Font size in points (0 keeps the size), bold; an empty family keeps it.
void SetFont(QWidget* w, double points, bool bold, const std::string& family = "");
void SetBold(QWidget* w, bool bold);

// The windows' captions were laid out for a narrow 8.25-point sans-serif face
// that this system may not have: the first installed face of a list that
// keeps them inside their boxes, at the given size, for the widget and its
// children.
inline constexpr double kDesignPoints = 8.25;
void SetDesignFont(QWidget* w, double points = kDesignPoints);

// Design position in twips (left, top, width, height), placed in pixels.
void PlaceTwips(QWidget* w, int left, int top, int width, int height);

// 0 brings the control in front of its siblings, 1 sends it behind them.
void ZOrder(QWidget* w, int position = 0);

}  // namespace wv
