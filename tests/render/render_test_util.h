#pragma once
// Shared pieces of the render tests: a message recorder, hand-built PCX bytes
// for the cases an encoder would never write, and temporary files.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <QImage>

#include "base/message_box.h"

namespace wv::test {

struct ShownMessage {
  std::string text;
  MsgButtons buttons;
  MsgIcon icon;
  std::string title;
};

// Records every message box while it lives.
class MessageRecorder : public MessageSink {
 public:
  MessageRecorder() { old_ = SetMessageSink(this); }
  ~MessageRecorder() override { SetMessageSink(old_); }
  MsgAnswer Show(const std::string& text, MsgButtons buttons, MsgIcon icon, const std::string& title) override {
    shown.push_back({text, buttons, icon, title});
    return buttons == MsgButtons::OK ? MsgAnswer::OK : answer;
  }
  std::vector<ShownMessage> shown;
  // The answer to a question (a box with more than an OK button).
  MsgAnswer answer = MsgAnswer::OK;

 private:
  MessageSink* old_ = nullptr;
};

// A 128-byte PCX header with the fields the reader uses; the rest is what a
// version-5 run-length file carries.
inline std::vector<uint8_t> PcxHeaderBytes(int bitsPerPixel, int xmin, int ymin, int xmax, int ymax, int planes,
                                           int bytesPerLine) {
  std::vector<uint8_t> h(128, 0);
  auto put16 = [&](size_t at, int v) {
    h[at] = static_cast<uint8_t>(v & 0xFF);
    h[at + 1] = static_cast<uint8_t>((v >> 8) & 0xFF);
  };
  h[0] = 10;
  h[1] = 5;
  h[2] = 1;
  h[3] = static_cast<uint8_t>(bitsPerPixel);
  put16(4, xmin);
  put16(6, ymin);
  put16(8, xmax);
  put16(10, ymax);
  h[65] = static_cast<uint8_t>(planes);
  put16(66, bytesPerLine);
  return h;
}

// Header of a W x H image at the origin.
inline std::vector<uint8_t> PcxHeaderBytes(int bitsPerPixel, int w, int h, int planes, int bytesPerLine) {
  return PcxHeaderBytes(bitsPerPixel, 0, 0, w - 1, h - 1, planes, bytesPerLine);
}

inline void Append(std::vector<uint8_t>& to, const std::vector<uint8_t>& bytes) {
  to.insert(to.end(), bytes.begin(), bytes.end());
}

// The palette block at the end of a 256-colour file: marker, then colour k as
// (k, 255 - k, k / 2), which tells red from blue for every entry but one.
inline std::vector<uint8_t> PaletteBlock() {
  std::vector<uint8_t> p{12};
  for (int k = 0; k < 256; ++k) {
    p.push_back(static_cast<uint8_t>(k));
    p.push_back(static_cast<uint8_t>(255 - k));
    p.push_back(static_cast<uint8_t>(k / 2));
  }
  return p;
}

// Stores b as a literal, or as a run of one when it has the run marker bits.
inline void PutPcxByte(std::vector<uint8_t>& out, uint8_t b) {
  if ((b & 0xC0) == 0xC0) out.push_back(0xC1);
  out.push_back(b);
}

// A 24-bit file of the image, each byte stored on its own, scan lines of bpl
// bytes a plane (the padding after the width is 0).
inline std::vector<uint8_t> Pcx24Of(const QImage& image, int bpl) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, image.width(), image.height(), 3, bpl);
  for (int y = 0; y < image.height(); ++y) {
    for (int plane = 0; plane < 3; ++plane) {
      for (int x = 0; x < bpl; ++x) {
        QRgb c = x < image.width() ? image.pixel(x, y) : 0;
        PutPcxByte(f, static_cast<uint8_t>(plane == 0 ? qRed(c) : plane == 1 ? qGreen(c) : qBlue(c)));
      }
    }
  }
  return f;
}

// A 256-colour file of an Indexed8 image with the palette of PaletteBlock.
inline std::vector<uint8_t> Pcx256Of(const QImage& indexed, int bpl) {
  std::vector<uint8_t> f = PcxHeaderBytes(8, indexed.width(), indexed.height(), 1, bpl);
  for (int y = 0; y < indexed.height(); ++y) {
    for (int x = 0; x < bpl; ++x) PutPcxByte(f, static_cast<uint8_t>(x < indexed.width() ? indexed.pixelIndex(x, y) : 0));
  }
  Append(f, PaletteBlock());
  return f;
}

// A picture where every pixel differs from its neighbours and none is black.
inline QImage PatternImage(int w, int h) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) image.setPixel(x, y, qRgb((x * 7 + 1) & 255, (y * 13 + 2) & 255, (x + y * 3 + 200) & 255));
  }
  return image;
}

// A folder that is removed again with everything in it.
class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() /
            ("wv_render_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    std::string file = (path_ / name).string();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  std::string PathOf(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

}  // namespace wv::test
