#include "render/mod_3dz_draw.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "base/face_id.h"
#include "base/failure.h"
#include "base/numeric.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "render/gl_colour.h"
#include "render/gl_guards.h"
#include "render/rendering_sequence.h"
#include "render/view_options.h"

namespace wv {

bool RSShown = false;

namespace {

// Action codes whose faces show only in one display state.
constexpr uint8_t kActionTailwheels = 145;
constexpr uint8_t kActionPilot = 146;
constexpr uint8_t kActionLeftWingDamage = 148;
constexpr uint8_t kActionRightWingDamage = 149;
constexpr uint8_t kActionLeftLG = 151;
constexpr uint8_t kActionRightLG = 152;

// The gizmo's lines are this many model units long.
constexpr int kGizmoLength = 10;

void Vertex(const WorldPoint& p) { glVertex3s(p.x, p.y, p.z); }

bool EditedSlot(const model& doc, const Model3DZ& rec) { return rec.Slot == doc.m_curr3dz; }

// A face tied to a display state shows only while the model is in the state
// its Flag names; a face that fails the gate leaves no trace, not even a name.
bool PassesStateGate(const model& m, const Face3DZ& face) {
  switch (face.Action) {
    case kActionTailwheels:
    case kActionLeftLG:
    case kActionRightLG:
      return face.Flag == m.m_lg;
    case kActionPilot:
      return face.Flag == m.m_pilot;
    case kActionLeftWingDamage:
    case kActionRightWingDamage:
      return face.Flag == m.m_wing;
    default:
      return true;
  }
}

// The node a corner of the face refers to: the face is the one its ID names,
// so this is the node Get_Node answers for that ID, without taking the ID
// apart once more for every corner.
const Node3DZ& CornerNode(const Model3DZ& rec, const Face3DZ& face, int corner) {
  return rec.Nodes(face.NodeIdx(corner));
}

void DrawHardpoint(const Model3DZ& rec, const Face3DZ& face, const Node3DZ& offset) {
  {
    GLPushedMatrix matrix;
    glEnable(GL_POINT_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glPointSize(20 * rec.PointUnit);
    GLPrimitive point(GL_POINTS);
    glColor3f(0, 0, 0);
    Vertex(World_Position(rec, CornerNode(rec, face, 0), offset));
  }
  glColor3f(1, 1, 1);
  glDisable(GL_POINT_SMOOTH);
  if (GetViewOptions().mnu_v_texture()) glEnable(GL_TEXTURE_2D);
}

// A corner as GL receives it: its texture coordinate and its world position.
// Left uninitialised: a polygon fills as many as it has corners.
struct SentCorner {
  GLfloat s, t;
  int16_t x, y, z;
};

void Send(const SentCorner& c, bool mapped) {
  if (mapped) glTexCoord2f(c.s, c.t);
  glVertex3s(c.x, c.y, c.z);
}

// Sends the polygon of the corners w[0..n-1], in this order as far as GL is
// concerned. GL fills a polygon as the triangles (w1, w2, w0), (w2, w3, w0)
// and so on, but draws every polygon on its own, where it draws a run of
// triangles in one go: a filled polygon of three or four corners is sent as
// those very triangles, which gives the same pixels at the same depths. (A
// longer one stays a polygon, as does an outlined one, whose lines are its
// edges, not the edges of its triangles.)
void SendPolygon(const SentCorner* w, int n, bool mapped, FrontFaces front) {
  if (front == FrontFaces::Filled && (n == 3 || n == 4)) {
    {
      GLPrimitive triangles(GL_TRIANGLES);
      for (int k = 1; k + 1 < n; ++k) {
        Send(w[k], mapped);
        Send(w[k + 1], mapped);
        Send(w[0], mapped);
      }
    }
    // The texture coordinate last sent stays current, and the faces that
    // send none take it: after a polygon it is that of its last corner.
    if (mapped) glTexCoord2f(w[n - 1].s, w[n - 1].t);
    return;
  }
  GLPrimitive polygon(GL_POLYGON);
  for (int k = 0; k < n; ++k) Send(w[k], mapped);
}

void DrawPolygon(const model& doc, const Model3DZ& rec, int16_t faceID, const Face3DZ& face, const Node3DZ& offset,
                 FrontFaces front) {
  if (!PassesStateGate(doc, face)) return;
  if (EditedSlot(doc, rec) && SelectionType == kTabElements) glLoadName(static_cast<GLuint>(faceID));
  GLPushedMatrix matrix;
  const bool mapped = face.Type >= kTypeTexturedPoly;
  // The corners go to GL from the last to the first: the stored order is
  // clockwise seen from the front, GL's front faces are counter-clockwise.
  // All of them are placed before any is sent, so that a corner that cannot
  // be placed leaves no part of the polygon behind.
  SentCorner w[256];
  const int n = face.NodeCount;
  for (int k = 0; k < n; ++k) {
    const int i = n - 1 - k;
    if (mapped) {
      w[k].s = static_cast<GLfloat>(face.XMap(i) / 255.0);
      w[k].t = static_cast<GLfloat>((255 - face.YMap(i)) / 255.0);
    }
    const WorldPoint p = World_Position(rec, CornerNode(rec, face, i), offset);
    w[k].x = p.x;
    w[k].y = p.y;
    w[k].z = p.z;
  }
  SendPolygon(w, n, mapped, front);
}

// The outline pass of the element order with textures: every face drawn
// again, in the colour it was drawn in, as lines without texture.
//
// Face by face, each outline switches texturing and the polygon mode off and
// on again, and GL ends a batch at every switch. Under a less-or-equal depth
// test with depth writes (no blending, no stencil, no logic operation), a
// pixel ends up in the colour of the last of its nearest fragments: the
// picture does not depend on the order of the fragments except where two lie
// at exactly the same depth. There the outlines of a part file are drawn after
// all of its faces, with four switches in all. They go to GL as one run of
// lines, the edges GL itself would draw for each outline (the polygon mode's
// stage costs more than the lines); a face GL might see otherwise (a corner
// near the view's edges, a triangle seen nearly edge-on) is outlined by GL
// after that run. Where the order shows everywhere (no depth test, as in the
// rendering-sequence view), under any other depth function (under less the
// first of the nearest fragments wins, and an outline moved past the faces
// drawn after it would lose pixels it wins in place) and in a picking pass,
// whose hit records follow the names as they are loaded, each outline is
// drawn in place.
class OutlinePass {
 public:
  // rendering: GL is in its render mode, not picking.
  explicit OutlinePass(bool rendering) : rendering_(rendering) {}

  // The outline of the face at where, in the colour current now; true when
  // it is left for Finish. A hardpoint's outline is the point once more, with
  // the state switches of its own, and is always drawn in place.
  bool Defer(FaceRef where, int16_t faceID, const Face3DZ& face) {
    if (face.Type == kTypeHardpoint) return false;
    // The GL state is asked once a part file, when it first matters.
    if (!afterTheFaces_) afterTheFaces_ = rendering_ && OrderFreeDepthTest();
    if (!*afterTheFaces_) return false;
    queued_.push_back({where, faceID, colour_});
    return true;
  }

  // The colour the walk sets, kept for the outlines deferred.
  void Colour(GLfloat r, GLfloat g, GLfloat b) {
    colour_ = {r, g, b};
    glColor3f(r, g, b);
  }

  // Draws the outlines left, and leaves GL as the last outline drawn in place
  // would have: front faces filled, texturing on, and the colour and texture
  // coordinate that were current.
  void Finish(const model& doc, const Model3DZ& rec, const Node3DZ& offset) {
    if (queued_.empty()) return;
    std::array<GLfloat, 4> colour{};
    std::array<GLfloat, 4> coordinate{};
    glGetFloatv(GL_CURRENT_COLOR, colour.data());
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate.data());
    glDisable(GL_TEXTURE_2D);
    const Projection projection = Projection::Current();
    std::vector<const Queued*> inPlace;
    Segments segments;
    Corners corners{};
    for (const Queued& q : queued_) {
      RunStep([&] {
        if (!CollectEdges(doc, rec, q, offset, projection, corners, segments)) inPlace.push_back(&q);
      });
    }
    segments.Send();
    if (!inPlace.empty()) {
      glPolygonMode(GL_FRONT, GL_LINE);
      for (const Queued* q : inPlace) {
        glColor3f(q->colour[0], q->colour[1], q->colour[2]);
        RunStep([&] { Draw_Face(doc, rec, q->where, q->faceID, offset, FrontFaces::Unfilled); });
      }
      glPolygonMode(GL_FRONT, GL_FILL);
    }
    glEnable(GL_TEXTURE_2D);
    glColor4fv(colour.data());
    glTexCoord4fv(coordinate.data());
  }

 private:
  struct Queued {
    FaceRef where;
    int16_t faceID;
    std::array<GLfloat, 3> colour;
  };

  // Window coordinates of model points, worked out as GL works them out.
  struct Projection {
    std::array<GLfloat, 16> mvp{};
    std::array<GLint, 4> viewport{};
    static Projection Current() {
      std::array<GLfloat, 16> m{}, p{};
      glGetFloatv(GL_MODELVIEW_MATRIX, m.data());
      glGetFloatv(GL_PROJECTION_MATRIX, p.data());
      Projection r;
      glGetIntegerv(GL_VIEWPORT, r.viewport.data());
      for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
          GLfloat v = 0;
          for (int k = 0; k < 4; ++k) v += p[k * 4 + i] * m[j * 4 + k];
          r.mvp[j * 4 + i] = v;
        }
      return r;
    }
    // False when the point is not well inside the view volume.
    bool Window(const WorldPoint& w, GLfloat& x, GLfloat& y) const {
      const GLfloat px = w.x, py = w.y, pz = w.z;
      GLfloat c[4];
      for (int i = 0; i < 4; ++i) c[i] = mvp[i] * px + mvp[4 + i] * py + mvp[8 + i] * pz + mvp[12 + i];
      if (!(c[3] > 0) || !(c[0] > -c[3] && c[0] < c[3]) || !(c[1] > -c[3] && c[1] < c[3]) ||
          !(c[2] > -c[3] && c[2] < c[3]))
        return false;
      const GLfloat inv = 1.0f / c[3];
      x = c[0] * inv * (viewport[2] * 0.5f) + (viewport[0] + viewport[2] * 0.5f);
      y = c[1] * inv * (viewport[3] * 0.5f) + (viewport[1] + viewport[3] * 0.5f);
      return true;
    }
  };

