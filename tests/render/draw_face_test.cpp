// Drawing one part file: face types and display-state gates, hardpoints, the
// selected face, outlines, nodes, the move gizmo, pick names, and what a face
// that cannot be drawn leaves behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "base/failure.h"
#include "draw_test_support.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/mod_3dz_draw.h"

namespace wv::test {
namespace {

// The tests compare this depth before and after drawing: a push without its pop, for instance on a
// path left early by a failure, shows as a difference.
GLint ModelviewDepth() {
  GLint depth = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
  return depth;
}

class DrawFace : public testing::Test {
 protected:
  // Must stay the first member: members are initialised in the order of declaration, and w binds
  // to the window inside scene.
  DrawScene scene;
  DrawWindow& w = scene.window;
  model& doc = TheModel();
};

// ---------------------------------------------------------------------------
// Display-state gates.

struct GateCase {
  // Action and flag belong to the face; lg, pilot and wing below are the states of the document
  // that the face is tested against.
  uint8_t action;
  uint8_t flag;
  int lg, pilot, wing;
  bool shown;
};

class StateGate : public testing::TestWithParam<GateCase> {
 protected:
  DrawScene scene;
};

TEST_P(StateGate, FaceShowsOnlyInItsState) {
  const GateCase& c = GetParam();
  RecordBuilder b;
  // The square covers the origin, so the one pixel read at (0, 0) tells whether the face was drawn
  // or the sky is left.
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 0), c.action, c.flag)});
  model& doc = TheModel();
  doc.m_lg = c.lg;
  doc.m_pilot = c.pilot;
  doc.m_wing = c.wing;
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(scene.window.At(0, 0), c.shown ? kWhite : kSky);
}

// In these rows, flag 1 with action 145 or 152 needs lg 1, action 151 with flag 0 needs lg 0,
// action 146 with flag 2 needs pilot 2 and not merely a non-zero one, and 148 and 149 compare
// their flag with wing. The codes 0, 140, 144, 147, 150 and 153 show whatever their flag.
INSTANTIATE_TEST_SUITE_P(
    Actions, StateGate,
    testing::Values(GateCase{145, 1, 1, 0, 0, true}, GateCase{145, 1, 0, 0, 0, false},
                    GateCase{151, 0, 0, 0, 0, true}, GateCase{151, 0, 1, 0, 0, false},
                    GateCase{152, 1, 1, 0, 0, true}, GateCase{152, 1, 0, 0, 0, false},
                    GateCase{146, 2, 1, 2, 0, true}, GateCase{146, 2, 1, 0, 0, false},
                    GateCase{146, 2, 1, 1, 0, false}, GateCase{148, 1, 1, 0, 1, true},
                    GateCase{148, 1, 1, 0, 0, false}, GateCase{149, 1, 1, 0, 1, true},
                    GateCase{149, 0, 1, 0, 1, false}, GateCase{0, 0, 0, 2, 1, true},
                    GateCase{140, 5, 0, 0, 0, true}, GateCase{144, 9, 0, 0, 0, true},
                    GateCase{147, 9, 0, 0, 0, true}, GateCase{150, 3, 0, 0, 0, true},
                    GateCase{153, 7, 0, 0, 0, true}),
    [](const testing::TestParamInfo<GateCase>& info) {
      const GateCase& c = info.param;
      // gtest wants unique names made of letters, digits and underscores. The name holds all five
      // inputs, so two rows may not repeat the same combination.
      return "Action" + std::to_string(c.action) + "Flag" + std::to_string(c.flag) + "Lg" + std::to_string(c.lg) +
             "Pilot" + std::to_string(c.pilot) + "Wing" + std::to_string(c.wing);
    });

// ---------------------------------------------------------------------------
// Face types.

struct OptionCase {
  bool texture;
  bool faces;
};

class NoFillTypes : public testing::TestWithParam<OptionCase> {
 protected:
  DrawScene scene;
};

