#pragma once
// What the drawing tests share: a real GL window to draw into and read
// back, and part-file records built in code.
//
// The window is 128 x 128 pixels with an orthographic box of 32 x 32 model
// units centred on the origin, looking down the height axis: 4 pixels per
// unit, GL x (length) to the right, GL y (span) up, a greater height nearer.

#include <GL/gl.h>

#include <QColor>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/records.h"
#include "render/view_options.h"

namespace wv::test {

inline constexpr int kViewPixels = 128;
inline constexpr int kPixelsPerUnit = 4;

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};
std::string ToString(const Rgb& c);
// Within a few steps of each other in every channel.
bool Near(const Rgb& a, const Rgb& b, int tolerance = 3);

inline constexpr Rgb kSky{64, 128, 191};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};
inline constexpr Rgb kBlue{0, 0, 255};

// The one test window, shown and with its context current.
class DrawWindow {
 public:
  static DrawWindow& Get();

  // GL state as the program's start-up leaves it, identity modelview and the
  // test's orthographic box; clears to the sky colour.
  void Reset();
  void Clear();

  // The back buffer's pixel at window pixel (x, y), y counted from the bottom.
  Rgb Pixel(int x, int y);
  // The pixel under model coordinates (length, span), taken at the centre of
  // the pixel that the point falls into.
  Rgb At(double x, double y);
  // Every pixel of the back buffer, bottom row first.
  std::vector<Rgb> Frame();
  // How many pixels of the frame are not the sky colour.
  int PaintedPixels();

  // Replaces the context with a new one, current on the window; what the old
  // one held (textures) is gone.
  void FreshContext();

 private:
  DrawWindow();
};

// Builds a part-file record with the spare trailing entries the reader leaves.
class RecordBuilder {
 public:
  int Node(int x, int y, int z, int part = 0);
  // Four new nodes of the rectangle x0..x1 by y0..y1 at height z, in the
  // order a face stores them to be seen from above (clockwise there).
  std::vector<uint8_t> Rect(int x0, int y0, int x1, int y1, int z);
  // A new element holding these faces; answers its number.
  int Element(std::vector<Face3DZ> faces, Plane3DZ plane = {}, RSLink link = {kNoLink, kNoLink});
  void AddPart(int x, int y, int z);

  RSLink root{kNoLink, kNoLink};
  float pointUnit = 1;
  int32_t texture = 0;

  // IDs, counts and lists filled in; Loaded.
  Model3DZ Build(int16_t slot = 0) const;

 private:
  std::vector<Node3DZ> nodes_;
  std::vector<Part3DZ> parts_;
  std::vector<Element3DZ> elements_;
  std::vector<Plane3DZ> planes_;
  std::vector<RSLink> links_;
};

// A face of the type over the corners, with the lists the type stores.
Face3DZ MakeFace(uint8_t type, const std::vector<uint8_t>& corners, uint8_t action = 0, uint8_t flag = 0);
// A face with its texture coordinates, all corners at (xmap, ymap).
Face3DZ MakeMappedFace(uint8_t type, const std::vector<uint8_t>& corners, uint8_t xmap, uint8_t ymap);

// A texture of one row of texels, nearest filtering.
GLuint MakeTexture(const std::vector<Rgb>& texels);

// A texture of width x height texels given as RGB bytes, row by row, with the
// filter for magnifying and minifying.
GLuint MakeTexture(int width, int height, const std::vector<uint8_t>& rgb, GLint filter);

// The hit records of a selection pass over the whole view: for each record
// its names.
std::vector<std::vector<GLuint>> Pick(const std::function<void()>& draw);

// Answers every box with its default and keeps the texts.
class RecordingSink : public MessageSink {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
  std::vector<std::string> texts;
  std::vector<std::string> titles;
};

// Fresh document, default globals and project, RSShown false, the options
// installed, a recording message sink; the window reset. Undoes the
// installations at the end.
class DrawScene {
 public:
  DrawScene();
  ~DrawScene();
  DrawScene(const DrawScene&) = delete;
  DrawScene& operator=(const DrawScene&) = delete;

  StoredViewOptions options;
  RecordingSink messages;
  DrawWindow& window;

 private:
  ViewOptions* previousOptions_;
  MessageSink* previousSink_;
};

}  // namespace wv::test
