/*
 * Stores images by key at one common size, with the mask colour already cleared. Add does all the
 * conversion, so a mask set later leaves earlier images as they are. Icon and Cursor go through
 * Pixmap and fail with it on an unknown key.
 */
#include "toolkit/image_list.h"

#include <QBitmap>

#include "base/failure.h"
#include "toolkit/appearance.h"

namespace wv {

ImageList::ImageList(QObject* parent, int width, int height) : QObject(parent), width_(width), height_(height) {}

void ImageList::Add(const std::string& key, const QImage& image) {
  // This format has 32 bits per pixel, which the QRgb access to the scan lines below relies on.
  QImage img = image.convertToFormat(QImage::Format_ARGB32);
  if (img.width() != width_ || img.height() != height_)
    img = img.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (mask_) {
    const QRgb maskRgb = ToQColor(*mask_).rgb() & 0xFFFFFF;
    for (int y = 0; y < img.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
      for (int x = 0; x < img.width(); ++x)
        if ((line[x] & 0xFFFFFF) == maskRgb) line[x] = 0;
    }
  }
  // Replacing an image keeps its key's place in the order and adds no duplicate.
  if (images_.find(key) == images_.end()) keys_.push_back(key);
  images_[key] = QPixmap::fromImage(img);
}

bool ImageList::Has(const std::string& key) const { return images_.find(key) != images_.end(); }

QPixmap ImageList::Pixmap(const std::string& key) const {
  auto it = images_.find(key);
  if (it == images_.end()) throw Failure("Element not found");
  return it->second;
}

QIcon ImageList::Icon(const std::string& key) const { return QIcon(Pixmap(key)); }

QCursor ImageList::Cursor(const std::string& key, int hotX, int hotY) const {
  QPixmap p = Pixmap(key);
  // Each negative coordinate is replaced separately; a 16 pixel width gives 8.
  return QCursor(p, hotX < 0 ? p.width() / 2 : hotX, hotY < 0 ? p.height() / 2 : hotY);
}

}  // namespace wv
