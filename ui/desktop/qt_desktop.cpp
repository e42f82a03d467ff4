#include "ui/desktop/qt_desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QSpacerItem>
#include <QUrl>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/layout/window_placement.h"

namespace grovix {
namespace {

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

struct BoxButton {
  QMessageBox::StandardButton button;
  MsgAnswer answer;
};

// The buttons of a box, in the order the first, second and third button are counted.
std::vector<BoxButton> BoxButtons(MsgButtons buttons) {
  using B = QMessageBox;
  switch (buttons) {
    case MsgButtons::OKCancel:
      return {{B::Ok, MsgAnswer::OK}, {B::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::AbortRetryIgnore:
      return {{B::Abort, MsgAnswer::Abort},
              {B::Retry, MsgAnswer::Retry},
              {B::Ignore, MsgAnswer::Ignore}};
    case MsgButtons::YesNoCancel:
      return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}, {B::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::YesNo:
      return {{B::Yes, MsgAnswer::Yes}, {B::No, MsgAnswer::No}};
    case MsgButtons::RetryCancel:
      return {{B::Retry, MsgAnswer::Retry}, {B::Cancel, MsgAnswer::Cancel}};
    case MsgButtons::OK:
      break;
  }
  return {{B::Ok, MsgAnswer::OK}};
}

// A dialog that lies wholly within the available area of the display it comes up on (the one
// under the mouse pointer), however large its text or the display's scale: fitted each time it
// has sized and placed itself (when shown, and again when a message box lays itself out anew).
template <typename Dialog>
class FittedDialog : public Dialog {
 protected:
  void showEvent(QShowEvent* event) override {
    Dialog::showEvent(event);
    Fit();
  }
  bool event(QEvent* event) override {
    const bool handled = Dialog::event(event);
    if (event->type() == QEvent::LayoutRequest && this->isVisible()) {
      Fit();
    }
    return handled;
  }

 private:
  void Fit() { FitDialogToArea(*this, *this->screen()); }
};

// A box or dialog is no screen of the program: closing it while every screen is hidden (a failed
// check hides its screen until the message is answered) must not end the program.
void KeepProgramRunningOnClose(QWidget& dialog) {
  dialog.setAttribute(Qt::WA_QuitOnClose, false);
}

// The window manager draws the title beside its icon and buttons: a box no wider than a short
// text ("All Done") would see its title shortened. A spacer as wide as the title and that room
// keeps the box at least so wide, within its display. (Added last: the box lays itself out anew
// while it is set up.)
void KeepTitleWhole(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) {
    return;
  }
  QFont titleFont = box.font();
  titleFont.setBold(true);
  const int width =
      std::min(QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + kTitleBarButtonsRoom,
               RoomOn(box, *box.screen()).width());
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Line ends of the program's texts are CR LF; Qt lays out LF. A path has no blanks to break at,
// so it may break after each of its separators (an invisible break opportunity follows each)
// and a long one stays within its box.
QString BoxText(const std::string& text) {
  QString result = QString::fromStdString(text);
  result.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  result.replace(QLatin1Char('/'), QStringLiteral("/\u200B"));
  result.replace(QLatin1Char('\\'), QStringLiteral("\\\u200B"));
  return result;
}

}  // namespace

MsgAnswer QtDialogs::ShowMessage(const Message& message) {
  const std::vector<BoxButton> buttons = BoxButtons(message.buttons);
  for (;;) {
    FittedDialog<QMessageBox> box;
    KeepProgramRunningOnClose(box);
    box.setWindowTitle(QString::fromStdString(message.title.empty() ? kAppTitle : message.title));
    box.setText(BoxText(message.text));
    // The text wraps wherever the box is narrower than its lines (a small display).
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
      label->setWordWrap(true);
    }
    box.setIcon(BoxIcon(message.icon));
    QMessageBox::StandardButtons standard;
    for (const BoxButton& b : buttons) {
      standard |= b.button;
    }
    if (message.helpButton) {
      standard |= QMessageBox::Help;
    }
    box.setStandardButtons(standard);
    const int defaultIndex = message.defaultButton - 1;
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(buttons.size())) {
      box.setDefaultButton(buttons[static_cast<std::size_t>(defaultIndex)].button);
    }
    if (message.systemModal) {
      box.setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    box.setWindowModality(Qt::ApplicationModal);
    KeepTitleWhole(box);
    const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
    if (clicked == QMessageBox::Help) {
      if (help) {
        help(message.helpContext);
      }
      continue;  // the Help button opens the help and leaves the question open
    }
    for (const BoxButton& b : buttons) {
      if (b.button == clicked) {
        return b.answer;
      }
    }
    // Closed without a button: the box's cancel button, else its only button.
    return buttons.size() == 1 ? buttons.front().answer : MsgAnswer::Cancel;
  }
}

QStringList QtNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << (description.contains(QLatin1Char('('))
                    ? description
                    : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
  }
  return filters;
}

std::optional<ChosenFile> QtDialogs::ChooseFile(const FileDialogRequest& request) {
  FittedDialog<QFileDialog> dialog;
  KeepProgramRunningOnClose(dialog);
  dialog.setWindowTitle(QString::fromStdString(request.title));
  const bool save = request.kind == FileDialogRequest::Kind::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  // The program asks its own question before it replaces a file.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  const QStringList filters = QtNameFilters(request.filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    const int index = request.filterIndex - 1;
    if (index >= 0 && index < filters.size()) {
      dialog.selectNameFilter(filters[index]);
    }
  }
  if (!request.initialFolder.empty()) {
    dialog.setDirectory(QString::fromStdString(request.initialFolder));
  }
  if (!request.fileName.empty()) {
    dialog.selectFile(QString::fromStdString(request.fileName));
  }
  if (!request.defaultExtension.empty()) {
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  ChosenFile chosen;
  chosen.path = dialog.selectedFiles().front().toStdString();
  chosen.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  if (chosen.filterIndex < 1) {
    chosen.filterIndex = 1;  // a dialog without file types
  }
  return chosen;
}

void QtDialogs::Beep() {
  QApplication::beep();
}

void QtEventPump::DoEvents() {
  QCoreApplication::processEvents();
}

namespace {
bool OpenWithDesktop(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}
}  // namespace

bool QtDocumentOpener::OpenTextReport(const std::string& path) {
  return OpenWithDesktop(path);
}

bool QtDocumentOpener::OpenWorkbook(const std::string& path) {
  return OpenWithDesktop(path);
}

LocalDateTime QtClock::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtClock::LongDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
}

std::string QtClock::LongTime() {
  return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
}

void QtProgramEnd::EndProgram(ProgramEndReason reason) {
  // The program writes to the terminal only through the C streams; flushing them flushes all
  // that was written.
  std::fflush(nullptr);
  std::_Exit(reason == ProgramEndReason::Quit ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace grovix
