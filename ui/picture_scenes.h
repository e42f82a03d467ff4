#pragma once

#include <QImage>
#include <QSize>

namespace grovix {

// The pictures that the program draws itself: no image files.
enum class PictureScene {
  PaleStand,  // a pale sky over a faint row of pines, behind the input screens' controls
  Dawn,       // a plantation at dawn, behind the start-up screen
  Emblem,     // a single loblolly pine in a ring, the product's emblem
};

// The start-up screen's pictures at the size the screen is designed for. The program is built
// with them already drawn at these sizes (premade_picture.h).
inline constexpr QSize kDawnDesignSize(640, 486);
inline constexpr QSize kEmblemDesignSize(150, 142);

// The scene drawn at a size in device-independent pixels for a display of the given pixel ratio:
// a premultiplied image, clear where the scene leaves the background showing.
QImage DrawScene(PictureScene scene, QSize size, qreal pixelRatio);

}  // namespace grovix
