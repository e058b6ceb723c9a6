#pragma once
// What the editing tests share: small part-file records built in code as the
// reader would give them, the record a save and a read give back (both as the
// format predicts it and through the real writer and reader), recorders for
// the message boxes and the consistency reports, and a stand-in for the
// Nodes and Elements pages' up-downs.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/message_box.h"
#include "model/main_window_hooks.h"
#include "model/model_services.h"
#include "model/records.h"

namespace wv::test {

// A face as the reader makes it: the lists its type stores, each with its
// spare entry; maps not given are 0.
struct FaceFields {
  uint8_t type = kTypeTexturedPoly;
  std::vector<uint8_t> nodes;
  std::vector<uint8_t> xmap;
  std::vector<uint8_t> ymap;
  uint8_t action = 0;
  uint8_t flag = 0;
  uint8_t att1 = 0;
  uint8_t att2 = 0;
};
Face3DZ MakeFace(const FaceFields& fields);

// A part file of `nodes` nodes (node k at X = 10 k, Y = -k, Z = 2 k, on the
// fixed body) and one element per entry of faces, with planes that tell the
// elements apart (Planes(e).D = 1000 + e), links e -> e + 1 at the front and
// none at the back, the root on element 0, and every ID, Next and spare entry
// as the reader gives them.
Model3DZ MakeModel(int nodes, const std::vector<std::vector<Face3DZ>>& elements);

// The record a save and a read give back, as the format says: the written
// faces only (a NULL face among others is not written; an element of NULL
// faces reads as one), each with the fields and lists its type stores, IDs
// and Next bytes as read, the lists cut to their counts with zero spares,
// packed element offsets and the placements the hardpoints give. The fields
// that do not come from the file (Slot, FileName, PointUnit, TexID, Loaded)
// are kept as they are.
Model3DZ AsReadBack(const Model3DZ& rec);

// The record with coloured piggybacks on its first element's nodes that
// fill the file to exactly `room` bytes below the most a file can hold.
Model3DZ Filled(Model3DZ rec, long long room);

// Saves the record with the real writer into the folder, reads it back with
// the real reader and answers the record read. Fails the test when the
// writer refuses the record or the reader does not load it.
Model3DZ SaveAndRead(const Model3DZ& rec, const std::string& folder);

// Fails the test unless the record passes the consistency check and a save
// and a read give back AsReadBack(rec).
void ExpectSound(const Model3DZ& rec, const std::string& folder);

// Keeps every box shown; a question gets the answer of `answer`.
class MessageLog : public MessageSink {
 public:
  struct Box {
    std::string text;
    MsgButtons buttons;
    MsgIcon icon;
    std::string title;
  };
  MessageLog();
  ~MessageLog() override;
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override;
  std::vector<std::string> Texts() const;

  std::vector<Box> shown;
  std::function<MsgAnswer()> answer = [] { return MsgAnswer::Yes; };

 private:
  MessageSink* previous_;
};

// Collects what the consistency check reports after an edit (debug builds).
class CheckReports {
 public:
  CheckReports();
  ~CheckReports();
  CheckReports(const CheckReports&) = delete;
  CheckReports& operator=(const CheckReports&) = delete;
  static std::vector<std::string>& Reports();
};

// An up-down as the window's toolkit has it: a value within a range, a
// change handler that runs only on a real change, refusal of a value outside
// the range. Every value and maximum set is logged.
class FakeUpDown : public UpDownFace {
 public:
  FakeUpDown(std::string name, std::vector<std::string>& calls, int32_t min, int32_t max)
      : name_(std::move(name)), calls_(calls), min_(min), max_(max) {}
  bool Enabled() const override { return true; }
  void SetEnabled(bool) override {}
  int32_t Value() const override { return value_; }
  void SetValue(int32_t value) override;
  int32_t Min() const override { return min_; }
  int32_t Max() const override { return max_; }
  void SetMin(int32_t value) override { min_ = value; }
  void SetMax(int32_t value) override;
  // Sets the value as a page filler does, without the change handler.
  void Show(int32_t value) { value_ = value; }

  std::function<void()> onChange;

 private:
  std::string name_;
  std::vector<std::string>& calls_;
  int32_t value_ = 0;
  int32_t min_, max_;
};

// The main window as the editing code reaches it: the Nodes page's node
// selector and coordinate up-downs with the ranges they have at design time,
// and their change handlers as they store: the selector's value selects and
// shows a node, and the coordinate up-downs store their value into that node
// of `record`. Installed while it lives.
class FakeEditWindow : public MainWindowHooks {
 public:
  FakeEditWindow();
  ~FakeEditWindow() override;
  FakeEditWindow(const FakeEditWindow&) = delete;
  FakeEditWindow& operator=(const FakeEditWindow&) = delete;

  EditPanel& Panel() override { return panel_; }

  // Shows node n of the record: the selector's value and the coordinates,
  // as the Nodes page's filler sets them.
  void ShowNode(int n);

  Model3DZ* record = nullptr;
  std::vector<std::string> calls;
  // The Elements page's selectors, with the ranges a page fill gives them.
  FakeUpDown upd_3_elem{"upd_3_elem", calls, 0, 327};
  FakeUpDown upd_3_pb{"upd_3_pb", calls, 0, 99};
  FakeUpDown upd_4_node{"upd_4_node", calls, 0, 0};
  FakeUpDown upd_4_x{"upd_4_x", calls, -32767, 32767};
  FakeUpDown upd_4_y{"upd_4_y", calls, -32767, 32767};
  FakeUpDown upd_4_z{"upd_4_z", calls, -32767, 32767};

 private:
  // The controls no edit reaches stay detached.
  class Page : public DetachedEditPanel {
   public:
    explicit Page(FakeEditWindow& w) : w_(w) {}
    UpDownFace& upd_3_elem() override { return w_.upd_3_elem; }
    UpDownFace& upd_3_pb() override { return w_.upd_3_pb; }
    UpDownFace& upd_4_node() override { return w_.upd_4_node; }
    UpDownFace& upd_4_x() override { return w_.upd_4_x; }
    UpDownFace& upd_4_y() override { return w_.upd_4_y; }
    UpDownFace& upd_4_z() override { return w_.upd_4_z; }

   private:
    FakeEditWindow& w_;
  };
  Page panel_{*this};
  MainWindowHooks* previous_;
};

// Answers true for every texture request, so that reading needs no GL.
class NoTextures : public ModelServices {
 public:
  NoTextures();
  ~NoTextures() override;
  NoTextures(const NoTextures&) = delete;
  NoTextures& operator=(const NoTextures&) = delete;
  bool LoadGLTexture(const std::string&, int32_t&, int16_t) override { return true; }
  float PointSizeGranularity() override { return 1; }

 private:
  ModelServices* previous_;
};

// A fresh folder per test, removed afterwards; the working folder, which
// reading a part file changes, is put back.
class EditTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void ExpectSound(const Model3DZ& rec) const { test::ExpectSound(rec, folder_); }

  std::string folder_;
  std::string cwd_;
  MessageLog messages_;
  CheckReports reports_;
  NoTextures textures_;
};

}  // namespace wv::test
