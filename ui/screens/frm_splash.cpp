/*
 * Shows a frameless start-up window over a background picture, then hands control to the stand
 * description screen. The constructor builds the controls, creates the design geometry and runs
 * Form_Load through ScreenEvent; Form_Load writes the first log line, sets the application name,
 * the labels, the help file and the run parameters' start values, and starts the timer. The
 * timeout, a click on the window or any of its controls, a key and closing the window all lead
 * into Unload, which carries out its steps once only because of unloaded_. Every handler here runs
 * through ScreenEvent.
 */
#include "ui/screens/frm_splash.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QScreen>
#include <QTimer>

#include "engine/run/progress_log.h"
#include "grovix_version.h"
#include "ui/help/help_viewer.h"
#include "ui/layout/design_geometry.h"
#include "ui/screens/screen_event.h"
#include "ui/widgets/pictures.h"

namespace grovix {
namespace {

// The interval of Timer1; the tooltip reads it back from the timer, so 5000 shows as 5 seconds.
constexpr int kHandOverMilliseconds = 5000;
// The small texts share one font: every other size or weight is one more font to load before
// the screen can first be painted.
constexpr double kSmallPoints = 11;

// Every splash label is named, sized and coloured here, so the labels differ only in text, points
// and weight.
QLabel* SplashLabel(QWidget* parent, const char* name, const QString& text, double points,
                    bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = label->font();
  font.setPointSizeF(points);
  font.setBold(bold);
  label->setFont(font);
  // A light text straight over the picture. A palette, not a style sheet: a style sheet would
  // bring the style sheet engine into the start-up.
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, QColor(0xFF, 0xF6, 0xE0));
  label->setPalette(palette);
  return label;
}

// "Version major.minor.revision" of the program.
QString VersionCaption() {
  return QStringLiteral("Version ") + QString::fromLatin1(kVersionText);
}

}  // namespace

QWidget* LoadSplash(Screens& screens) {
  return new frmSplash(screens);
}

// design_ is made only after BuildControls has placed every control; resizeEvent skips the scaling
// while it is still null, as during the resize in BuildControls.
frmSplash::frmSplash(Screens& screens)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), screens_(screens) {
  screens_.splash = this;
  setObjectName(QStringLiteral("frmSplash"));
  BuildControls();
  design_ = std::make_unique<DesignGeometry>(*this);
  ScreenEvent(screens_.ctx, [this] { Form_Load(); });
}

frmSplash::~frmSplash() = default;

void frmSplash::BuildControls() {
  resize(kDawnDesignSize);  // the background picture fills the screen
  // The window is centred on the primary screen's free area; with no primary screen it keeps its
  // default position.
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  // StrongFocus lets the window receive key presses, and any key unloads it.
  setFocusPolicy(Qt::StrongFocus);
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kHandOverMilliseconds);
  // The timer repeats until Unload stops it; its first timeout shows the stand description screen
  // and unloads.
  connect(Timer1, &QTimer::timeout, this,
          [this] { ScreenEvent(screens_.ctx, [this] { Timer1_Timer(); }); });
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(rect());
  Image1 = new BackgroundPicture(BackgroundPicture::Scene::Dawn, Frame1);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(Frame1->rect());
  Image4 = new BackgroundPicture(BackgroundPicture::Scene::Emblem, Frame1);
  Image4->setObjectName(QStringLiteral("Image4"));
  Image4->setGeometry(QRect(QPoint(36, 36), kEmblemDesignSize));
  lblProductName = SplashLabel(Frame1, "lblProductName", QStringLiteral("Grovix"), 34, true);
  lblProductName->setGeometry(212, 44, 400, 64);
  lblVersion = SplashLabel(Frame1, "lblVersion", QString(), kSmallPoints, false);
  lblVersion->setGeometry(216, 112, 380, 24);
  lblCompanyProduct = SplashLabel(Frame1, "lblCompanyProduct", QString(), kSmallPoints, false);
  lblCompanyProduct->setGeometry(216, 140, 380, 24);
  Label1 = SplashLabel(Frame1, "Label1",
                       QStringLiteral("Loblolly pine growth and yield, thinning and southern "
                                      "pine beetle hazard"),
                       kSmallPoints, false);
  Label1->setWordWrap(true);
  Label1->setGeometry(216, 148, 380, 40);
  lblCompany = SplashLabel(Frame1, "lblCompany", QStringLiteral("Grovix Forest Software"),
                           kSmallPoints, false);
  lblCompany->setGeometry(36, 196, 400, 24);
  // A release on one of these children would go to the child and not to mouseReleaseEvent; the
  // filter turns it into a click as well.
  for (QWidget* control :
       std::initializer_list<QWidget*>{Frame1, Image1, Image4, Label1, lblCompany,
                                       lblCompanyProduct, lblProductName, lblVersion}) {
    control->installEventFilter(this);
  }
}

