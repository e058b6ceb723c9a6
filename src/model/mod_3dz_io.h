#pragma once
// Reading and writing .3dz part files (module Mod_3DZ_IO), and the corner
// lookup that drawing and the Elements page use.

#include <cstdint>
#include <string>
#include <vector>

#include "base/byte_cursor.h"
#include "base/byte_sink.h"
#include "model/records.h"

namespace wv {

inline constexpr const char* kMsgTextureFailed = "Cannot load texture. Must be a PCX file!";
inline constexpr const char* kMsgFaceLimit = "Error in 3DZ file.  Around element number: ";
inline constexpr const char* kMsgSaveFailed = "Error in Save...";

// An element ends once it holds more faces than this.
inline constexpr int kMaxFacesRead = 255;

// Reads the file into a new record for the part slot. An empty name or a
// missing file gives the empty record silently. A failed step is skipped and
// leaves the record not Loaded; bytes past the end of the file read as 0.
// Also asks the installed ModelServices for the point-size unit and the
// texture, makes the file's folder the current directory (only when the name
// holds an absolute folder, so that relative names keep their meaning) and
// sets Project.FileType to 1.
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