  // The line segments of one run, each its two ends in the order GL gets
  // them and its colour.
  //
  // A segment that comes twice, the same ends in the same order in the same
  // colour (the edge two faces share when they lie on the same corners the
  // same way round, as a panel's faces drawn more than once do), gives the
  // same fragments twice: the same pixels at the same depths in the same
  // colour. Under the depth test the pass runs with, a pixel ends up in the
  // colour of the last of its nearest fragments, whatever comes between; so
  // the earlier of the two changes no pixel and no depth, and is left out. A
  // segment with its ends the other way round is drawn: GL gives it other
  // pixels at its ends.
  class Segments {
   public:
    void Add(const WorldPoint& a, const WorldPoint& b, const std::array<GLfloat, 3>& colour) {
      if (colours_.empty() || colours_.back() != colour) colours_.push_back(colour);
      list_.push_back({a, b, static_cast<uint32_t>(colours_.size() - 1)});
    }

    // Sends the segments as one run of lines, each twin but the last left out.
    void Send() {
      const size_t n = list_.size();
      std::vector<bool> kept(n, false);
      size_t size = 16;
      while (size < 2 * n) size *= 2;
      // Open addressing: each slot the number of a kept segment plus one.
      std::vector<uint32_t> slots(size, 0);
      for (size_t k = 0; k < n; ++k) {
        const size_t i = n - 1 - k;
        size_t slot = Hash(list_[i]) & (size - 1);
        bool twin = false;
        while (slots[slot] != 0) {
          if (SameAs(list_[slots[slot] - 1], list_[i])) {
            twin = true;
            break;
          }
          slot = (slot + 1) & (size - 1);
        }
        if (twin) continue;
        slots[slot] = static_cast<uint32_t>(i + 1);
        kept[i] = true;
      }
      GLPrimitive lines(GL_LINES);
      uint32_t colour = UINT32_MAX;
      for (size_t i = 0; i < n; ++i) {
        if (!kept[i]) continue;
        const Segment& s = list_[i];
        if (s.colour != colour) {
          colour = s.colour;
          glColor3fv(colours_[colour].data());
        }
        Vertex(s.a);
        Vertex(s.b);
      }
    }

