// The texture window's painter on a box that records every drawing call: the
// order of the calls, the places of the outline and of the corner numbers at
// each zoom's box width, and the faces and pictures that draw less.

#include "render/texture_map.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>
#include <vector>

#include "base/failure.h"
#include "model/model.h"
#include "model/records.h"
#include "render/picture_holders.h"

namespace wv {
namespace {

// One call of the painter, with its numbers as given.
struct Call {
  std::string what;
  // The meaning goes by the kind of call: a Line holds its two ends and then the colour, a
  // PaintPicture the place, the size drawn and then the picture's own width and height. Calls
  // without numbers leave it empty.
  std::vector<double> values;
  std::string text;
};

// The drawing overrides append one Call each and draw nothing, so the order in calls is the order
// in which the painter worked. The size queries leave no entry, so a painter may ask for them as
// often as it likes without upsetting an expected sequence.
class RecordingBox : public TextureMapBox {
 public:
  explicit RecordingBox(int side) : side_(side) {}
  std::vector<Call> calls;

  int InnerWidth() const override { return side_; }
  int OuterWidth() const override { return side_; }
  int OuterHeight() const override { return side_; }
  void Cls() override { calls.push_back({"Cls", {}, ""}); }
  void PaintPicture(const QImage& picture, double x, double y, double w, double h) override {
    calls.push_back({"PaintPicture", {x, y, w, h, double(picture.width()), double(picture.height())}, ""});
  }
  void Line(double x1, double y1, double x2, double y2, int32_t colour) override {
    calls.push_back({"Line", {x1, y1, x2, y2, double(colour)}, ""});
  }
  void SetCurrentXY(double x, double y) override { calls.push_back({"At", {x, y}, ""}); }
  void SetForeColor(int32_t colour) override { calls.push_back({"ForeColor", {double(colour)}, ""}); }
  void SetDrawWidth(int width) override { calls.push_back({"DrawWidth", {double(width)}, ""}); }
  void SetFontSize(double points) override { calls.push_back({"FontSize", {points}, ""}); }
  void SetFontBold(bool on) override { calls.push_back({"FontBold", {on ? 1.0 : 0.0}, ""}); }
  void Print(const std::string& text) override { calls.push_back({"Print", {}, text}); }

  // Returns copies in drawing order, so index i is the i-th call of that kind. The result is empty
  // when there was none, so check the size before indexing where a call may be absent.
  std::vector<Call> Of(const std::string& what) const {
    std::vector<Call> found;
    for (const Call& c : calls)
      if (c.what == what) found.push_back(c);
    return found;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Call& c : calls) names.push_back(c.what);
    return names;
  }

