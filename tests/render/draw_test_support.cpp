// Qt's GL headers go before the system's, which would redefine their macros.
#include <QOpenGLContext>

#include "draw_test_support.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSurfaceFormat>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "model/app_globals.h"
#include "model/model.h"
#include "model/project_info.h"
#include "render/mod_3dz_draw.h"
#include "render/ogl_graphics.h"
#include "render/rendering_sequence.h"

namespace wv::test {

namespace {

// Gives drawing tests one shared GL window and context, builds records and textures in memory, and
// reads back what was drawn. Constructing a DrawScene comes first: it makes the window on first
// use, renews the document, installs its options and message sink, and resets the GL state. A test
// then builds a record, draws it, and reads pixels from the back buffer or hit names through Pick.
// These two pointers are set by the DrawWindow constructor, and the GL calls below rely on that
// context being current.
QWindow* g_window = nullptr;
QOpenGLContext* g_context = nullptr;

// The box is shifted by half a pixel so that whole model units fall on pixel
// centres: lines then cover exactly their width in pixels.
constexpr double kHalfPixel = 0.5 / kPixelsPerUnit;
constexpr double kHalfSpan = kViewPixels / 2.0 / kPixelsPerUnit;

}  // namespace

std::string ToString(const Rgb& c) {
  return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// The limit is inclusive and applies to each channel alone: with tolerance 3, (252, 3, 0) matches
// (255, 0, 0), but (251, 0, 0) does not.
bool Near(const Rgb& a, const Rgb& b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

DrawWindow::DrawWindow() {
  // Made on first use, so that listing the tests needs no display.
  if (!QCoreApplication::instance()) {
    // QGuiApplication keeps references to argc and argv for its whole life, so these must be
    // static and not locals of the constructor.
    static int argc = 1;
    static char name[] = "draw_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
  }
  // The window and the context take the same format, so that the context can be made current on
  // the window.
  const QSurfaceFormat format = ViewSurfaceFormat();

  g_window = new QWindow;
  g_window->setSurfaceType(QSurface::OpenGLSurface);
  g_window->setFormat(format);
  g_window->setFlags(Qt::FramelessWindowHint);
  g_window->resize(kViewPixels, kViewPixels);
  g_window->show();
  // show() only asks for the window; it becomes exposed while events are processed. The wait gives
  // up after 10 seconds, so a missing display ends in an exception and not in a hang.
  QElapsedTimer timer;
  timer.start();
  while (!g_window->isExposed() && timer.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  if (!g_window->isExposed()) throw std::runtime_error("test window never became visible");

  g_context = new QOpenGLContext;
  g_context->setFormat(format);
  if (!g_context->create() || !g_context->makeCurrent(g_window)) throw std::runtime_error("no GL context");
}

// The static is constructed at the first call. If the constructor throws, the next call tries
// again.
DrawWindow& DrawWindow::Get() {
  static DrawWindow window;
  return window;
}

void DrawWindow::Reset() {
  // Has to come first, because the GL calls below act on whichever context is current.
  g_context->makeCurrent(g_window);
  glViewport(0, 0, kViewPixels, kViewPixels);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // With this projection x = 0 lands at (0 + 16.125) * 4 = 64.5, the centre of pixel 64. The near
  // value of -1000 puts the near plane at z = +1000, which makes greater heights nearer.
  glOrtho(-kHalfSpan - kHalfPixel, kHalfSpan - kHalfPixel, -kHalfSpan - kHalfPixel, kHalfSpan - kHalfPixel, -1000,
          1000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glShadeModel(GL_SMOOTH);
  glClearColor(kSky.r / 255.0f, kSky.g / 255.0f, kSky.b / 255.0f, 0);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  // At equal depth the later fragment wins, so coplanar faces cover one another in drawing order.
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_POINT_SMOOTH);
  glDisable(GL_BLEND);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  glLineWidth(1);
  glPointSize(1);
  glColor3f(1, 1, 1);
  glTexCoord2f(0, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  glDrawBuffer(GL_BACK);
  glReadBuffer(GL_BACK);
  // Each call takes one recorded error, so the loop empties them all. A later glGetError check
  // then reports only what happened after the reset.
  while (glGetError() != GL_NO_ERROR) {
  }
  // Comes last because glClear uses the clear colour and depth set above.
  Clear();
}

// State set by Reset goes with the old context as well: projection, clear colour and the rest are
// GL defaults until Reset runs again.
void DrawWindow::FreshContext() {
  g_context->doneCurrent();
  delete g_context;
  g_context = new QOpenGLContext;
  g_context->setFormat(ViewSurfaceFormat());
  if (!g_context->create() || !g_context->makeCurrent(g_window)) throw std::runtime_error("no GL context");
}

void DrawWindow::Clear() { glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT); }

std::vector<Rgb> DrawWindow::Frame() {
  glFinish();
  std::vector<uint8_t> bytes(static_cast<size_t>(kViewPixels) * kViewPixels * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, kViewPixels, kViewPixels, GL_RGB, GL_UNSIGNED_BYTE, bytes.data());
  std::vector<Rgb> frame(static_cast<size_t>(kViewPixels) * kViewPixels);
  // Rows are tightly packed, three bytes a pixel, so pixel (x, y) ends up at index y * 128 + x.
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = {bytes[3 * i], bytes[3 * i + 1], bytes[3 * i + 2]};
  return frame;
}

Rgb DrawWindow::Pixel(int x, int y) {
  glFinish();
  uint8_t rgb[3] = {0, 0, 0};
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  return {rgb[0], rgb[1], rgb[2]};
}

// The added 0.5 is the half-pixel shift of the projection in pixels (0.125 * 4). For example x =
// -5 gives floor(11 * 4 + 0.5) = 44. Points outside the box give pixels outside the window.
Rgb DrawWindow::At(double x, double y) {
  const auto px = static_cast<int>(std::floor((x + kHalfSpan) * kPixelsPerUnit + 0.5));
  const auto py = static_cast<int>(std::floor((y + kHalfSpan) * kPixelsPerUnit + 0.5));
  return Pixel(px, py);
}

// Uses Near and not equality, since the sky colour passes through floats. Anything drawn within 3
// steps of the sky in every channel is therefore not counted.
int DrawWindow::PaintedPixels() {
  int count = 0;
  for (const Rgb& c : Frame()) count += Near(c, kSky) ? 0 : 1;
  return count;
}

// ---------------------------------------------------------------------------

int RecordBuilder::Node(int x, int y, int z, int part) {
  Node3DZ n;
  n.X = static_cast<int16_t>(x);
  n.Y = static_cast<int16_t>(y);
  n.Z = static_cast<int16_t>(z);
  n.B = static_cast<int16_t>(part);
  nodes_.push_back(n);
  return static_cast<int>(nodes_.size()) - 1;
}

// A braced list is evaluated left to right, so the four nodes are appended in corner order: the
// first rectangle gets 0 to 3, the next 4 to 7. Corners are stored as bytes, so node numbers must
// stay at or below 255.
std::vector<uint8_t> RecordBuilder::Rect(int x0, int y0, int x1, int y1, int z) {
  return {static_cast<uint8_t>(Node(x0, y0, z)), static_cast<uint8_t>(Node(x0, y1, z)),
          static_cast<uint8_t>(Node(x1, y1, z)), static_cast<uint8_t>(Node(x1, y0, z))};
}

// The element, its plane and its link are appended together. Build reads the three lists with one
// index, so they must stay equally long.
int RecordBuilder::Element(std::vector<Face3DZ> faces, Plane3DZ plane, RSLink link) {
  Element3DZ e;
  e.FaceCount = static_cast<int16_t>(faces.size());
  e.Faces.Redim(e.FaceCount);
  for (int f = 0; f < e.FaceCount; ++f) e.Faces(f) = faces[static_cast<size_t>(f)];
  elements_.push_back(e);
  planes_.push_back(plane);
  links_.push_back(link);
  return static_cast<int>(elements_.size()) - 1;
}

void RecordBuilder::AddPart(int x, int y, int z) {
  Part3DZ p;
  p.X = static_cast<int16_t>(x);
  p.Y = static_cast<int16_t>(y);
  p.Z = static_cast<int16_t>(z);
  parts_.push_back(p);
}

// Leaves the builder unchanged, so one builder can give the same record for several slots.
Model3DZ RecordBuilder::Build(int16_t slot) const {
  Model3DZ r;
  r.Slot = slot;
  r.FileName = "fixture.3dz";
  const auto nodes = static_cast<long long>(nodes_.size());
  const auto elements = static_cast<long long>(elements_.size());
  const auto parts = static_cast<long long>(parts_.size());
  r.Header.NumParts = static_cast<int16_t>(parts + 1);
  r.Header.NumNodes = static_cast<int16_t>(nodes);
  r.Header.NumElements = static_cast<int16_t>(elements);
  r.Parts.Redim(parts);
  for (long long i = 0; i < parts; ++i) r.Parts(i) = parts_[static_cast<size_t>(i)];
  r.Nodes.Redim(nodes);
  for (long long i = 0; i < nodes; ++i) r.Nodes(i) = nodes_[static_cast<size_t>(i)];
  r.Planes.Redim(elements);
  r.RSLinks.Redim(elements);
  r.ElemOffset.Redim(elements);
  r.Elements.Redim(elements);
  for (long long e = 0; e < elements; ++e) {
    r.Planes(e) = planes_[static_cast<size_t>(e)];
    r.RSLinks(e) = links_[static_cast<size_t>(e)];
    Element3DZ el = elements_[static_cast<size_t>(e)];
    for (int f = 0; f < el.FaceCount; ++f) {
      // Face IDs carry the element number in the hundreds: face 0 of element 2 is 200. An element
      // with more than 100 faces would run into the next one's IDs.
      el.Faces(f).ID = static_cast<int16_t>(e * 100 + f);
      // Marks the end of the face list: only the last face gets kTypeNull here.
      el.Faces(f).Next = f + 1 == el.FaceCount ? kTypeNull : 0;
    }
    r.Elements(e) = el;
  }
  r.RSRoot = root;
  r.PointUnit = pointUnit;
  r.TexID(0) = texture;
  r.Loaded = true;
  return r;
}

Face3DZ MakeFace(uint8_t type, const std::vector<uint8_t>& corners, uint8_t action, uint8_t flag) {
  Face3DZ f;
  f.Type = type;
  f.Action = action;
  f.Flag = flag;
  f.NodeCount = static_cast<uint8_t>(corners.size());
  f.NodeIdx.Redim(f.NodeCount);
  for (size_t i = 0; i < corners.size(); ++i) f.NodeIdx(static_cast<long long>(i)) = corners[i];
  // Lines, hardpoints and coloured polygons get neither coordinate list; a Gouraud polygon gets
  // XMap alone.
  if (type != kTypeLine && type != kTypeHardpoint && type != kTypeColouredPoly) f.XMap.Redim(f.NodeCount);
  if (type != kTypeLine && type != kTypeHardpoint && type != kTypeColouredPoly && type != kTypeGouraudPoly)
    f.YMap.Redim(f.NodeCount);
  return f;
}

// Writes both lists, so the type must be one for which MakeFace sizes both XMap and YMap.
Face3DZ MakeMappedFace(uint8_t type, const std::vector<uint8_t>& corners, uint8_t xmap, uint8_t ymap) {
  Face3DZ f = MakeFace(type, corners);
  for (int i = 0; i < f.NodeCount; ++i) {
    f.XMap(i) = xmap;
    f.YMap(i) = ymap;
  }
  return f;
}

GLuint MakeTexture(const std::vector<Rgb>& texels) {
  std::vector<uint8_t> bytes;
  for (const Rgb& t : texels) {
    bytes.push_back(static_cast<uint8_t>(t.r));
    bytes.push_back(static_cast<uint8_t>(t.g));
    bytes.push_back(static_cast<uint8_t>(t.b));
  }
  return MakeTexture(static_cast<int>(texels.size()), 1, bytes, GL_NEAREST);
}

GLuint MakeTexture(int width, int height, const std::vector<uint8_t>& rgb, GLint filter) {
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  // Rows are read without padding. A row of three texels is 9 bytes, and the default alignment of
  // 4 would step 12 bytes to the next row.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The default minifying filter expects mipmaps; with only level 0 loaded the texture would be
  // incomplete and not applied.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return name;
}

// Selection records primitives that touch the view volume, without a depth test, so covered faces
// are reported too, in drawing order.
std::vector<std::vector<GLuint>> Pick(const std::function<void()>& draw) {
  std::vector<GLuint> buffer(8192);
  // The buffer must be set before entering GL_SELECT, and glInitNames works only once in that
  // mode.
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  glRenderMode(GL_SELECT);
  glInitNames();
  draw();
  // Leaving selection mode returns the number of hit records, or -1 if they did not fit the
  // buffer.
  const GLint hits = glRenderMode(GL_RENDER);
  if (hits < 0) throw std::runtime_error("selection buffer overflow");
  std::vector<std::vector<GLuint>> records;
  size_t at = 0;
  for (GLint h = 0; h < hits; ++h) {
    // A record is the name count, the least and greatest depth, then the names. With one name it
    // takes 4 entries, so the next starts at at + 4.
    const GLuint count = buffer[at];
    std::vector<GLuint> names(buffer.begin() + static_cast<long>(at + 3),
                              buffer.begin() + static_cast<long>(at + 3 + count));
    records.push_back(names);
    at += 3 + count;
  }
  return records;
}

// Both lists grow together, so texts[i] and titles[i] belong to the same box.
MsgAnswer RecordingSink::Show(const std::string& text, MsgButtons buttons, MsgIcon, const std::string& title) {
  texts.push_back(text);
  titles.push_back(title);
  return buttons == MsgButtons::OK ? MsgAnswer::OK : MsgAnswer::Yes;
}

DrawScene::DrawScene() : window(DrawWindow::Get()) {
  // The document is replaced before the reference is taken, so the settings below go to the new
  // one.
  ReplaceTheModel();
  model& m = TheModel();
  m.m_currelem = -1;
  m.m_currnode = -1;
  m.m_lg = 1;
  ResetAppGlobals();
  Project = ProjectInfo{};
  RSShown = false;
  previousOptions_ = SetViewOptions(&options);
  previousSink_ = SetMessageSink(&messages);
  window.Reset();
}

// Runs before the members are destroyed, so the installed pointers to options and messages are
// withdrawn while both still exist. The document and globals stay as the test left them until the
// next DrawScene.
DrawScene::~DrawScene() {
  SetViewOptions(previousOptions_);
  SetMessageSink(previousSink_);
}

}  // namespace wv::test
