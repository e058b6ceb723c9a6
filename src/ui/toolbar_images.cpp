/*
 * Draws the program's small pictures in code instead of loading them: 16 x 16 images for buttons,
 * states and cursors, and the window icon. A text key leads through a table to a small function,
 * which starts from a silver canvas, draws with a painter or from rows of characters, and returns
 * a new image; finished pictures are not kept. The image list is filled by walking a separate
 * array of keys, which fixes the order, so array and table must stay in step. Two painters must
 * not be open on one image at once, which is why some pictures are drawn in inner scopes. The icon
 * takes its own path, with real transparency and smooth edges.
 */
#include "ui/toolbar_images.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "toolkit/image_list.h"

namespace wv {

namespace {

// The list's transparent colour.
const QColor kSilver(192, 192, 192);
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
// A picture's greys must differ from the transparent colour in at least one channel: a pixel of
// exactly 192, 192, 192 would count as background.
const QColor kDarkGrey(96, 96, 96);
const QColor kGrey(128, 128, 128);
const QColor kLightGrey(224, 224, 224);
const QColor kNavy(0, 0, 128);
const QColor kSkin(255, 204, 153);

// The format has no alpha channel, so the background is marked by its colour alone. The fill is
// also needed because a new QImage holds undefined pixels.
QImage Blank(int size = 16) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(kSilver);
  return image;
}

// Crisp pixel drawing: the pictures are small enough that antialiasing would
// only blur them into the mask colour.
class Pen {
 public:
  explicit Pen(QImage& image) : p_(&image) { p_.setRenderHint(QPainter::Antialiasing, false); }
  // Hands the painter itself to helpers such as MeshLines and Head, while the arrow operator
  // serves direct calls.
  QPainter& operator*() { return p_; }
  QPainter* operator->() { return &p_; }