 private:
  int side_;
};

// A record whose element 1 holds, as its face 2, a face of the type with the
// given corner maps (x, y).
Model3DZ RecordWithFace(uint8_t type, const std::vector<std::pair<int, int>>& maps) {
  Model3DZ r;
  // Redim takes the highest index, not a count: Redim(1) is what makes Elements(1) valid, and
  // Redim(2) below gives faces 0 to 2, in line with a FaceCount of 3.
  r.Elements.Redim(1);
  Element3DZ& e = r.Elements(1);
  e.Faces.Redim(2);
  e.FaceCount = 3;
  Face3DZ& f = e.Faces(2);
  // An id is the element times 100 plus the face, so element 1, face 2 is 102. It must agree with
  // the m_currelem the fixture sets, or the painter looks for another face.
  f.ID = 102;
  f.Type = type;
  f.NodeCount = static_cast<uint8_t>(maps.size());
  // Three corners give indexes 0 to 3, of which the loop below fills 0 to 2. An empty list still
  // leaves index 0 in place, without a value set here.
  f.NodeIdx.Redim(static_cast<long long>(maps.size()));
  f.XMap.Redim(static_cast<long long>(maps.size()));
  f.YMap.Redim(static_cast<long long>(maps.size()));
  for (size_t i = 0; i < maps.size(); ++i) {
    // Maps are stored in one byte, so the corners handed in must lie between 0 and 255; a larger
    // number would wrap round.
    f.XMap(static_cast<long long>(i)) = static_cast<uint8_t>(maps[i].first);
    f.YMap(static_cast<long long>(i)) = static_cast<uint8_t>(maps[i].second);
  }
  return r;
}

// The corners sit at both ends of the 0 to 255 range, so the scaled outline has to reach the box's
// edges exactly.
const std::vector<std::pair<int, int>> kTriangle{{0, 0}, {255, 0}, {0, 255}};

// Each test starts from a new model with slot 3 and face 102 selected and a picture in holder 3,
// then changes just the part it is about. The picture is 64 by 32 because a square one would hide
// swapped sides.
class Painter : public ::testing::Test {
 protected:
  void SetUp() override {
    ReplaceTheModel();
    TheModel().m_curr3dz = 3;
    TheModel().m_currelem = 102;
    Holders().Holder(3) = QImage(64, 32, QImage::Format_RGB32);
  }
  void TearDown() override {
    // The holders outlive the test, so they are emptied here; a picture left in one would show up
    // in a later test that expects none.
    for (int id = 0; id < PictureHolders::kCount; ++id) Holders().Holder(id) = QImage();
    ReleaseTheModel();
  }
};

void ExpectLine(const Call& c, float x1, float y1, float x2, float y2) {
  // The assertion guards the indexing below, since other kinds of call hold fewer values. It ends
  // only this helper, and the calling test runs on.
  ASSERT_EQ(c.what, "Line");
  EXPECT_FLOAT_EQ(c.values[0], x1);
  EXPECT_FLOAT_EQ(c.values[1], y1);
  EXPECT_FLOAT_EQ(c.values[2], x2);
  EXPECT_FLOAT_EQ(c.values[3], y2);
  // The colour has 255 in its low byte and 60 in each of the next two, which makes 3947775.
  EXPECT_EQ(c.values[4], 255 + 256 * 60 + 65536 * 60);
}

// The box widths the four zooms give.
class PainterAtZoom : public Painter, public ::testing::WithParamInterface<int> {};

TEST_P(PainterAtZoom, TriangleGivesItsOutlineAndNumbersAtEachBoxWidth) {
  const int side = GetParam();
  RecordingBox box(side);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, kTriangle), box);

  // Pixels per texture unit: a box of 512 gives about 2.008. The sums are done in float, and the
  // comparisons allow for its rounding.
  const float k = static_cast<float>(side) / 255.0f;
  const float edge = 255.0f * k;  // the box's width, to the float
  EXPECT_FLOAT_EQ(edge, static_cast<float>(side));

  // Cleared, the picture stretched over the whole box, three lines, then per
  // corner its place, colour, width, size, bold and number.
  std::vector<std::string> expected{"Cls", "PaintPicture", "Line", "Line", "Line"};
  // All the lines come before the first number, and the six steps are repeated whole for each
  // corner, so a triangle gives 5 + 3 * 6 = 23 calls.
  for (int i = 0; i < 3; ++i)
    for (const char* step : {"At", "ForeColor", "DrawWidth", "FontSize", "FontBold", "Print"}) expected.push_back(step);
  EXPECT_EQ(box.Names(), expected);

  const Call picture = box.Of("PaintPicture")[0];
  // The last two values show that the picture is passed at its own size and that the stretching is
  // left to the box.
  EXPECT_EQ(picture.values, (std::vector<double>{0, 0, double(side), double(side), 64, 32}));

  const std::vector<Call> lines = box.Of("Line");
  ExpectLine(lines[0], 0, 0, edge, 0);
  ExpectLine(lines[1], edge, 0, 0, edge);
  ExpectLine(lines[2], 0, edge, 0, 0);

  // A number stands at its corner's scaled x and 20 above its scaled y. The 20 does not grow with
  // the zoom: corners at the top give -20, outside the box, and the third corner in a box of 512
  // gives 492.
  const std::vector<Call> at = box.Of("At");
  EXPECT_FLOAT_EQ(at[0].values[0], 0);
  EXPECT_FLOAT_EQ(at[0].values[1], -20);
  EXPECT_FLOAT_EQ(at[1].values[0], edge);
  EXPECT_FLOAT_EQ(at[1].values[1], -20);
  EXPECT_FLOAT_EQ(at[2].values[0], 0);
  EXPECT_FLOAT_EQ(at[2].values[1], edge - 20);

  std::vector<std::string> numbers;
  for (const Call& c : box.Of("Print")) numbers.push_back(c.text);
  EXPECT_EQ(numbers, (std::vector<std::string>{" 1", " 2", " 3"}));
  // The text grows slightly with the zoom: 9 points in a box of 255, about 11 in one of 768.
  for (const Call& c : box.Of("FontSize")) EXPECT_FLOAT_EQ(c.values[0], k + 8.0f);
  for (const Call& c : box.Of("DrawWidth")) EXPECT_EQ(c.values[0], 2);
  for (const Call& c : box.Of("FontBold")) EXPECT_EQ(c.values[0], 1);
  for (const Call& c : box.Of("ForeColor")) EXPECT_EQ(c.values[0], 255 + 256 * 60 + 65536 * 60);
}

// 100 %, 150 %, 200 %, 300 %, and the 255-pixel box of a window before its
// first zoom choice (one pixel per texture unit).
INSTANTIATE_TEST_SUITE_P(BoxWidths, PainterAtZoom, ::testing::Values(256, 384, 512, 768, 255));

