// The picture the drawing gives is the picture of its defined order: every
// face a GL polygon of its own, every state switch where the order puts it.
// The drawing sends faces in larger batches (triangles and quadrilaterals for
// the polygons GL would cut into them, outlines after the faces of a part
// file under a depth test that lets the nearest fragment win, repeats left
// out); this test draws the same part files both ways and compares them
// pixel by pixel and depth by depth.
//
// Pixel-identical wherever the order can show: without a depth test (as in
// the rendering-sequence view) and for every mode but textured faces with
// outlines. There, with the depth test on, the outlines of a part file follow
// its faces, and a pixel may differ only where two fragments lie at exactly
// the same depth: those are the pixels where the face-by-face drawing itself
// changes when the depth test keeps the first of two equal depths instead of
// the last.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "draw_test_support.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "render/gl_colour.h"
#include "render/mod_3dz_draw.h"
#include "tools/limit_set.h"

namespace wv::test {
namespace {

// ---------------------------------------------------------------------------
// The defined order, written out plainly.

bool Gate(const model& doc, const Face3DZ& face) {
  switch (face.Action) {
    case 145:
    case 151:
    case 152:
      return face.Flag == doc.m_lg;
    case 146:
      return face.Flag == doc.m_pilot;
    case 148:
    case 149:
      return face.Flag == doc.m_wing;
    default:
      return true;
  }
}

void NodeVertex(const Model3DZ& rec, int node) {
  const Node3DZ& n = rec.Nodes(node);
  glVertex3s(n.X, n.Y, n.Z);
}

void PlainFace(const model& doc, const Model3DZ& rec, const Face3DZ& face, bool textured) {
  if (face.Type == 0 || face.Type == kTypeLine || face.Type == kTypeNull) return;
  if (face.Type == kTypeHardpoint) {
    glPushMatrix();
    glEnable(GL_POINT_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glPointSize(20 * rec.PointUnit);
    glBegin(GL_POINTS);
    glColor3f(0, 0, 0);
    NodeVertex(rec, face.NodeIdx(0));
    glEnd();
    glPopMatrix();
    glColor3f(1, 1, 1);
    glDisable(GL_POINT_SMOOTH);
    if (textured) glEnable(GL_TEXTURE_2D);
    return;
  }
  if (!Gate(doc, face)) return;
  glPushMatrix();
  glBegin(GL_POLYGON);
  for (int i = face.NodeCount - 1; i >= 0; --i) {
    if (face.Type >= kTypeTexturedPoly) glTexCoord2d(face.XMap(i) / 255.0, (255 - face.YMap(i)) / 255.0);
    NodeVertex(rec, face.NodeIdx(i));
  }
  glEnd();
  glPopMatrix();
}

void PlainPartState(const Model3DZ& rec, bool textured) {
  glEnable(GL_CULL_FACE);
  if (textured) {
    glColor3f(1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(rec.TexID(0)));
    glPolygonMode(GL_FRONT, GL_FILL);
  } else {
    glColor3f(0, 0, 0);
    glDisable(GL_TEXTURE_2D);
    glPolygonMode(GL_FRONT, GL_LINE);
  }
}

void PlainElementOrder(const model& doc, const Model3DZ& rec, bool textured, bool outlines) {
  PlainPartState(rec, textured);
  for (int e = 0; e < rec.Header.NumElements; ++e) {
    for (int f = 0; f < rec.Elements(e).FaceCount; ++f) {
      const Face3DZ& face = rec.Elements(e).Faces(f);
      glColor3f(1, 1, 1);
      glLineWidth(LineWeight);
      if (!textured) {
        glPolygonMode(GL_FRONT, GL_LINE);
        glColor3f(SettingColourGL(LineColour[0]), SettingColourGL(LineColour[1]), SettingColourGL(LineColour[2]));
        glDisable(GL_TEXTURE_2D);
      }
      if (face.ID == doc.m_currelem && rec.Slot == doc.m_curr3dz) {
        glColor3f(1, 0, 0);
        glPolygonMode(GL_FRONT, GL_FILL);
      }
      PlainFace(doc, rec, face, textured);
      if (outlines) {
        glDisable(GL_TEXTURE_2D);
        glPolygonMode(GL_FRONT, GL_LINE);
        PlainFace(doc, rec, face, textured);
        glPolygonMode(GL_FRONT, GL_FILL);
        glEnable(GL_TEXTURE_2D);
      }
    }
  }
}

// The walk over a tree whose planes put every element before its Back child,
// linked in element order: element 0, then 1, and so on.
void PlainSequence(const model& doc, const Model3DZ& rec, bool textured) {
  PlainPartState(rec, textured);
  for (int e = 0; e < rec.Header.NumElements; ++e) {
    for (int f = 0; f < rec.Elements(e).FaceCount; ++f) {
      const Face3DZ& face = rec.Elements(e).Faces(f);
      glColor3f(1, 1, 1);
      if (!textured) glPolygonMode(GL_FRONT, GL_LINE);
      if (face.ID == doc.m_currelem) {
        glColor3f(1, 0, 0);
        if (!textured) glPolygonMode(GL_FRONT, GL_FILL);
      }
      PlainFace(doc, rec, face, textured);
    }
  }
}

// ---------------------------------------------------------------------------
// Scenes.

GLuint ChequeredTexture() {
  std::vector<uint8_t> texels;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      for (int c = 0; c < 3; ++c) texels.push_back(static_cast<uint8_t>((x * 37 + y * 71 + c * 90) % 256));
  return MakeTexture(8, 8, texels, GL_LINEAR);
}

// Faces of three to six corners, crooked and of every drawn type, facing both
// ways, some of them twice over the same corners, a few reaching past the eye;
// a hardpoint, a face whose display state is not shown, and between the
// textured faces coloured and Gouraud ones, which take the texture coordinate
// sent last. Element e's plane puts it before its Back child e + 1.
Model3DZ ScatteredPart(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_int_distribution<int> centre(-14, 14), size(2, 7), lift(-6, 6), map(0, 255), pick(0, 9);
  RecordBuilder b;
  b.texture = static_cast<int32_t>(ChequeredTexture());
  b.pointUnit = 0.25f;
  const int elements = 70;
  for (int e = 0; e < elements; ++e) {
    std::vector<Face3DZ> faces;
    const int count = 1 + e % 3;
    for (int k = 0; k < count; ++k) {
      const int corners = 3 + (e + k) % 4;
      const int cx = centre(rng), cy = centre(rng), cz = lift(rng), r = size(rng);
      // Far reaching faces cross the eye's plane.
      const int reach = pick(rng) == 0 ? 60 : 1;
      std::vector<uint8_t> nodes;
      for (int i = 0; i < corners; ++i) {
        const double a = 6.2831853 * i / corners * ((e + k) % 2 == 0 ? 1 : -1);
        nodes.push_back(static_cast<uint8_t>(b.Node(cx + static_cast<int>(r * reach * std::cos(a)),
                                                    cy + static_cast<int>(r * std::sin(a)), cz + lift(rng) / 2)));
      }
      static constexpr std::array<uint8_t, 5> kTypes{kTypeTexturedPoly, kTypeTexturedPoly, kTypeTransparentPoly,
                                                     kTypeColouredPoly, kTypeGouraudPoly};
      Face3DZ face = MakeFace(kTypes[static_cast<size_t>(pick(rng) % 5)], nodes);
      for (int i = 0; i < face.XMap.UBound(); ++i) face.XMap(i) = static_cast<uint8_t>(map(rng));
      for (int i = 0; i < face.YMap.UBound(); ++i) face.YMap(i) = static_cast<uint8_t>(map(rng));
      faces.push_back(face);
      // The same corners once more, mapped elsewhere: an exact depth tie.
      if (pick(rng) < 3 && face.Type >= kTypeTexturedPoly) {
        for (int i = 0; i < face.XMap.UBound(); ++i) face.XMap(i) = static_cast<uint8_t>(map(rng));
        faces.push_back(face);
      }
    }
    if (e == 20) faces.push_back(MakeFace(kTypeHardpoint, {static_cast<uint8_t>(b.Node(3, 2, 4))}));
    if (e == 30) faces.push_back(MakeFace(kTypeColouredPoly, b.Rect(-3, -3, 3, 3, 8), 145, 9));
    Plane3DZ plane;
    plane.NZ = 16384;
    plane.D = 16384 * 10;
    b.Element(faces, plane, RSLink{kNoLink, static_cast<uint8_t>(e + 1 < elements ? e + 1 : kNoLink)});
  }
  b.root = {0, kNoLink};
  return b.Build();
}

// A part file of the limit set, with its placement hardpoints.
Model3DZ LimitPart() {
  GridPartShape shape = LimitPartShape();
  shape.placements = true;
  Model3DZ rec = GridPart(shape);
  rec.TexID(0) = static_cast<int32_t>(ChequeredTexture());
  rec.PointUnit = 0.25f;
  for (int e = 0; e < rec.Header.NumElements; ++e) {
    rec.Planes(e).NZ = 16384;
    rec.Planes(e).D = 16384 * 10;
    rec.RSLinks(e) = {kNoLink, static_cast<uint8_t>(e + 1 < rec.Header.NumElements ? e + 1 : kNoLink)};
    // Every cell a texel of its own.
    for (int f = 0; f < rec.Elements(e).FaceCount; ++f) {
      Face3DZ& face = rec.Elements(e).Faces(f);
      for (int i = 0; i < face.XMap.UBound(); ++i) face.XMap(i) = static_cast<uint8_t>(e * 31 + f * 8 + i * 3);
    }
  }
  rec.RSRoot = {0, kNoLink};
  return rec;
}

struct Camera {
  double distance, tilt, turn;
};

// A perspective view, as the program's: the eye at the distance from the
// origin, tilted and turned.
void LookAt(const Camera& c) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  const double near = 0.1;
  const double half = near * 0.41421356;  // tan(45 / 2 degrees)
  glFrustum(-half, half, -half, half, near, 10000);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslated(0, 0, -c.distance);
  glRotated(c.tilt, 1, 0, 0);
  glRotated(c.turn, 0, 0, 1);
}

// ---------------------------------------------------------------------------
// Pictures.

struct Picture {
  std::vector<Rgb> colour;
  std::vector<GLuint> depth;
};

Picture Take(DrawWindow& w) {
  Picture p;
  p.colour = w.Frame();
  p.depth.resize(p.colour.size());
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glReadPixels(0, 0, kViewPixels, kViewPixels, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, p.depth.data());
  return p;
}

struct Mode {
  const char* name;
  bool textured, outlines, sequence, depthTest;
};

enum class Drawing { Program, Plain, PlainFirstOfEqualDepths, ProgramFirstOfEqualDepths };

// A part file, made anew for each drawing: its texture is made in the
// drawing's context.
using MakePart = std::function<Model3DZ()>;

class DrawOrder : public testing::TestWithParam<Mode> {
 protected:
  DrawScene scene;
  DrawWindow& w = scene.window;
  model& doc = TheModel();

