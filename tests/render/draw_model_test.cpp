// The document's drawing: the part files of a loaded set at their placement
// offsets, "Only Show This 3DZ?", the perspective camera, the reference
// images, and the frame hook.

#include <gtest/gtest.h>

#include <QMatrix4x4>
#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "model/app_globals.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "model/project_info.h"
#include "render/model_draw.h"
#include "render/render_frame.h"

namespace wv::test {
namespace {

// Checks what Draw and the frame hook put on screen by drawing tiny white squares and reading back
// pixels, picking names and GL state. DrawModel writes records to a temporary folder and loads
// them through the global document, so those tests go through real files. Tests then change the
// document, the view options or the offsets, and must do so after loading and before drawing.
// ReferenceImages adds a project box with three two-colour textures on top of that fixture.
constexpr const char* kEndings[] = {"F", "A", "B", "C", "E", "G", "P"};

// A record with one white square of side 4 whose lower-left corner is (x, y).
Model3DZ Square(int x, int y) {
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(x, y, x + 4, y + 4, 0))});
  return b.Build();
}

class DrawModel : public testing::Test {
 protected:
  DrawModel() { CurrentView = kViewTop; }

  // Writes the set's files (slot k from squares[k]; an empty record writes no
  // file) and loads the main file with its connected files.
  void LoadSet(const std::vector<Model3DZ>& squares) {
    // Files must exist before the main file is loaded, since that one Load call also brings in the
    // connected files.
    for (size_t k = 0; k < squares.size(); ++k) {
      if (squares[k].Loaded) Save_3DZ(squares[k], Path(k));
    }
    TheModel().Load(Path(0));
    // A failed ASSERT here leaves only LoadSet, not the calling test, which goes on with PointUnit
    // left as loaded.
    ASSERT_EQ(TheModel().M_Type, kModel3DZ);
    for (int k = 0; k < kSlotCount; ++k) TheModel().Slot3DZ(k).PointUnit = 1;
  }
  // The slot number picks the ending, so slot 0 is P51F.3DZ and slot 3 is P51C.3DZ.
  std::string Path(size_t slot) const { return dir.path().toStdString() + "/P51" + kEndings[slot] + ".3DZ"; }
  // Offsets of all slots live in the main record, slot 0, indexed by the slot they move.
  void Offset(int slot, int x, int y) {
    Node3DZ& o = TheModel().Slot3DZ(0).SpecialPts(slot);
    o.X = static_cast<int16_t>(x);
    o.Y = static_cast<int16_t>(y);
  }

  DrawScene scene;
  // Refers into scene, so it has to be declared after it.
  DrawWindow& w = scene.window;
  QTemporaryDir dir;
};

TEST_F(DrawModel, EverySlotAtItsPlacementOffset) {
  LoadSet({Square(-14, 8), Square(0, 0), Square(0, 0), Square(0, 0), Square(0, 0), Square(0, 0), Square(0, 0)});
  // Slots 1 to 6 land at x = -14, -9, -4, 1, 6 and 11. Each square is 4 wide, which leaves a gap
  // of 1 between neighbours, and the samples below hit the centres, for example (-12, -4) for slot
  // 1.
  for (int k = 1; k <= 6; ++k) Offset(k, -14 + 5 * (k - 1), -6);
  Draw(TheModel());
  EXPECT_EQ(w.At(-12, 10), kWhite);
  for (int k = 1; k <= 6; ++k) EXPECT_EQ(w.At(-12 + 5 * (k - 1), -4), kWhite) << "slot " << k;
  EXPECT_EQ(w.At(0, 10), kSky);
}

TEST_F(DrawModel, ASlotThatIsNotLoadedDrawsNothing) {
  Model3DZ none;
  LoadSet({none, Square(-10, 0), none, Square(2, 0)});
  ASSERT_FALSE(TheModel().Check3DZ(0));
  ASSERT_TRUE(TheModel().Check3DZ(3));
  Draw(TheModel());
  EXPECT_EQ(w.At(-8, 2), kWhite);
  EXPECT_EQ(w.At(4, 2), kWhite);
  // A side of 4 units covers 16 pixels, so two squares give 512. The exact count also rules out
  // anything painted for the two empty slots.
  EXPECT_EQ(w.PaintedPixels(), 2 * 16 * 16);
}

