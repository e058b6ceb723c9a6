/*
 * Hands out the installed image holders, or a set in memory built on first need while none are
 * installed.
 */
#include "render/picture_holders.h"

#include <utility>

#include <string>

#include "base/failure.h"

namespace wv {

namespace {
// Not owned: holders must be uninstalled before they are destroyed, or this dangles.
PictureHolders* g_holders = nullptr;

MemoryPictureHolders& Fallback() {
  static MemoryPictureHolders holders;
  return holders;
}
}  // namespace

void PictureHolders::CheckId(int id) {
  // Ids 0 and 7 pass; -1 and 8 throw.
  if (id < 0 || id >= kCount) throw Failure("Index out of bounds: image holder " + std::to_string(id));
}

QImage& MemoryPictureHolders::Holder(int id) {
  CheckId(id);
  return images_[static_cast<size_t>(id)];
}

PictureHolders* SetPictureHolders(PictureHolders* holders) { return std::exchange(g_holders, holders); }

PictureHolders& Holders() { return g_holders ? *g_holders : Fallback(); }

}  // namespace wv
