#pragma once

#include <QImage>
#include <QRect>

#include <cstdint>

#include "ui/picture_scenes.h"

class QPainter;

namespace grovix {

// A picture drawn when the program is built (ui/premade/make_pictures.cpp) and kept in it as runs
// of equal pixels, row by row. Painting it copies its pixels onto the window a band of rows at a
// time: nothing is drawn at run time, and no image of the whole picture is kept.
struct PremadePicture {
  int width;
  int height;
  bool opaque;                   // every pixel opaque: the runs hold plain RGB pixels
  const std::uint32_t* pixels;   // the pixel of each run, premultiplied ARGB
  const std::uint16_t* lengths;  // the number of pixels of each run
  const std::uint32_t* rows;     // each row's first run; one more entry ends the last row
};

// The start-up screen's scene as the program was built with it, when it is wanted at the size it
// was made for on a display of pixel ratio 1; otherwise nullptr, and the scene is drawn.
const PremadePicture* PremadeScene(PictureScene scene, QSize size, qreal pixelRatio);

// Paints the rows of the picture that the area touches, the picture's top left corner at the
// painter's origin.
void PaintPremade(QPainter& painter, const PremadePicture& picture, const QRect& area);

// The whole picture as an image.
QImage PremadeImage(const PremadePicture& picture);

}  // namespace grovix
