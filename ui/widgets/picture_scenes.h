#pragma once

#include <QRectF>
#include <QSize>

class QPainter;

namespace grovix {

// The pictures that the program draws itself: no image files.
enum class PictureScene {
  PaleStand,  // a pale sky over a faint row of pines, behind the input screens' controls
  Dawn,       // a plantation at dawn, behind the start-up screen
  Emblem,     // a single loblolly pine in a ring, the product's emblem
};

// The start-up screen's pictures at the size the screen is designed for.
inline constexpr QSize kDawnDesignSize(640, 486);
inline constexpr QSize kEmblemDesignSize(150, 142);

// Paints the scene, antialiased, into the rectangle r (device-independent pixels). Where the scene
// leaves the background showing (around the emblem's ring), what lies under it stays.
void PaintScene(QPainter& p, PictureScene scene, const QRectF& r);

}  // namespace grovix
