#include "ui/desktop/message_box.h"

#include <QClipboard>
#include <QCursor>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStringList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>

#include "ui/desktop/fitted_dialog.h"
#include "ui/layout/window_placement.h"

namespace grovix {
namespace {

// A line of about this many characters reads well: a longer text wraps at this width.
constexpr int kReadingLineCharacters = 70;
// Wider than any line of text: the label's minimum while the room beside it is measured.
constexpr int kMeasuringWidth = 100000;

constexpr QChar kBreakOpportunity(0x200B);  // zero width space: a line may break after it

QMessageBox::Icon BoxIcon(MsgIcon icon) {
  switch (icon) {
    case MsgIcon::Critical:
      return QMessageBox::Critical;
    case MsgIcon::Question:
      return QMessageBox::Question;
    case MsgIcon::Exclamation:
      return QMessageBox::Warning;
    case MsgIcon::Information:
      return QMessageBox::Information;
    case MsgIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// The width of a text on one line, in whole pixels (a line is laid out in fractions of one).
int WidthOf(const QString& text, const QFontMetricsF& metrics) {
  return static_cast<int>(std::ceil(metrics.horizontalAdvance(text)));
}

int WidestLine(const QString& text, const QFontMetricsF& metrics) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    widest = std::max(widest, WidthOf(line, metrics));
  }
  return widest;
}

// The characters of a piece of text with a break opportunity after each (a whole character:
// one with its accents and other marks).
QString BreakableAnywhere(const QString& piece) {
  QString result;
  QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece);
  qsizetype start = 0;
  while (characters.toNextBoundary() != -1) {
    const qsizetype end = characters.position();
    result += piece.mid(start, end - start);
    if (end < piece.size()) {
      result += kBreakOpportunity;
    }
    start = end;
  }
  return result;
}

// The text with the break opportunities a line of the given width needs: after each separator
// of a path (a path has no blanks), and inside any piece between two break opportunities that is
// wider than a line (a long folder or file name), after each of its characters. The lines then
// break at blanks where they can and inside a name only where they must.
QString BreakableText(const QString& text, const QFontMetricsF& metrics, int lineWidth) {
  QString paths = text;
  for (const QChar separator : {QLatin1Char('/'), QLatin1Char('\\')}) {
    paths.replace(separator, QString(separator) + kBreakOpportunity);
  }
  QString result;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paths);
  qsizetype start = 0;
  while (breaks.toNextBoundary() != -1) {
    const qsizetype end = breaks.position();
    const QString piece = paths.mid(start, end - start);
    // Blanks and line ends at the end of a line take no room on it.
    const int width = WidthOf(QStringView(piece).trimmed().toString(), metrics);
    result += width > lineWidth ? BreakableAnywhere(piece) : piece;
    start = end;
  }
  return result;
}

QLabel* TextLabel(QMessageBox& box) {
  return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// The break opportunities belong to the box's layout, not to its text: text the user selects in
// the box and copies (a path to look for, say) leaves them out, on the clipboard and in the
// selection that another program pastes with the middle button.
void CopiedWithoutBreakOpportunities(QMessageBox& box) {
  QLabel* label = TextLabel(box);
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (label == nullptr) {
    return;
  }
  const auto clean = [label, clipboard](QClipboard::Mode mode) {
    const QString copied = clipboard->text(mode);
    if (label->hasSelectedText() && copied == label->selectedText() &&
        copied.contains(kBreakOpportunity)) {
      clipboard->setText(QString(copied).remove(kBreakOpportunity), mode);
    }
  };
  QObject::connect(clipboard, &QClipboard::dataChanged, &box,
                   [clean] { clean(QClipboard::Clipboard); });
  QObject::connect(clipboard, &QClipboard::selectionChanged, &box,
                   [clean] { clean(QClipboard::Selection); });
}

}  // namespace

