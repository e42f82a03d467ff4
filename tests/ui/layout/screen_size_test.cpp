// The screens' sizes as the user meets them: laid out again after maximize and restore or after
// shrinking and restoring, and fitted to a display smaller than they are.
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

#include <functional>
#include <initializer_list>
#include <map>
#include <set>

#include "tests/ui/load_layout.h"
#include "tests/ui/program_screens_fixture.h"
#include "tests/ui/test_displays.h"
#include "ui/layout/twips.h"
#include "ui/screens/frm_splash.h"
#include "ui/screens/input_screen.h"
#include "ui/widgets/caption_fit.h"

namespace grovix::testing {
namespace {

constexpr ScreenId kInputScreens[] = {ScreenId::Known, ScreenId::SPB, ScreenId::NewThinnings};

const char* NameOf(ScreenId id) {
  switch (id) {
    case ScreenId::Known:
      return "frmKnown";
    case ScreenId::SPB:
      return "frmSPB";
    case ScreenId::NewThinnings:
      return "frmNewThinnings";
    case ScreenId::Wait:
      return "frmWait";
    case ScreenId::Splash:
      return "frmSplash";
  }
  return "";
}

// Whether the box shows its text whole: the text's first character stands where an empty box's
// cursor stands (the box has not scrolled it out of sight to keep the cursor at its end in view)
// and its end lies within the box.
bool ShowsItsTextWhole(QLineEdit& box) {
  const auto cursorAt = [&box] {
    return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
  };
  const QString text = box.text();
  box.clear();
  box.grab();
  const int start = cursorAt();
  box.setText(text);
  box.setCursorPosition(static_cast<int>(text.size()));  // as after typing it
  box.grab();
  const int end = cursorAt();
  box.setCursorPosition(0);
  return cursorAt() == start && end < box.width();
}

// The box stands clear of the other boxes and buttons of its panel, within the panel.
bool StandsClear(const QLineEdit& box) {
  const QWidget* panel = box.parentWidget();
  if (!panel->rect().contains(box.geometry())) {
    return false;
  }
  for (const QWidget* other : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const bool boxOrButton = qobject_cast<const QLineEdit*>(other) != nullptr ||
                             qobject_cast<const QPushButton*>(other) != nullptr;
    if (other != &box && boxOrButton && other->isVisible() &&
        other->geometry().intersects(box.geometry())) {
      return false;
    }
  }
  return true;
}

// Every number box on view shows whole each number the filter lets through at its typing limit
// (every digit, or points, that many times), and stands clear of its neighbours.
void ExpectEveryNumberWhole(const QWidget& screen) {
  int boxes = 0;
  for (QLineEdit* box : screen.findChildren<QLineEdit*>()) {
    box->clear();  // its limit is then its maximum length
    if (!box->isVisible() || box->maxLength() >= 32767) {
      continue;  // hidden, or a box without a limit
    }
    ++boxes;
    SCOPED_TRACE(box->objectName().toStdString() + " at " + std::to_string(box->width()) + " px, " +
                 std::to_string(box->font().pointSizeF()) + " points");
    for (const QChar c : QStringLiteral("0123456789.")) {
      box->setText(QString(box->maxLength(), c));
      EXPECT_TRUE(ShowsItsTextWhole(*box)) << box->text().toStdString();
    }
    EXPECT_TRUE(StandsClear(*box));
    box->clear();
  }
  EXPECT_GT(boxes, 5);
}

class ScreenSizeTest : public ProgramScreensTest {
 protected:
  ScreenSizeTest() {
    for (ScreenId id : kInputScreens) {
      Loader(id) =
          KeepingLoadLayout(Loader(id), [this](const QWidget& screen, ScreenAtLoad layout) {
            atLoad[&screen] = std::move(layout);
          });
    }
  }

  InputScreen* Shown(ScreenId id) {
    screens.Show(id);
    QApplication::processEvents();
    return static_cast<InputScreen*>(screens.Window(id));
  }

  // Shows each input screen on each of the named displays of the widget tests' platform, fitted
  // to it and laid out for it, and checks it there; skips the test on another platform.
  void OnEachDisplay(std::initializer_list<const char*> names,
                     const std::function<void(InputScreen&, const std::string&)>& check) {
    for (const char* name : names) {
      QScreen* display = Display(name);
      if (display == nullptr) {
        GTEST_SKIP() << "needs the widget tests' own displays";
      }
      for (ScreenId id : kInputScreens) {
        SCOPED_TRACE(std::string(name) + " " + NameOf(id));
        screens.Window(id)->setScreen(display);
        check(*Shown(id), name);
        screens.Hide(id);
      }
    }
  }

