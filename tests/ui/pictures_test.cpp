#include <gtest/gtest.h>

#include <QPainter>

#include "tests/support/test_desktop.h"
#include "tests/ui/known_screen_fixture.h"
#include "ui/frm_splash.h"
#include "ui/pictures.h"
#include "ui/premade_picture.h"

// The start-up screen's pictures that come ready-made with the program: the very pixels that
// drawing them gives, shown as they are.
namespace grovix::testing {
namespace {

QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

struct PremadeCase {
  PictureScene scene;
  QSize size;
};

const PremadeCase kPremade[] = {{PictureScene::Dawn, kDawnDesignSize},
                                {PictureScene::Emblem, kEmblemDesignSize}};

TEST(PremadePicture, HoldsWhatDrawingTheSceneGives) {
  for (const PremadeCase& c : kPremade) {
    const PremadePicture* premade = PremadeScene(c.scene, c.size, 1);
    ASSERT_NE(premade, nullptr);
    EXPECT_EQ(Premultiplied(PremadeImage(*premade)), DrawScene(c.scene, c.size, 1));
  }
}

TEST(PremadePicture, OnlyAtItsDesignSizeOnAPlainDisplay) {
  EXPECT_EQ(PremadeScene(PictureScene::Dawn, QSize(320, 243), 1), nullptr);
  EXPECT_EQ(PremadeScene(PictureScene::Dawn, kDawnDesignSize, 2), nullptr);
  EXPECT_EQ(PremadeScene(PictureScene::Emblem, kDawnDesignSize, 1), nullptr);
  EXPECT_EQ(PremadeScene(PictureScene::PaleStand, kDawnDesignSize, 1), nullptr);
}

TEST(PremadePicture, PaintsTheRowsOfTheAreaAndNothingElse) {
  const PremadePicture& dawn = *PremadeScene(PictureScene::Dawn, kDawnDesignSize, 1);
  const QImage whole = Premultiplied(PremadeImage(dawn));
  QImage painted(kDawnDesignSize, QImage::Format_ARGB32_Premultiplied);
  painted.fill(Qt::magenta);
  const QRect area(100, 20, 200, 75);  // from within one band of rows to within a later one
  {
    QPainter p(&painted);
    p.setClipRect(area);
    PaintPremade(p, dawn, area);
  }
  QImage expected(kDawnDesignSize, QImage::Format_ARGB32_Premultiplied);
  expected.fill(Qt::magenta);
  {
    QPainter p(&expected);
    p.drawImage(area.topLeft(), whole, area);
  }
  EXPECT_EQ(painted, expected);
}

TEST(PremadePicture, TheStartUpScreenShowsIt) {
  TempFolder folder;
  TestDesktop t;
  Screens screens{t.ctx};
  screens.loaders[static_cast<std::size_t>(ScreenId::Splash)] = LoadSplash;
  screens.Show(ScreenId::Splash);
  frmSplash& splash = *screens.splash;
  ASSERT_EQ(splash.Image1->size(), kDawnDesignSize);
  // The pines along the foot of the screen, where no text or emblem lies over the picture.
  const QRect pines(0, 300, kDawnDesignSize.width(), kDawnDesignSize.height() - 300);
  const QImage shown = Premultiplied(splash.grab(pines).toImage());
  EXPECT_EQ(shown, DrawScene(PictureScene::Dawn, kDawnDesignSize, 1).copy(pines));
}

}  // namespace
}  // namespace grovix::testing
