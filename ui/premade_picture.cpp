#include "ui/premade_picture.h"

#include <QPainter>

#include <algorithm>
#include <memory>

namespace grovix {

// Made by the build (premade_pictures.cpp in the build folder).
extern const PremadePicture kPremadeDawn;
extern const PremadePicture kPremadeEmblem;

namespace {

// Rows painted at a time: a band of the picture's width is all the memory that painting takes.
constexpr int kBandRows = 32;

QImage::Format ImageFormat(const PremadePicture& picture) {
  return picture.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}

// Spells out `count` rows from row `first` on into `out`, row after row.
void SpellRows(const PremadePicture& picture, int first, int count, std::uint32_t* out) {
  for (std::uint32_t run = picture.rows[first]; run < picture.rows[first + count]; ++run) {
    out = std::fill_n(out, picture.lengths[run], picture.pixels[run]);
  }
}

}  // namespace

const PremadePicture* PremadeScene(PictureScene scene, QSize size, qreal pixelRatio) {
  if (pixelRatio != 1) {
    return nullptr;
  }
  const PremadePicture* picture = nullptr;
  if (scene == PictureScene::Dawn) {
    picture = &kPremadeDawn;
  } else if (scene == PictureScene::Emblem) {
    picture = &kPremadeEmblem;
  }
  if (picture == nullptr || size != QSize(picture->width, picture->height)) {
    return nullptr;
  }
  return picture;
}

void PaintPremade(QPainter& painter, const PremadePicture& picture, const QRect& area) {
  const QRect rows = area.intersected(QRect(0, 0, picture.width, picture.height));
  // Every pixel of the band is spelt out before it is painted: no need to clear it first.
  const auto band =
      std::make_unique_for_overwrite<std::uint32_t[]>(std::size_t(picture.width) * kBandRows);
  for (int top = rows.top(); top <= rows.bottom(); top += kBandRows) {
    const int count = std::min(kBandRows, rows.bottom() + 1 - top);
    SpellRows(picture, top, count, band.get());
    const QImage image(reinterpret_cast<const uchar*>(band.get()), picture.width, count,
                       picture.width * 4, ImageFormat(picture));
    painter.drawImage(QPoint(0, top), image);
  }
}

QImage PremadeImage(const PremadePicture& picture) {
  QImage image(picture.width, picture.height, ImageFormat(picture));
  SpellRows(picture, 0, picture.height, reinterpret_cast<std::uint32_t*>(image.bits()));
  return image;
}

}  // namespace grovix
