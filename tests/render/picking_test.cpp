// Picking on real GL: the selection pass of the program's own drawing over
// part files written by our writer and loaded as the program loads them, in a
// 200 x 200 3D view; the hit records' evaluation on its own; the edit panel's
// selectors, the wait flag and the axis handlers as the document reaches them.

#include <GL/gl.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "base/failure.h"
#include "draw_test_support.h"
#include "gl_test_host.h"
#include "model/app_globals.h"
#include "model/main_window_hooks.h"
#include "model/mod_3dz_io.h"
#include "model/model.h"
#include "render/mod_3dz_draw.h"
#include "render/model_draw.h"
#include "render/picking.h"
#include "render/projection.h"
#include "render/render_frame.h"

namespace wv::test {
namespace {

// ---------------------------------------------------------------------------
// The hit records alone.

std::vector<HitRecord> Records(std::initializer_list<std::pair<uint32_t, uint32_t>> depthAndName) {
  std::vector<HitRecord> hits;
  for (const auto& [depth, name] : depthAndName) hits.push_back({depth, name});
  return hits;
}

struct EvaluationCase {
  const char* what;
  std::vector<HitRecord> hits;
  bool nodesTab;
  SelectionResult::Kind kind;
  int16_t name;
};

class Evaluation : public testing::TestWithParam<EvaluationCase> {};

TEST_P(Evaluation, SelectsWhatThePartSays) {
  const EvaluationCase& c = GetParam();
  const SelectionResult r = EvaluateSelection(c.hits, c.nodesTab);
  EXPECT_EQ(r.kind, c.kind);
  if (c.kind == SelectionResult::Kind::Face || c.kind == SelectionResult::Kind::Node) {
    EXPECT_EQ(r.name, c.name);
  }
}

using K = SelectionResult::Kind;
INSTANTIATE_TEST_SUITE_P(
    Records, Evaluation,
    testing::Values(
        EvaluationCase{"nothing", {}, false, K::Clear, -1},
        EvaluationCase{"nearest", Records({{900, 0}, {300, 100}, {600, 200}}), false, K::Face, 100},
        // Depths are unsigned: 2^31 and above are the far half, not negative.
        EvaluationCase{"unsigned", Records({{0x80000000u, 0}, {0x7FFFFFFFu, 100}}), false, K::Face, 100},
        EvaluationCase{"far", Records({{0xFFFFFFFFu, 300}, {0x80000001u, 400}}), false, K::Face, 400},
        EvaluationCase{"tie", Records({{500, 201}, {500, 100}}), false, K::Face, 201},
        EvaluationCase{"handles skipped", Records({{1, 30000}, {9, 5}, {2, 30002}}), false, K::Face, 5},
        EvaluationCase{"first node", Records({{900, 7}, {100, 3}}), true, K::Node, 7},
        EvaluationCase{"node after handle", Records({{1, 30001}, {900, 12}}), true, K::Node, 12},
        EvaluationCase{"handles alone", Records({{1, 30000}, {2, 30001}}), false, K::Keep, -1},
        EvaluationCase{"handle, nodes tab", Records({{1, 30002}}), true, K::Keep, -1},
        EvaluationCase{"handle over unpickable", Records({{5, kNoPickName}, {1, 30001}}), false, K::Keep, -1},
        EvaluationCase{"unpickable alone", Records({{5, kNoPickName}}), false, K::Clear, -1},
        EvaluationCase{"unpickable, nodes tab", Records({{5, kNoPickName}}), true, K::Clear, -1}),
    [](const testing::TestParamInfo<EvaluationCase>& info) {
      std::string name;
      for (const char* p = info.param.what; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
      return name;
    });

TEST(Evaluation, TheLastHandleInBufferOrderIsTheAxis) {
  EXPECT_EQ(EvaluateSelectionMove(Records({{1, 30002}, {5, 100}, {9, 30001}})), 30001);
  EXPECT_EQ(EvaluateSelectionMove(Records({{9, 30001}, {1, 30000}})), 30000);
  EXPECT_EQ(EvaluateSelectionMove(Records({{1, 100}, {2, kNoPickName}})), 0);
  EXPECT_EQ(EvaluateSelectionMove({}), 0);
}

TEST(HitRecordsOfABuffer, AreReadWithinTheBuffer) {
  // Two records of one name, one of two names (its top name counts).
  const std::vector<uint32_t> buffer{1, 10, 20, 5, 1, 30, 40, 6, 2, 50, 60, 7, 8};
  const auto all = HitRecords(buffer, 3);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].minDepth, 10u);
  EXPECT_EQ(all[0].name, 5u);
  EXPECT_EQ(all[1].name, 6u);
  EXPECT_EQ(all[2].minDepth, 50u);
  EXPECT_EQ(all[2].name, 8u);
  EXPECT_EQ(HitRecords(buffer, 1).size(), 1u);
  EXPECT_TRUE(HitRecords(buffer, 0).empty());
  EXPECT_TRUE(HitRecords(buffer, -1).empty());
  // A count past the buffer, or a record that runs off its end, stops there.
  EXPECT_EQ(HitRecords(buffer, 9).size(), 3u);
  const std::vector<uint32_t> cut{1, 10, 20, 5, 3, 30, 40, 6};
  EXPECT_EQ(HitRecords(cut, 2).size(), 1u);
}

// ---------------------------------------------------------------------------
// The window as the document reaches it: up-downs that log their changes
// with the state of the wait flag, a tab strip the test sets, and the axis
// handlers.

struct Log {
  std::vector<std::string> lines;
};
Log g_log;

class TestHooks;
TestHooks* g_hooks = nullptr;

bool WaitFlag();

class LoggingUpDown : public UpDownFace {
 public:
  explicit LoggingUpDown(const char* name) : name_(name) {}
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  int32_t Value() const override { return value_; }
  void SetValue(int32_t v) override {
    if (v < min_ || v > max_) throw Failure("Invalid property value");
    if (v == value_) return;
    value_ = v;
    g_log.lines.push_back(std::string(name_) + "=" + std::to_string(v) + (WaitFlag() ? " waiting" : ""));
  }
  int32_t Min() const override { return min_; }
  int32_t Max() const override { return max_; }
  void SetMin(int32_t v) override { min_ = v; }
  void SetMax(int32_t v) override {
    max_ = v;
    g_log.lines.push_back(std::string(name_) + ".Max=" + std::to_string(v) + (WaitFlag() ? " waiting" : ""));
  }