TEST_P(NoFillTypes, LinesNullAndTypeZeroLeaveNoPixel) {
  scene.options.texture = GetParam().texture;
  scene.options.faces = GetParam().faces;
  RecordBuilder b;
  const int a = b.Node(-10, -10, 0), c = b.Node(10, 10, 0);
  // A line, a NULL face without corners and a type 0 face with a full square share one element.
  // The square would be plain to see if type 0 were filled or outlined.
  b.Element({MakeFace(kTypeLine, {static_cast<uint8_t>(a), static_cast<uint8_t>(c)}),
             MakeFace(kTypeNull, {}), MakeFace(0, b.Rect(-6, -6, 6, 6, 0))});
  b.Element({MakeFace(kTypeNull, {})});
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(scene.window.PaintedPixels(), 0);
  // GL keeps the first error until it is asked for, so one call at the end also catches an error
  // raised early in the drawing.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Options, NoFillTypes,
                         testing::Values(OptionCase{true, false}, OptionCase{true, true}, OptionCase{false, false},
                                         OptionCase{false, true}),
                         [](const testing::TestParamInfo<OptionCase>& info) {
                           return std::string(info.param.texture ? "Textured" : "Plain") +
                                  (info.param.faces ? "Outlined" : "");
                         });

struct HardpointCase {
  bool texture;
  bool faces;
  uint8_t action;
};

class Hardpoint : public testing::TestWithParam<HardpointCase> {
 protected:
  DrawScene scene;
};

TEST_P(Hardpoint, IsABlackRoundPointOfTwentyUnits) {
  const HardpointCase& c = GetParam();
  scene.options.texture = c.texture;
  scene.options.faces = c.faces;
  // With pilot 0 a polygon with action 146 and flag 2 is hidden, as the gate cases show. The
  // hardpoint with the same action and flag must appear all the same: display states don't gate
  // hardpoints.
  TheModel().m_pilot = 0;
  RecordBuilder b;
  b.pointUnit = 1;  // 20 pixels across
  b.Element({MakeFace(kTypeHardpoint, {static_cast<uint8_t>(b.Node(0, 0, 0))}, c.action, 2)});
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  DrawWindow& w = scene.window;
  // The radius is 10 pixels. A point 8 to the side is inside; one 8 to the side and 8 up is 11.3
  // away, outside the circle though still inside the square; 12 to the side is outside both.
  EXPECT_EQ(w.Pixel(64, 64), kBlack);
  EXPECT_EQ(w.Pixel(64 + 8, 64), kBlack);
  EXPECT_EQ(w.Pixel(64, 64 - 8), kBlack);
  // Inside the 20-pixel square but outside the circle.
  EXPECT_EQ(w.Pixel(64 + 8, 64 + 8), kSky);
  EXPECT_EQ(w.Pixel(64 - 8, 64 - 8), kSky);
  EXPECT_EQ(w.Pixel(64 + 12, 64), kSky);
  // Round points need point smoothing; it must be switched off again so that later points don't
  // inherit it.
  EXPECT_EQ(glIsEnabled(GL_POINT_SMOOTH), GL_FALSE);
}

INSTANTIATE_TEST_SUITE_P(Options, Hardpoint,
                         testing::Values(HardpointCase{true, false, 0}, HardpointCase{false, false, 0},
                                         HardpointCase{false, true, 0}, HardpointCase{true, true, 146},
                                         HardpointCase{true, false, 145}),
                         [](const testing::TestParamInfo<HardpointCase>& info) {
                           return std::string(info.param.texture ? "Textured" : "Plain") +
                                  (info.param.faces ? "Outlined" : "") + "Action" + std::to_string(info.param.action);
                         });

TEST_F(DrawFace, HardpointSizeFollowsThePointUnit) {
  RecordBuilder b;
  b.pointUnit = 0.5f;  // 10 pixels across
  b.Element({MakeFace(kTypeHardpoint, {static_cast<uint8_t>(b.Node(0, 0, 0))})});
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  // Half the point unit halves the size to 10 pixels, a radius of 5: 3 pixels from the centre is
  // inside and 7 is outside.
  EXPECT_EQ(w.Pixel(64 + 3, 64), kBlack);
  EXPECT_EQ(w.Pixel(64 + 7, 64), kSky);
}

