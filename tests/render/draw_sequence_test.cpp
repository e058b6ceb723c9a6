// The rendering-sequence walk: the order a tree and its planes give, the eye
// direction, damaged trees (loops, joins, all-zero planes) and the depth-test
// switching that goes with it.

#include <gtest/gtest.h>

#include <cmath>

#include "draw_test_support.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/mod_3dz_draw.h"
#include "render/rendering_sequence.h"

namespace wv::test {
namespace {

Plane3DZ Normal(int nx, int ny, int nz, int d) {
  Plane3DZ p;
  p.NX = static_cast<int16_t>(nx);
  p.NY = static_cast<int16_t>(ny);
  p.NZ = static_cast<int16_t>(nz);
  p.D = d;
  return p;
}

class Sequence : public testing::Test {
 protected:
  Sequence() { scene.options.rs = true; }
  DrawScene scene;
  DrawWindow& w = scene.window;
  model& doc = TheModel();
};

// Element 0 (red texel, nearest the eye) lies across the middle; element 1
// (green) overlaps its left end and element 2 (blue) its right end. Element 0
// is the root, 1 its Front child, 2 its Back child. With the depth test on,
// element 0 would always cover the others.
struct ThreeElements {
  Model3DZ rec;
};

ThreeElements MakeThree(const Plane3DZ& rootPlane) {
  RecordBuilder b;
  b.texture = static_cast<int32_t>(MakeTexture({kRed, kGreen, kBlue}));
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(-8, -4, 8, 4, 5), 42, 0)}, rootPlane, RSLink{1, 2});
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(-10, -8, -2, 8, -5), 128, 0)}, Normal(0, 0, 16384, 0));
  b.Element({MakeMappedFace(kTypeTexturedPoly, b.Rect(2, -8, 10, 8, -5), 213, 0)}, Normal(0, 0, 16384, 0));
  b.root = {0, kNoLink};
  return {b.Build()};
}

struct OrderCase {
  const char* name;
  Plane3DZ plane;
  float xrot, yrot;
  bool positive;  // the eye on the positive side: Back, element, Front
};

class SequenceOrder : public testing::TestWithParam<OrderCase> {
 protected:
  DrawScene scene;
};

TEST_P(SequenceOrder, LaterElementsCoverEarlierOnes) {
  const OrderCase& c = GetParam();
  scene.options.rs = true;
  model& doc = TheModel();
  doc.m_xrot = c.xrot;
  doc.m_yrot = c.yrot;
  const ThreeElements t = MakeThree(c.plane);
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  DrawWindow& w = scene.window;
  if (c.positive) {
    // Back (2), root (0), Front (1).
    EXPECT_EQ(w.At(-5, 0), kGreen);
    EXPECT_EQ(w.At(5, 0), kRed);
  } else {
    // Front (1), root (0), Back (2).
    EXPECT_EQ(w.At(-5, 0), kRed);
    EXPECT_EQ(w.At(5, 0), kBlue);
  }
  EXPECT_EQ(w.At(0, 0), kRed);
  EXPECT_EQ(w.At(-9, 6), kGreen);
  EXPECT_EQ(w.At(9, 6), kBlue);
}

