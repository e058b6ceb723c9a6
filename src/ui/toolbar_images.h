#pragma once
// The pictures of the main window's toolbar image list and the window icon,
// drawn in code. Every toolbar picture is 16 x 16 on silver (192, 192, 192),
// the list's transparent colour.

#include <QIcon>
#include <QImage>
#include <array>
#include <string>

namespace wv {

class ImageList;

inline constexpr int kToolbarImageCount = 33;

// The keys of the list in its index order (index 1 first).
const std::array<const char*, kToolbarImageCount>& ToolbarImageKeys();

// The 16 x 16 picture of a key; a null image for a key the list does not have.
QImage ToolbarImage(const std::string& key);

// Adds every picture, in index order.
void AddToolbarImages(ImageList& list);

// The window's icon (32 x 32 and 16 x 16).
QIcon WirevaneIcon();

}  // namespace wv