TEST_F(DrawFace, TextureCoordinatesComeFromTheMapBytes) {
  RecordBuilder b;
  b.texture = static_cast<int32_t>(MakeTexture({kRed, kGreen}));
  // The map bytes 64 and 191 lie at about a quarter and three quarters of the byte range, near the
  // middles of the two texels, so each face shows one clear colour.
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(-8, -4, -1, 4, 0), 64, 0),
             MakeMappedFace(kTypeTransparentPoly, b.Rect(1, -4, 8, 4, 0), 191, 0)});
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(w.At(-4, 0), kRed);
  EXPECT_EQ(w.At(4, 0), kGreen);
}

// ---------------------------------------------------------------------------
// The selected face and the outline pass.

TEST_F(DrawFace, SelectedFaceIsSolidRedWithoutTextures) {
  scene.options.texture = false;
  LineColour = {255, 255, 0, 0};
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-8, -4, -2, 4, 0))});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(2, -4, 8, 4, 0))});
  // Selections go by face ID, 100 times the element plus the face: 100 is face 0 of element 1, the
  // right-hand square.
  doc.m_currelem = 100;
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(w.At(5, 0), kRed);
  // The other face is an outline in the line colour, divided by 256.
  EXPECT_EQ(w.At(-5, 0), kSky);
  EXPECT_TRUE(Near(w.At(-8, 0), Rgb{254, 254, 0})) << ToString(w.At(-8, 0));
}

TEST_F(DrawFace, TheSelectionAndStatesAreThoseOfTheDocumentDrawn) {
  scene.options.texture = false;
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-8, -4, -2, 4, 0))});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(2, -4, 8, 4, 0), 145, 1)});
  const Model3DZ rec = b.Build();
  // The current document selects nothing and has the gear down ...
  doc.m_currelem = -1;
  doc.m_lg = 1;
  // ... the one drawn selects face 0 with the gear up.
  model other;
  // The second document is passed to Draw_3DZ while TheModel() still holds the opposite states. If
  // the drawing read the current document instead of its argument, the left face would not be red
  // and the gear face's outline would show.
  other.m_currelem = 0;
  other.m_lg = 0;
  Draw_3DZ(other, rec, Node3DZ{});
  EXPECT_EQ(w.At(-5, 0), kRed);
  EXPECT_EQ(w.At(5, 0), kSky);
  EXPECT_TRUE(Near(w.At(8, 0), kSky)) << ToString(w.At(8, 0));
  // Drawn as the current document, the gear face's outline shows.
  w.Clear();
  // Action 145 with flag 1 shows when lg is 1, which holds for doc but not for other. The window
  // was cleared first so that nothing from the other drawing is read.
  Draw_3DZ(doc, rec, Node3DZ{});
  EXPECT_FALSE(Near(w.At(8, 0), kSky)) << ToString(w.At(8, 0));
}

TEST_F(DrawFace, SelectionCountsOnlyInTheEditedSlot) {
  scene.options.texture = false;
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 0))});
  doc.m_currelem = 0;
  // The record is built for slot 0 while slot 1 is being edited. Face 0 matches the selection by
  // number but gets just an outline, so its middle stays sky.
  doc.m_curr3dz = 1;
  Draw_3DZ(TheModel(), b.Build(0), Node3DZ{});
  EXPECT_EQ(w.At(0, 0), kSky);
}

TEST_F(DrawFace, SelectedTexturedFaceIsModulatedByRed) {
  const Rgb texel{200, 100, 50};
  RecordBuilder b;
  b.texture = static_cast<int32_t>(MakeTexture({texel}));
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(-8, -4, -2, 4, 0), 0, 0)});
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(2, -4, 8, 4, 0), 0, 0)});
  doc.m_currelem = 100;
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_TRUE(Near(w.At(-5, 0), texel)) << ToString(w.At(-5, 0));
  // The texel is multiplied by pure red channel by channel: 200 x 1, 100 x 0 and 50 x 0.
  EXPECT_TRUE(Near(w.At(5, 0), Rgb{200, 0, 0})) << ToString(w.At(5, 0));
}

