#include "render/ogl_graphics.h"

#include <GL/gl.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QEvent>
#include <QLayout>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "model/app_globals.h"
#include "model/model.h"
#include "render/gl_colour.h"
#include "render/ogl_model_services.h"
#include "render/projection.h"

namespace wv {

OGL_Graphics OGL;

QSurfaceFormat ViewSurfaceFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setRedBufferSize(8);
  format.setGreenBufferSize(8);
  format.setBlueBufferSize(8);
  format.setAlphaBufferSize(0);
  format.setDepthBufferSize(32);
  format.setStencilBufferSize(0);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setSwapInterval(1);
  return format;
}

namespace {

// The 3D view is a native window over its host, so the window system sends
// the view's mouse, wheel and key input to it and shows its cursor, not the
// host's. It hands the input to the host, which the main window's handlers
// watch as the 3D view, and takes the host's cursor whenever that changes.
// Positions stay the view's own, which are the host's since the view fills it.
class ViewWindow : public QWindow {
 public:
  explicit ViewWindow(QWidget* host) : host_(host) {
    host->installEventFilter(this);
    setCursor(host->cursor());
  }

 protected:
  bool event(QEvent* e) override {
    switch (e->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
      case QEvent::Wheel:
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        if (host_) return QCoreApplication::sendEvent(host_, e);
        break;
      default:
        break;
    }
    return QWindow::event(e);
  }

  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == host_ && e->type() == QEvent::CursorChange) setCursor(host_->cursor());
    return false;
  }

 private:
  QPointer<QWidget> host_;
};

// The software renderer takes the memory for a frame's drawing in blocks of
// up to a few megabytes and gives them back when the frame has been drawn.
// By default the C library hands blocks that large back to the kernel at
// once, so every frame faults in and clears all of its pages again: a third
// of a frame's time at the format's limits. Kept in the process (blocks up to
// 32 MB come from the heap, and up to 64 MB of free heap stay), the next
// frame takes the same memory again.
void KeepFrameMemory() {
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
}

}  // namespace

OGL_Graphics::~OGL_Graphics() {
  // The context is a child of the 3D view's window and normally goes with it;
  // one still there at exit can only be released while the application is.
  if (context_ && QCoreApplication::instance()) CleanUp();
}

void OGL_Graphics::CleanUp() {
  if (context_) {
    context_->doneCurrent();
    delete context_.data();
  }
  hRC_ = 0;
  if (GetModelServices() == &OglServices()) SetModelServices(nullptr);
}

bool OGL_Graphics::Initialise(QWidget* ghDC) {
  if (!ghDC) return false;
  if (context_) CleanUp();
  if (container_) delete container_.data();

  KeepFrameMemory();
  QSurfaceFormat format = ViewSurfaceFormat();
  if (swapInterval_) format.setSwapInterval(*swapInterval_);
  auto* view = new ViewWindow(ghDC);
  view->setSurfaceType(QSurface::OpenGLSurface);
  view->setFormat(format);
  QWidget* container = QWidget::createWindowContainer(view, ghDC);
  container->setMinimumSize(1, 1);
  if (!ghDC->layout()) {
    auto* layout = new QVBoxLayout(ghDC);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  ghDC->layout()->addWidget(container);
  view_ = view;
  container_ = container;
  view->resize(ghDC->size().expandedTo(QSize(1, 1)));
  view->create();

  // The context is a child of the view, so that it can never outlive the
  // surface it is current on.
  auto* context = new QOpenGLContext(view);
  context->setFormat(format);
  if (!context->create() || !context->makeCurrent(view)) {
    delete context;
    return false;
  }
  context_ = context;
  hRC(1);
  SetModelServices(&OglServices());

  glShadeModel(GL_SMOOTH);
  glClearColor(SettingColourGL(SkyColour[0]), SettingColourGL(SkyColour[1]), SettingColourGL(SkyColour[2]), 0.0f);
  glClearDepth(1.0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  glLineWidth(static_cast<GLfloat>(LineWeight));
  return true;
}

void OGL_Graphics::ReSizeGLScene(int32_t Width, int32_t Height) {
  if (Height == 0) Height = 1;
  glViewport(0, 0, Width, Height);
  const double aspect = ViewAspect(Width, Height);
  if (CurrentView == kViewPerspective)
    LoadPerspectiveProjection(aspect);
  else
    LoadOrthoProjection(aspect, TheModel());
  glLoadIdentity();
}

QWindow* OGL_Graphics::View() const { return view_; }
QWidget* OGL_Graphics::ViewContainer() const { return container_; }
QOpenGLContext* OGL_Graphics::Context() const { return context_; }

QSize OGL_Graphics::ViewOuterSize() const {
  const QWidget* host = container_ ? container_->parentWidget() : nullptr;
  return host ? host->size() : QSize();
}

qreal OGL_Graphics::DevicePixelRatio() const { return view_ ? view_->devicePixelRatio() : 1.0; }

int OGL_Graphics::ColourBits() const {
  if (!context_) return 0;
  const QSurfaceFormat f = context_->format();
  return f.redBufferSize() + f.greenBufferSize() + f.blueBufferSize();
}

int OGL_Graphics::SwapInterval() const { return context_ ? context_->format().swapInterval() : -1; }

int OGL_Graphics::DepthBits() const { return context_ ? context_->format().depthBufferSize() : 0; }

bool OGL_Graphics::MakeCurrent() { return context_ && view_ && context_->makeCurrent(view_); }

void OGL_Graphics::SwapBuffers() {
  if (context_ && view_ && view_->isExposed()) context_->swapBuffers(view_);
}

}  // namespace wv
