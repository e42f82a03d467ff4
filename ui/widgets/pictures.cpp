/*
 * Repaints its scene over the widget's whole rectangle at each paint event, keeping no cached
 * image.
 */
#include "ui/widgets/pictures.h"

#include <QPainter>

namespace grovix {

BackgroundPicture::BackgroundPicture(Scene scene, QWidget* parent)
    : QWidget(parent), scene_(scene) {}

void BackgroundPicture::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  PaintScene(p, scene_, rect());
}

}  // namespace grovix
