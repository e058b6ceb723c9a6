#pragma once
// PCX images as the textures and the 3-view reference images come: 8 bits per
// channel only, either one plane with a 256-colour palette at the end of the
// file or three planes (red, green, blue). Each file is read into memory once;
// the decoders work on those bytes and never step outside them, their own
// buffers or the picture.
//
// A 24-bit picture is a QImage of Format_RGB32, a 256-colour picture one of
// Format_Indexed8 whose colour table is the file's palette.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include <QImage>

namespace wv {

// The picture of the PCX file FileName, or nothing. Shows "Sorry, can't load
// <FileName>!" for a depth other than 8 bits per pixel; any plane count other
// than 1 or 3 gives no picture and no message. A file that cannot be opened
// gives no picture and no message.
std::optional<QImage> Load_PCX(const std::string& FileName);

// The same on the bytes of a file already in memory; FileName only names the
// file in the message.
std::optional<QImage> Load_PCX(std::span<const uint8_t> file, const std::string& FileName);
// The decoders on their own; Load_PCX calls them after its header check.
std::optional<QImage> Load_PCX_24Bit(std::span<const uint8_t> file);
std::optional<QImage> Load_PCX_256Colour(std::span<const uint8_t> file);

// The header fields the reader uses, little-endian at their fixed offsets;
// bytes past the end of a short file read as 0.
struct PcxHeaderFields {
  uint8_t BitsPerPixel = 0;  // per plane
  int16_t Xmin = 0, Ymin = 0, Xmax = 0, Ymax = 0;
  uint8_t NumPlanes = 0;
  int16_t BytesPerLine = 0;  // of one plane of one scan line
};

inline constexpr int kPcxHeaderSize = 128;
// The 256-colour palette: a marker byte, then 768 bytes red, green, blue.
inline constexpr uint8_t kPcxPaletteMarker = 12;
inline constexpr int kPcxPaletteSize = 768;

PcxHeaderFields ReadPcxHeader(std::span<const uint8_t> file);

// Largest decode buffer or picture the reader makes, in bytes. A header may
// claim up to 32767 x 32767 pixels; far smaller images are already beyond what
// a texture can be, and a claim this large is refused instead of allocated.
inline constexpr long long kPcxMaxBytes = 256LL * 1024 * 1024;

}  // namespace wv
