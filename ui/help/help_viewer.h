#pragma once

#include <QString>

#include <QVector>
#include <QWidget>
#include <functional>

class QLineEdit;
class QListWidget;
class QSplitter;
class QTabWidget;
class QTextBrowser;

namespace grovix {

struct ProgramContext;
struct Screens;

// Help commands of the screens' help menus.
inline constexpr int kHelpCommandContext = 1;     // the topic of a help context number
inline constexpr int kHelpCommandHelpOnHelp = 4;  // how to use help
inline constexpr int kHelpCommandFinder = 11;     // the help finder
inline constexpr int kHelpCommandContents = 15;   // the contents
inline constexpr int kHelpCommandSearch = 0x105;  // search for a keyword

// The help document installed with the program (share/grovix beside its bin/ folder).
QString DefaultHelpFile();

// The program's help window: the help document ("helpBrowser") with its contents
// ("helpContents") and a word search ("helpSearchBox", "helpSearchResults") beside it. The help
// commands of the screens' menus and of the message boxes' Help buttons land here. Esc closes it.
class HelpViewer : public QWidget {
  Q_OBJECT

 public:
  explicit HelpViewer(ProgramContext& ctx, QWidget* parent = nullptr);

  void SetHelpFile(const QString& path);

  void ShowContext(int context);  // the topic of a help context number, beside the contents
  void ShowContents();            // the contents pane
  void ShowFinder();              // the pane used last (contents at first)
  void ShowSearch();              // the search pane, ready for a word
  void ShowHelpOnHelp();          // how to use help

  // Lists the topics whose text holds every word of the query (case ignored).
  void Search(const QString& query);

  // One help command with its data (a context number for kHelpCommandContext).
  void Command(int command, int commandData);

  // The topic of a message box's Help button. A message box blocks every other window while it
  // is open, so the help window comes up modal on top of it and the box returns once the help
  // window is closed.
  void ShowContextForMessage(int context);

 private:
  enum class Pane { Contents, Search };
  struct Topic {
    QString id;
    QString title;
    QString text;  // plain text of the topic, for the search
  };

  bool Load();
  void ShowTopic(const QString& id);
  void SelectPane(Pane pane);
  void Present();
  void FitContentsPane();
  void ScrollToCurrentTopic();
  // Selects the current topic's title in the contents (none for the contents page itself).
  void MarkCurrentTopic();

  ProgramContext& ctx_;
  QString helpFile_;
  QString loadedFile_;
  QVector<Topic> topics_;
  QString currentTopic_;
  QTabWidget* panes_;
  QListWidget* contents_;
  QLineEdit* searchBox_;
  QListWidget* results_;
  QTextBrowser* browser_;
  QSplitter* split_ = nullptr;
  bool paneFitted_ = false;
};

// Serves the screens' help commands and About from the viewer: the help document is the one
// the screens name in HelpFile (the viewer's own default while that is empty). The viewer is
// asked for at the first help command, so a program can make it on first use.
void InstallHelp(Screens& screens, std::function<HelpViewer&()> viewer);

}  // namespace grovix