 private:
  const char* name_;
  int32_t value_ = 0;
  int32_t min_ = 0;
  int32_t max_ = 0;
};

class SettableTabStrip : public TabStripFace {
 public:
  explicit SettableTabStrip(const char*) {}
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  int SelectedItem() const override { return tab; }
  void SetSelectedItem(int t) override { tab = t; }
  int tab = 1;
};

// Every other control is the detached stand-in of its kind.
template <class Face>
struct Stand {
  explicit Stand(const char*) {}
  operator Face&() { return DetachedControl<Face>(); }
};
template <>
struct Stand<UpDownFace> : LoggingUpDown {
  using LoggingUpDown::LoggingUpDown;
};
template <>
struct Stand<TabStripFace> : SettableTabStrip {
  using SettableTabStrip::SettableTabStrip;
};

class TestPanel : public EditPanel {
 public:
#define WV_TEST_ONE(Face, name) \
  Face& name() override { return name##_; } \
  Stand<Face> name##_{#name};
#define WV_TEST_MANY(Face, name) \
  Face& name(int) override { return DetachedControl<Face>(); }
  WV_EDIT_PANEL_CONTROLS(WV_TEST_ONE, WV_TEST_MANY)
#undef WV_TEST_ONE
#undef WV_TEST_MANY
};

class TestHooks : public MainWindowHooks {
 public:
  EditPanel& Panel() override { return panel; }
  void mnu_m_a_x_Click() override { g_log.lines.push_back("axis X"); }
  void mnu_m_a_y_Click() override { g_log.lines.push_back("axis Y"); }
  void mnu_m_a_z_Click() override { g_log.lines.push_back("axis Z"); }
  TestPanel panel;
};

bool WaitFlag() { return g_hooks && g_hooks->wait(); }

// ---------------------------------------------------------------------------

constexpr int kView = 200;

class Picking : public testing::Test {
 protected:
  void SetUp() override {
    ResetAppGlobals();
    ReplaceTheModel();
    g_log.lines.clear();
    g_hooks = &hooks_;
    previousHooks_ = SetMainWindowHooks(&hooks_);
    previousOptions_ = SetViewOptions(&options);
    if (!OGL.Context() || OGL.ViewOuterSize() != QSize(kView, kView)) {
      ASSERT_TRUE(StartContext(kView, kView));
    }
    ASSERT_TRUE(OGL.MakeCurrent());
    SetDrawHook([this] {
      frames.push_back(TheModel().RenderType);
      Draw(TheModel());
    });
  }
  void TearDown() override {
    SetDrawHook(nullptr);
    SetViewOptions(previousOptions_);
    SetMainWindowHooks(previousHooks_);
    g_hooks = nullptr;
  }

