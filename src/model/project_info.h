#pragma once
// The project data of the session: the part files of the set, the reference
// images with their placement, the aircraft's dimensions and the notes. One
// instance lives for the whole run; loads do not reset it, so a key that a
// project file lacks keeps its previous value.

#include <cstdint>
#include <string>

namespace wv {

struct ProjectInfo {
  // 0 until a part file has been read, then 1; decides the project's type line.
  int16_t FileType = 0;
  // Part files of slots 0..6; "NONE" = none.
  std::string PartFileF, PartFileA, PartFileB, PartFileC, PartFileE, PartFileG, PartFileP;
  int16_t Span = 0, Length = 0, Height = 0;
  // Corner of the box on whose faces the reference images are drawn.
  int16_t TopLeftX = 0, TopLeftY = 0, TopLeftZ = 0;
  // Reference images (PCX); "NONE" = none. Only Top, Left and Front are stored.
  std::string ViewImageTop, ViewImageLeft, ViewImageFront, ViewImageBottom, ViewImageRight, ViewImageBack;
  // Lines joined by CR LF.
  std::string Notes;
  // GL texture names of the loaded images, not stored. Note the order Left,
  // Top, Front against Top, Left, Front for the paths.
  int32_t ViewTextureLeft = 0, ViewTextureTop = 0, ViewTextureFront = 0, ViewTextureBottom = 0,
          ViewTextureRight = 0, ViewTextureBack = 0;
  std::string ProjectFile;
  bool operator==(const ProjectInfo&) const = default;
};

extern ProjectInfo Project;

// The largest .3vw file the reader takes. A project is a few kilobytes of
// names, numbers and notes; a larger file is refused with "Error in Project
// File" before it is read, so that no file can make the reader hold more than
// a few megabytes.
inline constexpr long long kMaxProjectFileSize = 1LL << 20;

}  // namespace wv
