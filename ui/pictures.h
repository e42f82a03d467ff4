#pragma once

#include <QImage>
#include <QWidget>

#include "ui/picture_scenes.h"

namespace grovix {

// A picture the program draws itself. The start-up screen's pictures at their design size come
// ready-made with the program; any other is drawn once for its size and kept as an image, and
// later paints (a tool tip, a window over it, the hand-over) only copy it.
class BackgroundPicture : public QWidget {
  Q_OBJECT

 public:
  using Scene = PictureScene;

  BackgroundPicture(Scene scene, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Scene scene_;
  QImage image_;
};

}  // namespace grovix
