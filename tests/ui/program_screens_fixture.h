#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QUrl>
#include <string>
#include <vector>

#include "engine/run/progress_log.h"
#include "tests/support/test_desktop.h"
#include "tests/ui/screen_controls.h"
#include "ui/help/help_viewer.h"
#include "ui/screens/frm_known.h"
#include "ui/screens/frm_new_thinnings.h"
#include "ui/screens/frm_spb.h"
#include "ui/screens/frm_wait.h"
#include "ui/screens/screens.h"
#include "ui/widgets/hazard_list.h"

namespace grovix::testing {

// The program's screens as the program loads them, in a temporary folder that holds the progress
// log, with scripted message boxes and file dialogs and the help viewer serving the help menus.
class ProgramScreensTest : public ::testing::Test {
 protected:
  ProgramScreensTest() {
    WriteLog(t.ctx, "GROVIX execution begins.", true);
    Loader(ScreenId::Known) = LoadKnown;
    Loader(ScreenId::SPB) = LoadSPB;
    Loader(ScreenId::NewThinnings) = LoadNewThinnings;
    Loader(ScreenId::Wait) = LoadWait;
    screens.HelpFile = DefaultHelpFile().toStdString();
    InstallHelp(screens, [this]() -> HelpViewer& { return help; });
  }

  std::function<QWidget*(Screens&)>& Loader(ScreenId id) {
    return screens.loaders[static_cast<std::size_t>(id)];
  }

  // The messages of the progress log after its time stamps, line by line.
  std::vector<std::string> LogMessages() const {
    std::vector<std::string> messages;
    const std::string text = ReadFile(folder.File(kLogFileName));
    std::size_t start = 0;
    while (start < text.size()) {
      const std::size_t end = text.find("\r\n", start);
      messages.push_back(text.substr(start + 23, end - start - 23));
      start = end + 2;
    }
    return messages;
  }
  bool Logged(const std::string& message) const {
    const auto lines = LogMessages();
    return std::find(lines.begin(), lines.end(), message) != lines.end();
  }

  // The topic the help shows: its anchor in the help document, "contents" at the document's top.
  QString TopicShown() const {
    const QUrl source = Named<QTextBrowser>(&help, "helpBrowser")->source();
    return source.hasFragment() ? source.fragment() : QStringLiteral("contents");
  }
  // Whether the help shows its search pane (else its contents).
  bool SearchPaneShown() const { return Named<QLineEdit>(&help, "helpSearchBox")->isVisible(); }

  const std::vector<Message>& Shown() const { return t.dialogs.shown; }
  std::vector<std::string> ShownTexts() const {
    std::vector<std::string> texts;
    for (const Message& m : t.dialogs.shown) {
      texts.push_back(m.text);
    }
    return texts;
  }

  TempFolder folder;
  TestDesktop t;
  Screens screens{t.ctx};
  HelpViewer help{t.ctx};
};

}  // namespace grovix::testing