  // Writes the record and loads it; then the Top view of a box 50 units high
  // centred on the origin: 4 pixels a unit, +X to the right, +Y up, a
  // greater Z nearer.
  void Load(const Model3DZ& rec, float halfHeight = 25) {
    const std::string path = dir_.path().toStdString() + "/fixture.3dz";
    ASSERT_TRUE(Save_3DZ(rec, path));
    ReplaceTheModel();
    TheModel().Load(path);
    ASSERT_EQ(TheModel().M_Type, kModel3DZ);
    TopView(halfHeight);
    // The load's reset chose the first tab in the strip.
    hooks_.panel.Tab_Edit_.tab = SelectionType;
    g_log.lines.clear();
    frames.clear();
  }

  void TopView(float halfHeight) {
    CurrentView = kViewTop;
    model& doc = TheModel();
    doc.m_zoom = halfHeight;
    doc.m_xpos = 0;
    doc.m_ypos = 0;
    OGL.ReSizeGLScene(kView, kView);
    glLoadIdentity();
    glRotatef(180, 0, 0, 1);
  }

  // The view pixel (from the top left) of a model point in the Top view.
  static int16_t PixelX(double x, double halfHeight = 25) {
    return static_cast<int16_t>(kView / 2 + x * kView / (2 * halfHeight));
  }
  static int16_t PixelY(double y, double halfHeight = 25) {
    return static_cast<int16_t>(kView / 2 - y * kView / (2 * halfHeight));
  }

  void SelectAt(double x, double y) { ProcessSelection(TheModel(), PixelX(x), PixelY(y)); }

  void Tab(int16_t tab) {
    SelectionType = tab;
    hooks_.panel.Tab_Edit_.tab = tab;
  }

  StoredViewOptions options;
  std::vector<bool> frames;  // RenderType during each frame
  TestHooks hooks_;
  QTemporaryDir dir_;

 private:
  MainWindowHooks* previousHooks_ = nullptr;
  ViewOptions* previousOptions_ = nullptr;
};

// Two squares over the origin at the heights given, elements 0 and 1.
Model3DZ TwoSquares(int z0, int z1) {
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-6, -6, 6, 6, z0))});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-6, -6, 6, 6, z1))});
  return b.Build();
}

TEST_F(Picking, TheNearerOfTwoFacesWinsAndAFarHalfDepthCountsAsFarther) {
  Tab(kTabElements);
  // At a height of -500 the depth lies past the middle of the range, 2^31
  // and more.
  hooks_.panel.upd_3_elem_.SetMax(1);
  Load(TwoSquares(-500, 0));
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, 100);
  Load(TwoSquares(0, -500));
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, 0);
}

TEST_F(Picking, OfFacesAtOneDepthTheOneDrawnFirstWins) {
  Tab(kTabElements);
  Load(TwoSquares(3, 3));
  SelectAt(1, 1);
  EXPECT_EQ(TheModel().m_currelem, 0);
}

TEST_F(Picking, AFacePickSetsTheSelectorsWhileWaitingForTheElement) {
  Tab(kTabElements);
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-20, -20, -14, -14, 0))});
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-6, -6, 6, 6, 0)), MakeFace(kTypeColouredPoly, b.Rect(-4, -4, 4, 4, 9))});
  Load(b.Build());
  hooks_.panel.upd_3_elem_.SetMax(1);
  g_log.lines.clear();
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, 101);
  const std::vector<std::string> expected{"upd_3_pb.Max=255 waiting", "upd_3_elem=1 waiting", "upd_3_pb=1"};
  EXPECT_EQ(g_log.lines, expected);
  EXPECT_FALSE(hooks_.wait());
  // The same face again changes no selector.
  g_log.lines.clear();
  SelectAt(1, -1);
  EXPECT_EQ(g_log.lines, std::vector<std::string>{"upd_3_pb.Max=255 waiting"});
}