INSTANTIATE_TEST_SUITE_P(
    Planes, SequenceOrder,
    testing::Values(
        // Eye straight up the height axis (m_yrot -90).
        OrderCase{"HeightAbove", Normal(0, 0, 16384, 0), 0, -90, true},
        OrderCase{"HeightOnThePlane", Normal(0, 0, 16384, 16384), 0, -90, false},
        OrderCase{"HeightBelow", Normal(0, 0, 16384, 32768), 0, -90, false},
        OrderCase{"HeightFlipped", Normal(0, 0, -16384, 0), 0, -90, false},
        OrderCase{"HeightAnyXRot", Normal(0, 0, 16384, 8192), 123, -90, true},
        OrderCase{"HeightEyeLevel", Normal(0, 0, 16384, 8192), 0, 0, false},
        // Eye along the length (m_xrot 0) and along the span (m_xrot 90).
        OrderCase{"LengthAhead", Normal(16384, 0, 0, 8192), 0, 0, true},
        OrderCase{"LengthAcross", Normal(16384, 0, 0, 8192), 90, 0, false},
        OrderCase{"SpanAhead", Normal(0, 16384, 0, 8192), 90, 0, true},
        OrderCase{"SpanAcross", Normal(0, 16384, 0, 8192), 0, 0, false},
        OrderCase{"SpanBehind", Normal(0, 16384, 0, -8192), 0, 0, true},
        // An all-zero normal puts the eye on the plane.
        OrderCase{"ZeroNormal", Normal(0, 0, 0, 5000), 0, -90, false}),
    [](const testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(Sequence, EyeFromTheCamera) {
  RecordBuilder b;
  b.Element({MakeFace(kTypeNull, {})}, Normal(0, 0, 16384, 0));
  b.root = {0, kNoLink};
  const Model3DZ rec = b.Build();
  for (float xrot : {0.0f, 37.0f, -120.0f}) {
    doc.m_xrot = xrot;
    doc.m_yrot = -90;
    Draw_3DZ(TheModel(), rec, Node3DZ{});
    EXPECT_NEAR(RSEye[0], 0, 1e-12);
    EXPECT_NEAR(RSEye[1], 0, 1e-12);
    EXPECT_DOUBLE_EQ(RSEye[2], 1);
  }
  doc.m_xrot = 30;
  doc.m_yrot = 0;
  Draw_3DZ(TheModel(), rec, Node3DZ{});
  EXPECT_NEAR(RSEye[0], std::cos(30 * 0.017453292519943278), 1e-12);
  EXPECT_NEAR(RSEye[1], 0.5, 1e-12);
  EXPECT_NEAR(RSEye[2], 0, 1e-12);
}

TEST_F(Sequence, RootLinkOf255DrawsNothing) {
  ThreeElements t = MakeThree(Normal(0, 0, 16384, 0));
  t.rec.RSRoot.Front = kNoLink;
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_EQ(w.PaintedPixels(), 0);
  EXPECT_TRUE(scene.messages.texts.empty());
}

TEST_F(Sequence, LeafDrawsItsOwnFaces) {
  ThreeElements t = MakeThree(Normal(0, 0, 16384, 0));
  t.rec.RSRoot.Front = 1;
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_EQ(w.At(-9, 6), kGreen);
  EXPECT_EQ(w.At(0, 0), kSky);
  EXPECT_EQ(w.At(9, 6), kSky);
}

TEST_F(Sequence, UnreachedElementIsDrawnOnlyByTheNormalPass) {
  ThreeElements t = MakeThree(Normal(0, 0, 16384, 0));
  t.rec.RSLinks(0).Back = kNoLink;
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_EQ(w.At(9, 6), kSky);

  scene.options.rs = false;
  w.Clear();
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_EQ(w.At(9, 6), kBlue);
}

TEST_F(Sequence, DepthTestFollowsTheCheckMark) {
  ThreeElements t = MakeThree(Normal(0, 0, 16384, 0));
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_TRUE(RSShown);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_FALSE);

  scene.options.rs = false;
  w.Clear();
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_FALSE(RSShown);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
  // The normal pass with the depth test: the nearest element covers.
  EXPECT_EQ(w.At(-5, 0), kRed);
  EXPECT_EQ(w.At(5, 0), kRed);
}

TEST_F(Sequence, SelectionByFaceIdInEverySlotAndWhiteOutlines) {
  scene.options.texture = false;
  LineColour = {0, 255, 0, 0};
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-8, -4, -2, 4, 0))}, Normal(0, 0, 16384, 0), RSLink{1, kNoLink});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(2, -4, 8, 4, 0))}, Normal(0, 0, 16384, 0));
  b.root = {0, kNoLink};
  doc.m_currelem = 100;
  doc.m_curr3dz = 0;
  Draw_3DZ(TheModel(), b.Build(3), Node3DZ{});
  EXPECT_EQ(w.At(5, 0), kRed);
  EXPECT_EQ(w.At(-5, 0), kSky);
  EXPECT_EQ(w.At(-8, 0), kWhite);
}

// The face IDs a selection pass over the walk reports, in drawing order.
std::vector<GLuint> DrawnIDs(const Model3DZ& rec) {
  SelectionType = kTabElements;
  TheModel().m_curr3dz = rec.Slot;
  std::vector<GLuint> ids;
  for (const auto& names : Pick([&] { Draw_3DZ(TheModel(), rec, Node3DZ{}); })) ids.push_back(names.back());
  return ids;
}

// Each element a quad over the whole view, so that every drawing is a hit.
Model3DZ LinkedElements(const std::vector<RSLink>& links, uint8_t root) {
  RecordBuilder b;
  for (const RSLink& link : links) b.Element({MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 0))}, Normal(0, 0, 16384, 0), link);
  b.root = {root, kNoLink};
  return b.Build();
}