   private:
    struct Segment {
      WorldPoint a, b;
      uint32_t colour;
    };

    static bool Same(const WorldPoint& p, const WorldPoint& q) { return p.x == q.x && p.y == q.y && p.z == q.z; }
    bool SameAs(const Segment& s, const Segment& t) const {
      return Same(s.a, t.a) && Same(s.b, t.b) && colours_[s.colour] == colours_[t.colour];
    }
    // Colours are numbered as they change, so twins in one colour may carry
    // different numbers: the hash leaves the colour out.
    static size_t Hash(const Segment& s) {
      auto bits = [](int16_t v) { return static_cast<uint64_t>(static_cast<uint16_t>(v)); };
      uint64_t h = bits(s.a.x) | bits(s.a.y) << 16 | bits(s.a.z) << 32 | bits(s.b.x) << 48;
      h ^= (bits(s.b.y) | bits(s.b.z) << 16) * 0x9E3779B97F4A7C15ull;
      h *= 0xFF51AFD7ED558CCDull;
      return static_cast<size_t>(h ^ (h >> 29));
    }

    std::vector<Segment> list_;
    std::vector<std::array<GLfloat, 3>> colours_;
  };

  // Where the nodes of the part file go, each worked out when a face first
  // needs it: faces share their corners.
  struct Corner {
    enum class Seen : uint8_t { Not, Inside, Outside } seen = Seen::Not;
    WorldPoint world;
    GLfloat x = 0, y = 0;
  };
  using Corners = std::array<Corner, 256>;

