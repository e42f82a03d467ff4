/*
 * Qt versions of the program's desktop services: message boxes, file dialogs, the beep, event
 * pumping, opening documents, the clock and ending the program. ShowMessage turns the program's
 * button set into Qt standard buttons in their counted order and turns the clicked one back into
 * an answer. ChooseFile turns a "description|patterns|..." filter into Qt name filters and returns
 * the path with its 1-based file type.
 */
#include "ui/desktop/qt_desktop.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ui/desktop/fitted_dialog.h"
#include "ui/desktop/message_box.h"

namespace grovix {
namespace {

// Pairs a Qt button with the answer it stands for.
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
  // OK and any value not listed give a single OK button.
  return {{B::Ok, MsgAnswer::OK}};
}

}  // namespace

MsgAnswer QtDialogs::ShowMessage(const Message& message) {
  const std::vector<BoxButton> buttons = BoxButtons(message.buttons);
  for (;;) {
    // A new box is built on each pass, since Help brings the question back.
    MessageBox box(message);
    QMessageBox::StandardButtons standard;
    for (const BoxButton& b : buttons) {
      standard |= b.button;
    }
    if (message.helpButton) {
      standard |= QMessageBox::Help;
    }
    box.setStandardButtons(standard);
    // defaultButton counts from 1; 0 or a number past the last button leaves the default to Qt.
    const int defaultIndex = message.defaultButton - 1;
    if (defaultIndex >= 0 && defaultIndex < static_cast<int>(buttons.size())) {
      box.setDefaultButton(buttons[static_cast<std::size_t>(defaultIndex)].button);
    }
    // exec returns the value of the standard button that closed the box.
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
    // The request's filterIndex counts from 1, like ChosenFile's.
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
  // A dialog accepted with nothing selected counts as a Cancel.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    return std::nullopt;
  }
  ChosenFile chosen;
  chosen.path = dialog.selectedFiles().front().toStdString();
  // A filter not in the list gives -1 from indexOf, so 0 here.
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

// The current local time, split into calendar fields.
LocalDateTime QtClock::Now() {
  const QDateTime now = QDateTime::currentDateTime();
  const QDate d = now.date();
  const QTime t = now.time();
  return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

std::string QtClock::LongDate() {
  // The date in the system locale's long format.
  return QLocale::system().toString(QDate::currentDate(), QLocale::LongFormat).toStdString();
}

std::string QtClock::LongTime() {
  return QLocale::system().toString(QTime::currentTime(), QLocale::LongFormat).toStdString();
}

void QtProgramEnd::EndProgram(ProgramEndReason reason) {
  // The program writes to the terminal only through the C streams; flushing them flushes all
  // that was written.
  std::fflush(nullptr);
  // std::_Exit skips atexit handlers and static destructors, so the flush above is the last
  // output. Quit ends with success and every other reason with failure.
  std::_Exit(reason == ProgramEndReason::Quit ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace grovix
