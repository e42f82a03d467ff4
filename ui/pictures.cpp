/*
 * Paints a background picture from a premade picture when one matches the widget, otherwise from a
 * drawn image kept between paints.
 */
#include "ui/pictures.h"

#include <QPaintEvent>
#include <QPainter>

#include "ui/premade_picture.h"

namespace grovix {

BackgroundPicture::BackgroundPicture(Scene scene, QWidget* parent)
    : QWidget(parent), scene_(scene) {}

void BackgroundPicture::paintEvent(QPaintEvent* event) {
  const qreal ratio = devicePixelRatioF();
  QPainter p(this);
  if (const PremadePicture* premade = PremadeScene(scene_, size(), ratio)) {
    image_ = QImage();
    PaintPremade(p, *premade, event->rect());
    return;
  }
  // Redraws only when the widget's pixel size or ratio changed: a 300 by 200 widget at ratio 2
  // needs a 600 by 400 image.
  if (image_.isNull() || image_.size() != size() * ratio || image_.devicePixelRatio() != ratio) {
    image_ = DrawScene(scene_, size(), ratio);
  }
  p.drawImage(
      event->rect(), image_,
      QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio));
}

}  // namespace grovix