  // Adds the edges GL would draw for the outline of the face: its polygon
  // cut into the triangles (w1, w2, w0), (w2, w3, w0)..., each front-facing
  // one giving its outer edges, in the order and direction GL draws them.
  // False (nothing added) when a corner lies near or past the view's edges.
  static bool CollectEdges(const model& doc, const Model3DZ& rec, const Queued& q, const Node3DZ& offset,
                           const Projection& projection, Corners& corners, Segments& segments) {
    const Face3DZ& face = rec.Elements(q.where.element).Faces(q.where.face);
    if (face.Type == 0 || face.Type == kTypeLine || face.Type == kTypeNull) return true;
    if (!PassesStateGate(doc, face)) return true;
    const int n = face.NodeCount;
    if (n < 3) return false;
    WorldPoint w[256];
    GLfloat wx[256], wy[256];
    for (int k = 0; k < n; ++k) {
      const uint8_t node = face.NodeIdx(n - 1 - k);
      Corner& c = corners[node];
      if (c.seen == Corner::Seen::Not) {
        c.world = World_Position(rec, rec.Nodes(node), offset);
        c.seen = projection.Window(c.world, c.x, c.y) ? Corner::Seen::Inside : Corner::Seen::Outside;
      }
      if (c.seen == Corner::Seen::Outside) return false;
      w[k] = c.world;
      wx[k] = c.x;
      wy[k] = c.y;
    }
    // Which way a triangle faces is decided here only where rounding cannot
    // turn the answer: a triangle seen nearly edge-on leaves the whole
    // outline to GL.
    bool front[256];
    for (int i = 0; i + 2 < n; ++i) {
      const int a = i + 1, b = i + 2, c = 0;
      const GLfloat ex = wx[a] - wx[c], ey = wy[a] - wy[c];
      const GLfloat fx = wx[b] - wx[c], fy = wy[b] - wy[c];
      const GLfloat det = ex * fy - ey * fx;
      if (!(std::fabs(det) > 1e-3f * (std::fabs(ex * fy) + std::fabs(ey * fx)) + 1e-3f)) return false;
      front[i] = det > 0;
    }
    for (int i = 0; i + 2 < n; ++i) {
      const int a = i + 1, b = i + 2, c = 0;
      if (!front[i]) continue;
      if (i == 0) segments.Add(w[c], w[a], q.colour);
      segments.Add(w[a], w[b], q.colour);
      if (i + 3 == n) segments.Add(w[b], w[c], q.colour);
    }
    return true;
  }