  // The screen as its load laid it out.
  const ScreenAtLoad& AtLoad(const QWidget& s) const { return atLoad.at(&s); }

  // Every control where the load put it, in twips and font size. The trigger and target boxes
  // of the thinnings screen are sized by the screen itself after load and are left out.
  void ExpectLoadLayout(InputScreen& s) const {
    int compared = 0;
    for (const ControlAtLoad& load : AtLoad(s).controls) {
      if (load.fontSize == 0 || load.name.rfind("txtTrigger", 0) == 0 ||
          load.name.rfind("txtTarget", 0) == 0) {
        continue;  // a font not sized in points; or a box the screen sizes itself
      }
      const auto* control = Named<QWidget>(&s, QString::fromStdString(load.name));
      SCOPED_TRACE(load.name);
      const TwipsRect now = ControlTwips(*control);
      EXPECT_EQ(now.Left, load.twips.Left);
      EXPECT_EQ(now.Top, load.twips.Top);
      EXPECT_EQ(now.Width, load.twips.Width);
      EXPECT_EQ(now.Height, load.twips.Height);
      EXPECT_FLOAT_EQ(static_cast<float>(control->font().pointSizeF()),
                      static_cast<float>(load.fontSize));
      ++compared;
    }
    EXPECT_GT(compared, 10);
  }

  // The height ratio of the screen's last re-layout: its height now against its height at load.
  double LaidOutRatio(const QWidget& s) const {
    return LayoutRatio(ScreenHeightTwips(s), AtLoad(s).height);
  }

  // Every button of the window lies wholly inside it, where the user can reach it.
  static void ExpectButtonsInside(QWidget& window) {
    const QRect inside = window.rect();
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
      if (!button->isVisibleTo(&window)) {
        continue;
      }
      SCOPED_TRACE(button->objectName().toStdString());
      const QRect r(button->mapTo(&window, QPoint(0, 0)), button->size());
      EXPECT_TRUE(inside.contains(r))
          << r.x() << "," << r.y() << " " << r.width() << "x" << r.height() << " in "
          << inside.width() << "x" << inside.height();
    }
  }

  // Every caption's text fits its box, measured with the font metrics of the caption's own font,
  // at a font size no larger than the re-layout's scaled one.
  void ExpectCaptionsFit(InputScreen& s, const char* when) const {
    SCOPED_TRACE(when);
    const double yr = LaidOutRatio(s);
    int captions = 0;
    for (const ControlAtLoad& load : AtLoad(s).controls) {
      if (load.fontSize == 0) {
        continue;  // a font not sized in points
      }
      const QWidget* control = Named<QWidget>(&s, QString::fromStdString(load.name));
      if (!HasCaption(*control)) {
        continue;
      }
      ++captions;
      SCOPED_TRACE(load.name);
      const QSize text = control->fontMetrics().size(Qt::TextSingleLine | Qt::TextShowMnemonic,
                                                     CaptionText(*control));
      const QSize room = CaptionRoom(*control);
      EXPECT_LE(text.width(), room.width());
      EXPECT_LE(text.height(), room.height());
      if (const auto* label = qobject_cast<const QLabel*>(control)) {
        EXPECT_LE(text.width(), label->contentsRect().width());
      }
      EXPECT_LE(control->font().pointSizeF(), load.fontSize * yr + 1e-9);
    }
    EXPECT_GT(captions, 5);
  }

