#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "ui/layout/twips.h"
#include "ui/screens/screens.h"
#include "ui/widgets/hazard_list.h"

// An input screen as its load laid it out, read from its widgets: what every later re-layout
// scales from.
namespace grovix::testing {

struct ControlAtLoad {
  std::string name;
  TwipsRect twips;
  double fontSize = 0;  // points; 0 for a font not sized in points
};

struct ScreenAtLoad {
  int width = 0;  // twips
  int height = 0;
  std::vector<ControlAtLoad> controls;  // every control of the screen's inner area
};

// The screen's size and its controls' places, sizes and fonts as they stand now; taken right after
// the screen is loaded, before anything resizes it, they are the load's. The controls are the
// named widgets of the inner area, below its menu bar; the parts a hazard list is drawn with
// belong to the list.
inline ScreenAtLoad LayoutNow(const QWidget& screen) {
  ScreenAtLoad layout;
  layout.width = ScreenWidthTwips(screen);
  layout.height = ScreenHeightTwips(screen);
  const auto* inner = screen.findChild<QWidget*>(QStringLiteral("inner"));
  for (const QWidget* control : inner->findChildren<QWidget*>()) {
    if (control->objectName().isEmpty() ||
        qobject_cast<const HazardList*>(control->parentWidget()) != nullptr) {
      continue;
    }
    const double points = control->font().pointSizeF();
    layout.controls.push_back(
        {control->objectName().toStdString(), ControlTwips(*control), points > 0 ? points : 0});
  }
  return layout;
}

// A screen's loader that hands each screen it loads, with its layout, to keep.
inline std::function<QWidget*(Screens&)> KeepingLoadLayout(
    std::function<QWidget*(Screens&)> load,
    std::function<void(const QWidget& screen, ScreenAtLoad layout)> keep) {
  return [load = std::move(load), keep = std::move(keep)](Screens& screens) {
    QWidget* screen = load(screens);
    keep(*screen, LayoutNow(*screen));
    return screen;
  };
}

}  // namespace grovix::testing