  static bool OrderFreeDepthTest() {
    if (!glIsEnabled(GL_DEPTH_TEST) || glIsEnabled(GL_BLEND) || glIsEnabled(GL_STENCIL_TEST) ||
        glIsEnabled(GL_COLOR_LOGIC_OP))
      return false;
    GLboolean depthWrites = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
    GLint depthFunction = GL_ALWAYS;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunction);
    return depthWrites == GL_TRUE && depthFunction == GL_LEQUAL;
  }

  const bool rendering_;
  std::optional<bool> afterTheFaces_;
  std::array<GLfloat, 3> colour_{1, 1, 1};
  std::vector<Queued> queued_;
};

// The element-order pass over one part file.
class ElementOrder {
 public:
  // front: the polygon mode the part file's drawing has set.
  ElementOrder(const model& doc, const Model3DZ& rec, const Node3DZ& offset, FrontFaces front)
      : doc_(doc), rec_(rec), offset_(offset), rendering_(InRenderMode()), outlines_(rendering_), front_(front) {}

  void Draw() {
    for (int e = 0; e < rec_.Header.NumElements; ++e) {
      int16_t faceCount = 0;
      if (!RunStep([&] { faceCount = rec_.Elements(e).FaceCount; })) continue;
      for (int f = 0; f < faceCount; ++f) Face(e, f);
    }
    FillAndTexture();
    outlines_.Finish(doc_, rec_, offset_);
  }

 private:
  // One face: the colour and line state it starts from, the highlight of the
  // selected face, the face, and its outline.
  void Face(int e, int f) {
    const ViewOptions& options = GetViewOptions();
    outlines_.Colour(1, 1, 1);
    glLineWidth(LineWeight);
    const bool textured = options.mnu_v_texture();
    if (textured) {
      FillAndTexture();
    } else {
      PolygonMode(GL_LINE);
      outlines_.Colour(SettingColourGL(LineColour[0]), SettingColourGL(LineColour[1]), SettingColourGL(LineColour[2]));
      glDisable(GL_TEXTURE_2D);
      fillAndTextureDue_ = false;
    }
    const Face3DZ* face = nullptr;
    if (!RunStep([&] { face = &rec_.Elements(e).Faces(f); })) return;
    const bool selected = face->ID == doc_.m_currelem && EditedSlot(doc_, rec_);
    if (selected) {
      outlines_.Colour(1, 0, 0);
      PolygonMode(GL_FILL);
    }
    // The face drawn is the one the ID names, which is the face at (e, f)
    // unless its ID says otherwise.
    FaceRef where;
    const Face3DZ* named = nullptr;
    const bool found = RunStep([&] {
      where = DecodeFaceID(face->ID, FaceRef{static_cast<int16_t>(e), static_cast<int16_t>(f)});
      named = &rec_.Elements(where.element).Faces(where.face);
    });
    if (found) RunStep([&] { Draw_Face(doc_, rec_, where, face->ID, offset_, front_); });
    if (!options.mnu_v_faces()) return;
    // Without textures a face that is not selected has just been drawn as
    // lines without texture in its colour, which is what its outline is: the
    // same primitive in the same state once more, which changes no pixel and
    // no depth, whatever the depth test. It is left out, and the switches to
    // filled faces and texturing that end the outline wait for whatever
    // comes next: the next face switches back before it draws. (A picking
    // pass draws it: every primitive drawn under a name leaves a hit.)
    if (rendering_ && found && !textured && !selected && named->Type != kTypeHardpoint) {
      fillAndTextureDue_ = true;
      return;
    }
    if (found && textured && outlines_.Defer(where, face->ID, *named)) return;
    glDisable(GL_TEXTURE_2D);
    PolygonMode(GL_LINE);
    if (found) RunStep([&] { Draw_Face(doc_, rec_, where, face->ID, offset_, front_); });
    PolygonMode(GL_FILL);
    glEnable(GL_TEXTURE_2D);
  }