TEST_F(DrawFace, OutlinesOverTexturesAreWhiteAndRedForTheSelection) {
  scene.options.faces = true;
  LineColour = {0, 255, 0, 0};  // not used while textures are shown
  const Rgb texel{200, 100, 50};
  RecordBuilder b;
  b.texture = static_cast<int32_t>(MakeTexture({texel}));
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(-8, -4, -2, 4, 0), 0, 0)});
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(2, -4, 8, 4, 0), 0, 0)});
  doc.m_currelem = 100;
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_TRUE(Near(w.At(-5, 0), texel));
  // The points read lie on the edges of the squares: the left and one horizontal edge of the
  // unselected face, then the same two kinds of edge of the selected one. The middle must still
  // show the texel.
  EXPECT_EQ(w.At(-8, 0), kWhite);
  EXPECT_EQ(w.At(-5, 4), kWhite);
  EXPECT_EQ(w.At(2, 0), kRed);
  EXPECT_EQ(w.At(5, -4), kRed);
  // The outline pass leaves filling and texturing on for what follows.
  GLint modes[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, modes);
  EXPECT_EQ(modes[0], GL_FILL);
  EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), GL_TRUE);
}

TEST_F(DrawFace, BackFacesAreCulled) {
  RecordBuilder b;
  std::vector<uint8_t> corners = b.Rect(-4, -4, 4, 4, 0);
  // Rect gives the corners in front-facing order; reversing them turns the face away from the
  // viewer without moving it.
  std::reverse(corners.begin(), corners.end());
  b.Element({MakeFace(kTypeColouredPoly, corners)});
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(w.At(0, 0), kSky);
}

TEST_F(DrawFace, NothingForARecordThatIsNotLoaded) {
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 0))});
  Model3DZ rec = b.Build();
  rec.Loaded = false;
  Draw_3DZ(TheModel(), rec, Node3DZ{});
  EXPECT_EQ(w.PaintedPixels(), 0);
}

// ---------------------------------------------------------------------------
// World positions.

TEST_F(DrawFace, WorldPositionAddsOffsetAndPartPivot) {
  RecordBuilder b;
  b.AddPart(3, 0, 7);
  Model3DZ rec = b.Build();
  Node3DZ node;
  node.X = 1;
  node.Y = 1;
  node.Z = 0;
  node.B = 1;
  Node3DZ offset;
  offset.X = 2;
  offset.Y = 2;
  // Offset and pivot are summed per axis: x = 1 + 2 + 3, y = 1 + 2 + 0, z = 0 + 0 + 7. The pivot
  // is that of part 1, which the node names in B.
  const WorldPoint p = World_Position(rec, node, offset);
  EXPECT_EQ(p.x, 6);
  EXPECT_EQ(p.y, 3);
  EXPECT_EQ(p.z, 7);
  node.B = 3;  // past the part list and its spare entry
  EXPECT_THROW(World_Position(rec, node, offset), Failure);
  node.B = 0;
  // 32767 + 2 leaves the 16-bit range and must fail instead of wrapping. With an offset of -1 the
  // same node gives 32766, so it is the sum that is checked and not the node by itself.
  node.X = 32767;
  EXPECT_THROW(World_Position(rec, node, offset), Failure);
  offset.X = -1;
  EXPECT_EQ(World_Position(rec, node, offset).x, 32766);
}

TEST_F(DrawFace, FaceIsDrawnAtItsWorldPosition) {
  RecordBuilder b;
  b.AddPart(2, 0, 0);
  // The corners go up the left side, across and down the right one, which is the front-facing
  // order here; the opposite order would be culled.
  const auto n0 = static_cast<uint8_t>(b.Node(-2, -2, 0, 1));
  const auto n1 = static_cast<uint8_t>(b.Node(-2, 2, 0, 1));
  const auto n2 = static_cast<uint8_t>(b.Node(2, 2, 0, 1));
  const auto n3 = static_cast<uint8_t>(b.Node(2, -2, 0, 1));
  b.Element({MakeFace(kTypeColouredPoly, {n0, n1, n2, n3})});
  Node3DZ offset;
  offset.X = 5;
  offset.Y = 6;
  Draw_3DZ(TheModel(), b.Build(), offset);
  // The square is centred on 0 + 2 + 5 = 7 across and 0 + 6 = 6 up, and its nodes refer to part 1
  // for the pivot.
  EXPECT_EQ(w.At(7, 6), kWhite);
  EXPECT_EQ(w.At(0, 0), kSky);
}