 private:
  // Held by value, so painting on the image ends when the Pen goes out of scope. The image must
  // outlive it.
  QPainter p_;
};

// Pixel art: one string per row; "." leaves the background, other characters
// name colours in the map.
void Paint(QImage& image, const std::vector<const char*>& rows, const std::map<char, QColor>& colours, int x0 = 0,
           int y0 = 0) {
  // Each row runs to its own terminating zero, so rows may be shorter than the image or differ in
  // length.
  for (size_t y = 0; y < rows.size(); ++y) {
    const char* row = rows[y];
    for (size_t x = 0; row[x] != '\0'; ++x) {
      auto it = colours.find(row[x]);
      // The background is any character missing from the map, not just the dot; a mistyped letter
      // therefore leaves a hole and raises no error.
      if (it == colours.end()) continue;
      const int px = x0 + static_cast<int>(x);
      const int py = y0 + static_cast<int>(y);
      // Art that reaches past an edge is cut off there. With x0 = 6, for instance, columns 0 to 9
      // of a row land on a 16-pixel image and the rest are dropped.
      if (px >= 0 && py >= 0 && px < image.width() && py < image.height()) image.setPixelColor(px, py, it->second);
    }
  }
}

// A 5 x 7 letter, each dot drawn as a scale x scale block.
void Letter(QImage& image, char letter, int x0, int y0, const QColor& colour, int scale = 1) {
  // Built once, on the first call. It has the nine letters that the axis and view pictures ask
  // for; a picture with a new letter needs its shape added here.
  static const std::map<char, std::array<const char*, 7>> font = {
      {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
      {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
      {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
      {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
      {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
      {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
      {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
      {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
  };
  auto it = font.find(letter);
  // A letter without a shape draws nothing, leaving the picture otherwise intact.
  if (it == font.end()) return;
  // Unlike Paint, this does not clip: the caller must leave room for 5 x scale columns and 7 x
  // scale rows. At scale 2 from (4, 2), the dot in column 4, row 6 fills x 12 to 13 and y 14 to
  // 15, just inside a 16-pixel image.
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 5; ++x)
      if (it->second[static_cast<size_t>(y)][x] == '#')
        for (int dy = 0; dy < scale; ++dy)
          for (int dx = 0; dx < scale; ++dx) image.setPixelColor(x0 + x * scale + dx, y0 + y * scale + dy, colour);
}

// ---------------------------------------------------------------------------
// Files.

QImage OpenImage() {
  QImage image = Blank();
  // Y is the back of the folder and O its open front; the black outline separates the two similar
  // yellows.
  Paint(image,
        {
            "................",
            "................",
            "..KKKK..........",
            ".KYYYYK.........",
            ".KYYYYYKKKKKKK..",
            ".KYYYYYYYYYYYK..",
            ".KYYKKKKKKKKKKKK",
            ".KYKOOOOOOOOOOOK",
            ".KYKOOOOOOOOOOK.",
            ".KKOOOOOOOOOOOK.",
            ".KKOOOOOOOOOOK..",
            ".KOOOOOOOOOOOK..",
            ".KKKKKKKKKKKKK..",
            "................",
            "................",
            "................",
        },
        {{'K', kBlack}, {'Y', QColor(255, 200, 40)}, {'O', QColor(255, 232, 128)}});
  return image;
}

QImage SaveImage() {
  QImage image = Blank();
  // W is the label at the top of the disk and G the metal shutter at the bottom, with a slot of
  // the body colour N showing through it.
  Paint(image,
        {
            "................",
            ".KKKKKKKKKKKKKK.",
            ".KNKWWWWWWWWKNK.",
            ".KNKWWWWWWWWKNK.",
            ".KNKWWWWWWWWKNK.",
            ".KNKWWWWWWWWKNK.",
            ".KNKKKKKKKKKKNK.",
            ".KNNNNNNNNNNNNK.",
            ".KNNNNNNNNNNNNK.",
            ".KNNGGGGGGGGNNK.",
            ".KNNGGGGGNNGNNK.",
            ".KNNGGGGGNNGNNK.",
            ".KNNGGGGGNNGNNK.",
            ".KNNGGGGGGGGNNK.",
            "..KKKKKKKKKKKKK.",
            "................",
        },
        {{'K', kBlack}, {'N', QColor(40, 72, 168)}, {'W', kWhite}, {'G', QColor(200, 200, 208)}});
  return image;
}

// ---------------------------------------------------------------------------
// Axes and views.

QImage AxisImage(char letter, const QColor& colour) {
  QImage image = Blank();
  // A darker copy one pixel down and right makes the letter stand out.
  Letter(image, letter, 4, 2, colour.darker(220), 2);
  // Drawn after the darker copy so that the bright letter covers it where they overlap. The letter
  // takes columns 3 to 12 and the copy 4 to 13, so only a rim at the right and below stays dark.
  Letter(image, letter, 3, 1, colour, 2);
  return image;
}

// A cube seen a little from above and right: the front face carries the
// view's letter, the highlighted face is the side the view looks at.
enum class CubeFace { Front, Top, Right };

// The three faces share their corner points, so the cube closes without gaps. The letter and the
// lit face are chosen separately: the left, back and underside views light the front face too and
// differ by letter alone.
QImage ViewCubeImage(char letter, CubeFace face) {
  QImage image = Blank();
  const QColor lit(255, 232, 96);
  const QColor plain(236, 236, 236);
  const QColor shade(168, 168, 176);
  {
    // The inner scope ends the painter before Letter writes pixels straight into the image.
    Pen p(image);
    p->setPen(kBlack);
    p->setBrush(face == CubeFace::Top ? lit : plain);
    p->drawPolygon(QPolygon({QPoint(0, 3), QPoint(3, 0), QPoint(15, 0), QPoint(12, 3)}));
    p->setBrush(face == CubeFace::Right ? lit : shade);
    p->drawPolygon(QPolygon({QPoint(12, 3), QPoint(15, 0), QPoint(15, 12), QPoint(12, 15)}));
    p->setBrush(face == CubeFace::Front ? lit : kWhite);
    // An outlined rectangle covers one pixel more than its width and height: 0 to 12 across and 3
    // to 15 down. Its edges therefore fall on those of the top and right faces.
    p->drawRect(0, 3, 12, 12);
  }
  // Drawn twice, one pixel apart, for strokes that read at this size.
  Letter(image, letter, 3, 6, kNavy);
  // Both copies together span columns 3 to 8 and rows 6 to 12, which keeps them inside the front
  // face's outline.
  Letter(image, letter, 4, 6, kNavy);
  return image;
}

QImage PerspImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(kBlack);
  // Edges that converge towards the back: a cube in perspective.
  p->setBrush(QColor(160, 200, 255));
  // The front edge is 11 pixels long, from x 1 to 12, and the back edge 7, from 6 to 13; the
  // shortening gives the depth.
  p->drawPolygon(QPolygon({QPoint(1, 5), QPoint(6, 1), QPoint(13, 1), QPoint(12, 5)}));
  p->setBrush(QColor(64, 112, 200));
  p->drawPolygon(QPolygon({QPoint(12, 5), QPoint(13, 1), QPoint(15, 3), QPoint(15, 11), QPoint(12, 15)}));
  p->setBrush(QColor(112, 160, 240));
  // Drawn last, so that the front face's outline lies over the edges it shares with the other two
  // faces.
  p->drawRect(1, 5, 11, 10);
  return image;
}

// ---------------------------------------------------------------------------
// Tools.

QImage PickImage() {
  QImage image = Blank();
  // The arrow's tip is in the top row at column 3, not in the corner of the image.
  Paint(image,
        {
            "...K............",
            "...KK...........",
            "...KWK..........",
            "...KWWK.........",
            "...KWWWK........",
            "...KWWWWK.......",
            "...KWWWWWK......",
            "...KWWWWWWK.....",
            "...KWWWWWWWK....",
            "...KWWWWWKKKK...",
            "...KWWKWWK......",
            "...KWK.KWWK.....",
            "...KK..KWWK.....",
            "...K....KWWK....",
            "........KWWK....",
            ".........KK.....",
        },
        {{'K', kBlack}, {'W', kWhite}});
  return image;
}

QImage MoveImage() {
  QImage image = Blank();
  // Both arms are 15 pixels long and cross at (7, 7). An odd length is needed for a centre pixel,
  // so the last row and column stay empty.
  Paint(image,
        {
            ".......K........",
            "......KKK.......",
            ".....KKKKK......",
            ".......K........",
            ".......K........",
            "..K....K....K...",
            ".KK....K....KK..",
            "KKKKKKKKKKKKKKK.",
            ".KK....K....KK..",
            "..K....K....K...",
            ".......K........",
            ".......K........",
            ".....KKKKK......",
            "......KKK.......",
            ".......K........",
            "................",
        },
        {{'K', kBlack}});
  return image;
}

// Opens its own painter, so the caller must have none active on the image. The lens is a circle of
// the given size, and the handle always ends at (14, 14).
void Magnifier(QImage& image, int x, int y, int size, const QColor& rim, const QColor& handle) {
  Pen p(image);
  p->setPen(QPen(rim, 2));
  p->setBrush(QColor(200, 232, 255));
  p->drawEllipse(x, y, size, size);
  p->setPen(QPen(handle, 3, Qt::SolidLine, Qt::SquareCap));
  // Taken from x alone but used for both coordinates, so x and y must be equal for the handle to
  // meet the lens.
  const int end = x + size;
  // One pixel back from the bounding square's corner is about where the circle's rim crosses the
  // diagonal. A lens at 2 of size 8 has its centre at 6 and radius 4, so the rim is near 8.8 and
  // the handle starts at 9.
  p->drawLine(end - 1, end - 1, 14, 14);
}

QImage ZoomImage() {
  QImage image = Blank();
  Magnifier(image, 2, 2, 8, kBlack, QColor(128, 64, 0));
  return image;
}

QImage ZoomExtentsImage() {
  QImage image = Blank();
  {
    // This painter must be finished before Magnifier opens its own on the same image.
    Pen p(image);
    p->setPen(kNavy);
    // Corner marks of the whole model's box.
    p->drawPolyline(QPolygon({QPoint(0, 4), QPoint(0, 0), QPoint(4, 0)}));
    // Each leg is five pixels long, 11 to 15 here and 0 to 4 on the opposite side, which leaves
    // the middle free for the lens.
    p->drawPolyline(QPolygon({QPoint(11, 0), QPoint(15, 0), QPoint(15, 4)}));
    p->drawPolyline(QPolygon({QPoint(0, 11), QPoint(0, 15), QPoint(4, 15)}));
    p->drawPolyline(QPolygon({QPoint(15, 11), QPoint(15, 15), QPoint(11, 15)}));
  }
  Magnifier(image, 3, 3, 6, kBlack, QColor(128, 64, 0));
  return image;
}

// One drawing serves both the button and the cursor: W is mapped to a skin tone for the first and
// to white for the second, so a change of shape here reaches both.
const std::vector<const char*>& HandRows() {
  static const std::vector<const char*> rows = {
      "................", "......KK.KK.....", ".....KWWKWWK....", "...KKKWWKWWKKK..",
      "..KWWKWWKWWKWWK.", "..KWWKWWKWWKWWK.", "..KWWKWWKWWKWWK.", "..KWWKWWKWWKWWK.",
      "KKKWWWWWWWWWWWK.", "KWWKWWWWWWWWWWK.", ".KWWWWWWWWWWWWK.", "..KWWWWWWWWWWWK.",
      "...KWWWWWWWWWK..", "....KWWWWWWWWK..", ".....KWWWWWWK...", ".....KKKKKKKK...",
  };
  return rows;
}

QImage PanImage() {
  QImage image = Blank();
  Paint(image, HandRows(), {{'K', kBlack}, {'W', kSkin}});
  return image;
}

QImage CursorPanImage() {
  QImage image = Blank();
  Paint(image, HandRows(), {{'K', kBlack}, {'W', kWhite}});
  return image;
}

// An arrow running most of the way round a circle.
QImage RotateImage(const QColor& colour) {
  QImage image = Blank();
  Pen p(image);
  // Flat caps keep the wide stroke from running past the arc's ends into the gap where the
  // arrowhead sits.
  p->setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
  p->setBrush(Qt::NoBrush);
  // Angles in sixteenths of a degree, counter-clockwise from three o'clock.
  p->drawArc(QRect(2, 2, 11, 11), 60 * 16, 270 * 16);
  // The arc starts at 60 degrees and runs 270 to end at 330, leaving a quarter open on the right.
  // The arrowhead lies there, filled without an outline so that it keeps its size.
  p->setPen(Qt::NoPen);
  p->setBrush(colour);
  p->drawPolygon(QPolygon({QPoint(14, 3), QPoint(15, 10), QPoint(9, 8)}));
  return image;
}

// The aircraft seen from the front, rolled, under the arrow of the roll.
QImage BankImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(QPen(QColor(0, 0, 192), 2, Qt::SolidLine, Qt::FlatCap));
  p->setBrush(Qt::NoBrush);
  // The negative span runs clockwise, from 160 degrees over the top to 50, where the arrowhead
  // follows.
  p->drawArc(QRect(2, 1, 12, 10), 160 * 16, -110 * 16);
  p->setPen(Qt::NoPen);
  p->setBrush(QColor(0, 0, 192));
  // The point at x = 16 lies just outside the image, and the painter clips it.
  p->drawPolygon(QPolygon({QPoint(11, 0), QPoint(16, 4), QPoint(10, 6)}));
  // Moving the origin before turning makes the aircraft rotate about its own centre at (8, 11).
  // The parts below are given relative to that centre. With y pointing down, minus 20 degrees
  // lifts the right wing.
  p->translate(8, 11);
  p->rotate(-20);
  p->setPen(kBlack);
  p->setBrush(QColor(96, 112, 96));
  p->drawRect(-8, -1, 16, 2);
  p->drawRect(-1, -4, 2, 3);
  p->setBrush(QColor(160, 176, 160));
  p->drawEllipse(-2, -2, 4, 4);
  return image;
}

// ---------------------------------------------------------------------------
// Display options.

QImage TextureImage() {
  QImage image = Blank();
  Pen p(image);
  const QColor dark(176, 88, 24);
  const QColor light(255, 216, 120);
  // Four squares of 3 pixels fill 2 to 13 in each direction. The colour follows row plus column:
  // (0, 0) is even and light, (0, 1) odd and dark.
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) p->fillRect(2 + col * 3, 2 + row * 3, 3, 3, (row + col) % 2 ? dark : light);
  p->setPen(kBlack);
  p->setBrush(Qt::NoBrush);
  // Covers 1 to 14, so the frame surrounds the squares without hiding any of their pixels.
  p->drawRect(1, 1, 13, 13);
  return image;
}

// A small mesh: a quadrilateral cut into triangles.
const std::vector<QPoint>& MeshPoints() {
  // The order matters: the first four points are the corners in outline order, the fifth is the
  // inner point that they are joined to.
  static const std::vector<QPoint> points = {QPoint(2, 3), QPoint(13, 1), QPoint(14, 13), QPoint(1, 12),
                                             QPoint(8, 7)};
  return points;
}

// Uses the pen and brush the caller has set. Joining each of the four corners to the inner point
// gives four triangles.
void MeshLines(QPainter& p) {
  const auto& v = MeshPoints();
  p.drawPolygon(QPolygon({v[0], v[1], v[2], v[3]}));
  for (int i = 0; i < 4; ++i) p.drawLine(v[static_cast<size_t>(i)], v[4]);
}

QImage FacesImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(QColor(0, 0, 160));
  p->setBrush(Qt::NoBrush);
  MeshLines(*p);
  return image;
}

QImage NodesImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(kGrey);
  p->setBrush(Qt::NoBrush);
  MeshLines(*p);
  for (const QPoint& v : MeshPoints()) {
    // Centres a 3 x 3 block on the point. The upper limit of 13 keeps the block's last pixel at
    // 15: the point (14, 13) gives a block from (13, 12) to (15, 14).
    const int x = std::clamp(v.x() - 1, 0, 13), y = std::clamp(v.y() - 1, 0, 13);
    p->fillRect(x, y, 3, 3, QColor(208, 0, 0));
  }
  return image;
}

// The rendering-sequence tree: a root with two children, one of them split again.
QImage RSImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(kBlack);
  // The lines come first so that the boxes drawn afterwards cover their ends.
  p->drawLine(7, 3, 3, 8);
  p->drawLine(8, 3, 12, 8);
  p->drawLine(12, 10, 9, 13);
  p->drawLine(12, 10, 14, 13);
  p->setBrush(QColor(0, 160, 0));
  p->drawRect(5, 0, 5, 3);
  p->drawRect(1, 7, 4, 3);
  p->drawRect(10, 7, 4, 3);
  // The yellow boxes are the ends of the tree; the green ones are the root and its two children.
  p->setBrush(QColor(255, 224, 0));
  p->drawRect(7, 12, 3, 3);
  p->drawRect(12, 12, 3, 3);
  return image;
}

// ---------------------------------------------------------------------------
// Display states.

void Head(QPainter& p, const QColor& skin) {
  // Leaves the black pen set, so features the caller adds with the same painter get an outline
  // too.
  p.setPen(kBlack);
  p.setBrush(skin);
  p.drawEllipse(3, 3, 10, 11);
  // Leather flying helmet over the top of the head.
  p.setBrush(QColor(120, 72, 24));
  // Half a turn from three o'clock takes in the upper half of the ellipse, and a chord closes it
  // with a straight lower edge.
  p.drawChord(QRect(3, 2, 10, 10), 0, 180 * 16);
}

QImage PilotAliveImage() {
  QImage image = Blank();
  {
    Pen p(image);
    Head(*p, kSkin);
    // Goggles pushed up on the helmet.
    p->setBrush(QColor(128, 208, 255));
    p->drawEllipse(4, 4, 3, 3);
    p->drawEllipse(9, 4, 3, 3);
  }
  // Painted after the painter has closed. From (6, 8), the eyes fall on row 8 and the mouth on
  // rows 10 and 11, its raised corners making a smile.
  Paint(image, {"K...K", ".....", "K...K", ".KKK."}, {{'K', kBlack}}, 6, 8);
  return image;
}

QImage PilotDeadImage() {
  QImage image = Blank();
  {
    Pen p(image);
    Head(*p, QColor(200, 200, 176));
  }
  // Two crosses, three pixels wide each, stand for the eyes, with a straight mouth two rows below
  // them.
  Paint(image, {"K.K.K.K", ".K...K.", "K.K.K.K", ".......", "..KKK.."}, {{'K', kBlack}}, 5, 8);
  return image;
}

QImage PilotBailedImage() {
  QImage image = Blank();
  {
    Pen p(image);
    p->setPen(kBlack);
    p->setBrush(kWhite);
    p->drawChord(QRect(1, 1, 14, 10), 0, 180 * 16);
    p->setBrush(QColor(224, 32, 32));
    // The red panel takes the middle 60 degrees of the canopy, from 60 to 120, and has the same
    // bounding rectangle so that its rim matches.
    p->drawPie(QRect(1, 1, 14, 10), 60 * 16, 60 * 16);
    p->drawLine(1, 6, 7, 12);
    p->drawLine(14, 6, 8, 12);
    p->drawLine(6, 6, 7, 11);
    p->drawLine(9, 6, 8, 11);
  }
  // Painted last, so the figure covers the ends of the cords. Its five rows fill 11 to 15, the
  // bottom of the image.
  Paint(image, {".KK.", "KSSK", ".KK.", "KNNK", ".NN."},
        {{'K', kBlack}, {'S', kSkin}, {'N', QColor(96, 96, 48)}}, 6, 11);
  return image;
}

// Sets the pen and brush for its own use and leaves them so; callers choose their next brush after
// calling it.
void GearBody(QPainter& p, int top) {
  p.setPen(kBlack);
  p.setBrush(QColor(136, 152, 136));
  p.drawRect(0, top, 15, 3);
}

QImage LGDownImage() {
  QImage image = Blank();
  Pen p(image);
  GearBody(*p, 0);
  // The leg starts right below the body, which ends at row 3, and runs down to row 9; the wheel
  // drawn next hides its lower end.
  p->fillRect(7, 4, 2, 6, kDarkGrey);
  p->setPen(kBlack);
  p->setBrush(QColor(40, 40, 40));
  p->drawEllipse(4, 8, 7, 7);
  p->setBrush(kLightGrey);
  p->drawEllipse(6, 10, 3, 3);
  return image;
}

QImage LGUpImage() {
  QImage image = Blank();
  Pen p(image);
  // The wheel folded up against the body, an arrow for the way it went.
  p->setPen(kBlack);
  p->setBrush(QColor(40, 40, 40));
  p->drawEllipse(1, 6, 7, 7);
  // Drawn over the wheel, whose lower part from row 11 disappears behind the body. The hub
  // follows, because the body would otherwise cover its lower edge.
  GearBody(*p, 11);
  p->setBrush(kLightGrey);
  p->drawEllipse(3, 8, 3, 3);
  p->setPen(Qt::NoPen);
  p->setBrush(QColor(0, 128, 0));
  // The point at x = 16 is clipped at the image's edge.
  p->drawPolygon(QPolygon({QPoint(12, 1), QPoint(16, 6), QPoint(9, 6)}));
  p->fillRect(11, 6, 3, 4, QColor(0, 128, 0));
  return image;
}

// The wing's root lies on the left edge, from row 4 to 12, and the tip on the right. The damaged
// wing has its own outline but keeps these two root points, so the two states line up.
QPolygon WingOutline() {
  return QPolygon({QPoint(0, 4), QPoint(12, 5), QPoint(15, 7), QPoint(15, 9), QPoint(12, 11), QPoint(0, 12)});
}

QImage WingOKImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(kBlack);
  p->setBrush(QColor(120, 144, 112));
  p->drawPolygon(WingOutline());
  // Roundel.
  p->setBrush(QColor(0, 64, 176));
  p->drawEllipse(4, 6, 4, 4);
  p->setBrush(kWhite);
  p->drawEllipse(5, 7, 2, 2);
  return image;
}

QImage WingDamImage() {
  QImage image = Blank();
  Pen p(image);
  p->setPen(kBlack);
  p->setBrush(QColor(120, 144, 112));
  // The tip torn off: a jagged edge where the outline should run on.
  p->drawPolygon(QPolygon({QPoint(0, 4), QPoint(8, 5), QPoint(10, 7), QPoint(8, 8), QPoint(11, 9), QPoint(8, 11),
                           QPoint(0, 12)}));
  p->setPen(Qt::NoPen);
  p->setBrush(QColor(255, 128, 0));
  // The point (12, 8) occurs twice, which makes one polygon of two triangles that touch there,
  // like a burst at the broken edge.
  p->drawPolygon(QPolygon({QPoint(10, 3), QPoint(15, 6), QPoint(12, 8), QPoint(15, 11), QPoint(10, 13),
                           QPoint(12, 8)}));
  p->setBrush(QColor(224, 0, 0));
  p->drawEllipse(3, 6, 3, 3);
  p->setBrush(kBlack);
  p->drawEllipse(4, 7, 1, 1);
  return image;
}

// ---------------------------------------------------------------------------
// Cursors: drawn in black and white so that they read on any picture.

QImage CursorZoomImage() {
  QImage image = Blank();
  // The handle is black here, not brown. Magnifier's painter is already closed when the next one
  // opens.
  Magnifier(image, 2, 2, 8, kBlack, kBlack);
  Pen p(image);
  p->setPen(kBlack);
  // The plus sign is centred on the lens: it starts at 2 and is 8 wide, so its centre is 6 and the
  // strokes run from 4 to 8.
  p->drawLine(4, 6, 8, 6);
  p->drawLine(6, 4, 6, 8);
  return image;
}

using Maker = std::function<QImage()>;

// Maps a key to the function that draws its picture. Functions needing arguments are wrapped so
// that all can be called alike. The map sorts by key, so the order written here has no effect on
// the image list.
const std::map<std::string, Maker>& Makers() {
  static const std::map<std::string, Maker> makers = {
      {"ZoomExtents", ZoomExtentsImage},
      {"Faces", FacesImage},
      {"Front", [] { return ViewCubeImage('F', CubeFace::Front); }},
      {"Left", [] { return ViewCubeImage('L', CubeFace::Front); }},
      {"Move", MoveImage},
      {"Nodes", NodesImage},
      {"Open", OpenImage},
      {"Pan", PanImage},
      {"Persp", PerspImage},
      {"Pick", PickImage},
      {"Rotate", [] { return RotateImage(QColor(0, 0, 192)); }},
      {"Save", SaveImage},
      {"Texture", TextureImage},
      {"Top", [] { return ViewCubeImage('T', CubeFace::Top); }},
      {"X", [] { return AxisImage('X', QColor(224, 0, 0)); }},
      {"Y", [] { return AxisImage('Y', QColor(0, 160, 0)); }},
      {"Z", [] { return AxisImage('Z', QColor(0, 0, 224)); }},
      {"Zoom", ZoomImage},
      {"PilotDead", PilotDeadImage},
      {"PilotAlive", PilotAliveImage},
      {"PilotBailed", PilotBailedImage},
      {"LGDown", LGDownImage},
      {"LGUp", LGUpImage},
      {"WingOK", WingOKImage},
      {"WingDam", WingDamImage},
      {"CUR_ROTATE", [] { return RotateImage(kBlack); }},
      {"CUR_ZOOM", CursorZoomImage},
      {"CUR_PAN", CursorPanImage},
      {"RS", RSImage},
      {"Back", [] { return ViewCubeImage('B', CubeFace::Front); }},
      {"Underside", [] { return ViewCubeImage('U', CubeFace::Front); }},
      {"Right", [] { return ViewCubeImage('R', CubeFace::Right); }},
      {"Bank", BankImage},
  };
  return makers;
}

}  // namespace