  void PolygonMode(GLenum mode) {
    glPolygonMode(GL_FRONT, mode);
    front_ = mode == GL_FILL ? FrontFaces::Filled : FrontFaces::Unfilled;
  }

  static bool InRenderMode() {
    GLint mode = GL_RENDER;
    glGetIntegerv(GL_RENDER_MODE, &mode);
    return mode == GL_RENDER;
  }

  // The end of an outline left out.
  void FillAndTexture() {
    if (!fillAndTextureDue_) return;
    PolygonMode(GL_FILL);
    glEnable(GL_TEXTURE_2D);
    fillAndTextureDue_ = false;
  }

  const model& doc_;
  const Model3DZ& rec_;
  const Node3DZ& offset_;
  const bool rendering_;
  OutlinePass outlines_;
  FrontFaces front_;
  bool fillAndTextureDue_ = false;
};

bool GizmoShown(const model& m, const Model3DZ& rec) {
  if (!EditedSlot(m, rec)) return false;
  return (SelectionType == kTabElements && m.m_currelem != -1) || (SelectionType == kTabNodes && m.m_currnode != -1);
}

WorldPoint GizmoBase(const model& m, const Model3DZ& rec, const Node3DZ& offset) {
  if (SelectionType == kTabElements) return World_Position(rec, Get_Node(rec, m.m_currelem, 0), offset);
  return World_Position(rec, rec.Nodes(m.m_currnode), offset);
}

void DrawGizmo(const model& doc, const Model3DZ& rec, const Node3DZ& offset) {
  WorldPoint base;
  // Without a base point there is nowhere to put the handles.
  if (!RunStep([&] { base = GizmoBase(doc, rec, offset); })) return;
  struct Axis {
    int16_t name;
    GLfloat r, g, b;
    bool (ViewOptions::*checked)() const;
    int dx, dy, dz;
  };
  static constexpr std::array<Axis, 3> kAxes{{
      {kAxisX, 1, 0, 0, &ViewOptions::mnu_m_a_x, kGizmoLength, 0, 0},
      {kAxisY, 0, 1, 0, &ViewOptions::mnu_m_a_y, 0, kGizmoLength, 0},
      {kAxisZ, 0, 0, 1, &ViewOptions::mnu_m_a_z, 0, 0, kGizmoLength},
  }};
  {
    GLPushedMatrix matrix;
    glDisable(GL_TEXTURE_2D);
    for (const Axis& axis : kAxes) {
      RunStep([&] {
        const ViewOptions& options = GetViewOptions();
        if (options.mnu_m_move()) glLoadName(static_cast<GLuint>(axis.name));
        glColor3f(axis.r, axis.g, axis.b);
        glLineWidth((options.*axis.checked)() ? Add16(LineWeight, 2) : LineWeight);
        WorldPoint end{Add16(base.x, axis.dx), Add16(base.y, axis.dy), Add16(base.z, axis.dz)};
        GLPrimitive line(GL_LINES);
        Vertex(base);
        Vertex(end);
      });
    }
  }
  glLineWidth(LineWeight);
  glEnable(GL_TEXTURE_2D);
}

}  // namespace

WorldPoint World_Position(const Model3DZ& rec, const Node3DZ& node, const Node3DZ& offset) {
  WorldPoint p{Add16(node.X, offset.X), Add16(node.Y, offset.Y), Add16(node.Z, offset.Z)};
  if (node.B != 0) {
    const Part3DZ& part = rec.Parts(node.B - 1);
    p = {Add16(p.x, part.X), Add16(p.y, part.Y), Add16(p.z, part.Z)};
  }
  return p;
}

