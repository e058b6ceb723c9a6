#pragma once
// Whether a part-file record is one the writer saves and the reader gives
// back as it stands: the counts match their lists (each with its spare
// entry), every corner of a face that is written names an existing node,
// every link names an existing element or none, every face carries the ID of
// its place, every face's first byte reads back as what it is, and the whole
// file fits the 16-bit positions of the format.
//
// The editing operations keep a record this way; the tests check it after
// every operation, and a debug build after every edit (CheckAfterEdit).

#include <cstdint>
#include <string>
#include <vector>

#include "model/records.h"

namespace wv {

// The longest file the format can address: every stream must end by 1-based
// position 32767, and the writer's closing 00 byte follows the last one.
inline constexpr long long kMaxPartFileLength = 32767;

// Only the first ones of a badly broken record are listed.
inline constexpr size_t kMaxProblemsListed = 20;

// Each problem as a short sentence ("element 3, face 2: corner 1 names node
// 40, but the part file has 40 nodes"); empty when the record is consistent.
std::vector<std::string> CheckRecord(const Model3DZ& rec);

// The bytes the writer spends on a face with this action code, type and
// corner count; 0 for a NULL face, which is not written.
long long StoredFaceLength(uint8_t action, uint8_t type, int nodeCount);
long long StoredFaceLength(const Face3DZ& face);

// The length of the file the writer makes of the record, counted from the
// header's counts and the faces, without writing it.
long long EncodedLength(const Model3DZ& rec);

// Debug builds: runs CheckRecord and reports every problem with the name of
// the edit that left it, to standard error or to the installed reporter.
// Other builds: nothing.
using CheckReporter = void (*)(const std::string& edit, const std::string& problem);
CheckReporter SetCheckReporter(CheckReporter reporter);
void CheckAfterEdit(const Model3DZ& rec, const char* edit);

}  // namespace wv