TEST_F(Sequence, ALoopEndsWithEveryElementDrawnOnce) {
  doc.m_yrot = -90;  // positive side: Back, element, Front
  const Model3DZ rec = LinkedElements({{1, 0}, {0, 1}}, 0);
  EXPECT_EQ(DrawnIDs(rec), (std::vector<GLuint>{0, 100}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Sequence, AnElementReachedTwiceIsDrawnOnce) {
  doc.m_yrot = -90;
  // 0 -> Front 1, Back 2; 1 -> Front 2.
  const Model3DZ rec = LinkedElements({{1, 2}, {2, kNoLink}, {kNoLink, kNoLink}}, 0);
  // Eye on the positive side: Back, element, Front.
  EXPECT_EQ(DrawnIDs(rec), (std::vector<GLuint>{200, 0, 100}));
}

TEST_F(Sequence, TheLongestChainAndALoopBackToItsStart) {
  doc.m_yrot = -90;
  std::vector<RSLink> links;
  for (int e = 0; e < 255; ++e) links.push_back({static_cast<uint8_t>(e == 254 ? 0 : e + 1), kNoLink});
  const std::vector<GLuint> ids = DrawnIDs(LinkedElements(links, 0));
  // Eye on the positive side: each element before its Front child.
  ASSERT_EQ(ids.size(), 255u);
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(ids[i], i * 100);
}

TEST_F(Sequence, ALinkPastTheListsEndsOnlyThatVisit) {
  doc.m_yrot = -90;
  ThreeElements t = MakeThree(Normal(0, 0, 16384, 0));
  t.rec.RSLinks(0).Back = 200;  // drawn first, but there is no element 200
  Draw_3DZ(TheModel(), t.rec, Node3DZ{});
  EXPECT_EQ(w.At(-5, 0), kGreen);
  EXPECT_EQ(w.At(5, 0), kRed);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Sequence, AFaceThatCannotBeDrawnEndsItsVisitAndTheVisitAboveGoesOn) {
  doc.m_yrot = -90;  // eye below every plane: Front, element, Back
  const Plane3DZ below = Normal(0, 0, 16384, 32768);
  RecordBuilder b;
  auto quad = [&] { return MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 0)); };
  // Element 1's first face has a corner past the node table, sent first.
  Face3DZ broken = quad();
  broken.NodeIdx(broken.NodeCount - 1) = 250;
  b.Element({quad()}, below, RSLink{1, 2});
  b.Element({broken, quad()}, below, RSLink{kNoLink, 3});
  b.Element({quad()}, below);
  b.Element({quad()}, below);
  b.root = {0, kNoLink};
  const Model3DZ rec = b.Build();
  // Element 1's second face and its Back child 3 are left out; the root goes
  // on with its own face and its Back child 2.
  EXPECT_EQ(DrawnIDs(rec), (std::vector<GLuint>{0, 200}));
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Sequence, InvalidPlanesAreReportedOncePerDocument) {
  doc.m_yrot = -90;
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-8, -4, -2, 4, 0))}, Plane3DZ{}, RSLink{1, kNoLink});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(2, -4, 8, 4, 0))}, Plane3DZ{});
  b.root = {0, kNoLink};
  const Model3DZ rec = b.Build();
  // Two bad elements, three frames: one box.
  for (int frame = 0; frame < 3; ++frame) Draw_3DZ(doc, rec, Node3DZ{});
  ASSERT_EQ(scene.messages.texts.size(), 1u);
  EXPECT_EQ(scene.messages.texts[0], "Invalid Splitting Plane");
  EXPECT_EQ(scene.messages.titles[0], "Wirevane");
  // The walk went on: both elements drawn.
  EXPECT_EQ(w.At(-5, 0), kWhite);
  EXPECT_EQ(w.At(5, 0), kWhite);

  // Another record (another slot) of the same document reports nothing more.
  const Model3DZ other = b.Build(1);
  Draw_3DZ(doc, other, Node3DZ{});
  EXPECT_EQ(scene.messages.texts.size(), 1u);

  // Another document reports again, once.
  model another;
  another.m_yrot = -90;
  Draw_3DZ(another, rec, Node3DZ{});
  Draw_3DZ(another, rec, Node3DZ{});
  EXPECT_EQ(scene.messages.texts.size(), 2u);
  // The fresh document of the next load reports again, once.
  ReplaceTheModel();
  Draw_3DZ(TheModel(), rec, Node3DZ{});
  EXPECT_EQ(scene.messages.texts.size(), 3u);
  Draw_3DZ(TheModel(), rec, Node3DZ{});
  EXPECT_EQ(scene.messages.texts.size(), 3u);
}

// A message box runs the event loop, and a frame drawn meanwhile walks again.
class NestedFrameSink : public MessageSink {
 public:
  MsgAnswer Show(const std::string& text, MsgButtons, MsgIcon, const std::string&) override {
    texts.push_back(text);
    if (rec && depth++ == 0) Draw_3DZ(TheModel(), *rec, Node3DZ{});
    return MsgAnswer::OK;
  }
  const Model3DZ* rec = nullptr;
  int depth = 0;
  std::vector<std::string> texts;
};

TEST_F(Sequence, AFrameDrawnWhileTheBoxIsOpenDoesNotReportAgain) {
  doc.m_yrot = -90;
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-8, -4, -2, 4, 0))}, Plane3DZ{}, RSLink{1, kNoLink});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(2, -4, 8, 4, 0))}, Normal(0, 0, 16384, 0));
  b.root = {0, kNoLink};
  const Model3DZ rec = b.Build();
  NestedFrameSink sink;
  sink.rec = &rec;
  MessageSink* previous = SetMessageSink(&sink);
  Draw_3DZ(TheModel(), rec, Node3DZ{});
  SetMessageSink(previous);
  EXPECT_EQ(sink.texts.size(), 1u);
  // The outer walk still drew both elements.
  EXPECT_EQ(w.At(-5, 0), kWhite);
  EXPECT_EQ(w.At(5, 0), kWhite);
}

}  // namespace
}  // namespace wv::test
