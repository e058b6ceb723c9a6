#pragma once
// The store of one value into one field of a part-file record, addressed by a
// field code: what the edit panel's handlers send through model::UpdateInfo.
// The codes are the contract between the panel and the document.

#include <cstdint>
#include <string>

#include "model/records.h"

namespace wv {

// The field codes, with the index each one takes as i (and j).
enum FieldCode : int32_t {
  kFieldRadius = 0,       // Header.Radius, 16-bit
  kFieldTextureName = 1,  // Header.TextureName, padded with blanks or cut to 14 characters
  // 2, 3 and 4 name nothing.
  kFieldPartCode = 5,  // Parts(i).Code, byte; i a part index
  kFieldPartNum = 6,   // Parts(i).Num, byte
  kFieldPartX = 7,     // Parts(i).X, Y, Z, 16-bit
  kFieldPartY = 8,
  kFieldPartZ = 9,
  kFieldPlaneNX = 10,  // Planes(i).NX, NY, NZ, 16-bit; i an element index
  kFieldPlaneNY = 11,
  kFieldPlaneNZ = 12,
  kFieldPlaneD = 13,  // Planes(i).D, 32-bit
  kFieldPlaneB = 14,  // Planes(i).B, 16-bit
  kFieldNodeX = 15,   // Nodes(i).X, Y, Z, B, 16-bit; i a node index
  kFieldNodeY = 16,
  kFieldNodeZ = 17,
  kFieldNodeB = 18,
  kFieldAction = 19,      // the face's Action, byte; i a face ID (codes 19 to 27)
  kFieldFlag = 20,        // Flag, byte
  kFieldType = 21,        // Type, byte; a change to or from a line or hardpoint resets the corners
  kFieldNodeCount = 22,   // NodeCount, byte
  kFieldCornerNode = 23,  // NodeIdx(j), byte; j a corner position
  kFieldXMap = 24,        // XMap(j), byte; repaints the texture window
  kFieldYMap = 25,        // YMap(j), byte; repaints the texture window
  kFieldAtt1 = 26,        // Att1, byte
  kFieldAtt2 = 27,        // Att2, byte
};

// Stores the value (a text read as a number, or the texture name for code 1)
// into the field the code names, converted to the field's width with
// rounding half to even, and does what the code does after the store.
// Answers whether it stored. Nothing is stored, and false answered, for a
// code that names no field, a value the field cannot hold (it is never
// wrapped), an index outside the record's lists (part 0 .. NumParts - 2,
// element 0 .. NumElements - 1, node 0 .. NumNodes - 1, an existing face, a
// corner 0 .. NodeCount - 1 of a list the face has), or a corner node that
// names no node of the record.
bool Update_Field(Model3DZ& record, int32_t field, const std::string& value, int16_t i, int16_t j);

}  // namespace wv
