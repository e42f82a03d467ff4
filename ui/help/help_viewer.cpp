/*
 * Builds the help window: a tab pane with the contents list and a word search, beside a
 * QTextBrowser with Back and Forward, in a splitter. Load parses the HTML help file into topics at
 * anchored second-level headings and fills the contents list. Each Show entry point calls Load
 * first, picks the pane and topic, then Present shows and sizes the window. currentTopic_ is set
 * by ShowTopic and by the browser's own navigation, and drives the contents selection and the
 * scroll. ShowContextForMessage runs its own event loop until the window is hidden.
 */
#include "ui/help/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "engine/run/desktop.h"
#include "engine/run/program_context.h"
#include "grovix_paths.h"
#include "ui/layout/window_placement.h"
#include "ui/screens/screen_menus.h"
#include "ui/screens/screens.h"

namespace grovix {

namespace {
// The document's start page; ShowTopic opens it without a fragment, and no anchor is looked up for
// it.
constexpr const char* kContentsTopic = "contents";
constexpr const char* kHelpOnHelpTopic = "help-on-help";

// Context 40 gives "ctx40", the anchor name the document must carry for that topic.
QString ContextTopic(int context) {
  return QStringLiteral("ctx%1").arg(context);
}
}  // namespace

QString DefaultHelpFile() {
  // cleanPath folds any ".." steps of the relative path against the executable's folder.
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" + kHelpFileFromProgram);
}

HelpViewer::HelpViewer(ProgramContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window),
      ctx_(ctx),
      helpFile_(DefaultHelpFile()),
      panes_(new QTabWidget),
      contents_(new QListWidget),
      searchBox_(new QLineEdit),
      results_(new QListWidget),
      browser_(new QTextBrowser) {
  setObjectName("HelpViewer");
  contents_->setObjectName("helpContents");
  searchBox_->setObjectName("helpSearchBox");
  results_->setObjectName("helpSearchResults");
  browser_->setObjectName("helpBrowser");
  setWindowTitle("GROVIX Help");
  resize(860, 580);

  auto* searchPane = new QWidget;
  auto* searchLayout = new QVBoxLayout(searchPane);
  searchBox_->setPlaceholderText("Type a word to find");
  searchLayout->addWidget(searchBox_);
  searchLayout->addWidget(results_);
  panes_->addTab(contents_, "Contents");
  panes_->addTab(searchPane, "Search");

  auto* back = new QPushButton("Back");
  auto* forward = new QPushButton("Forward");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(back);
  buttons->addWidget(forward);
  buttons->addStretch();
  auto* reader = new QWidget;
  auto* readerLayout = new QVBoxLayout(reader);
  readerLayout->setContentsMargins(0, 0, 0, 0);
  readerLayout->addLayout(buttons);
  readerLayout->addWidget(browser_);

  split_ = new QSplitter;
  split_->addWidget(panes_);
  split_->addWidget(reader);
  // Only the reader gets a non-zero stretch factor, so extra width from a resize goes to it and
  // the panes keep theirs.
  split_->setStretchFactor(1, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(split_);

  connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
  connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
  // Back and Forward are enabled only while the browser's history allows that step.
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
  // Any navigation, Back, Forward and links inside the document included, updates the current
  // topic; a URL without a fragment is the contents page.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    currentTopic_ = url.hasFragment() ? url.fragment() : QString(kContentsTopic);
    MarkCurrentTopic();
  });
  // A title longer than the pane is wide goes on over as many lines as it needs.
  for (QListWidget* list : {contents_, results_}) {
    list->setWordWrap(true);
    list->setTextElideMode(Qt::ElideNone);
    list->setResizeMode(QListView::Adjust);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  // Each item carries its topic id in Qt::UserRole; both activation (Enter, double-click) and a
  // single click open it.
  auto openItem = [this](QListWidgetItem* item) { ShowTopic(item->data(Qt::UserRole).toString()); };
  connect(contents_, &QListWidget::itemActivated, this, openItem);
  connect(contents_, &QListWidget::itemClicked, this, openItem);
  connect(results_, &QListWidget::itemActivated, this, openItem);
  connect(results_, &QListWidget::itemClicked, this, openItem);
  // The search runs again on every keystroke.
  connect(searchBox_, &QLineEdit::textChanged, this, &HelpViewer::Search);
  // The search pane, however it is chosen (its tab clicked), takes the words typed next.
  connect(panes_, &QTabWidget::currentChanged, this, [this, searchPane](int index) {
    if (panes_->widget(index) == searchPane) {
      searchBox_->setFocus();
    }
  });
  // Disabled until the browser has history to move through.
  back->setEnabled(false);
  forward->setEnabled(false);
  // Esc closes the help window, wherever in it the focus is.
  connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
          &QWidget::close);
}