TEST_F(DrawModel, OnlyShowThis3DZDrawsTheEditedSlotAtItsOwnOffset) {
  LoadSet({Square(-10, 0), Square(0, 0), Square(0, 0)});
  // Slot 1 now covers x 4 to 8 and y 0 to 4, and slot 2 the same x at y -8 to -4, so the three
  // squares never overlap and each sample belongs to one slot.
  Offset(1, 4, 0);
  Offset(2, 4, -8);
  scene.options.this3dz = 1;
  TheModel().m_curr3dz = 1;
  Draw(TheModel());
  EXPECT_EQ(w.At(6, 2), kWhite);
  EXPECT_EQ(w.At(-8, 2), kSky);
  EXPECT_EQ(w.At(6, -6), kSky);

  // Without clearing, the white pixel of slot 1 from the first drawing would still satisfy the
  // check below.
  w.Clear();
  scene.options.this3dz = 0;
  Draw(TheModel());
  EXPECT_EQ(w.At(6, 2), kWhite);
  EXPECT_EQ(w.At(-8, 2), kWhite);
  EXPECT_EQ(w.At(6, -6), kWhite);
}

TEST_F(DrawModel, NothingOfAModelThatIsNotA3dzFile) {
  LoadSet({Square(-2, -2)});
  // Changed only after loading, so the slot still holds its square and the type alone keeps it off
  // the screen.
  TheModel().M_Type = kModel3DB;
  Draw(TheModel());
  EXPECT_EQ(w.PaintedPixels(), 0);
}

TEST_F(DrawModel, PerspectiveCamera) {
  CurrentView = kViewPerspective;
  model& doc = TheModel();
  doc.m_xpos = 3;
  doc.m_ypos = -2;
  doc.m_zoom = -50;
  doc.m_xrot = 30;
  doc.m_yrot = 20;
  doc.m_bank = 10;
  glTranslatef(100, 100, 100);  // replaced, not added to
  Draw(doc);
  QMatrix4x4 expected;
  // Both GL and QMatrix4x4 multiply on the right, so the calls stand in the same order as the
  // camera's and the last one acts on a vertex first. The turn of -90 about x makes the model's z
  // axis point up on screen; m_xrot then turns about z and m_bank about x.
  expected.translate(3, -2, -50);
  expected.rotate(-90, 1, 0, 0);
  expected.rotate(30, 0, 0, 1);
  expected.rotate(20, 0, 1, 0);
  expected.rotate(10, 1, 0, 0);
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // Both arrays are column-major, so they compare index by index.
  const float* e = expected.constData();
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], e[i], 1e-5) << i;
}

TEST_F(DrawModel, FixedViewsKeepTheirModelview) {
  glTranslatef(1, 2, 3);
  Draw(TheModel());
  GLfloat m[16];
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  // Elements 12 to 14 of a column-major matrix hold the translation.
  EXPECT_EQ(m[12], 1);
  EXPECT_EQ(m[13], 2);
  EXPECT_EQ(m[14], 3);
}

// ---------------------------------------------------------------------------
// Reference images.

constexpr Rgb kTopA{255, 0, 255}, kTopB{128, 0, 128};
constexpr Rgb kFrontA{255, 255, 0}, kFrontB{128, 128, 0};
constexpr Rgb kLeftA{0, 255, 255}, kLeftB{0, 128, 128};

class ReferenceImages : public DrawModel {
 protected:
  ReferenceImages() {
    Project.TopLeftX = -8;
    Project.TopLeftY = -8;
    Project.TopLeftZ = 8;
    Project.Length = 16;
    Project.Span = 16;
    Project.Height = 16;
    Project.ViewTextureTop = static_cast<int32_t>(MakeTexture({kTopA, kTopB}));
    Project.ViewTextureFront = static_cast<int32_t>(MakeTexture({kFrontA, kFrontB}));
    Project.ViewTextureLeft = static_cast<int32_t>(MakeTexture({kLeftA, kLeftB}));
  }
};

TEST_F(ReferenceImages, TopImageOnTheFloorOfTheBox) {
  // Switched on beforehand so that the check below proves the drawing turns blending off.
  glEnable(GL_BLEND);
  Draw(TheModel());  // no model loaded
  EXPECT_EQ(w.At(-4, 0), kTopA);
  EXPECT_EQ(w.At(4, 0), kTopB);
  EXPECT_EQ(w.At(-10, 0), kSky);
  EXPECT_EQ(glIsEnabled(GL_BLEND), GL_FALSE);
  EXPECT_EQ(glIsEnabled(GL_DEPTH_TEST), GL_TRUE);
}

TEST_F(ReferenceImages, FrontImageOnTheFrontOfTheBox) {
  // Turns the model's x axis towards the eye while y stays upright, so the samples at y = -4 and 4
  // fall on the two halves across the span.
  glRotatef(-90, 0, 1, 0);  // looking back along the length
  Draw(TheModel());
  EXPECT_EQ(w.At(0, -4), kFrontB);
  EXPECT_EQ(w.At(0, 4), kFrontA);
}

