#include "render/texture_map.h"

#include <QImage>

#include "base/face_id.h"
#include "base/text.h"
#include "model/model.h"
#include "model/records.h"
#include "render/picture_holders.h"

namespace wv {

void Draw_Texture_Map(const Model3DZ& record, TextureMapBox& box) {
  const model& doc = TheModel();
  const QImage& picture = Holders().Holder(doc.m_curr3dz);
  // The whole image, stretched over the whole box.
  auto copyPicture = [&] {
    if (!picture.isNull()) box.PaintPicture(picture, 0, 0, box.OuterWidth(), box.OuterHeight());
  };

  if (doc.m_currelem == -1) {
    copyPicture();
    return;
  }
  const FaceRef ref = DecodeFaceID(doc.m_currelem);
  // Pixels per texture unit; every position below is a product in single
  // precision, as the numbers' places depend on it to the pixel.
  const float k = static_cast<float>(box.InnerWidth()) / kTextureMapUnits;
  box.Cls();
  copyPicture();

  const Face3DZ& face = record.Elements(ref.element).Faces(ref.face);
  if (face.Type < kTypeTexturedPoly || face.Type == kTypeNull) return;

  const int n = face.NodeCount;
  const auto x = [&](int i) -> float { return static_cast<float>(face.XMap(i)) * k; };
  const auto y = [&](int i) -> float { return static_cast<float>(face.YMap(i)) * k; };
  for (int i = 0; i <= n - 2; ++i) box.Line(x(i), y(i), x(i + 1), y(i + 1), kTextureMapColour);
  // The outline closes from the last corner; a face of fewer than two corners
  // gets a line of no length at corner 0.
  const int last = n >= 2 ? n - 1 : 0;
  box.Line(x(last), y(last), x(0), y(0), kTextureMapColour);

  for (int i = 0; i < n; ++i) {
    box.SetCurrentXY(x(i), y(i) - kCornerNumberRise);
    box.SetForeColor(kTextureMapColour);
    box.SetDrawWidth(2);
    box.SetFontSize(k + kCornerNumberPoints);
    box.SetFontBold(true);
    // " 1" for the first corner: a number's text keeps the blank of its sign.
    box.Print(SignedText(i + 1));
  }
}

}  // namespace wv