const std::array<const char*, kToolbarImageCount>& ToolbarImageKeys() {
  // The order here is the order in which the pictures are added, so moving an entry moves its
  // picture. A key too many does not compile, but one too few leaves a null pointer at the end,
  // which AddToolbarImages would turn into a string.
  static const std::array<const char*, kToolbarImageCount> keys = {
      "ZoomExtents", "Faces",      "Front",      "Left",        "Move",   "Nodes",     "Open",
      "Pan",         "Persp",      "Pick",       "Rotate",      "Save",   "Texture",   "Top",
      "X",           "Y",          "Z",          "Zoom",        "PilotDead", "PilotAlive", "PilotBailed",
      "LGDown",      "LGUp",       "WingOK",     "WingDam",     "CUR_ROTATE", "CUR_ZOOM", "CUR_PAN",
      "RS",          "Back",       "Underside",  "Right",       "Bank"};
  return keys;
}

// Draws the picture anew on each call. The key is case-sensitive, and an unknown one gives a null
// image, which a caller can test with isNull.
QImage ToolbarImage(const std::string& key) {
  auto it = Makers().find(key);
  return it == Makers().end() ? QImage() : it->second();
}

void AddToolbarImages(ImageList& list) {
  // Each key in the array has an entry in the table, so no null image is passed on. A new picture
  // needs both.
  for (const char* key : ToolbarImageKeys()) list.Add(key, ToolbarImage(key));
}

