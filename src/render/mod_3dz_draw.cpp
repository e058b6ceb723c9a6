#include "render/mod_3dz_draw.h"

#include <GL/gl.h>

#include <array>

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

void LineColourGL() {
  glColor3f(SettingColourGL(LineColour[0]), SettingColourGL(LineColour[1]), SettingColourGL(LineColour[2]));
}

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

void DrawPolygon(const model& doc, const Model3DZ& rec, int16_t faceID, const Face3DZ& face, const Node3DZ& offset) {
  if (!PassesStateGate(doc, face)) return;
  if (EditedSlot(doc, rec) && SelectionType == kTabElements) glLoadName(static_cast<GLuint>(faceID));
  GLPushedMatrix matrix;
  GLPrimitive polygon(GL_POLYGON);
  const bool mapped = face.Type >= kTypeTexturedPoly;
  // The corners go to GL from the last to the first: the stored order is
  // clockwise seen from the front, GL's front faces are counter-clockwise.
  for (int i = face.NodeCount - 1; i >= 0; --i) {
    if (mapped) glTexCoord2d(face.XMap(i) / 255.0, (255 - face.YMap(i)) / 255.0);
    Vertex(World_Position(rec, CornerNode(rec, face, i), offset));
  }
}

// One face of the element-order pass: the colour and line state it starts
// from, the highlight of the selected face, the face, and its outline.
void DrawFaceInElementOrder(const model& doc, const Model3DZ& rec, int e, int f, const Node3DZ& offset) {
  const ViewOptions& options = GetViewOptions();
  glColor3f(1, 1, 1);
  glLineWidth(LineWeight);
  if (!options.mnu_v_texture()) {
    glPolygonMode(GL_FRONT, GL_LINE);
    LineColourGL();
    glDisable(GL_TEXTURE_2D);
  }
  const Face3DZ* face = nullptr;
  if (!RunStep([&] { face = &rec.Elements(e).Faces(f); })) return;
  if (face->ID == doc.m_currelem && EditedSlot(doc, rec)) {
    glColor3f(1, 0, 0);
    glPolygonMode(GL_FRONT, GL_FILL);
  }
  RunStep([&] { Draw_Face(doc, rec, *face, offset); });
  if (options.mnu_v_faces()) {
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, GL_LINE);
    RunStep([&] { Draw_Face(doc, rec, *face, offset); });
    glPolygonMode(GL_FRONT, GL_FILL);
    glEnable(GL_TEXTURE_2D);
  }
}

void DrawFacesInElementOrder(const model& doc, const Model3DZ& rec, const Node3DZ& offset) {
  for (int e = 0; e < rec.Header.NumElements; ++e) {
    int16_t faceCount = 0;
    if (!RunStep([&] { faceCount = rec.Elements(e).FaceCount; })) continue;
    for (int f = 0; f < faceCount; ++f) DrawFaceInElementOrder(doc, rec, e, f, offset);
  }
}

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

void Draw_Face(const model& doc, const Model3DZ& rec, const Face3DZ& face, const Node3DZ& offset) {
  Draw_Face(doc, rec, face.ID, offset);
}

void Draw_Face(const model& doc, const Model3DZ& rec, int16_t faceID, const Node3DZ& offset) {
  const FaceRef ref = DecodeFaceID(faceID);
  const Face3DZ& face = rec.Elements(ref.element).Faces(ref.face);
  switch (face.Type) {
    case 0:
    case kTypeLine:
    case kTypeNull:
      return;
    case kTypeHardpoint:
      DrawHardpoint(rec, face, offset);
      return;
    default:
      DrawPolygon(doc, rec, faceID, face, offset);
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
  if (GetViewOptions().mnu_v_texture()) {
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    RunStep([&] { glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(rec.TexID(0))); });
    glPolygonMode(GL_FRONT, GL_FILL);
  } else {
    glColor3f(0, 0, 0);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, GL_LINE);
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
    DrawFacesInElementOrder(doc, rec, offset);
  }
  if (GizmoShown(doc, rec)) DrawGizmo(doc, rec, offset);
}

}  // namespace wv
