#pragma once
// Image list: 16 x 16 images found by key, as icons, pixmaps or cursors. An
// optional mask colour is made transparent when an image is added.

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wv {

class ImageList : public QObject {
  Q_OBJECT
 public:
  explicit ImageList(QObject* parent = nullptr, int width = 16, int height = 16);

  // Pixels of the mask colour become transparent (silver 192,192,192 for the
  // toolbar's list); nullopt keeps the image as it is.
  void SetMaskColor(std::optional<int32_t> colour) { mask_ = colour; }
  // Adds or replaces; the image is scaled to the list's size when it differs.
  void Add(const std::string& key, const QImage& image);
  bool Has(const std::string& key) const;
  int Count() const { return static_cast<int>(keys_.size()); }
  // Keys in the order added; the first is image 1.
  const std::vector<std::string>& Keys() const { return keys_; }

  // An unknown key fails with "Element not found".
  QPixmap Pixmap(const std::string& key) const;
  QIcon Icon(const std::string& key) const;
  // The image as a mouse cursor; the hot spot defaults to the centre.
  QCursor Cursor(const std::string& key, int hotX = -1, int hotY = -1) const;

 private:
  int width_, height_;
  std::optional<int32_t> mask_;
  std::map<std::string, QPixmap> images_;
  std::vector<std::string> keys_;
};

}  // namespace wv
