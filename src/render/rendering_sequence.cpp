#include "render/rendering_sequence.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "base/face_id.h"
#include "base/failure.h"
#include "base/message_box.h"
#include "model/model.h"
#include "render/mod_3dz_draw.h"
#include "render/view_options.h"

namespace wv {

std::array<double, 3> RSEye{0, 0, 0};

namespace {

constexpr double kDegreesToRadians = 0.017453292519943278;
// The plane normals are fixed point: 16384 is 1.0.
constexpr double kNormalUnit = 16384;
// Links are bytes, so no walk needs more than one level per element it can
// name; anything deeper is a damaged tree.
constexpr int kMaxDepth = 256;

struct Walk {
  const model* doc = nullptr;
  std::array<double, 3> eye{0, 0, 0};
  std::vector<bool> visited;
  // The polygon mode as the walk last set or found it.
  FrontFaces front = FrontFaces::Filled;
};

// The walk in progress. A message box shown during a walk runs the event
// loop, which can draw a nested frame with a walk of its own.
Walk* g_walk = nullptr;

class ActiveWalk {
 public:
  explicit ActiveWalk(Walk& walk) : previous_(g_walk) { g_walk = &walk; }
  ~ActiveWalk() { g_walk = previous_; }
  ActiveWalk(const ActiveWalk&) = delete;
  ActiveWalk& operator=(const ActiveWalk&) = delete;

 private:
  Walk* previous_;
};

// The generation of the document whose all-zero plane was reported last; 0
// is no document.
uint64_t g_reportedGeneration = 0;

// Answers true the first time the document is reported.
bool FirstReport(const model& doc) {
  if (g_reportedGeneration == doc.Generation()) return false;
  g_reportedGeneration = doc.Generation();
  return true;
}

std::array<double, 3> EyeDirection(const model& m) {
  const double a = m.m_xrot * kDegreesToRadians;
  const double b = (m.m_yrot + 90) * kDegreesToRadians;
  return {std::cos(a) * std::sin(b), std::sin(a) * std::sin(b), std::cos(b)};
}

// The side of the plane the eye is on: above 0 the positive side.
double EyeSide(Walk& walk, const Plane3DZ& n) {
  const model& doc = *walk.doc;
  const std::array<double, 3>& eye = walk.eye;
  double px = eye[0], py = eye[1], pz = eye[2];
  if (n.NZ != 0) {
    pz -= static_cast<double>(n.D) / n.NZ;
  } else if (n.NY != 0) {
    py -= static_cast<double>(n.D) / n.NY;
  } else if (n.NX != 0) {
    px -= static_cast<double>(n.D) / n.NX;
  } else {
    // Marked before the box is shown: a frame drawn while the box is open
    // must not open another one.
    if (FirstReport(doc)) {
      MsgBox(kMsgInvalidSplittingPlane, MsgButtons::OK, MsgIcon::None, kProgramTitle);
      // Frames drawn while the box was open have set GL's state as they
      // left it.
      walk.front = CurrentFrontFaces();
    }
    px = py = pz = 0;
  }
  return n.NY * py / kNormalUnit + n.NX * px / kNormalUnit + n.NZ * pz / kNormalUnit;
}

void DrawElement(Walk& walk, const Model3DZ& rec, int element, const Node3DZ& offset) {
  const model& doc = *walk.doc;
  const int16_t faceCount = rec.Elements(element).FaceCount;
  for (int f = 0; f < faceCount; ++f) {
    const int16_t id = MakeFaceID(element, f);
    const bool textured = GetViewOptions().mnu_v_texture();
    glColor3f(1, 1, 1);
    if (!textured) {
      glPolygonMode(GL_FRONT, GL_LINE);
      walk.front = FrontFaces::Unfilled;
    }
    if (id == doc.m_currelem) {
      glColor3f(1, 0, 0);
      if (!textured) {
        glPolygonMode(GL_FRONT, GL_FILL);
        walk.front = FrontFaces::Filled;
      }
    }
    // A face that cannot be drawn ends the visit of its element: the faces
    // and the subtree that would follow it are left out, and the visit above
    // goes on.
    const FaceRef where = DecodeFaceID(id, FaceRef{static_cast<int16_t>(element), static_cast<int16_t>(f)});
    Draw_Face(doc, rec, where, id, offset, walk.front);
  }
}

void Visit(const Model3DZ& rec, int element, const Node3DZ& offset, Walk& walk, int depth);

void VisitChild(const Model3DZ& rec, uint8_t child, const Node3DZ& offset, Walk& walk, int depth) {
  RunStep([&] { Visit(rec, child, offset, walk, depth + 1); });
}

void Visit(const Model3DZ& rec, int element, const Node3DZ& offset, Walk& walk, int depth) {
  if (element == kNoLink) return;
  if (depth > kMaxDepth) throw Failure("Out of stack space");
  const Plane3DZ& plane = rec.Planes(element);
  const RSLink& link = rec.RSLinks(element);
  const auto index = static_cast<size_t>(element);
  if (index >= walk.visited.size()) walk.visited.resize(index + 1);
  if (walk.visited[index]) return;
  walk.visited[index] = true;

  if (EyeSide(walk, plane) > 0) {
    VisitChild(rec, link.Back, offset, walk, depth);
    DrawElement(walk, rec, element, offset);
    VisitChild(rec, link.Front, offset, walk, depth);
  } else {
    VisitChild(rec, link.Front, offset, walk, depth);
    DrawElement(walk, rec, element, offset);
    VisitChild(rec, link.Back, offset, walk, depth);
  }
}

}  // namespace

void Draw_Rendering_Sequence(const model& doc, const Model3DZ& rec, int16_t element, bool computeEye,
                             const Node3DZ& offset) {
  if (computeEye) RSEye = EyeDirection(doc);
  if (computeEye || !g_walk) {
    Walk walk;
    walk.doc = &doc;
    walk.eye = RSEye;
    walk.visited.resize(rec.Planes.size());
    walk.front = CurrentFrontFaces();
    ActiveWalk active(walk);
    Visit(rec, element, offset, walk, 0);
    return;
  }
  Visit(rec, element, offset, *g_walk, 0);
}

}  // namespace wv
