/*
 * Builds the frameless wait notice that shows while a run is carried out: a boxed frame that fills
 * the window, with a large, bold, red italic message set inside it. The screen registers itself in
 * screens.wait, is scaled on resize through design_, and unregisters only while it is still the
 * one registered.
 */
#include "ui/screens/frm_wait.h"

#include <QFont>
#include <QFrame>
#include <QLabel>

#include "ui/layout/design_geometry.h"
#include "ui/layout/twips.h"
#include "ui/screens/screens.h"

namespace grovix {

frmWait::frmWait(Screens& screens) : QWidget(nullptr), screens_(screens) {
  screens.wait = this;
  setObjectName("frmWait");
  setWindowTitle("");
  // Without a title bar: the window system would fill an empty title with the application's.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  SizeScreen(*this, 7200, 2400);
  Picture1 = new QFrame(this);
  Picture1->setObjectName("Picture1");
  Picture1->setFrameShape(QFrame::Box);
  PlaceControl(*Picture1, 0, 0, 7200, 2400);
  Label1 = new QLabel("Grovix is now generating results for your selected scenario.", Picture1);
  Label1->setObjectName("Label1");
  QFont font = Label1->font();
  font.setPointSize(24);
  font.setBold(true);
  font.setItalic(true);
  Label1->setFont(font);
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(red);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignCenter);
  // The message is inset by 120 on each side: 7200 - 2 × 120 = 6960 wide and 2400 - 2 × 120 = 2160
  // high.
  PlaceControl(*Label1, 120, 120, 6960, 2160);
  design_ = std::make_unique<DesignGeometry>(*this);
}

// design_ stays null until the constructor's last step, so resizes during construction are
// skipped.
void frmWait::resizeEvent(QResizeEvent* /*event*/) {
  if (design_ != nullptr) {
    design_->Apply();
  }
}

frmWait::~frmWait() {
  if (screens_.wait == this) {
    screens_.wait = nullptr;
  }
}

QWidget* LoadWait(Screens& screens) {
  return new frmWait(screens);
}

}  // namespace grovix