  // The window and its frame lie within the display's available area.
  static void ExpectWithin(QWidget& window, QScreen& display) {
    const QRect area = display.availableGeometry();
    EXPECT_TRUE(area.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on "
        << area.width() << "x" << area.height();
  }

  std::map<const QWidget*, ScreenAtLoad> atLoad;  // each input screen as its load laid it out
};

TEST_F(ScreenSizeTest, RestoringAMaximizedScreenLaysItOutAsLoaded) {
  for (ScreenId id : kInputScreens) {
    SCOPED_TRACE(NameOf(id));
    InputScreen* s = Shown(id);
    const QSize load = s->size();
    const TwipsRect button = ControlTwips(*s->findChildren<QPushButton*>().back());
    s->showMaximized();
    QApplication::processEvents();
    ASSERT_GT(s->width(), load.width());
    EXPECT_GT(ControlTwips(*s->findChildren<QPushButton*>().back()).Width, button.Width);
    s->showNormal();
    QApplication::processEvents();
    ASSERT_EQ(s->size(), load);
    ExpectLoadLayout(*s);
    ExpectButtonsInside(*s);
  }
}

// The menu bar keeps its height as the screen grows: the stand screen's picture still reaches the
// bottom of its inner area, with no strip below it.
TEST_F(ScreenSizeTest, TheMaximizedStandScreensPictureFillsItsInnerArea) {
  InputScreen* s = Shown(ScreenId::Known);
  s->showMaximized();
  QApplication::processEvents();
  const QWidget* picture = Named<QWidget>(s, "Image1");
  EXPECT_EQ(picture->geometry(), picture->parentWidget()->rect());
  s->showNormal();
}

TEST_F(ScreenSizeTest, ShrinkingAndRestoringTheLoadSizeLaysTheScreenOutAsLoaded) {
  for (ScreenId id : kInputScreens) {
    SCOPED_TRACE(NameOf(id));
    InputScreen* s = Shown(id);
    const QSize load = s->size();
    s->resize(load * 0.8);
    QApplication::processEvents();
    s->resize(load);
    QApplication::processEvents();
    ExpectLoadLayout(*s);
    ExpectButtonsInside(*s);
  }
}

// The font follows the height and the box the width, and text does not grow in proportion to
// its font size: after any re-layout a caption is drawn at a size at which its text fits.
TEST_F(ScreenSizeTest, EveryCaptionFitsItsBoxMaximizedAndALittleSmaller) {
  for (ScreenId id : kInputScreens) {
    SCOPED_TRACE(NameOf(id));
    InputScreen* s = Shown(id);
    const QSize load = s->size();
    ExpectCaptionsFit(*s, "as loaded");
    s->showMaximized();
    QApplication::processEvents();
    ASSERT_GT(s->height(), load.height());
    ExpectCaptionsFit(*s, "maximized");
    s->showNormal();
    QApplication::processEvents();
    s->resize(load - QSize(8, 2));
    QApplication::processEvents();
    ExpectCaptionsFit(*s, "a little smaller");
    s->resize(load);
    screens.Hide(id);
  }
}

// Numbers of four and five digits were cut in the thinnings rows ("1234" showed as "234"). Every
// number box shows whole every number it takes: as loaded on the desktop and laid out for displays
// of 1024 by 768 at scale factor 1.5 and of 800 by 600 at 2; on the thinnings screen with every
// target kind, and after "Copy Above".
TEST_F(ScreenSizeTest, EveryNumberBoxShowsEveryNumberItTakesWhole) {
  OnEachDisplay({"Desktop", "Medium", "Tiny"}, [this](InputScreen& s, const std::string&) {
    if (&s == screens.Window(ScreenId::SPB)) {
      return;  // no boxes
    }
    if (&s != screens.Window(ScreenId::NewThinnings)) {
      ExpectEveryNumberWhole(s);
      return;
    }
    t.ctx.params.StartAge = 10;  // every row on view
    t.ctx.params.FinalAge = 50;
    screens.Hide(ScreenId::NewThinnings);
    Shown(ScreenId::NewThinnings);
    for (const int kind : {1, 2, 0}) {
      SCOPED_TRACE("target kind " + std::to_string(kind));
      Option(&s, At("optThinType", kind))->setChecked(true);
      QApplication::processEvents();
      ExpectEveryNumberWhole(s);
    }
    // Fitted again and again, the boxes of a row still stand on one line, as designed.
    for (int i = 0; i <= 8; ++i) {
      const QRect trigger = Box(&s, At("txtTrigger", i))->geometry();
      const QRect target = Box(&s, At("txtTarget", i))->geometry();
      EXPECT_EQ(target.top(), trigger.top()) << "row " << i;
      EXPECT_EQ(target.height(), trigger.height()) << "row " << i;
    }
    SCOPED_TRACE("after Copy Above");
    Box(&s, "txtTrigger(0)")->setText("1234");
    Box(&s, "txtTarget(0)")->setText("8888");
    Button(&s, "btnCopy(0)")->click();
    for (const char* name : {"txtTrigger(1)", "txtTarget(1)"}) {
      SCOPED_TRACE(name);
      QLineEdit* copy = Box(&s, name);
      EXPECT_FALSE(copy->text().isEmpty());
      EXPECT_TRUE(ShowsItsTextWhole(*copy));
    }
  });
}

// Displays at scale factor 2: 1600 by 1000 pixels ("Small", 800 by 500) and 800 by 600 ("Tiny",
// 400 by 300). Each screen is fitted to the display and laid out for it.
TEST_F(ScreenSizeTest, EveryCaptionFitsItsBoxOnAScaledDisplay) {
  OnEachDisplay({"Small", "Tiny"}, [this](InputScreen& s, const std::string& name) {
    ExpectCaptionsFit(s, name.c_str());
  });
}

// Laid out for a small display (800 by 600 pixels at scale factor 2, 1024 by 768 at 1.5), every
// caption is drawn at three quarters or more of the size the re-layout gives it, check boxes and
// options show their whole indicator, and the captions of one group share one size.
TEST_F(ScreenSizeTest, EveryCaptionIsReadableAndWholeOnASmallScaledDisplay) {
  OnEachDisplay({"Tiny", "Medium"}, [this](InputScreen& screen, const std::string&) {
    InputScreen* s = &screen;
    const double yr = LaidOutRatio(*s);
    ASSERT_LT(yr, 1.0);
    std::map<std::pair<const QWidget*, std::string>, std::set<double>> groups;
    for (const ControlAtLoad& load : AtLoad(*s).controls) {
      if (load.fontSize == 0) {
        continue;
      }
      const QWidget* control = Named<QWidget>(s, QString::fromStdString(load.name));
      if (!HasCaption(*control)) {
        continue;
      }
      SCOPED_TRACE(load.name);
      EXPECT_GE(control->font().pointSizeF(), 0.75 * load.fontSize * yr);
      groups[{control->parentWidget(), control->metaObject()->className()}].insert(
          control->font().pointSizeF());
      if (const auto* button = qobject_cast<const QAbstractButton*>(control);
          qobject_cast<const QPushButton*>(control) == nullptr && button != nullptr) {
        QStyleOptionButton option;
        option.initFrom(button);
        const QRect indicator = control->style()->subElementRect(
            qobject_cast<const QCheckBox*>(control) != nullptr ? QStyle::SE_CheckBoxIndicator
                                                               : QStyle::SE_RadioButtonIndicator,
            &option, button);
        EXPECT_TRUE(control->rect().contains(indicator));
      }
    }
    for (const auto& [group, sizes] : groups) {
      EXPECT_EQ(sizes.size(), 1u) << group.second;
    }
  });
}

// Where the frame's style draws its line: the first row it paints down the frame's middle.
int DrawnLineOf(const QGroupBox& frame) {
  QImage image(frame.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    frame.style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, &frame);
  }
  for (int y = 0; y < image.height(); ++y) {
    if (qAlpha(image.pixel(image.width() / 2, y)) != 0) {
      return y;
    }
  }
  return -1;
}

// Laid out far below its design size, a titled frame draws its line below its title and above
// its controls, as at its design size ("Volume" and the first output stood on the line at 800 by
// 600 pixels with scale factor 2, the "Yes" and "No" options across it).
TEST_F(ScreenSizeTest, AFramesLineStandsBetweenItsTitleAndItsControls) {
  const auto expectLinesClear = [](const InputScreen& s) {
    int frames = 0;
    for (const QGroupBox* frame : s.findChildren<QGroupBox*>()) {
      const auto controls = frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
      if (frame->title().isEmpty() || controls.isEmpty()) {
        continue;
      }
      ++frames;
      SCOPED_TRACE(frame->objectName().toStdString());
      const int line = DrawnLineOf(*frame);
      QStyleOptionGroupBox option;
      option.initFrom(frame);
      option.text = frame->title();
      const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
      EXPECT_LE(title.bottom(), line);
      for (const QWidget* control : controls) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_GT(control->y(), line);
      }
    }
    EXPECT_GT(frames, 1);
  };
  OnEachDisplay({"Desktop", "Tiny", "Medium"}, [&](InputScreen& s, const std::string& name) {
    expectLinesClear(s);
    if (name == "Desktop") {
      SCOPED_TRACE("squeezed to 420 by 604");
      s.resize(420, 604);
      QApplication::processEvents();
      expectLinesClear(s);
    }
  });
}

