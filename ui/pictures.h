#pragma once

#include <QImage>
#include <QWidget>

namespace grovix {

// Pictures drawn by the program itself: no image files. A picture is drawn once for its size and
// kept as an image; later paints (a tool tip, a window over it, the hand-over) only copy it.
class BackgroundPicture : public QWidget {
  Q_OBJECT

 public:
  enum class Scene {
    PaleStand,  // a pale sky over a faint row of pines, behind the input screens' controls
    Dawn,       // a plantation at dawn, behind the start-up screen
    Emblem,     // a single loblolly pine in a ring, the product's emblem
  };

  BackgroundPicture(Scene scene, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Draw();

  Scene scene_;
  QImage image_;
};

}  // namespace grovix
