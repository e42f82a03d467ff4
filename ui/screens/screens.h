#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QWidget>

#include "engine/run/program_context.h"
#include "ui/layout/window_placement.h"

namespace grovix {

class frmSplash;
class frmKnown;
class frmSPB;
class frmNewThinnings;
class frmWait;

enum class ScreenId : std::size_t { Splash, Known, SPB, NewThinnings, Wait };
inline constexpr std::size_t kScreenCount = 5;

// The future thinnings screen's rows as the stand screen's clearing reaches them.
class ThinningRowBoxes {
 public:
  virtual ~ThinningRowBoxes() = default;
  // Empties txtTarget(i), then txtTrigger(i), of age row i (0 to 8).
  virtual void EmptyRowBoxes(std::int16_t i) = 0;
};

// The program's screens and its state, so that screens can load, show and hide each other.
// A screen is loaded the first time it is asked for: its loader makes it (new, without parent)
// and its constructor registers its typed pointer here first thing, before its load steps run,
// so screens that its load touches can reach it back. The screens live as long as this object;
// a test makes its own with only the loaders it needs.
struct Screens {
  explicit Screens(ProgramContext& context) : ctx(context) {}
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;
  ~Screens() {
    while (!owned_.empty()) {
      owned_.pop_back();  // the last loaded goes first
    }
  }

  ProgramContext& ctx;

  // The loaded screens, set by their constructors; nullptr until loaded.
  frmSplash* splash = nullptr;
  frmKnown* known = nullptr;
  frmSPB* spb = nullptr;
  frmNewThinnings* newThinnings = nullptr;
  frmWait* wait = nullptr;
  ThinningRowBoxes* thinningRows = nullptr;  // set by frmNewThinnings when it loads

  // How each screen is made; empty when the program (or a test) has no such screen.
  std::array<std::function<QWidget*(Screens&)>, kScreenCount> loaders;

  // The screen's window, loading it the first time; nullptr when it cannot be made (or while
  // its own load is still running).
  QWidget* Window(ScreenId id) {
    const auto i = static_cast<std::size_t>(id);
    if (windows_[i] == nullptr && loaders[i] && !loading_[i]) {
      loading_[i] = true;
      QWidget* window = loaders[i](*this);
      loading_[i] = false;
      windows_[i] = window;
      owned_.emplace_back(window);
    }
    return windows_[i];
  }
  // Shows the screen (loading it the first time) in its normal state, fitted to its display,
  // and makes it the active window.
  void Show(ScreenId id) {
    if (QWidget* window = Window(id)) {
      ShowOnView(*window);
    }
  }
  // Shows the screen (loading it the first time) minimized.
  void ShowMinimized(ScreenId id) {
    if (QWidget* window = Window(id)) {
      ShowMinimizedScreen(*window);
    }
  }
  // Hides the screen when it is loaded.
  void Hide(ScreenId id) {
    if (QWidget* window = windows_[static_cast<std::size_t>(id)]) {
      window->hide();
    }
  }

  // Each returns the typed screen, loading it the first time.
  frmKnown* Known() { return (Window(ScreenId::Known), known); }
  frmSPB* SPB() { return (Window(ScreenId::SPB), spb); }
  frmNewThinnings* NewThinnings() { return (Window(ScreenId::NewThinnings), newThinnings); }

  // The help file that the help menus open: the help document in the program's folder.
  std::string HelpFile;
  // Help and About, served by the help viewer: help(screen, command, data) takes the help
  // commands 1 (topic of a context number), 15 (contents), 11 (finder), 261 (search) and 4
  // (help on help); about shows the About message.
  std::function<void(QWidget*, int, int)> help;
  std::function<void()> about;

 private:
  std::array<QWidget*, kScreenCount> windows_{};
  std::array<bool, kScreenCount> loading_{};
  std::vector<std::unique_ptr<QWidget>> owned_;
};

}  // namespace grovix
