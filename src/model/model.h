#pragma once
// The document: the part files of the loaded aircraft (one Model3DZ record per
// part slot), the camera, the selection and the display states. One object
// exists at a time, reached through TheModel(); every load command replaces it
// with a fresh one before loading into it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include <string_view>

#include "base/vlist.h"
#include "model/records.h"

namespace wv {

// Kinds of loaded model (M_Type).
enum : int32_t { kModelNone = 0, kModel3DZ = 1, kModel3DB = 2, kModel3DS = 3 };

// Part slots: 0 the main file, 1..6 its connected files, 7 never loaded.
inline constexpr int kSlotCount = 8;
inline constexpr int kLastPartSlot = 6;

// The main window's caption is this followed by the model's file name.
inline constexpr const char* kCaptionPrefix = "Wirevane - ";

// The rows of the slot list cbo_1_3dz, one per part slot in slot order, for a
// main set ("P...F.3DZ") and for a "TMOD...H.3DZ" set.
inline const std::vector<std::string> kMainSlotRows{"MAIN MODEL (F)", "A.3DZ", "B.3DZ", "C.3DZ",
                                                    "E.3DZ", "G.3DZ", "P.3DZ"};
inline const std::vector<std::string> kTmodSlotRows{"MAIN MODEL (H)", "S.3DZ", "L.3DZ", "D.3DZ"};

// Replaces every row of the main window's slot list cbo_1_3dz with these.
void FillSlotList(const std::vector<std::string>& rows);

class model {
 public:
  // Every object gets a generation number of its own, never given again in
  // the run: what other code keeps about one document (the splitting-plane
  // reports) is keyed by it, so that a later document never inherits it.
  model();
  model(const model&) = delete;
  model& operator=(const model&) = delete;
  uint64_t Generation() const { return generation_; }

  int16_t m_curr3dz = 0;  // part slot being edited; also the row of cbo_1_3dz
  float m_zoom = 0;       // perspective: camera distance; fixed views: half-height of the box
  float m_xpos = 0;
  float m_ypos = 0;
  float m_xrot = 0;  // degrees
  float m_yrot = 0;
  float m_bank = 0;
  int16_t m_currelem = 0;  // selected face ID, -1 none
  int16_t m_currnode = 0;  // selected node, -1 none
  int32_t m_pilot = 0;     // 0 alive, 1 dead, 2 bailed out
  int32_t m_lg = 0;        // 1 down, 0 up
  int32_t m_wing = 0;      // 0 undamaged, 1 damaged
  bool RenderType = false;  // true only while a selection pass draws
  int32_t M_Type = kModelNone;

  // Writes the project file Project.ProjectFile: the project record with the
  // part files of this object's slots (which replace the record's part names).
  // An empty project path, or a model without part slots, writes nothing. The
  // old file is replaced only by a complete new one; a failed write shows
  // "Error in Save..." and leaves the old file as it was.
  void SaveProject();

  // Reads a project file into this (fresh) object: its part files into the
  // slots, its reference images as textures, its dimensions, paths and notes
  // into Project. Ends with the reset after a load. A missing file shows
  // "Could not find project file"; a malformed line shows "Error in Project
  // File" and ends the load where it stands.
  void LoadProject(const std::string& fileName);

  // Whether the slot holds a file that was read. False for a slot number
  // outside 0..7 and for an object without part slots.
  bool Check3DZ(int16_t slot) const;

  // Loads a model file into this (fresh) object: a .3dz file into slot 0 and,
  // when the user agrees, the other files of its set into their slots; .3db
  // and "3DS" files are only recorded by kind. Ends with the reset after a
  // load. A step that fails is skipped. A file that cannot be opened (missing,
  // a folder, a pipe, unreadable) is named in a message and not pushed to the
  // recent files; part files that were read only in part, and whose reader
  // said nothing about it, are named in one notice.
  void Load(const std::string& fileName);

  // "ONE": the slot being edited, "ALL": every loaded slot, both under the
  // next free incremental name when IncrementalSave is on (the slot then takes
  // the new name once the file is written); any other text is a path the slot
  // being edited is copied to. Only slots whose file was read are written;
  // nothing happens for a model without part slots. Once the edited slot's
  // file is written, its name goes to the recent files and the caption.
  // Answers false when a file it meant to write was not written (the writer
  // has said so).
  bool Save(const std::string& fileName);

  // Refills one edit tab (1..7) from the edited slot's record (tabs 6 and 7
  // from the project); nothing unless a .3dz model is loaded. What the fill's
  // settings raise stores nothing (model/page_fill.h).
  void WriteInfo(int32_t TabNum);

  // Stores one value into one field of the edited slot's record, by field
  // code (edit/update_field.h, which lives in the edit library); nothing
  // unless a .3dz model is loaded. The value is a text read as a number, or
  // the texture name; i and j are the indices the code takes. Answers whether
  // the value was stored.
  bool UpdateInfo(int32_t field, const std::string& value, int16_t i, int16_t j);

