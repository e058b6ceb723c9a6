// Textures from PCX images: decoded into an image holder, which keeps the
// picture for the texture window, read back as RGB bytes and uploaded.

#include <GL/gl.h>

#include <optional>

#include "base/failure.h"
#include "render/ogl_graphics.h"
#include "render/pcx_reader.h"
#include "render/picture_holders.h"

namespace wv {

bool OGL_Graphics::LoadGLTexture(const std::string& texturename, int32_t& Texture, int16_t ID) {
  bool result = false;
  std::vector<uint8_t> Pixels;
  int32_t Height = 0;
  int32_t Width = 0;
  bool loaded = false;
  RunStep([&] { loaded = Load_Texture_Bits(texturename, Pixels, Height, Width, ID); });
  // The upload reads Width x Height x 3 bytes, so it runs only on an array of
  // exactly that size.
  const bool complete = Width > 0 && Height > 0 &&
                        Pixels.size() == static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3;
  if (loaded && complete) {
    result = true;
    GLuint name = 0;
    glGenTextures(1, &name);
    Texture = static_cast<int32_t>(name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows of the array are Width x 3 bytes with no padding.
    GLint alignment = 4;
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &alignment);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, 3, Width, Height, 0, GL_RGB, GL_UNSIGNED_BYTE, Pixels.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  }
  return result;
}

bool OGL_Graphics::Load_Texture_Bits(const std::string& texturename, std::vector<uint8_t>& Pixels,
                                     int32_t& Height, int32_t& Width, int16_t ID) {
  PictureHolders& holders = Holders();
  QImage& holder = holders.Holder(ID);
  holder = QImage();
  std::optional<QImage> picture;
  RunStep([&] { picture = Load_PCX(texturename); });
  if (!picture || picture->isNull()) {
    holders.Changed(ID);
    return false;
  }
  holder = *picture;
  holders.Changed(ID);
  Get_Picture_Bits(holder, Pixels, Height, Width);
  return true;
}

void OGL_Graphics::Get_Picture_Bits(const QImage& pic, std::vector<uint8_t>& Pixels, int32_t& Height,
                                    int32_t& Width) {
  Height = pic.height();
  Width = pic.width();
  const QImage rgb = pic.convertToFormat(QImage::Format_RGB32);
  if (rgb.isNull()) {
    Pixels.clear();
    return;
  }
  Pixels.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height) * 3, 0);
  // The image's top row becomes the texture's last row.
  for (int y = 0; y < Height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    uint8_t* out = Pixels.data() + static_cast<size_t>(Height - 1 - y) * static_cast<size_t>(Width) * 3;
    for (int x = 0; x < Width; ++x) {
      *out++ = static_cast<uint8_t>(qRed(row[x]));
      *out++ = static_cast<uint8_t>(qGreen(row[x]));
      *out++ = static_cast<uint8_t>(qBlue(row[x]));
    }
  }
}

}  // namespace wv
