#pragma once
// The one OpenGL rendering context of the program. It lives on the main
// window's 3D view: a QWindow embedded in the view's host widget, with a
// compatibility-profile context that is made current once at start-up and
// stays current on the one thread until CleanUp. Everything the drawing,
// picking and texture code does goes to that context.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QSurfaceFormat>

class QOpenGLContext;
class QWidget;
class QWindow;

namespace wv {

// The surface the 3D view's window and context ask for: compatibility
// profile, double-buffered RGBA with 24 colour bits, no alpha or stencil,
// 32 depth bits, and a swap that waits for the display's next refresh (swap
// interval 1): the render loop draws frame after frame, and on a real display
// the refresh paces it instead of letting it spin a core. A window system
// without swap control (Xvfb) ignores the interval. Test windows that stand in
// for the view use it too, so that they draw as the program does.
QSurfaceFormat ViewSurfaceFormat();

class OGL_Graphics {
 public:
  OGL_Graphics() = default;
  OGL_Graphics(const OGL_Graphics&) = delete;
  OGL_Graphics& operator=(const OGL_Graphics&) = delete;
  ~OGL_Graphics();

  // Nonzero while a rendering context exists.
  void hRC(int32_t value) { hRC_ = value; }
  int32_t hRC() const { return hRC_; }

  // The render loop runs while this is true.
  void bRunning(bool value) { bRunning_ = value; }
  bool bRunning() const { return bRunning_; }

  // Makes no context current and deletes the context. The 3D view's window
  // stays with its host.
  void CleanUp();

  // Creates the 3D view's window inside ghDC, the host widget the main window
  // gives: the view fills it, hands its mouse, wheel and key events to the
  // host and shows the host's cursor. Then the double-buffered RGBA context with 24 colour and 32 depth
  // bits asked for, made current, and the GL defaults from SkyColour and
  // LineWeight; once the context is current the part-file reader's services
  // (texture upload, point-size unit) are installed. False when no context
  // could be made current.
  bool Initialise(QWidget* ghDC);

  // The swap interval the contexts that Initialise makes from now on ask for
  // in place of the view's own. The frame-rate benchmarks ask for 0, so that
  // they time the drawing and never wait for a display's refresh.
  void SetSwapInterval(int interval) { swapInterval_ = interval; }
  // The interval the current context was made with; -1 when there is none.
  int SwapInterval() const;

  // Viewport and projection for a 3D view of Width x Height device pixels
  // (a height of 0 counts as 1): perspective in view 6, otherwise the
  // orthographic box of TheModel's m_zoom, m_xpos, m_ypos. The modelview is
  // the current matrix after.
  void ReSizeGLScene(int32_t Width, int32_t Height);

  // Decodes the PCX file texturename into holder ID (0 to 7), which keeps the
  // image, and uploads it as a new texture whose name goes into Texture. False,
  // with Texture unchanged and the holder empty, when no picture came from the
  // file.
  bool LoadGLTexture(const std::string& texturename, int32_t& Texture, int16_t ID);

  // The 3D view's surface and the widget that embeds it in the host.
  QWindow* View() const;
  QWidget* ViewContainer() const;
  QOpenGLContext* Context() const;

  // The outer size of the 3D view's host control (border included), in
  // logical pixels; empty before Initialise. A picking pass takes its aspect
  // from it.
  QSize ViewOuterSize() const;

  // Device pixels per logical pixel of the 3D view: mouse positions that reach
  // picking, and the sizes given to ReSizeGLScene, are device pixels.
  qreal DevicePixelRatio() const;

  // The buffer sizes the platform gave (it may give fewer depth bits than the
  // 32 asked for); 0 before Initialise.
  int ColourBits() const;
  int DepthBits() const;

  // Makes the context current again on the 3D view, for code that had to make
  // another one current; false when there is no context.
  bool MakeCurrent();

  // Presents the back buffer of the 3D view. A view that is not on screen has
  // nothing to present, so nothing is swapped then.
  void SwapBuffers();

 private:
  bool Load_Texture_Bits(const std::string& texturename, std::vector<uint8_t>& Pixels, int32_t& Height,
                         int32_t& Width, int16_t ID);
  static void Get_Picture_Bits(const QImage& pic, std::vector<uint8_t>& Pixels, int32_t& Height, int32_t& Width);

  int32_t hRC_ = 0;
  bool bRunning_ = false;
  std::optional<int> swapInterval_;
  QPointer<QWindow> view_;
  QPointer<QWidget> container_;
  QPointer<QOpenGLContext> context_;
};

// The one rendering-context object of the program.
extern OGL_Graphics OGL;

}  // namespace wv
