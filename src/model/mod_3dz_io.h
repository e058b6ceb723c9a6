#pragma once
// Reading and writing .3dz part files (module Mod_3DZ_IO), and the corner
// lookup that drawing and the Elements page use.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "base/byte_cursor.h"
#include "base/byte_sink.h"
#include "base/message_box.h"
#include "model/records.h"

namespace wv {

inline constexpr const char* kMsgTextureFailed = "Cannot load texture. Must be a PCX file!";
inline constexpr const char* kMsgFaceLimit = "Error in 3DZ file.  Around element number: ";
inline constexpr const char* kMsgSaveFailed = "Error in Save...";

// An element ends once it holds more faces than this.
inline constexpr int kMaxFacesRead = 255;

// How a face of one type is stored after its Type byte, in this order: the
// attribute that comes before the corners (type 2 only), the corner count
// byte (or a fixed number of corners), the corners of one to three bytes each
// (node, then XMap, then YMap), and the attributes after them (Att1, then
// Att2). The reader, its dry run and the writer all take the layout from here.
struct FaceLayout {
  bool endsElement = false;  // a NULL face: no body, and the element ends
  uint8_t attributesFirst = 0;
  bool countByte = false;
  uint8_t fixedCorners = 0;  // without a count byte
  uint8_t cornerBytes = 0;
  uint8_t attributesAfter = 0;

  constexpr bool operator==(const FaceLayout&) const = default;

  // Bytes after the Type byte for a face of n corners.
  constexpr long long BodyBytes(long long n) const {
    return attributesFirst + (countByte ? 1 : 0) + n * cornerBytes + attributesAfter;
  }
};

const FaceLayout& FaceLayoutOf(uint8_t type);

// Decodes the bytes of a part file into a new record: header, parts, planes,
// rendering-sequence root and links, nodes, element offsets and every
// element's faces with their IDs, and the placement offsets from the
// hardpoints. A failed step is skipped and leaves the record not Loaded;
// bytes past the end read as 0. It touches nothing outside the record: no
// file, no folder, no global, no texture. The one message it can give (a
// stream that does not end) goes to the sink, none when it is null. Slot,
// FileName, PointUnit and TexID keep their defaults.
Model3DZ Decode_3DZ(std::span<const uint8_t> file, MessageSink* messages = nullptr);

// Reads the file into a new record for the part slot. An empty name or a
// missing file gives the empty record silently. The bytes are decoded by
// Decode_3DZ, its message shown as a message box. Then the installed
// ModelServices are asked for the point-size unit and the texture, the file's
// folder becomes the current directory (only when the name holds an absolute
// folder, so that relative names keep their meaning) and Project.FileType is
// set to 1. The record is Loaded when the decoding and these steps succeeded.
Model3DZ Load_3DZ(const std::string& fileName, int16_t slot);

// Reads one face at the cursor into the fresh face and leaves the cursor
// behind the byte that follows the face (that byte is face.Next).
void Read_3DZ_Face(ByteCursor& file, Face3DZ& face);

// The node of the face's corner, as stored (no placement, no pivot). Throws
// Failure when the face ID, the face or the corner is outside the record's
// lists; -1 (no face) is such an ID.
Node3DZ Get_Node(const Model3DZ& rec, int16_t faceID, int16_t corner);

// Where the header's texture is looked for: the folder of the model file as
// given, then the stored name without its padding, upper-cased, with ".TPC"
// made ".PCX"; when that file does not exist, a file of the folder whose name
// matches ignoring case.
std::string TexturePathFor(const std::string& fileName, const Header3DZ& header);

// Writes the record to the file, replacing it safely; answers whether the file
// now holds it. An empty name writes nothing (false, no message). A record
// that cannot be written so that it reads back the same, or a failed write,
// shows "Error in Save..." and leaves any old file untouched.
bool Save_3DZ(const Model3DZ& rec, const std::string& fileName);

// The bytes Save_3DZ writes. Throws Failure for a record it refuses.
std::vector<uint8_t> Encode_3DZ(const Model3DZ& rec);

// Writes one element's face stream at the sink's position and answers the
// number of bytes after which the next element's stream starts (the end byte
// FF counts, the 00 after it does not). Throws Failure for a face that would
// not read back the same or a length past 32767.
int16_t Write_Face_Stream(ByteSink& file, const Element3DZ& element);

}  // namespace wv