// ---------------------------------------------------------------------------
// Nodes.

TEST_F(DrawFace, NodesAreBlueAndTheSelectedNodeOrange) {
  scene.options.nodes = true;
  RecordBuilder b;
  b.Node(-8, 0, 0);
  b.Node(8, 0, 0);
  b.Element({MakeFace(kTypeNull, {})});
  doc.m_currnode = 1;
  SelectionType = kTabModelInfo;  // the highlight does not depend on the tab
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(w.At(-8, 0), kBlue);
  EXPECT_TRUE(Near(w.At(8, 0), Rgb{255, 128, 38})) << ToString(w.At(8, 0));
  // 22 pixels across for a line weight of 1, 50 for the selected node.
  EXPECT_EQ(w.Pixel(64 - 32 + 9, 64), kBlue);
  EXPECT_EQ(w.Pixel(64 - 32 + 13, 64), kSky);
  EXPECT_TRUE(Near(w.Pixel(64 + 32 + 22, 64), Rgb{255, 128, 38}));
}

TEST_F(DrawFace, NodesAreNotDrawnWhileTheMarkIsClear) {
  RecordBuilder b;
  b.Node(0, 0, 0);
  b.Element({MakeFace(kTypeNull, {})});
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  EXPECT_EQ(w.PaintedPixels(), 0);
}

// ---------------------------------------------------------------------------
// The move gizmo.

struct GizmoCase {
  int16_t tab;
  int16_t currelem;
  int16_t currnode;
  int16_t curr3dz;
  bool shown;
};

class Gizmo : public testing::TestWithParam<GizmoCase> {
 protected:
  DrawScene scene;
};

// Element 0 is a line (never drawn) whose corner 0 is node 0 at the origin.
Model3DZ GizmoRecord() {
  RecordBuilder b;
  const auto a = static_cast<uint8_t>(b.Node(0, 0, 0));
  // The second corner lies down and to the left, away from both arms of the gizmo that the tests
  // read.
  const auto c = static_cast<uint8_t>(b.Node(-6, -6, 0));
  b.Element({MakeFace(kTypeLine, {a, c})});
  return b.Build(0);
}

TEST_P(Gizmo, ShownOnlyForASelectionInTheEditedSlot) {
  const GizmoCase& c = GetParam();
  SelectionType = c.tab;
  model& doc = TheModel();
  doc.m_currelem = c.currelem;
  doc.m_currnode = c.currnode;
  doc.m_curr3dz = c.curr3dz;
  // The record's only face is a line, which leaves no pixel, so any red or green found below comes
  // from the gizmo.
  Draw_3DZ(TheModel(), GizmoRecord(), Node3DZ{});
  DrawWindow& w = scene.window;
  EXPECT_EQ(w.At(5, 0), c.shown ? kRed : kSky);
  EXPECT_EQ(w.At(0, 5), c.shown ? kGreen : kSky);
  if (c.shown) {
    // Each arm is 10 units long: 9 is still on it and 11 is past its end.
    EXPECT_EQ(w.At(9, 0), kRed);
    EXPECT_EQ(w.At(11, 0), kSky);
    EXPECT_EQ(w.At(0, 11), kSky);
  }
}

// The Elements tab goes by m_currelem and the Nodes tab by m_currnode; a selection of the other
// kind doesn't count. The last row has a valid selection, but slot 1 is being edited and the
// record is in slot 0.
INSTANTIATE_TEST_SUITE_P(Selections, Gizmo,
                         testing::Values(GizmoCase{kTabElements, 0, -1, 0, true},
                                         GizmoCase{kTabNodes, -1, 0, 0, true},
                                         GizmoCase{kTabElements, -1, 0, 0, false},
                                         GizmoCase{kTabNodes, 0, -1, 0, false},
                                         GizmoCase{kTabModelInfo, 0, 0, 0, false},
                                         GizmoCase{kTabParts, 0, 0, 0, false},
                                         GizmoCase{kTabElements, 0, -1, 1, false}),
                         [](const testing::TestParamInfo<GizmoCase>& info) { return "Case" + std::to_string(info.index); });