// Controls that stand apart at load stand apart in any layout: a caption grows only into room
// that its neighbours leave where this layout puts them ("Save Settings" grew over "Continue" in
// a window squeezed to 420 by 604 pixels, where "Continue" had stood in the last layout).
TEST_F(ScreenSizeTest, ControlsThatStandApartAtLoadStandApartInAnyLayout) {
  for (ScreenId id : kInputScreens) {
    InputScreen* s = Shown(id);
    const QSize load = s->size();
    for (const QSize size : {QSize(420, 604), load / 2, load * 2, load}) {
      SCOPED_TRACE(std::string(NameOf(id)) + " at " + std::to_string(size.width()) + "x" +
                   std::to_string(size.height()));
      s->resize(size);
      QApplication::processEvents();
      std::map<std::string, QRect> placed;
      for (const ControlAtLoad& entry : AtLoad(*s).controls) {
        placed[entry.name] =
            QRect(entry.twips.Left, entry.twips.Top, entry.twips.Width, entry.twips.Height);
      }
      for (const QWidget* a : s->findChildren<QWidget*>()) {
        const auto found = placed.find(a->objectName().toStdString());
        if (found == placed.end() || found->second.isEmpty() || !a->isVisibleTo(s)) {
          continue;
        }
        for (const QWidget* b :
             a->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
          const auto other = placed.find(b->objectName().toStdString());
          if (b <= a || other == placed.end() || !b->isVisibleTo(s) ||
              found->second.intersects(other->second)) {
            continue;
          }
          EXPECT_FALSE(a->geometry().intersects(b->geometry()))
              << a->objectName().toStdString() << " and " << b->objectName().toStdString();
        }
      }
    }
    screens.Hide(id);
  }
}

