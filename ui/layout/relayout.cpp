#include "ui/layout/relayout.h"

#include <QAction>
#include <QFont>
#include <QGroupBox>
#include <QWidget>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "engine/run/program_context.h"
#include "engine/services/checked_math.h"
#include "engine/services/errors.h"
#include "ui/layout/twips.h"
#include "ui/widgets/caption_fit.h"

namespace grovix {
namespace {

// One property of one control: a failure skips it and leaves the rest to go on.
void Try(const std::function<void()>& step) {
  try {
    step();
  } catch (const RuntimeError&) {
  }
}

}  // namespace

void StoreControlPositions(ControlLayoutArray& ControlLayout, const ControlCollection& controls) {
  const auto n = static_cast<long>(controls.size());
  for (long i = 0; i < n && i <= ControlLayoutArray::kUpper; ++i) {
    ControlPosition& entry = ControlLayout[i];
    entry = ControlPosition{};
    const QObject* control = controls[static_cast<std::size_t>(i)];
    entry.Name = control->objectName().toStdString();
    const auto* widget = qobject_cast<const QWidget*>(control);
    if (widget == nullptr) {
      continue;  // a menu item has no position, size or font
    }
    const TwipsRect t = ControlTwips(*widget);
    Try([&] { entry.Left = CInt(t.Left); });
    Try([&] { entry.Top = CInt(t.Top); });
    Try([&] { entry.Height = CInt(t.Height); });
    Try([&] { entry.Width = CInt(t.Width); });
    const double points = widget->font().pointSizeF();
    if (points > 0) {
      entry.FontSize = static_cast<float>(points);
    }
  }
}

float LayoutRatio(int current, int old) {
  return static_cast<float>(Div(static_cast<double>(current), static_cast<double>(old)));
}

int ScaledTwips(std::int16_t value, float ratio) {
  return static_cast<int>(std::floor(static_cast<double>(value) * static_cast<double>(ratio)));
}

void ResizeControls(ProgramContext& ctx, QWidget& screen, const ControlCollection& controls,
                    int CurrentWidth, int CurrentHeight, const std::int16_t& OldWidth,
                    const std::int16_t& OldHeight, const ControlLayoutArray& ControlLayout,
                    LaidOutSize& LaidOut) {
  const long pass = ++LaidOut.Pass;  // a resize that comes while events run supersedes this one
  if (screen.isMinimized() || (CurrentWidth == LaidOut.Width && CurrentHeight == LaidOut.Height)) {
    return;
  }
  ctx.desktop.events->DoEvents();
  if (LaidOut.Pass != pass) {
    return;  // a later resize came while the events ran and has had its way
  }
  float xr = 0;
  float yr = 0;
  try {
    xr = LayoutRatio(CurrentWidth, OldWidth);
    yr = LayoutRatio(CurrentHeight, OldHeight);
  } catch (const RuntimeError&) {
    return;  // a screen without a load-time size has nothing to scale from
  }
  const auto n = static_cast<long>(controls.size());
  // Every control is placed first, so that a caption that grows into free space of its panel
  // finds its neighbours where this layout puts them, not where the last one did.
  std::vector<std::pair<QWidget*, double>> captions;
  for (long i = 0; i < n && i <= ControlLayoutArray::kUpper; ++i) {
    auto* widget = qobject_cast<QWidget*>(controls[static_cast<std::size_t>(i)]);
    if (widget == nullptr) {
      continue;  // menu items keep their behaviour: they have no position, size or font
    }
    const ControlPosition& entry = ControlLayout[i];
    TwipsRect t = ControlTwips(*widget);
    t.Left = ScaledTwips(entry.Left, xr);
    t.Top = ScaledTwips(entry.Top, yr);
    t.Height = ScaledTwips(entry.Height, yr);
    t.Width = ScaledTwips(entry.Width, xr);
    PlaceControl(*widget, t);
    captions.emplace_back(widget, static_cast<double>(entry.FontSize) * static_cast<double>(yr));
  }
  std::vector<QWidget*> fitted;
  for (const auto& [widget, points] : captions) {
    if (points > 0) {
      FitCaption(*widget, points);
    }
    fitted.push_back(widget);
  }
  for (QWidget* widget : fitted) {
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
      GiveTitleRoom(*frame);
    }
  }
  ShareCaptionSizes(fitted);
  LaidOut.Width = CurrentWidth;
  LaidOut.Height = CurrentHeight;
}

}  // namespace grovix