MessageBox::MessageBox(const Message& message) : systemModal_(message.systemModal) {
  KeepProgramRunningOnClose(*this);
  setWindowTitle(QString::fromStdString(message.title.empty() ? kAppTitle : message.title));
  // Line ends of the program's texts are CR LF; Qt lays out LF. A name is shown as it is, never
  // read as markup.
  text_ = QString::fromStdString(message.text);
  text_.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  setTextFormat(Qt::PlainText);
  setText(text_);
  setIcon(BoxIcon(message.icon));
  CopiedWithoutBreakOpportunities(*this);
  // Qt makes a message box modal by making it a dialog anew, which clears the window flags set
  // before: the flag that keeps a system-modal box above is set after.
  setWindowModality(Qt::ApplicationModal);
  if (systemModal_) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
  }
}

// Lays the text out for the display the box comes up on (the one under the mouse pointer, where
// Qt places a dialog): its lines are as wide as the display leaves room for beside the icon, or
// as wide as reads well, or as the text's own widest line when that is narrower.
void MessageBox::LayOutText() {
  QLabel* label = TextLabel(*this);
  auto* grid = qobject_cast<QGridLayout*>(layout());
  if (label == nullptr || grid == nullptr) {
    return;
  }
  const QScreen* display = QGuiApplication::screenAt(QCursor::pos());
  const int room = RoomOn(*this, display != nullptr ? *display : *screen()).width();
  // The window manager draws the title beside its icon and buttons: a box no wider than a short
  // text ("All Done") would see its title shortened. A spacer as wide as the title and that room
  // keeps the box at least so wide, within its display.
  QFont titleFont = font();
  titleFont.setBold(true);
  const int titleWidth = std::min(
      QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + kTitleBarButtonsRoom, room);
  if (titleRoom_ == nullptr) {
    titleRoom_ = new QSpacerItem(titleWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    grid->addItem(titleRoom_, grid->rowCount(), 0, 1, grid->columnCount());
  } else {
    titleRoom_->changeSize(titleWidth, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
  }
  label->setWordWrap(true);
  label->setMinimumWidth(kMeasuringWidth);
  const int beside = grid->totalMinimumSize().width() - kMeasuringWidth;
  const QFontMetricsF metrics(label->font());
  const int character = static_cast<int>(std::ceil(metrics.averageCharWidth()));
  const int lineWidth = std::max(
      character,
      std::min({WidestLine(text_, metrics), kReadingLineCharacters * character, room - beside}));
  label->setMinimumWidth(lineWidth);
  label->setText(BreakableText(text_, metrics, lineWidth));
}

// The box as large as its layout asks: its text in lines no wider than laid out, every line shown.
void MessageBox::SizeToText() {
  QLabel* label = TextLabel(*this);
  if (label == nullptr || layout() == nullptr) {
    return;
  }
  label->setWordWrap(true);
  layout()->activate();
  const int width = layout()->totalMinimumSize().width();
  const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width)
                                                   : layout()->totalMinimumSize().height();
  setFixedSize(width, height);
}

void MessageBox::showEvent(QShowEvent* event) {
  LayOutText();
  QMessageBox::showEvent(event);
  SizeToText();
  FitDialogToArea(*this, *screen());
  if (systemModal_) {
    raise();
    activateWindow();
  }
}

bool MessageBox::event(QEvent* event) {
  if (event->type() != QEvent::LayoutRequest) {
    return QMessageBox::event(event);
  }
  // Qt's message box sizes itself anew here by a rule of its own (it wraps any text wider than
  // half its display, and lets a name wider than that run out of the box): this box keeps to
  // the layout of its text.
  const bool handled = QDialog::event(event);
  if (isVisible()) {
    SizeToText();
    FitDialogToArea(*this, *screen());
  }
  return handled;
}

void MessageBox::changeEvent(QEvent* event) {
  QMessageBox::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && systemModal_ && !keyboardTakenBack_ &&
      isVisible() && !isActiveWindow() && QGuiApplication::focusWindow() == nullptr) {
    keyboardTakenBack_ = true;  // a window of another program has taken the keyboard
    activateWindow();
  }
}

}  // namespace grovix