TEST_F(ScreenSizeTest, ALaterResizeWhileEventsRunIsTheOneThatStays) {
  InputScreen* s = Shown(ScreenId::Known);
  const QSize load = s->size();
  // The user drags the border on while the re-layout lets window events run (the resize's log
  // line lets them run first, then the re-layout).
  class DraggingEvents : public EventPump {
   public:
    void DoEvents() override {
      if (screen != nullptr && !dragged && ++calls == 2) {
        dragged = true;
        screen->resize(size);
        QApplication::sendPostedEvents();
      }
    }
    QWidget* screen = nullptr;
    QSize size;
    bool dragged = false;
    int calls = 0;
  } events;
  events.screen = s;
  events.size = load;
  t.ctx.desktop.events = &events;
  s->resize(load * 1.5);
  QApplication::processEvents();
  ASSERT_TRUE(events.dragged);
  ASSERT_EQ(s->size(), load);
  ExpectLoadLayout(*s);
}

TEST_F(ScreenSizeTest, TheStandScreenIsFittedToASmallDisplayAndLaidOutForIt) {
  QScreen* small = Display("Small");
  if (small == nullptr) {
    GTEST_SKIP() << "needs the widget tests' own displays";
  }
  QWidget* known = screens.Window(ScreenId::Known);
  known->setScreen(small);
  InputScreen* s = Shown(ScreenId::Known);
  ExpectWithin(*s, *small);
  EXPECT_LT(s->width(), TwipsToPixelsX(*s, AtLoad(*s).width));
  ExpectButtonsInside(*s);
}

TEST_F(ScreenSizeTest, EveryScreenIsFittedToADisplaySmallerThanItself) {
  QScreen* tiny = Display("Tiny");
  if (tiny == nullptr) {
    GTEST_SKIP() << "needs the widget tests' own displays";
  }
  Loader(ScreenId::Splash) = LoadSplash;
  for (ScreenId id :
       {ScreenId::Splash, ScreenId::Known, ScreenId::SPB, ScreenId::NewThinnings, ScreenId::Wait}) {
    SCOPED_TRACE(NameOf(id));
    QWidget* w = screens.Window(id);
    w->setScreen(tiny);
    screens.Show(id);
    QApplication::processEvents();
    ExpectWithin(*w, *tiny);
    ExpectButtonsInside(*w);
    screens.Hide(id);
  }
  SCOPED_TRACE("help viewer");
  help.setScreen(tiny);
  help.Command(kHelpCommandContents, 0);
  QApplication::processEvents();
  ExpectWithin(help, *tiny);
}

}  // namespace
}  // namespace grovix::testing
