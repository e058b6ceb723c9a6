// The document's drawing: the camera, every loaded part file at its placement
// offset, and the project's reference images in the fixed views.

#include <GL/gl.h>

#include <array>

#include "base/failure.h"
#include "base/numeric.h"
#include "model/app_globals.h"
#include "model/model.h"
#include "model/project_info.h"
#include "render/gl_guards.h"
#include "render/mod_3dz_draw.h"
#include "render/model_draw.h"
#include "render/projection.h"
#include "render/render_frame.h"
#include "render/view_options.h"

namespace wv {

namespace {

struct TexturedCorner {
  GLfloat s, t;
  int16_t x, y, z;
};

void TexturedQuad(int32_t texture, const std::array<TexturedCorner, 4>& corners) {
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  GLPrimitive quad(GL_QUADS);
  for (const TexturedCorner& c : corners) {
    glTexCoord2f(c.s, c.t);
    glVertex3s(c.x, c.y, c.z);
  }
}

}  // namespace

void Draw(const model& doc) {
  if (CurrentView == kViewPerspective) LoadPerspectiveCamera(doc);
  if (doc.M_Type == kModel3DZ) {
    // The placement offsets of all slots come from the main file.
    auto offset = [&](int slot) -> const Node3DZ& { return doc.Slot3DZ(0).SpecialPts(slot); };
    // A picking pass draws only the slot being edited: the other slots carry
    // no pick names, so all they could add are records that fill the
    // selection buffer.
    if (GetViewOptions().chk_this3dz() != 0 || doc.RenderType) {
      RunStep([&] { Draw_3DZ(doc, doc.Slot3DZ(doc.m_curr3dz), offset(doc.m_curr3dz)); });
    } else {
      RunStep([&] { Draw_3DZ(doc, doc.Slot3DZ(0), offset(0)); });
      for (int k = 1; k <= kLastPartSlot; ++k) {
        RunStep([&] {
          if (doc.Check3DZ(static_cast<int16_t>(k))) Draw_3DZ(doc, doc.Slot3DZ(k), offset(k));
        });
      }
    }
  }
  // The reference images are for looking at, never for picking.
  if (!doc.RenderType && CurrentView != kViewPerspective) RunStep([] { Draw_3Views(); });
}

void Draw_3Views() {
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT, GL_FILL);
  {
    GLPushedMatrix matrix;
    glEnable(GL_DEPTH_TEST);
    glColor3f(1, 1, 1);
    const int16_t x0 = Project.TopLeftX, y0 = Project.TopLeftY, z0 = Project.TopLeftZ;
    const int16_t x1 = Add16(x0, Project.Length);
    const int16_t y1 = Add16(y0, Project.Span);
    const int16_t zb = Sub16(z0, Project.Height);
    TexturedQuad(Project.ViewTextureTop, {{{0, 0, x0, y0, zb}, {1, 0, x1, y0, zb}, {1, 1, x1, y1, zb}, {0, 1, x0, y1, zb}}});
    TexturedQuad(Project.ViewTextureFront,
                 {{{1, 0, x1, y0, zb}, {1, 1, x1, y0, z0}, {0, 1, x1, y1, z0}, {0, 0, x1, y1, zb}}});
    TexturedQuad(Project.ViewTextureLeft, {{{0, 0, x0, y1, zb}, {1, 0, x1, y1, zb}, {1, 1, x1, y1, z0}, {0, 1, x0, y1, z0}}});
  }
  glDisable(GL_BLEND);
}

void InstallModelDrawHook() {
  SetDrawHook([] { Draw(TheModel()); });
}

}  // namespace wv