TEST_F(Picking, ASelectorThatRefusesLeavesNeitherGlNorTheWaitFlagInThePick) {
  Tab(kTabElements);
  Load(TwoSquares(0, 5));
  // The element selector holds 0 only: element 1 is refused.
  GLint depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  EXPECT_THROW(SelectAt(0, 0), Failure);
  EXPECT_FALSE(hooks_.wait());
  EXPECT_FALSE(TheModel().RenderType);
  GLint mode = 0, after = 0;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &after);
  EXPECT_EQ(mode, GL_RENDER);
  EXPECT_EQ(after, depth);
  GLint matrixMode = 0;
  glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
  EXPECT_EQ(matrixMode, GL_MODELVIEW);
}

// Corners of a square at height 0 (nodes 0 to 3), node 4 above its middle,
// nodes 5 and 6 at one place, 6 nearer.
Model3DZ NodesAmongFaces() {
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-10, -10, 10, 10, 0))});
  b.Node(0, 0, 5);
  b.Node(15, 15, -100);
  b.Node(15, 15, 50);
  return b.Build();
}

TEST_F(Picking, OnTheNodesTabTheFirstNodeDrawnIsSelected) {
  Tab(kTabNodes);
  options.nodes = true;
  Load(NodesAmongFaces());
  hooks_.panel.upd_4_node_.SetMax(6);
  TheModel().m_currelem = 0;
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currnode, 4);
  EXPECT_EQ(hooks_.panel.upd_4_node_.Value(), 4);
  // Not the nearer node: the first in the buffer.
  SelectAt(15, 15);
  EXPECT_EQ(TheModel().m_currnode, 5);
  EXPECT_EQ(TheModel().m_currelem, 0);
}

TEST_F(Picking, OnTheNodesTabAFaceWithoutANodeSelectsNoNode) {
  Tab(kTabNodes);
  options.nodes = true;
  Load(NodesAmongFaces());
  TheModel().m_currnode = 2;
  TheModel().m_currelem = 0;
  SelectAt(5, -5);
  EXPECT_EQ(TheModel().m_currnode, -1);
  EXPECT_EQ(TheModel().m_currelem, -1);
  EXPECT_TRUE(g_log.lines.empty());
}

TEST_F(Picking, OnTheNodesTabTheBoxIsFourPixelsWide) {
  options.nodes = true;
  // 200 pixels over 48 units: node 4 at x = 1 lies at 104.17 pixels, 1.83
  // pixels left of a click at 106.
  RecordBuilder b;
  b.Element({MakeFace(kTypeColouredPoly, b.Rect(-20, -20, -16, -16, 0))});
  b.Node(1, 0, 0);
  Load(b.Build(), 24);
  hooks_.panel.upd_4_node_.SetMax(4);
  Tab(kTabNodes);
  ProcessSelection(TheModel(), 106, 100);
  EXPECT_EQ(TheModel().m_currnode, 4);
  // With the strip on another tab the box is 2 pixels wide and misses it.
  hooks_.panel.Tab_Edit_.tab = kTabElements;
  ProcessSelection(TheModel(), 106, 100);
  EXPECT_EQ(TheModel().m_currnode, -1);
}

TEST_F(Picking, OnTabsWhereFacesCarryNoNameAClickSelectsNothing) {
  Load(TwoSquares(0, 3));
  for (int16_t tab : {kTabModelInfo, kTabParts, kTabCentreMover, kTabNotepad, kTab3View}) {
    SCOPED_TRACE(tab);
    Tab(tab);
    TheModel().m_currelem = 100;
    TheModel().m_currnode = 1;
    SelectAt(0, 0);
    EXPECT_EQ(TheModel().m_currelem, -1);
    EXPECT_EQ(TheModel().m_currnode, -1);
  }
  EXPECT_TRUE(g_log.lines.empty());
}

TEST_F(Picking, TheSkyClearsBothSelectionsOnEveryTab) {
  options.nodes = true;
  Load(NodesAmongFaces());
  for (int16_t tab = kTabModelInfo; tab <= kTab3View; ++tab) {
    SCOPED_TRACE(tab);
    Tab(tab);
    TheModel().m_currelem = 0;
    TheModel().m_currnode = 3;
    SelectAt(-20, 20);
    EXPECT_EQ(TheModel().m_currelem, -1);
    EXPECT_EQ(TheModel().m_currnode, -1);
  }
}

// n squares stacked over the origin, element k at height k.
Model3DZ Stack(int n) {
  RecordBuilder b;
  for (int k = 0; k < n; ++k) b.Element({MakeFace(kTypeColouredPoly, b.Rect(-3, -3, 3, 3, k))});
  return b.Build();
}