  // Editing and measuring; these live in the edit library
  // (src/edit/model_edit.cpp). Each acts only on a .3dz model, on the record
  // of the slot being edited (the measures on every slot), through the
  // operations of edit/mod_3dz_edit.h: an edit answers true when it was
  // carried out and false when nothing changed (no .3dz model, no face
  // selected, or the operation refused).

  // Kept for the method list; does nothing.
  void RecalcNormal(int16_t num);
  // The nodes of the face with that ID (not an element number), along the
  // axis code; silent when refused, as it runs on every step of a drag.
  bool MoveElement(int16_t element, int32_t Axis, int16_t dist);
  // Steps the Nodes page's up-down of the axis, which moves the node the page
  // shows; the node argument is not consulted.
  bool MoveNode(int16_t node, int32_t Axis, int16_t dist);
  // Every node of the slot being edited; a refusal is shown.
  bool MoveAllNodes(int32_t Axis, int16_t dist);
  // Every node's X, Y and Z times the factor; a refusal is shown.
  bool Rescale(double Factor);
  // Asks, then zeroes (zero) or deletes the nodes no face uses.
  bool RemoveNodes(bool zero);
  // Appends a node at the origin and selects it in the node selector.
  bool AddNode();
  // Repaints the texture window with the edited slot's texture and the
  // selected face's mapping; nothing unless a .3dz model is loaded.
  void DrawTextureLines();
  // The minimum (result 0), maximum (1) or extent (any other result) of the
  // nodes' Y, X or Z as drawn, over slots 0..6 (all) or the slot being
  // edited; the origin always counts. 0 without a .3dz model. A value past
  // 16 bits is given as the nearest one 16 bits hold.
  int16_t GetSpan(bool all, int32_t result) const;
  int16_t GetLength(bool all, int32_t result) const;
  int16_t GetHeight(bool all, int32_t result) const;
  // The corner list of the selected face (m_currelem).
  bool SwapNodes(int16_t node1, int16_t node2);
  bool AddNodeToElement();
  bool DeleteNodeFromElement(int16_t node);
  // A copy of the face Source as a new piggyback (toPB) or a new element;
  // neither the selection nor the edit panel changes.
  bool Duplicate_Element(bool toPB, int16_t Source);
  // Deletes the element of the face elem (not the part file's last one), or
  // the face elem (not its element's last one). When the deleted element or
  // face was the last of its list, the selection goes to the new last one,
  // and when the face index selected is past the faces of the element that
  // takes the deleted one's place, to that element's last face; the
  // Elements page's selectors follow. Tabs 1 and 3 are refilled either way.
  bool Delete_Element(int16_t elem);
  bool Delete_Piggyback(int16_t elem);
  // The type of the selected face from a row of the type list (-1 to 6).
  bool ChangeType(int16_t newtype);

  // The record of a part slot, for the drawing, picking and editing code.
  // Throws Failure for a slot that does not exist.
  Model3DZ& Slot3DZ(int slot);
  const Model3DZ& Slot3DZ(int slot) const;
  // 8 once a .3dz model or a project is loaded, 0 before and for .3db/3DS.
  int SlotCount() const { return static_cast<int>(m_3dz.size()); }

 private:
  // Slots 0..7, all empty.
  void ClearSlots();
  // Offers the connected files of a set and reads them; answers the name the
  // recent list gets.
  std::string LoadConnectedFiles(std::string name);

  // The pieces of the reset after a load, in their order; a project load
  // reuses them.
  void SetCaptionFromSlot();
  void ResetEditPanelAndStates(bool setUpDowns);
  // One notice naming the part files of the slots from firstSlot on that were
  // read only in part without a message of the reader's own.
  void ReportPartFilesReadInPart(int firstSlot = 0) const;

  uint64_t generation_;
  VList<Model3DZ> m_3dz;
};

// Puts the name on top of a recent list (entries 0..2 move down one, entry 3
// falls off) and refills the recent menus; nothing when the name already is
// entry 0 (compared exactly, letter case included) or is empty.
void PushRecent(std::array<std::string, 5>& list, const std::string& name);

// The one current document; made on first use.
model& TheModel();
// Drops the current document and puts a fresh one in its place.
void ReplaceTheModel();
// Drops the current document (shutdown); the next TheModel() makes a new one.
void ReleaseTheModel();

// The incremental name after a name: P51F.3DZ -> P51F_001.3DZ,
// P51F_009.3DZ -> P51F_010.3DZ, X_999.3DZ -> X_1000.3DZ. Only the file name
// is looked at, never its folder.
std::string NextIncrementalName(std::string_view name);
// The first incremental name after a name that names no existing file (in any
// letter case), so that incremental saving never overwrites a file.
std::string FreeIncrementalName(std::string_view name);

}  // namespace wv