TEST_F(Painter, AtTheDesignBoxEveryTextureUnitIsOnePixel) {
  RecordingBox box(255);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, {{10, 20}, {200, 30}, {40, 250}, {128, 128}}), box);
  const std::vector<Call> lines = box.Of("Line");
  ASSERT_EQ(lines.size(), 4u);
  ExpectLine(lines[0], 10, 20, 200, 30);
  ExpectLine(lines[1], 200, 30, 40, 250);
  ExpectLine(lines[2], 40, 250, 128, 128);
  // The outline is closed by a line from the last corner back to the first.
  ExpectLine(lines[3], 128, 128, 10, 20);
  EXPECT_EQ(box.Of("Print").back().text, " 4");
  EXPECT_FLOAT_EQ(box.Of("FontSize")[0].values[0], 9.0f);
}

TEST_F(Painter, NoFaceSelectedCopiesThePictureOverWhatTheBoxShows) {
  TheModel().m_currelem = -1;
  RecordingBox box(256);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, kTriangle), box);
  // There is no Cls here, unlike with a selected face: the picture alone covers the old content.
  EXPECT_EQ(box.Names(), std::vector<std::string>{"PaintPicture"});

  // Without a picture nothing at all is drawn.
  Holders().Holder(3) = QImage();
  RecordingBox empty(256);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, kTriangle), empty);
  EXPECT_TRUE(empty.calls.empty());
}

TEST_F(Painter, FacesWithoutTextureCoordinatesShowThePictureAlone) {
  for (uint8_t type : {kTypeLine, kTypeHardpoint, kTypeColouredPoly, kTypeGouraudPoly, kTypeNull}) {
    SCOPED_TRACE(int(type));
    RecordingBox box(256);
    Draw_Texture_Map(RecordWithFace(type, kTriangle), box);
    EXPECT_EQ(box.Names(), (std::vector<std::string>{"Cls", "PaintPicture"}));
  }
  // Every type from 5 to 254 has its maps drawn.
  for (uint8_t type : {kTypeTexturedPoly, kTypeTransparentPoly, uint8_t{7}, uint8_t{254}}) {
    RecordingBox box(256);
    Draw_Texture_Map(RecordWithFace(type, kTriangle), box);
    // One line per corner of the triangle. The types 7 and 254 have no named constant here and
    // stand for the rest of the range.
    EXPECT_EQ(box.Of("Line").size(), 3u) << int(type);
  }
}

TEST_F(Painter, ASlotWithoutPictureGetsTheMappingOnTheClearedBox) {
  Holders().Holder(3) = QImage();
  RecordingBox box(256);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, kTriangle), box);
  EXPECT_EQ(box.Names()[0], "Cls");
  EXPECT_TRUE(box.Of("PaintPicture").empty());
  // With a face selected, a missing picture drops only the PaintPicture call. Without a selection
  // the same empty holder means no call at all, as the test above shows.
  EXPECT_EQ(box.Of("Line").size(), 3u);
  EXPECT_EQ(box.Of("Print").size(), 3u);
}

TEST_F(Painter, ASingleCornerGivesALineOfNoLengthAndTheNumberOne) {
  RecordingBox box(255);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, {{30, 40}}), box);
  const std::vector<Call> lines = box.Of("Line");
  ASSERT_EQ(lines.size(), 1u);
  // The only corner is both first and last, so the closing line runs from it to itself.
  ExpectLine(lines[0], 30, 40, 30, 40);
  ASSERT_EQ(box.Of("Print").size(), 1u);
  EXPECT_EQ(box.Of("Print")[0].text, " 1");
}

TEST_F(Painter, AFaceWithoutCornersGetsOnlyItsClosingLine) {
  RecordingBox box(255);
  Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, {}), box);
  // The closing line is drawn even without corners, so the number of lines is not simply the
  // number of corners. Its ends are not checked, because no map value was set.
  EXPECT_EQ(box.Of("Line").size(), 1u);
  EXPECT_TRUE(box.Of("Print").empty());
}

TEST_F(Painter, AnIdNamingNoFaceFailsAfterThePicture) {
  TheModel().m_currelem = 305;  // element 3 does not exist
  RecordingBox box(256);
  EXPECT_THROW(Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, kTriangle), box), Failure);
  EXPECT_EQ(box.Names(), (std::vector<std::string>{"Cls", "PaintPicture"}));

  // The edited slot must name a holder.
  TheModel().m_curr3dz = 8;
  RecordingBox other(256);
  EXPECT_THROW(Draw_Texture_Map(RecordWithFace(kTypeTexturedPoly, kTriangle), other), Failure);
  // The face id is still the bad 305 here, yet nothing was drawn, so the holder is looked up
  // before the box is cleared and before the face is searched for.
  EXPECT_TRUE(other.calls.empty());
}

}  // namespace
}  // namespace wv