void frmSplash::Form_Load() {
  ProgramContext& ctx = screens_.ctx;
  WriteLog(ctx, "GROVIX execution begins.", true, false);
  QCoreApplication::setApplicationName(QString::fromLatin1(kAppTitle));
  lblVersion->setText(VersionCaption());
  // The product label then shows the application name just set, replacing the caption it was built
  // with.
  lblProductName->setText(QCoreApplication::applicationName());
  screens_.HelpFile = DefaultHelpFile().toStdString();
  // The interval of 5000 ms times 0.001 is 5, which the g format with 15 digits writes as "5".
  Frame1->setToolTip(QStringLiteral("Click to proceed or wait %1 seconds")
                         .arg(QString::number(Timer1->interval() * 0.001, 'g', 15)));
  // The start values are set before the timer starts, so they are in place before the hand-over
  // can happen.
  SetStartValues();
  Timer1->start();
}

// Resets the stand, the past thinning, the volume choices, the schedule and the hazard options,
// with the landform starting as Other and the first run numbered 1.
void frmSplash::SetStartValues() {
  RunParameters& p = screens_.ctx.params;
  p.StartAge = p.HD = p.SI = p.TS = p.BA = p.TP = p.BaseAge = 0;
  p.Thinned = false;
  p.TimesPrevThin = 0;
  p.AgeThinned = p.ThinBA = p.ThinTS = 0;
  p.DoVol.Fill(false);
  p.ThinMethod = 0;
  p.ThinTrigger.Fill(0);
  p.ThinTarget.Fill(0);
  p.SPB.AR = p.SPB.MS = p.SPB.TX = false;
  p.SPB.landform = kLandformOther;
  p.SimulationNumber = 1;
}

void frmSplash::Timer1_Timer() {
  screens_.Show(ScreenId::Known);
  Unload();
}

void frmSplash::Form_Click() {
  Unload();
}

void frmSplash::Form_KeyPress() {
  Unload();
}

// With unloaded_ already set, a later click, key, close or timeout returns at once.
void frmSplash::Unload() {
  if (unloaded_) {
    return;
  }
  unloaded_ = true;
  Timer1->stop();
  hide();
  Form_Unload();
}

void frmSplash::Form_Unload() {
  screens_.Show(ScreenId::Known);
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse releases are taken, and they are consumed so the child does not also handle them;
  // every other event goes on as usual.
  if (event->type() == QEvent::MouseButtonRelease) {
    ScreenEvent(screens_.ctx, [this] { Form_Click(); });
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmSplash::closeEvent(QCloseEvent* event) {
  ScreenEvent(screens_.ctx, [this] { Unload(); });
  event->accept();
}

void frmSplash::mouseReleaseEvent(QMouseEvent* /*event*/) {
  ScreenEvent(screens_.ctx, [this] { Form_Click(); });
}

void frmSplash::resizeEvent(QResizeEvent* /*event*/) {
  if (design_ != nullptr) {
    design_->Apply();
  }
}

void frmSplash::keyPressEvent(QKeyEvent* /*event*/) {
  ScreenEvent(screens_.ctx, [this] { Form_KeyPress(); });
}

}  // namespace grovix
