#include "render/picking.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>

#include "base/face_id.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/model.h"
#include "render/ogl_graphics.h"
#include "render/projection.h"
#include "render/render_frame.h"

namespace wv {

namespace {

// Every hit record holds one name (the drawing keeps exactly one on the
// stack), so these hold 64 and 8 records; a pick with more counts as none.
constexpr size_t kSelectionEntries = 256;
constexpr size_t kHandleEntries = 32;

// Sides of the pick boxes in device pixels: nodes are small points, handles
// thin lines that are hard to hit.
constexpr double kFaceBox = 2;
constexpr double kNodeBox = 4;
constexpr double kHandleBox = 6;

// Names from here on belong to the gizmo's handles, never to a face or node.
constexpr uint32_t kFirstHandleName = 30000;

bool IsHandle(uint32_t name) { return name == kAxisX || name == kAxisY || name == kAxisZ; }

// The projection of the current view, pushed at the start of a pass and
// popped exactly once at its end, whatever the pass met on the way.
class PushedProjection {
 public:
  PushedProjection() {
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
  }
  ~PushedProjection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
  }
  PushedProjection(const PushedProjection&) = delete;
  PushedProjection& operator=(const PushedProjection&) = delete;
};

// Selection mode with the document's RenderType, entered and left as one: a
// frame that fails leaves neither GL nor the document in a picking pass.
class SelectionMode {
 public:
  explicit SelectionMode(model& doc) : doc_(doc) {
    doc_.RenderType = true;
    glRenderMode(GL_SELECT);
  }
  ~SelectionMode() { Leave(); }
  SelectionMode(const SelectionMode&) = delete;
  SelectionMode& operator=(const SelectionMode&) = delete;

  // The number of hit records, -1 when the buffer overflowed.
  int Leave() {
    if (!active_) return 0;
    active_ = false;
    const GLint count = glRenderMode(GL_RENDER);
    doc_.RenderType = false;
    return count;
  }

 private:
  model& doc_;
  bool active_ = true;
};

// The selection pass, then evaluate(hit records) with the projection still
// pushed, then a normal frame.
template <size_t Entries, class Evaluate>
void SelectionPass(model& doc, int16_t X, int16_t Y, double box, Evaluate&& evaluate) {
  if (doc.M_Type == kModelNone) return;
  // Declared first so that it outlives selection mode, which writes into it.
  std::array<GLuint, Entries> buffer{};
  glSelectBuffer(static_cast<GLsizei>(buffer.size()), buffer.data());
  std::array<GLint, 4> viewport{};
  glGetIntegerv(GL_VIEWPORT, viewport.data());
  {
    PushedProjection projection;
    int count = 0;
    {
      SelectionMode selecting(doc);
      glLoadIdentity();
      gluPickMatrix(X, viewport[3] - Y, box, box, viewport.data());
      // The aspect is the view control's outer size, as the control reports it.
      const QSize outer = OGL.ViewOuterSize();
      const double aspect = ViewAspect(outer.width(), outer.height());
      if (CurrentView == kViewPerspective)
        MultPerspectiveProjection(aspect);
      else
        MultOrthoProjection(aspect, doc);
      glMatrixMode(GL_MODELVIEW);
      Render_Frame();
      count = selecting.Leave();
    }
    evaluate(HitRecords(buffer, count));
  }
  // The new selection is seen at once.
  Render_Frame();
}

// frm_main.wait for the length of a scope.
class Waiting {
 public:
  explicit Waiting(MainWindowHooks& window) : window_(window) { window_.set_wait(true); }
  ~Waiting() { window_.set_wait(false); }
  Waiting(const Waiting&) = delete;
  Waiting& operator=(const Waiting&) = delete;