// Builds pixmaps, so the application object must exist before this is called.
QIcon WirevaneIcon() {
  // A wire-frame aircraft seen from above on a sky-blue tile.
  auto draw = [](int size) {
    // The icon has a true alpha channel instead of the silver mask, so the smooth edges blend with
    // whatever lies behind them.
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    // All coordinates below are on a 32 x 32 grid. At size 16 the factor is 0.5, so pens shrink as
    // well: 1.5 becomes 0.75 pixels. The divisor must stay a floating-point number, since 16 / 32
    // in integers is 0.
    p.scale(size / 32.0, size / 32.0);
    p.setPen(QPen(QColor(0, 48, 112), 1.5));
    p.setBrush(QColor(120, 190, 255));
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    // The outline is symmetrical about x = 16: each point on the right has a partner at 32 minus
    // its x, such as 29 and 3 for the wing tips. Moving one means moving both.
    const QPolygonF plane({QPointF(16, 3), QPointF(18, 11), QPointF(29, 15), QPointF(29, 18), QPointF(18, 17),
                           QPointF(17.5, 24), QPointF(22, 27), QPointF(22, 29), QPointF(16, 27.5), QPointF(10, 29),
                           QPointF(10, 27), QPointF(14.5, 24), QPointF(14, 17), QPointF(3, 18), QPointF(3, 15),
                           QPointF(14, 11)});
    p.setPen(QPen(Qt::white, 1.6));
    // An alpha of 60 out of 255 leaves the tile's blue showing through the aircraft.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawPolygon(plane);
    p.setPen(QPen(Qt::white, 1.0));
    p.drawLine(QPointF(16, 3), QPointF(16, 27.5));
    p.drawLine(QPointF(14, 11), QPointF(29, 15));
    p.drawLine(QPointF(18, 11), QPointF(3, 15));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(224, 0, 0));
    // Marks each corner of the outline with a dot, after the lines so that it lies on top of them.
    for (const QPointF& v : plane) p.drawEllipse(v, 1.3, 1.3);
    return image;
  };
  QIcon icon;
  // Both sizes are drawn separately, so the small icon is not a scaled-down copy of the large one.
  icon.addPixmap(QPixmap::fromImage(draw(32)));
  icon.addPixmap(QPixmap::fromImage(draw(16)));
  return icon;
}

}  // namespace wv
