#pragma once
// The texture window's painter: the texture of the part slot being edited,
// stretched over the window's picture box, and over it the selected face's
// mapping: the polygon through its corners' texture coordinates and each
// corner's 1-based number, in a light red.
//
// The painter draws in one go, in the order the box's drawing services are
// called below; the box keeps what is drawn on it, so covering and uncovering
// the window never needs the painter again.

#include <cstdint>
#include <string>

class QImage;

namespace wv {

struct Model3DZ;

// Outline and corner numbers: red 255, green 60, blue 60.
inline constexpr int32_t kTextureMapColour = 255 + 256 * 60 + 65536 * 60;
// Texture coordinates run from 0 to 255 across the whole image.
inline constexpr float kTextureMapUnits = 255.0f;
// The numbers stand this many pixels above their corners.
inline constexpr float kCornerNumberRise = 20.0f;
// The numbers are drawn this much larger than one point per pixel of a
// texture unit.
inline constexpr float kCornerNumberPoints = 8.0f;

// The picture box the painter draws into, in pixels from its top left corner,
// y growing downwards; the texture window gives its own box.
class TextureMapBox {
 public:
  virtual ~TextureMapBox() = default;
  virtual int InnerWidth() const = 0;
  virtual int OuterWidth() const = 0;
  virtual int OuterHeight() const = 0;
  // Clears the box to its back colour.
  virtual void Cls() = 0;
  // Copies all of the picture, stretched into the rectangle.
  virtual void PaintPicture(const QImage& picture, double x, double y, double width, double height) = 0;
  // A line in the colour, of the box's current line width.
  virtual void Line(double x1, double y1, double x2, double y2, int32_t colour) = 0;
  virtual void SetCurrentXY(double x, double y) = 0;
  virtual void SetForeColor(int32_t colour) = 0;
  virtual void SetDrawWidth(int width) = 0;
  virtual void SetFontSize(double points) = 0;
  virtual void SetFontBold(bool on) = 0;
  // Writes the text with its top left corner at the current position.
  virtual void Print(const std::string& text) = 0;
};

// Paints the record's texture (the picture of holder m_curr3dz) and the
// mapping of TheModel's selected face m_currelem into the box. With no face
// selected the picture is copied over what the box shows and nothing else is
// drawn. Faces without texture coordinates (types below 5, and 255) get the
// picture alone. Throws Failure when the selected face ID names no face of
// the record, after the box has been cleared and the picture copied.
void Draw_Texture_Map(const Model3DZ& record, TextureMapBox& box);

}  // namespace wv