TEST_F(ReferenceImages, LeftImageOnTheSideOfTheBox) {
  // Leaves x horizontal, so the two halves show along the length.
  glRotatef(90, 1, 0, 0);  // looking across the span
  Draw(TheModel());
  EXPECT_EQ(w.At(-4, 0), kLeftA);
  EXPECT_EQ(w.At(4, 0), kLeftB);
}

TEST_F(ReferenceImages, DrawnBehindAModel) {
  LoadSet({Square(-2, -2)});
  Draw(TheModel());
  EXPECT_EQ(w.At(0, 0), kWhite);
  EXPECT_EQ(w.At(-6, 0), kTopA);
}

TEST_F(ReferenceImages, NeverInThePerspectiveView) {
  CurrentView = kViewPerspective;
  Draw(TheModel());
  EXPECT_EQ(w.PaintedPixels(), 0);
}

TEST_F(ReferenceImages, NeverInAPickingPass) {
  TheModel().RenderType = true;
  Draw(TheModel());
  EXPECT_EQ(w.PaintedPixels(), 0);
  EXPECT_TRUE(Pick([] { Draw(TheModel()); }).empty());

  // The same scene outside a picking pass does hit.
  TheModel().RenderType = false;
  // Proves that the empty result above came from RenderType and not from a box the pick cannot
  // reach.
  EXPECT_FALSE(Pick([] { Draw(TheModel()); }).empty());
}

TEST_F(ReferenceImages, AnOverflowingBoxDrawsNoImageAndLeavesTheStacks) {
  // 32760 plus the length of 16 is 32776, beyond 32767, the largest signed 16-bit value.
  Project.TopLeftX = 32760;
  GLint before = 0, after = 0;
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &before);
  Draw(TheModel());
  glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &after);
  // Giving up on the image must still leave every pushed matrix popped.
  EXPECT_EQ(after, before);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(w.PaintedPixels(), 0);
}

// ---------------------------------------------------------------------------

TEST_F(DrawModel, AllZeroPlanesOf255ElementsShowOneBoxPerLoadedDocument) {
  // 255 elements, one square each on the same four nodes, chained by their
  // Front links, every splitting plane all zero.
  RecordBuilder b;
  const std::vector<uint8_t> corners = b.Rect(-4, -4, 4, 4, 0);
  for (int e = 0; e < 255; ++e) {
    // Elements 0 to 253 link to the next one and element 254 ends the chain.
    const uint8_t next = e + 1 < 255 ? static_cast<uint8_t>(e + 1) : kNoLink;
    b.Element({MakeFace(kTypeColouredPoly, corners)}, Plane3DZ{}, RSLink{next, kNoLink});
  }
  b.root = {0, kNoLink};
  LoadSet({b.Build()});
  ASSERT_TRUE(TheModel().Check3DZ(0));
  ASSERT_EQ(TheModel().Slot3DZ(0).Header.NumElements, 255);
  scene.options.rs = true;
  SelectionType = kTabElements;
  auto boxes = [&] {
    return std::count(scene.messages.texts.begin(), scene.messages.texts.end(), "Invalid Splitting Plane");
  };

  InstallModelDrawHook();
  for (int frame = 0; frame < 5; ++frame) Render_Frame();
  EXPECT_EQ(boxes(), 1);
  // The walk went on through every element, each drawn once.
  std::vector<GLuint> ids;
  // The last name of a hit is the innermost one, here the face's: element 3 gives 300. Sorting
  // below leaves the walk's order out of the check.
  for (const auto& names : Pick([] { Draw(TheModel()); })) ids.push_back(names.back());
  std::sort(ids.begin(), ids.end());
  ASSERT_EQ(ids.size(), 255u);
  for (GLuint e = 0; e < 255; ++e) EXPECT_EQ(ids[e], e * 100) << e;
  EXPECT_EQ(boxes(), 1);

  // Loading the file again makes a new document, which reports once more.
  ReplaceTheModel();
  TheModel().Load(Path(0));
  for (int frame = 0; frame < 5; ++frame) Render_Frame();
  // The message list is not emptied in between, so 2 means one box for each document.
  EXPECT_EQ(boxes(), 2);
  // The hook is global and would otherwise stay installed for later tests.
  SetDrawHook(nullptr);
}

TEST_F(DrawModel, TheFrameHookDrawsTheCurrentDocument) {
  InstallModelDrawHook();
  LoadSet({Square(-2, -2)});
  Render_Frame();
  EXPECT_EQ(w.At(0, 0), kWhite);

  // A fresh document draws nothing: the hook asks for the current object.
  ReplaceTheModel();
  Render_Frame();
  // The window is not cleared by the test here, so zero also requires Render_Frame to wipe the
  // earlier square.
  EXPECT_EQ(w.PaintedPixels(), 0);
  SetDrawHook(nullptr);
}

}  // namespace
}  // namespace wv::test