FrontFaces CurrentFrontFaces() {
  std::array<GLint, 2> modes{GL_FILL, GL_FILL};
  glGetIntegerv(GL_POLYGON_MODE, modes.data());
  return modes[0] == GL_FILL ? FrontFaces::Filled : FrontFaces::Unfilled;
}

void Draw_Face(const model& doc, const Model3DZ& rec, const Face3DZ& face, const Node3DZ& offset) {
  Draw_Face(doc, rec, face.ID, offset);
}

void Draw_Face(const model& doc, const Model3DZ& rec, int16_t faceID, const Node3DZ& offset) {
  Draw_Face(doc, rec, DecodeFaceID(faceID), faceID, offset, CurrentFrontFaces());
}

void Draw_Face(const model& doc, const Model3DZ& rec, FaceRef where, int16_t faceID, const Node3DZ& offset,
               FrontFaces front) {
  const Face3DZ& face = rec.Elements(where.element).Faces(where.face);
  switch (face.Type) {
    case 0:
    case kTypeLine:
    case kTypeNull:
      return;
    case kTypeHardpoint:
      DrawHardpoint(rec, face, offset);
      return;
    default:
      DrawPolygon(doc, rec, faceID, face, offset, front);
      return;
  }
}

void Draw_Nodes(const model& m, const Model3DZ& rec, const Node3DZ& offset) {
  if (!GetViewOptions().mnu_v_nodes()) return;
  glEnable(GL_POINT_SMOOTH);
  glDisable(GL_TEXTURE_2D);
  for (int n = 0; n < rec.Header.NumNodes; ++n) {
    if (EditedSlot(m, rec) && SelectionType == kTabNodes) glLoadName(static_cast<GLuint>(n));
    GLPushedMatrix matrix;
    glPointSize(Add16(Mul16(2, LineWeight), 20) * rec.PointUnit);
    glColor3f(0, 0, 1);
    if (EditedSlot(m, rec) && n == m.m_currnode) {
      glColor3f(1, 0.5f, 0.15f);
      glPointSize(50 * rec.PointUnit);
    }
    const WorldPoint p = World_Position(rec, rec.Nodes(n), offset);
    GLPrimitive point(GL_POINTS);
    Vertex(p);
  }
  glColor3f(1, 1, 1);
}

void Draw_3DZ(const model& doc, const Model3DZ& rec, const Node3DZ& offset) {
  if (!rec.Loaded) return;
  RunStep([&] {
    glDrawBuffer(GL_BACK);
    glInitNames();
    glPushName(kNoPickName);
  });
  RunStep([&] { Draw_Nodes(doc, rec, offset); });
  // What follows the nodes must not answer for the last of them.
  glLoadName(kNoPickName);
  glEnable(GL_CULL_FACE);
  // The part file's texture is bound once here, for all of its faces.
  FrontFaces front = FrontFaces::Filled;
  if (GetViewOptions().mnu_v_texture()) {
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    RunStep([&] { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(rec.TexID(0))); });
    glPolygonMode(GL_FRONT, GL_FILL);
  } else {
    glColor3f(0, 0, 0);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, GL_LINE);
    front = FrontFaces::Unfilled;
  }
  const bool rs = GetViewOptions().mnu_v_rs();
  if (rs != RSShown) {
    RSShown = rs;
    // Drawn without the depth test, what comes later covers what came before,
    // so the view shows the order the stored tree gives.
    if (RSShown) {
      glDisable(GL_DEPTH_TEST);
    } else {
      glEnable(GL_DEPTH_TEST);
    }
  }
  if (RSShown) {
    RunStep([&] { Draw_Rendering_Sequence(doc, rec, rec.RSRoot.Front, true, offset); });
  } else {
    ElementOrder(doc, rec, offset, front).Draw();
  }
  if (GizmoShown(doc, rec)) DrawGizmo(doc, rec, offset);
}

}  // namespace wv
