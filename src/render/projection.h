#pragma once
// The projections of the 3D view and the perspective camera, in one place:
// the resize of the view, the view commands and the drawing all set them
// through these, so the maths is written once.

#include <cstdint>

namespace wv {

class model;

// Width over height of a view, a height of 0 counting as 1.
double ViewAspect(int32_t width, int32_t height);

// The projection matrix becomes the perspective of the 3D view: a vertical
// field of view of 45 degrees, near 0.1, far 10000. The modelview is the
// current matrix afterwards (left as it was).
void LoadPerspectiveProjection(double aspect);

// The projection matrix becomes the fixed views' box: left a*z - x, right
// -a*z - x, bottom y + z, top y - z, near -200, far 1000, with z the camera's
// m_zoom, x its m_xpos and y its m_ypos. For a positive zoom the box is
// mirrored in both screen axes, which the fixed views' rotations expect. The
// modelview is the current matrix afterwards (left as it was).
void LoadOrthoProjection(double aspect, const model& camera);

// The same two projections multiplied onto the current matrix instead of
// replacing it, for a picking pass that puts its pick box in front of them.
// The current matrix stays the current one.
void MultPerspectiveProjection(double aspect);
void MultOrthoProjection(double aspect, const model& camera);

// The modelview becomes the perspective camera: identity, translated by
// (m_xpos, m_ypos, m_zoom), turned -90 degrees about x, then m_xrot about z,
// m_yrot about y and m_bank about x.
void LoadPerspectiveCamera(const model& camera);

}  // namespace wv