// Pixels of the colour in the column at x (model units), or in the row at y.
int ColumnCount(DrawWindow& w, double x, const Rgb& colour) {
  const std::vector<Rgb> frame = w.Frame();
  // Model units become pixels from the window's centre: x = 5 gives 5 x 4 + 64 = 84. The column
  // cuts across the horizontal X arm, so the count is the thickness of that arm.
  const int px = static_cast<int>(x * kPixelsPerUnit) + kViewPixels / 2;
  int n = 0;
  for (int y = 0; y < kViewPixels; ++y) n += frame[static_cast<size_t>(y * kViewPixels + px)] == colour ? 1 : 0;
  return n;
}
// The counterpart for the vertical Y arm: a row cuts across it, and the number of matching pixels
// is its width.
int RowCount(DrawWindow& w, double y, const Rgb& colour) {
  const std::vector<Rgb> frame = w.Frame();
  const int py = static_cast<int>(y * kPixelsPerUnit) + kViewPixels / 2;
  int n = 0;
  for (int x = 0; x < kViewPixels; ++x) n += frame[static_cast<size_t>(py * kViewPixels + x)] == colour ? 1 : 0;
  return n;
}

TEST_F(DrawFace, TheModifyAxisLineIsTwoWider) {
  SelectionType = kTabNodes;
  doc.m_currnode = 0;
  LineWeight = 2;
  Draw_3DZ(TheModel(), GizmoRecord(), Node3DZ{});
  // X is the axis being modified at first, so its arm is 2 + 2 = 4 pixels thick and the Y arm
  // keeps the line weight of 2. After the switch to Y the two widths change places.
  EXPECT_EQ(ColumnCount(w, 5, kRed), 4);
  EXPECT_EQ(RowCount(w, 5, kGreen), 2);

  // Without this the wide red arm of the first drawing would remain and be counted again.
  w.Clear();
  scene.options.axisX = false;
  scene.options.axisY = true;
  Draw_3DZ(TheModel(), GizmoRecord(), Node3DZ{});
  EXPECT_EQ(ColumnCount(w, 5, kRed), 2);
  EXPECT_EQ(RowCount(w, 5, kGreen), 4);
  GLfloat width = 0;
  glGetFloatv(GL_LINE_WIDTH, &width);
  // The wider line must not leak into later drawing: GL's line width is back at the line weight.
  EXPECT_EQ(width, 2.0f);
}

// ---------------------------------------------------------------------------
// Pick names.

std::vector<std::vector<GLuint>> Names(std::initializer_list<GLuint> names) {
  std::vector<std::vector<GLuint>> records;
  // One name per record, since the drawing keeps a single entry on the name stack and replaces it
  // instead of pushing more.
  for (GLuint n : names) records.push_back({n});
  return records;
}

struct NamesCase {
  int16_t tab;
  int16_t curr3dz;
  bool nodes;
  bool move;
  std::vector<std::vector<GLuint>> expected;
};

class PickNames : public testing::TestWithParam<NamesCase> {
 protected:
  DrawScene scene;
};

TEST_P(PickNames, CarryWhatTheTabPicks) {
  const NamesCase& c = GetParam();
  SelectionType = c.tab;
  scene.options.nodes = c.nodes;
  scene.options.move = c.move;
  model& doc = TheModel();
  doc.m_curr3dz = c.curr3dz;
  doc.m_currelem = 0;
  doc.m_currnode = 1;
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-8, -4, -2, 4, 0))});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(2, -4, 8, 4, 0)),
             MakeFace(kTypeHardpoint, {static_cast<uint8_t>(b.Node(0, 10, 0))})});
  const Model3DZ rec = b.Build(0);
  GLint depth = 0;
  const auto hits = Pick([&] {
    Draw_3DZ(TheModel(), rec, Node3DZ{});
    // Read inside the callback, while the names set by the drawing still stand. A depth of 1 at
    // the end means that the entry pushed at the start is the only one left.
    glGetIntegerv(GL_NAME_STACK_DEPTH, &depth);
  });
  EXPECT_EQ(hits, c.expected);
  EXPECT_EQ(depth, 1);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// GL closes a hit record when the name changes, so what is drawn in a row under one name gives one