TEST_F(Picking, OnlyTheSlotBeingEditedFillsTheSelectionBuffer) {
  // A main file of 64 stacked squares, as many records as the buffer holds,
  // and a connected file of 10 more over them, nearer: the pass draws the
  // main file alone, whose nearest square wins; the connected file's faces
  // name nothing and take no room.
  RecordingSink sink;
  MessageSink* previous = SetMessageSink(&sink);
  const std::string folder = dir_.path().toStdString();
  ASSERT_TRUE(Save_3DZ(Stack(64), folder + "/P51F.3DZ"));
  RecordBuilder b;
  for (int k = 0; k < 10; ++k) b.Element({MakeFace(kTypeColouredPoly, b.Rect(-3, -3, 3, 3, 100 + k))});
  ASSERT_TRUE(Save_3DZ(b.Build(), folder + "/P51A.3DZ"));
  ReplaceTheModel();
  TheModel().Load(folder + "/P51F.3DZ");
  SetMessageSink(previous);
  ASSERT_TRUE(TheModel().Check3DZ(1));
  Tab(kTabElements);
  TopView(25);
  hooks_.panel.upd_3_elem_.SetMax(254);
  frames.clear();
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, 6300);
  // Editing the connected file, its nearest square is the one.
  TheModel().m_curr3dz = 1;
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, 900);
}

TEST_F(Picking, MoreThanSixtyFourRecordsCountAsNoHit) {
  Tab(kTabElements);
  Load(Stack(64));
  hooks_.panel.upd_3_elem_.SetMax(254);
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, 6300);
  Load(Stack(65));
  hooks_.panel.upd_3_elem_.SetMax(254);
  TheModel().m_currelem = 0;
  TheModel().m_currnode = 0;
  SelectAt(0, 0);
  EXPECT_EQ(TheModel().m_currelem, -1);
  EXPECT_EQ(TheModel().m_currnode, -1);
}

// Face 0 with corner 0 at its top left corner (0, 0): the X handle runs
// along its top edge, the Y handle up from it into the sky. Elements 1 to n
// are squares around (0, 6), halfway up the Y handle.
Model3DZ GizmoScene(int under) {
  RecordBuilder b;
  const uint8_t tl = static_cast<uint8_t>(b.Node(0, 0, 0)), tr = static_cast<uint8_t>(b.Node(20, 0, 0));
  const uint8_t br = static_cast<uint8_t>(b.Node(20, -20, 0)), bl = static_cast<uint8_t>(b.Node(0, -20, 0));
  b.Element({MakeFace(kTypeColouredPoly, {tl, tr, br, bl})});
  for (int k = 0; k < under; ++k) b.Element({MakeFace(kTypeColouredPoly, b.Rect(-5, 4, 5, 8, -10 - k))});
  return b.Build();
}

TEST_F(Picking, ThePressOnTheYHandleAloneMakesYTheMoveAxis) {
  Tab(kTabElements);
  options.move = true;
  Load(GizmoScene(0));
  TheModel().m_currelem = 0;
  ProcessSelectionMove(TheModel(), PixelX(0), PixelY(6));
  EXPECT_EQ(ModifyAxis, kAxisY);
  EXPECT_EQ(g_log.lines, std::vector<std::string>{"axis Y"});
  EXPECT_EQ(frames, (std::vector<bool>{true, false}));
  // A press on empty space changes nothing, also not the selection.
  g_log.lines.clear();
  ProcessSelectionMove(TheModel(), PixelX(-20), PixelY(20));
  EXPECT_EQ(ModifyAxis, kAxisY);
  EXPECT_TRUE(g_log.lines.empty());
  EXPECT_EQ(TheModel().m_currelem, 0);
  // Nor does a press on a face.
  ProcessSelectionMove(TheModel(), PixelX(10), PixelY(-10));
  EXPECT_EQ(ModifyAxis, kAxisY);
  EXPECT_TRUE(g_log.lines.empty());
}

TEST_F(Picking, MoreThanEightRecordsInTheMoveToolChangeNothing) {
  Tab(kTabElements);
  options.move = true;
  // Seven faces and the handle: eight records.
  Load(GizmoScene(7));
  TheModel().m_currelem = 0;
  ProcessSelectionMove(TheModel(), PixelX(0), PixelY(6));
  EXPECT_EQ(ModifyAxis, kAxisY);
  Load(GizmoScene(8));
  ModifyAxis = kAxisX;
  TheModel().m_currelem = 0;
  ProcessSelectionMove(TheModel(), PixelX(0), PixelY(6));
  EXPECT_EQ(ModifyAxis, kAxisX);
  EXPECT_TRUE(g_log.lines.empty());
}