 private:
  MainWindowHooks& window_;
};

// The face goes to the selection and to the Elements page's selectors; their
// change handlers set the selection again from the two and refill the page.
void SelectFace(model& doc, int16_t id) {
  doc.m_currelem = id;
  const FaceRef ref = DecodeFaceID(id);
  MainWindowHooks& window = MainWindow();
  EditPanel& panel = window.Panel();
  {
    // A new element resets the piggyback selector and refills the page; its
    // node rows must not store what the fill puts into them.
    Waiting waiting(window);
    panel.upd_3_pb().SetMax(255);
    panel.upd_3_elem().SetValue(ref.element);
  }
  panel.upd_3_pb().SetValue(ref.face);
}

void ApplySelection(model& doc, const SelectionResult& result) {
  switch (result.kind) {
    case SelectionResult::Kind::Clear:
      doc.m_currelem = -1;
      doc.m_currnode = -1;
      return;
    case SelectionResult::Kind::Keep:
      return;
    case SelectionResult::Kind::Node:
      doc.m_currnode = result.name;
      MainWindow().Panel().upd_4_node().SetValue(result.name);
      return;
    case SelectionResult::Kind::Face:
      SelectFace(doc, result.name);
      return;
  }
}

void ChooseAxis(int16_t axis) {
  MainWindowHooks& window = MainWindow();
  switch (axis) {
    case kAxisX: window.mnu_m_a_x_Click(); break;
    case kAxisY: window.mnu_m_a_y_Click(); break;
    case kAxisZ: window.mnu_m_a_z_Click(); break;
    default: return;
  }
  ModifyAxis = axis;
}

}  // namespace

std::vector<HitRecord> HitRecords(std::span<const uint32_t> buffer, int count) {
  std::vector<HitRecord> hits;
  size_t at = 0;
  for (int i = 0; i < count; ++i) {
    // A record is its name count, two depths and the names.
    if (buffer.size() - at < 3) break;
    const size_t names = buffer[at];
    if (names > buffer.size() - at - 3) break;
    if (names > 0) hits.push_back({buffer[at + 1], buffer[at + 2 + names]});
    at += 3 + names;
  }
  return hits;
}

SelectionResult EvaluateSelection(std::span<const HitRecord> hits, bool nodesTab) {
  const HitRecord* nearest = nullptr;
  bool handle = false;
  for (const HitRecord& hit : hits) {
    if (hit.name < kFirstHandleName) {
      if (nodesTab) return {SelectionResult::Kind::Node, static_cast<int16_t>(hit.name)};
      // Strictly nearer: of equal depths the one drawn first stays.
      if (!nearest || hit.minDepth < nearest->minDepth) nearest = &hit;
    } else if (IsHandle(hit.name)) {
      handle = true;
    }
  }
  if (nearest) return {SelectionResult::Kind::Face, static_cast<int16_t>(nearest->name)};
  // A press on a handle alone (Ctrl in the Move tool) is aimed at the gizmo,
  // not at the empty space around it.
  return {handle ? SelectionResult::Kind::Keep : SelectionResult::Kind::Clear, -1};
}

int16_t EvaluateSelectionMove(std::span<const HitRecord> hits) {
  int16_t axis = 0;
  for (const HitRecord& hit : hits)
    if (IsHandle(hit.name)) axis = static_cast<int16_t>(hit.name);
  return axis;
}

void ProcessSelection(model& doc, int16_t X, int16_t Y) {
  const bool nodesTab = MainWindow().Panel().Tab_Edit().SelectedItem() == kTabNodes;
  SelectionPass<kSelectionEntries>(doc, X, Y, nodesTab ? kNodeBox : kFaceBox, [&](const std::vector<HitRecord>& hits) {
    ApplySelection(doc, EvaluateSelection(hits, SelectionType == kTabNodes));
  });
}

void ProcessSelectionMove(model& doc, int16_t X, int16_t Y) {
  SelectionPass<kHandleEntries>(doc, X, Y, kHandleBox, [](const std::vector<HitRecord>& hits) {
    if (const int16_t axis = EvaluateSelectionMove(hits)) ChooseAxis(axis);
  });
}

}  // namespace wv
