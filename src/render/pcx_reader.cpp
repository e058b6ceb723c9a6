#include "render/pcx_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/byte_cursor.h"
#include "base/files.h"
#include "base/message_box.h"

namespace wv {

namespace {

constexpr uint8_t kRunMask = 0xC0;
constexpr uint8_t kCountMask = 0x3F;

bool IsRun(uint8_t b) { return (b & kRunMask) == kRunMask; }

// The image size a header claims, once it is one the format allows: at least
// one pixel each way, scan lines no shorter than the picture's rows, every
// size within 16 bits as the format computes them.
struct PcxGeometry {
  int W = 0;
  int H = 0;
  int BPL = 0;
};

std::optional<PcxGeometry> GeometryOf(const PcxHeaderFields& h) {
  long long w = static_cast<long long>(h.Xmax) - h.Xmin + 1;
  long long hh = static_cast<long long>(h.Ymax) - h.Ymin + 1;
  if (w < 1 || w > INT16_MAX || hh < 1 || hh > INT16_MAX) return std::nullopt;
  if (h.BytesPerLine < w) return std::nullopt;
  return PcxGeometry{static_cast<int>(w), static_cast<int>(hh), h.BytesPerLine};
}

std::span<const uint8_t> ImageData(std::span<const uint8_t> file) {
  if (file.size() <= static_cast<size_t>(kPcxHeaderSize)) return {};
  return file.subspan(kPcxHeaderSize);
}

bool PictureFits(const PcxGeometry& g, int bytesPerPixel) {
  return static_cast<long long>(g.W) * g.H * bytesPerPixel <= kPcxMaxBytes;
}

// Fewest encoded bytes that can fill a scan line of length columns: a run
// covers at most 63 columns for two bytes, a single leftover column is one
// literal byte.
long long FewestBytesForLine(long long length) {
  long long rest = length % kCountMask;
  return 2 * (length / kCountMask) + std::min<long long>(rest, 2);
}

// Most bytes that size encoded bytes can decode to: every pair a run of 63,
// and an odd last byte a literal (a run byte there has no value to repeat).
long long MostBytesFrom(size_t size) {
  return kCountMask * static_cast<long long>(size / 2) + static_cast<long long>(size % 2);
}

}  // namespace

PcxHeaderFields ReadPcxHeader(std::span<const uint8_t> file) {
  ByteCursor in(file);
  PcxHeaderFields h;
  in.Seek(3);
  h.BitsPerPixel = in.Byte();
  h.Xmin = in.Int16();
  h.Ymin = in.Int16();
  h.Xmax = in.Int16();
  h.Ymax = in.Int16();
  in.Seek(65);
  h.NumPlanes = in.Byte();
  h.BytesPerLine = in.Int16();
  return h;
}

std::optional<QImage> Load_PCX(const std::string& FileName) {
  std::optional<std::vector<uint8_t>> file = ReadWholeFile(FileName);
  if (!file) return std::nullopt;
  return Load_PCX(*file, FileName);
}

std::optional<QImage> Load_PCX(std::span<const uint8_t> file, const std::string& FileName) {
  PcxHeaderFields h = ReadPcxHeader(file);
  if (h.BitsPerPixel != 8) {
    MsgBox("Sorry, can't load " + FileName + "!");
    return std::nullopt;
  }
  switch (h.NumPlanes) {
    case 1:
      return Load_PCX_256Colour(file);
    case 3:
      return Load_PCX_24Bit(file);
    default:
      return std::nullopt;
  }
}

std::optional<QImage> Load_PCX_24Bit(std::span<const uint8_t> file) {
  std::optional<PcxGeometry> g = GeometryOf(ReadPcxHeader(file));
  if (!g) return std::nullopt;
  const long long line = 3LL * g->BPL;
  const long long size = line * g->H;
  if (size > kPcxMaxBytes || !PictureFits(*g, 4)) return std::nullopt;

  // The picture reads the decoded stream up to the blue byte of its last
  // pixel. A header that claims more than the data could ever decode to is
  // refused before anything is allocated, as a 256-colour one is: a file of a
  // hundred bytes must not cost a buffer and a picture of hundreds of
  // megabytes.
  std::span<const uint8_t> data = ImageData(file);
  const long long pictureEnd = line * (g->H - 1) + 2LL * g->BPL + g->W;
  const long long most = MostBytesFrom(data.size());
  if (most < pictureEnd) return std::nullopt;

  // Runs may cross plane and line boundaries, so the whole image data is one
  // stream into one buffer; what the stream leaves unwritten stays black.
  // Output past the end of the full scan lines fails; the buffer itself stops
  // where the data can reach, which is never short of what the picture reads.
  std::vector<uint8_t> buffer(static_cast<size_t>(std::min(size, most)), 0);
  size_t out = 0;
  for (size_t pos = 0; pos < data.size();) {
    uint8_t b = data[pos++];
    if (IsRun(b)) {
      // A run cut off by the end of the file has nothing left to repeat.
      if (pos >= data.size()) break;
      size_t count = b & kCountMask;
      uint8_t value = data[pos++];
      if (count > buffer.size() - out) return std::nullopt;
      std::fill_n(buffer.begin() + static_cast<std::ptrdiff_t>(out), count, value);
      out += count;
    } else {
      if (out >= buffer.size()) return std::nullopt;
      buffer[out++] = b;
    }
  }

  QImage picture(g->W, g->H, QImage::Format_RGB32);
  if (picture.isNull()) return std::nullopt;
  for (int y = 0; y < g->H; ++y) {
    const uint8_t* s = buffer.data() + line * y;
    const uint8_t* red = s;
    const uint8_t* green = s + g->BPL;
    const uint8_t* blue = s + 2 * g->BPL;
    auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
    for (int x = 0; x < g->W; ++x) row[x] = qRgb(red[x], green[x], blue[x]);
  }
  return picture;
}

std::optional<QImage> Load_PCX_256Colour(std::span<const uint8_t> file) {
  // The palette sits at the very end, after its marker byte; a file too short
  // to hold one has none.
  const size_t n = file.size();
  if (n < static_cast<size_t>(kPcxPaletteSize) + 1 || file[n - kPcxPaletteSize - 1] != kPcxPaletteMarker) {
    MsgBox("The PCX that was passed didn't have a 256 colour palette! Can't read it!", MsgButtons::OK,
           MsgIcon::Exclamation);
    return std::nullopt;
  }
  std::span<const uint8_t> palette = file.subspan(n - kPcxPaletteSize);

  PcxHeaderFields h = ReadPcxHeader(file);
  std::optional<PcxGeometry> g = GeometryOf(h);
  if (!g) return std::nullopt;
  const long long lineLength = static_cast<long long>(h.NumPlanes) * g->BPL;
  if (lineLength > INT16_MAX || lineLength < g->W) return std::nullopt;
  if (!PictureFits(*g, 1)) return std::nullopt;

  // Every row must be filled from the file, so a header that claims more rows
  // than the data could fill is refused before anything is allocated.
  std::span<const uint8_t> data = ImageData(file);
  if (FewestBytesForLine(lineLength) * g->H > static_cast<long long>(data.size())) return std::nullopt;

  QImage picture(g->W, g->H, QImage::Format_Indexed8);
  if (picture.isNull()) return std::nullopt;
  QList<QRgb> colours(256);
  for (int k = 0; k < 256; ++k) colours[k] = qRgb(palette[3 * k], palette[3 * k + 1], palette[3 * k + 2]);
  picture.setColorTable(colours);

  std::vector<uint8_t> line(static_cast<size_t>(lineLength), 0);
  size_t pos = 0;
  for (int y = 0; y < g->H; ++y) {
    long long c = 0;
    while (c < lineLength) {
      if (pos >= data.size()) return std::nullopt;
      uint8_t b = data[pos];
      if (IsRun(b)) {
        if (pos + 1 >= data.size()) return std::nullopt;
        // A run that passes the end of the line fills the line; the rest of
        // it is dropped, not carried into the next row.
        long long count = std::min<long long>(b & kCountMask, lineLength - c);
        std::fill_n(line.begin() + c, count, data[pos + 1]);
        c += count;
        pos += 2;
      } else {
        line[static_cast<size_t>(c)] = b;
        c += 1;
        pos += 1;
      }
    }
    std::memcpy(picture.scanLine(y), line.data(), static_cast<size_t>(g->W));
  }
  return picture;
}

}  // namespace wv
