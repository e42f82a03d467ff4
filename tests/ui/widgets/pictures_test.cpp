#include <gtest/gtest.h>

#include <QPainter>

#include "tests/support/test_desktop.h"
#include "tests/ui/known_screen_fixture.h"
#include "ui/screens/frm_splash.h"
#include "ui/widgets/pictures.h"

// The pictures the program draws itself: shown as painting the scene gives them, at the size the
// picture has when it is painted.
namespace grovix::testing {
namespace {

QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The scene painted on a magenta image of its size, so that a part the scene does not cover
// shows.
QImage Painted(PictureScene scene, QSize size) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::magenta);
  QPainter p(&image);
  PaintScene(p, scene, QRectF(QPointF(0, 0), size));
  return image;
}

TEST(Pictures, TheStartUpScreenShowsTheDawnWithTheEmblemOverIt) {
  TempFolder folder;
  TestDesktop t;
  Screens screens{t.ctx};
  screens.loaders[static_cast<std::size_t>(ScreenId::Splash)] = LoadSplash;
  screens.Show(ScreenId::Splash);
  frmSplash& splash = *screens.splash;
  const QWidget* dawn = Named<BackgroundPicture>(&splash, "Image1");
  const QRect emblem = Named<BackgroundPicture>(&splash, "Image4")->geometry();
  ASSERT_EQ(dawn->size(), kDawnDesignSize);
  ASSERT_EQ(emblem.size(), kEmblemDesignSize);
  QImage expected = Painted(PictureScene::Dawn, kDawnDesignSize);
  {
    QPainter p(&expected);
    PaintScene(p, PictureScene::Emblem, emblem);
  }
  // The emblem, and the pines along the foot of the screen: where no text lies over the picture.
  const QRect areas[] = {emblem,
                         QRect(0, 300, kDawnDesignSize.width(), kDawnDesignSize.height() - 300)};
  const QImage shown = Premultiplied(splash.grab().toImage());
  for (const QRect& area : areas) {
    EXPECT_EQ(shown.copy(area), expected.copy(area));
  }
}

TEST(Pictures, APictureFillsItsWidgetAtEverySize) {
  BackgroundPicture picture(PictureScene::PaleStand, nullptr);
  for (const QSize size : {QSize(400, 300), QSize(200, 120), QSize(400, 300)}) {
    picture.resize(size);
    EXPECT_EQ(Premultiplied(picture.grab().toImage()), Painted(PictureScene::PaleStand, size))
        << size.width() << " by " << size.height();
  }
}

}  // namespace
}  // namespace grovix::testing
