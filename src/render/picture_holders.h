#pragma once
// The eight image holders that stand outside the main window's layout: holder
// k (0 to 6) keeps the decoded texture of part slot k, holder 7 the reference
// image loaded last. The texture loader fills them and the texture window
// paints from them; the main window backs them with its own holders by
// installing an implementation, and until it does an in-memory set serves.

#include <array>

#include <QImage>

namespace wv {

class PictureHolders {
 public:
  static constexpr int kCount = 8;

  virtual ~PictureHolders() = default;

  // The picture of holder id; a null image while the holder is empty (an
  // empty holder shows its white back colour). Throws Failure for an id
  // outside 0 to 7.
  virtual QImage& Holder(int id) = 0;

  // Told after the loader has emptied holder id or put a picture into it, so
  // that whatever shows the holder can take its new size and repaint.
  virtual void Changed(int id) { (void)id; }

 protected:
  // Throws Failure unless 0 <= id < kCount.
  static void CheckId(int id);
};

// Eight images in memory, nothing shown.
class MemoryPictureHolders : public PictureHolders {
 public:
  QImage& Holder(int id) override;

 private:
  std::array<QImage, kCount> images_;
};

// Installs the holders the texture loader uses (nullptr puts the in-memory set
// back); answers the previous ones. The caller keeps ownership.
PictureHolders* SetPictureHolders(PictureHolders* holders);
PictureHolders& Holders();

}  // namespace wv