TEST_F(Picking, ACtrlPickOnAHandleAloneKeepsTheSelection) {
  Tab(kTabElements);
  options.move = true;
  Load(GizmoScene(0));
  TheModel().m_currelem = 0;
  TheModel().m_currnode = 2;
  SelectAt(0, 6);
  EXPECT_EQ(TheModel().m_currelem, 0);
  EXPECT_EQ(TheModel().m_currnode, 2);
}

TEST_F(Picking, NothingLoadedRendersNoFrameAtAll) {
  ReplaceTheModel();
  ASSERT_EQ(TheModel().M_Type, kModelNone);
  TheModel().m_currelem = 5;
  ProcessSelection(TheModel(), 100, 100);
  ProcessSelectionMove(TheModel(), 100, 100);
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(TheModel().m_currelem, 5);
}

TEST_F(Picking, EveryPickPushesAndPopsTheProjectionOnceAndEndsWithANormalFrame) {
  Tab(kTabElements);
  options.move = true;
  // Seventy squares over the origin, one more beside them.
  Model3DZ rec = Stack(70);
  {
    RecordBuilder b;
    for (int k = 0; k < 70; ++k) b.Element({MakeFace(kTypeColouredPoly, b.Rect(-3, -3, 3, 3, k))});
    b.Element({MakeFace(kTypeColouredPoly, b.Rect(8, 8, 12, 12, 0))});
    rec = b.Build();
  }
  Load(rec);
  hooks_.panel.upd_3_elem_.SetMax(254);
  GLdouble before[16], after[16];
  glGetDoublev(GL_PROJECTION_MATRIX, before);
  GLint depth = 0;
  glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
  // An overflow, a hit and a miss, and the handle pick.
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {10, 10}, {20, 20}}) {
    frames.clear();
    SelectAt(x, y);
    EXPECT_EQ(frames, (std::vector<bool>{true, false}));
    frames.clear();
    ProcessSelectionMove(TheModel(), PixelX(x), PixelY(y));
    EXPECT_EQ(frames, (std::vector<bool>{true, false}));
    GLint now = 0, mode = 0, matrixMode = 0;
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &now);
    glGetIntegerv(GL_RENDER_MODE, &mode);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(now, depth);
    EXPECT_EQ(mode, GL_RENDER);
    EXPECT_EQ(matrixMode, GL_MODELVIEW);
    EXPECT_FALSE(TheModel().RenderType);
    glGetDoublev(GL_PROJECTION_MATRIX, after);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(after[i], before[i]) << i;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(Picking, InPerspectiveThePickBoxSitsWhereTheFrameDrawsTheFace) {
  // A wide view: the aspect must be the view's for the faces near its sides
  // to be found where they are drawn.
  ASSERT_TRUE(StartContext(300, 150));
  Tab(kTabElements);
  RecordBuilder b;
  for (int k = 0; k < 5; ++k) {
    const int x = -120 + 60 * k;
    b.Element({MakeFace(kTypeColouredPoly, b.Rect(x - 4, -4, x + 4, 4, 0))});
  }
  Load(b.Build());
  hooks_.panel.upd_3_elem_.SetMax(4);
  CurrentView = kViewPerspective;
  model& doc = TheModel();
  doc.m_xpos = 0;
  doc.m_ypos = 0;
  doc.m_zoom = -200;
  // Banked a quarter turn the camera looks straight down.
  doc.m_xrot = 0;
  doc.m_yrot = 0;
  doc.m_bank = 90;
  OGL.ReSizeGLScene(300, 150);
  LoadPerspectiveCamera(doc);
  GLdouble modelview[16], projection[16];
  GLint viewport[4];
  glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
  glGetDoublev(GL_PROJECTION_MATRIX, projection);
  glGetIntegerv(GL_VIEWPORT, viewport);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    GLdouble wx = 0, wy = 0, wz = 0;
    ASSERT_TRUE(gluProject(-120 + 60 * k, 0, 0, modelview, projection, viewport, &wx, &wy, &wz));
    ASSERT_GT(wx, 0);
    ASSERT_LT(wx, 300);
    ProcessSelection(doc, static_cast<int16_t>(wx), static_cast<int16_t>(150 - wy));
    EXPECT_EQ(doc.m_currelem, 100 * k);
  }
  ASSERT_TRUE(StartContext(kView, kView));
}

}  // namespace
}  // namespace wv::test