// record. The order is that of drawing: nodes, faces, then the gizmo's three handles. Two squares
// and a hardpoint use 4 + 4 + 1 nodes, hence the names 0 to 8.
INSTANTIATE_TEST_SUITE_P(
    Tabs, PickNames,
    testing::Values(
        // Faces by ID; the hardpoint carries the name loaded before it.
        NamesCase{kTabElements, 0, false, false, Names({0, 100})},
        // The nodes carry the unpickable name pushed first; loading it again
        // after them closes their record.
        NamesCase{kTabElements, 0, true, false, Names({kNoPickName, 0, 100})},
        NamesCase{kTabElements, 0, false, true, Names({0, 100, 30000, 30001, 30002})},
        // Nodes by number; the faces after them carry the unpickable name,
        // not the last node's.
        NamesCase{kTabNodes, 0, true, false, Names({0, 1, 2, 3, 4, 5, 6, 7, 8, kNoPickName})},
        NamesCase{kTabNodes, 0, true, true,
                  Names({0, 1, 2, 3, 4, 5, 6, 7, 8, kNoPickName, 30000, 30001, 30002})},
        NamesCase{kTabNodes, 0, false, false, Names({kNoPickName})},
        // Other tabs and other slots: nothing is pickable, face 0 included.
        NamesCase{kTabModelInfo, 0, true, true, Names({kNoPickName, kNoPickName})},
        NamesCase{kTabElements, 1, false, false, Names({kNoPickName})}),
    [](const testing::TestParamInfo<NamesCase>& info) {
      const NamesCase& c = info.param;
      return "Tab" + std::to_string(c.tab) + "Slot" + std::to_string(c.curr3dz) + (c.nodes ? "Nodes" : "") +
             (c.move ? "Move" : "");
    });

// ---------------------------------------------------------------------------
// Faces that cannot be drawn.

enum class Mode { Faces, Outlines, Nodes, Sequence, NoTexture };

std::string ModeName(const testing::TestParamInfo<Mode>& info) {
  // Indexed by the value of the enum, so the names must stay in the order in which Mode declares
  // its values.
  static const char* const kNames[] = {"Faces", "Outlines", "Nodes", "Sequence", "NoTexture"};
  return kNames[static_cast<int>(info.param)];
}

class BrokenFace : public testing::TestWithParam<Mode> {
 protected:
  DrawScene scene;
};