void HelpViewer::SetHelpFile(const QString& path) {
  helpFile_ = path;
}

// Reads the help document and its topics: each topic starts at a second-level heading that
// carries the topic's anchor. Shows a message when the document cannot be read.
bool HelpViewer::Load() {
  // Re-reading is skipped only when this file was parsed already and gave topics; a file with no
  // headings is read again each time.
  if (loadedFile_ == helpFile_ && !topics_.isEmpty()) {
    return true;
  }
  QFile file(helpFile_);
  // On failure the old topics and contents list stay as they were, and each caller stops at the
  // false return.
  if (!file.open(QIODevice::ReadOnly)) {
    ctx_.desktop.dialogs->ShowMessage(
        {.text = "The help file " + helpFile_.toStdString() + " could not be found.",
         .icon = MsgIcon::Exclamation});
    return false;
  }
  const QString html = QString::fromUtf8(file.readAll());
  // Group 1 is the anchor name, group 2 the title up to the first closing anchor and heading. Dot
  // matching newlines lets a heading span lines, and the static expression is compiled once.
  static const QRegularExpression heading(R"re(<h2><a name="([^"]+)">(.*?)</a></h2>)re",
                                          QRegularExpression::DotMatchesEverythingOption);
  topics_.clear();
  contents_->clear();
  // All matches are collected first, so each topic can end where the next heading starts.
  QRegularExpressionMatchIterator it = heading.globalMatch(html);
  QVector<QRegularExpressionMatch> matches;
  while (it.hasNext()) {
    matches.append(it.next());
  }
  for (int n = 0; n < matches.size(); ++n) {
    const auto& m = matches[n];
    // With headings at 100 and 900 in a 2000-character text, the first topic covers characters 100
    // to 899 and the last 900 to 1999.
    const qsizetype end = n + 1 < matches.size() ? matches[n + 1].capturedStart() : html.size();
    // Title and body are stripped of markup; the body keeps the heading's text, so the title's
    // words are found by the search too.
    Topic topic{
        m.captured(1), QTextDocumentFragment::fromHtml(m.captured(2)).toPlainText(),
        QTextDocumentFragment::fromHtml(html.mid(m.capturedStart(), end - m.capturedStart()))
            .toPlainText()};
    auto* item = new QListWidgetItem(topic.title, contents_);
    item->setData(Qt::UserRole, topic.id);
    topics_.append(topic);
  }
  loadedFile_ = helpFile_;
  // The whole document is loaded once; each topic is then the same URL with its anchor as
  // fragment.
  browser_->setSource(QUrl::fromLocalFile(helpFile_));
  return true;
}

void HelpViewer::ShowTopic(const QString& id) {
  QUrl url = QUrl::fromLocalFile(helpFile_);
  // An empty id or the contents id opens the document at its top.
  if (!id.isEmpty() && id != kContentsTopic) {
    url.setFragment(id);
  }
  browser_->setSource(url);
  // An empty id is recorded as the contents page, the value MarkCurrentTopic and
  // ScrollToCurrentTopic test against.
  currentTopic_ = id.isEmpty() ? QString(kContentsTopic) : id;
  MarkCurrentTopic();
  ScrollToCurrentTopic();
}

void HelpViewer::MarkCurrentTopic() {
  // The first row with a matching id is selected and scrolled into view; with none (the contents
  // page or an unknown id) row -1 clears the selection.
  for (int row = 0; row < contents_->count(); ++row) {
    if (contents_->item(row)->data(Qt::UserRole).toString() == currentTopic_) {
      contents_->setCurrentRow(row);
      contents_->scrollToItem(contents_->item(row));
      return;
    }
  }
  contents_->setCurrentRow(-1);
}

void HelpViewer::SelectPane(Pane pane) {
  // Relies on the constructor's tab order: Contents at 0, Search at 1.
  panes_->setCurrentIndex(pane == Pane::Contents ? 0 : 1);
}

void HelpViewer::Present() {
  FitToAvailableArea(*this);
  show();
  raise();
  activateWindow();
  FitContentsPane();
  // The page flows anew when the reader's width changes (the contents pane fitted, the window
  // laid out on its first showing): the topic is brought back to the top of the reader now and
  // once the window's pending layout has run.
  ScrollToCurrentTopic();
  // A zero-delay timer runs after the events already queued, the pending layout among them.
  QTimer::singleShot(0, this, [this] { ScrollToCurrentTopic(); });
}

void HelpViewer::ScrollToCurrentTopic() {
  // The contents page has no anchor, so the reader stays where setSource left it.
  if (currentTopic_ != kContentsTopic) {
    browser_->scrollToAnchor(currentTopic_);
  }
}

// The first time the window is on view, the contents pane gets the width of its widest topic
// title, so no title hides behind a scroll bar (half the window at most: the rest is the
// reader's). The user's own splitter moves are kept after that.
void HelpViewer::FitContentsPane() {
  // Runs once per viewer, and only once there are topics to measure.
  if (paneFitted_ || contents_->count() == 0) {
    return;
  }
  paneFitted_ = true;
  // Panes 250 wide around a 230-wide viewport give 20; a 300-wide title and a 16-wide scroll bar
  // want 336; a 900-wide splitter with a 4-wide handle leaves 896, half 448, so the panes get 336
  // and the reader 560.
  const int around = panes_->width() - contents_->viewport()->width();
  const int wanted =
      contents_->sizeHintForColumn(0) + around + contents_->verticalScrollBar()->sizeHint().width();
  const int total = split_->width() - split_->handleWidth();
  const int pane = std::min(wanted, total / 2);
  split_->setSizes({pane, total - pane});
}

void HelpViewer::ShowContext(int context) {
  if (!Load()) {
    return;
  }
  const QString id = ContextTopic(context);
  // An unknown context number falls back to the contents page.
  const bool known =
      std::any_of(topics_.begin(), topics_.end(), [&](const Topic& t) { return t.id == id; });
  SelectPane(Pane::Contents);  // the topic among the others, whatever pane was used last
  ShowTopic(known ? id : QString(kContentsTopic));
  Present();
}

void HelpViewer::ShowContents() {
  if (!Load()) {
    return;
  }
  SelectPane(Pane::Contents);
  ShowTopic(kContentsTopic);
  Present();
}

// No pane is selected here, so the one shown last stays.
void HelpViewer::ShowFinder() {
  if (!Load()) {
    return;
  }
  ShowTopic(kContentsTopic);
  Present();
}

void HelpViewer::ShowSearch() {
  if (!Load()) {
    return;
  }
  // Selecting all lets the next word typed replace the previous query.
  SelectPane(Pane::Search);
  Present();
  searchBox_->setFocus();
  searchBox_->selectAll();
}

void HelpViewer::ShowHelpOnHelp() {
  if (!Load()) {
    return;
  }
  ShowTopic(kHelpOnHelpTopic);
  Present();
}

void HelpViewer::Command(int command, int commandData) {
  // Unknown commands are ignored.
  switch (command) {
    case kHelpCommandContext:
      ShowContext(commandData);
      break;
    case kHelpCommandContents:
      ShowContents();
      break;
    case kHelpCommandFinder:
      ShowFinder();
      break;
    case kHelpCommandSearch:
      ShowSearch();
      break;
    case kHelpCommandHelpOnHelp:
      ShowHelpOnHelp();
      break;
    default:
      break;
  }
}

void HelpViewer::ShowContextForMessage(int context) {
  const bool wasVisible = isVisible();
  // The visibility is taken first because the window is hidden in any case.
  hide();  // modality can only change while the window is hidden
  setWindowModality(Qt::ApplicationModal);
  ShowContext(context);
  // WaitForMoreEvents blocks between events rather than spinning; the loop ends once the help
  // window is closed, Esc included, which hides it.
  while (isVisible()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  // Back to non-modal; a window that was open before the box is shown again, since the close hid
  // it.
  setWindowModality(Qt::NonModal);
  if (wasVisible) {
    show();
  }
}

void HelpViewer::Search(const QString& query) {
  // A call with a query other than the box's text only sets the text; textChanged then calls back
  // with matching text, so the search runs once.
  if (searchBox_->text() != query) {
    searchBox_->setText(query);  // comes back here through textChanged
    return;
  }
  // Results are cleared before Load, so a failed load or an empty query leaves the list empty.
  results_->clear();
  if (!Load()) {
    return;
  }
  // Runs of whitespace split the words, so "  pine  beetle " gives two.
  const QStringList words = query.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
  if (words.isEmpty()) {
    return;
  }
  for (const Topic& topic : topics_) {
    // Every word must occur as a case-insensitive substring, so "beet" matches "Beetle".
    const bool all = std::all_of(words.begin(), words.end(), [&](const QString& w) {
      return topic.text.contains(w, Qt::CaseInsensitive);
    });
    if (all) {
      auto* item = new QListWidgetItem(topic.title, results_);
      item->setData(Qt::UserRole, topic.id);
    }
  }
}

// screens is captured by reference and must outlive these callbacks. The viewer is fetched at each
// command. A non-empty HelpFile is set each time; an empty one leaves the viewer's current file as
// it is.
void InstallHelp(Screens& screens, std::function<HelpViewer&()> viewer) {
  screens.help = [&screens, viewer](QWidget* /*screen*/, int command, int data) {
    HelpViewer& help = viewer();
    if (!screens.HelpFile.empty()) {
      help.SetHelpFile(QString::fromStdString(screens.HelpFile));
    }
    help.Command(command, data);
  };
  screens.about = [&screens] { ShowAbout(screens.ctx); };
}

}  // namespace grovix