  // Each drawing has a context of its own: in one kept for long, the
  // software renderer now and then draws a few pixels of a line differently
  // for the same calls, depending on what it drew before.
  Picture Draw(const MakePart& make, const Camera& camera, Drawing how) {
    const Mode& m = GetParam();
    w.FreshContext();
    const Model3DZ rec = make();
    w.Reset();
    LookAt(camera);
    scene.options.texture = m.textured;
    scene.options.faces = m.outlines;
    scene.options.rs = m.sequence;
    // The depth test as the mode has it; the drawing leaves it alone while
    // the Rendering Sequence mark stays as it was seen last.
    RSShown = m.sequence;
    if (m.depthTest) glEnable(GL_DEPTH_TEST);
    else glDisable(GL_DEPTH_TEST);
    const bool firstWins = how == Drawing::PlainFirstOfEqualDepths || how == Drawing::ProgramFirstOfEqualDepths;
    glDepthFunc(firstWins ? GL_LESS : GL_LEQUAL);
    doc.m_currelem = rec.Elements(5).Faces(0).ID;
    if (how == Drawing::Program || how == Drawing::ProgramFirstOfEqualDepths) {
      Draw_3DZ(doc, rec, Node3DZ{});
    } else if (m.sequence) {
      PlainSequence(doc, rec, m.textured);
    } else {
      PlainElementOrder(doc, rec, m.textured, m.outlines);
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    return Take(w);
  }

  // firstWins: both drawings under a depth test that keeps the first of two
  // fragments at equal depths (less), not the last (less or equal).
  void Compare(const MakePart& make, const Camera& camera, bool firstWins = false) {
    const Mode& m = GetParam();
    doc.m_lg = 1;
    SelectionType = kTabModelInfo;
    const Picture plain = Draw(make, camera, firstWins ? Drawing::PlainFirstOfEqualDepths : Drawing::Plain);
    const Picture got = Draw(make, camera, firstWins ? Drawing::ProgramFirstOfEqualDepths : Drawing::Program);
    int painted = 0;
    for (const Rgb& c : plain.colour) painted += c == kSky ? 0 : 1;
    // Faces fill the view; without textures they are outlines.
    ASSERT_GT(painted, kViewPixels * kViewPixels / (m.textured ? 4 : 20)) << "the scene should fill the view";
    const bool orderShows = !m.depthTest || !m.textured || !m.outlines || m.sequence;
    if (orderShows) {
      int differ = 0;
      for (size_t i = 0; i < plain.colour.size(); ++i) differ += plain.colour[i] == got.colour[i] ? 0 : 1;
      EXPECT_EQ(differ, 0) << "pixels that differ from the face-by-face drawing";
      EXPECT_TRUE(plain.depth == got.depth);
      return;
    }
    // The pixels at equal depths: where the face-by-face drawing changes with
    // the depth test keeping the other of two equal depths.
    const Picture other = Draw(make, camera, firstWins ? Drawing::Plain : Drawing::PlainFirstOfEqualDepths);
    int ties = 0, differ = 0, differAwayFromTies = 0;
    for (size_t i = 0; i < plain.colour.size(); ++i) {
      const bool tie = plain.colour[i] != other.colour[i];
      ties += tie ? 1 : 0;
      if (plain.colour[i] == got.colour[i]) continue;
      ++differ;
      if (!tie) ++differAwayFromTies;
    }
    EXPECT_EQ(differAwayFromTies, 0) << differ << " pixels differ, " << ties << " lie at equal depths";
    EXPECT_GT(ties, 0) << "the scene should hold faces at equal depths";
    EXPECT_TRUE(plain.depth == got.depth);
  }
};

TEST_P(DrawOrder, ScatteredFacesLookAsDrawnFaceByFace) {
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Compare([seed] { return ScatteredPart(seed); }, Camera{45, -55, 20.0 + seed * 40});
  }
}

TEST_P(DrawOrder, APartFileAtTheLimitsLooksAsDrawnFaceByFace) {
  Compare(LimitPart, Camera{700, -60, 30});
  // From close by, where faces reach past the eye.
  Compare(LimitPart, Camera{60, -75, 10});
}

// Faces on the same corners the same way round (the limit part's cells hold
// three facing each way) share their edges; where the depth test keeps the
// first of equal depths, the outline run keeps the first of two such edges,
// not the last.
TEST_P(DrawOrder, APartFileAtTheLimitsLooksAsDrawnFaceByFaceWhenTheFirstOfEqualDepthsWins) {
  Compare(LimitPart, Camera{700, -60, 30}, true);
  Compare(LimitPart, Camera{60, -75, 10}, true);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DrawOrder,
    testing::Values(Mode{"Textured", true, false, false, true}, Mode{"TexturedNoDepthTest", true, false, false, false},
                    Mode{"Plain", false, false, false, true}, Mode{"PlainNoDepthTest", false, false, false, false},
                    Mode{"TexturedOutlines", true, true, false, true},
                    Mode{"TexturedOutlinesNoDepthTest", true, true, false, false},
                    Mode{"PlainOutlines", false, true, false, true},
                    Mode{"PlainOutlinesNoDepthTest", false, true, false, false},
                    Mode{"SequenceTextured", true, false, true, false}, Mode{"SequencePlain", false, false, true, false},
                    Mode{"SequenceTexturedDepthTest", true, true, true, true}),
    [](const testing::TestParamInfo<Mode>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wv::test
