#pragma once

#include <QWidget>

#include "ui/widgets/picture_scenes.h"

namespace grovix {

// A picture the program draws itself, at every paint, to the widget's size. A later paint (a tool
// tip gone, a window moved off it) draws it again, clipped to the area that needs it: under a
// millisecond for the start-up screen's whole picture.
class BackgroundPicture : public QWidget {
  Q_OBJECT

 public:
  using Scene = PictureScene;

  BackgroundPicture(Scene scene, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Scene scene_;
};

}  // namespace grovix