TEST_P(BrokenFace, LeavesTheStacksBalancedAndTheRestDrawn) {
  // Each mode sends the same broken record through a different pass of the drawing; Faces runs
  // with the scene's default options.
  switch (GetParam()) {
    case Mode::Faces:
      break;
    case Mode::Outlines:
      scene.options.faces = true;
      break;
    case Mode::Nodes:
      scene.options.nodes = true;
      break;
    case Mode::Sequence:
      scene.options.rs = true;
      break;
    case Mode::NoTexture:
      scene.options.texture = false;
      break;
  }
  RecordBuilder b;
  // Element 0: a corner past the node table, between two good corners.
  std::vector<uint8_t> pastTable = b.Rect(-12, 8, -8, 12, 0);
  pastTable[2] = 200;
  // Element 1: a node whose world position overflows 16 bits.
  std::vector<uint8_t> overflow = b.Rect(-4, 8, 0, 12, 0);
  b.AddPart(1, 0, 0);
  // The pivot of part 1 adds 1 to the node's X: 32767 + 1 = 32768, one past the 16-bit range.
  const auto farNode = static_cast<uint8_t>(b.Node(32767, 10, 0, 1));
  overflow[0] = farNode;
  // Element 2: a node of a part that does not exist; a hardpoint past the table.
  std::vector<uint8_t> noPart = {static_cast<uint8_t>(b.Node(4, 8, 0, 3)), static_cast<uint8_t>(b.Node(4, 12, 0)),
                                 static_cast<uint8_t>(b.Node(8, 12, 0))};
  // The front links chain the elements 0, 1, 2, 3, 4 and the back links end at once. The walk in
  // Sequence mode therefore has to get past the broken elements to reach the good one.
  b.Element({MakeFace(kTypeColouredPoly, pastTable)}, Plane3DZ{}, RSLink{1, kNoLink});
  b.Element({MakeFace(kTypeTexturedPoly, overflow)}, Plane3DZ{}, RSLink{2, kNoLink});
  b.Element({MakeFace(kTypeGouraudPoly, noPart), MakeFace(kTypeHardpoint, {250})}, Plane3DZ{},
            RSLink{3, kNoLink});
  // Element 3: a face whose ID names no face, then element 4, a good face.
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-2, -12, 2, -8, 0))}, Plane3DZ{}, RSLink{4, kNoLink});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 0))});
  b.root = {0, kNoLink};
  Model3DZ rec = b.Build();
  // The face should have ID 300. An ID of 399 would be face 99 of element 3, which has just one
  // face.
  rec.Elements(3).Faces(0).ID = 399;
  model& doc = TheModel();
  doc.m_currelem = 100;  // the gizmo's base is the broken corner 0 of element 1
  SelectionType = kTabElements;

  const GLint before = ModelviewDepth();
  Draw_3DZ(TheModel(), rec, Node3DZ{});
  Draw_3DZ(TheModel(), rec, Node3DZ{});  // a second frame starts from a clean state
  EXPECT_EQ(ModelviewDepth(), before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  if (GetParam() == Mode::NoTexture) {
    // Without textures the good face is an outline, so its left edge is read instead of its
    // middle. 254 is a setting of 255 divided by 256.
    EXPECT_TRUE(Near(scene.window.At(-4, 0), Rgb{254, 254, 254}));
  } else {
    EXPECT_EQ(scene.window.At(0, 0), kWhite);
  }
  // The walk names each face by its place (element 3, face 0), not by the ID
  // it stores, so only the element-order pass misses that face.
  EXPECT_EQ(scene.window.At(0, -10), GetParam() == Mode::Sequence ? kWhite : kSky);

  GLint names = 0;
  // Picking draws through the same broken faces, so the name stack and the matrix stack are
  // checked for balance here as well.
  Pick([&] {
    Draw_3DZ(TheModel(), rec, Node3DZ{});
    glGetIntegerv(GL_NAME_STACK_DEPTH, &names);
  });
  EXPECT_EQ(names, 1);
  EXPECT_EQ(ModelviewDepth(), before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

INSTANTIATE_TEST_SUITE_P(Modes, BrokenFace,
                         testing::Values(Mode::Faces, Mode::Outlines, Mode::Nodes, Mode::Sequence, Mode::NoTexture),
                         ModeName);

TEST_F(DrawFace, ANodeThatOverflowsEndsTheNodesButNotTheFrame) {
  scene.options.nodes = true;
  RecordBuilder b;
  b.Node(-8, 0, 0);
  b.Node(32767, 0, 0);
  b.Node(8, 0, 0);
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-2, -2, 2, 2, 0))});
  Node3DZ offset;
  // The offset of 1 pushes the node at 32767 out of range and moves the rest: node 0 shows at -7
  // and the square around 1. Node 2 would show at 9, but the node pass ends at the failing node
  // before it.
  offset.X = 1;
  const GLint before = ModelviewDepth();
  Draw_3DZ(TheModel(), b.Build(), offset);
  EXPECT_EQ(ModelviewDepth(), before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(w.At(-7, 0), kBlue);
  EXPECT_EQ(w.At(9, 0), kSky);
  EXPECT_EQ(w.At(1, 0), kWhite);
}

TEST_F(DrawFace, GizmoAxisPastTheRangeIsLeftOut) {
  SelectionType = kTabNodes;
  doc.m_currnode = 0;
  RecordBuilder b;
  b.Node(32760, 0, 0);
  b.Element({MakeFace(kTypeNull, {})});
  const GLint before = ModelviewDepth();
  // The node shows at the origin; its X handle would end at 32770.
  glTranslatef(-32760, 0, 0);
  Draw_3DZ(TheModel(), b.Build(), Node3DZ{});
  glLoadIdentity();
  EXPECT_EQ(ModelviewDepth(), before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  // The Y arm keeps X at 32760 and stays in range, so it is drawn although the X arm is dropped.
  EXPECT_EQ(w.At(0, 5), kGreen);
  EXPECT_EQ(w.At(5, 0), kSky);
}

}  // namespace
}  // namespace wv::test
