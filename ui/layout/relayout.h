#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/based_array.h"

class QObject;
class QWidget;

namespace grovix {

struct ProgramContext;

// The load-time layout of one control, in twips, with its font size in points.
struct ControlPosition {
  std::string Name;
  std::int16_t Width = 0;
  std::int16_t Height = 0;
  std::int16_t Left = 0;
  std::int16_t Top = 0;
  float FontSize = 0;
};

// The layout of a screen's controls at load, one entry per control in collection order.
using ControlLayoutArray = BasedArray<ControlPosition, 0, 100>;

// A screen's controls in collection order: widgets and menu items (menu items have a name only).
using ControlCollection = std::vector<QObject*>;

// The screen size, in twips, that the controls were last laid out for: the load-time size until
// the first re-layout. Pass counts the re-layouts begun, so one that let window events run can
// tell that a later resize laid the screen out meanwhile.
struct LaidOutSize {
  int Width = 0;
  int Height = 0;
  long Pass = 0;
};

// Records every control's name, left, top, height, width and font size. A property a control
// does not have, or that cannot be read, stays 0; controls beyond the 101st are not recorded.
void StoreControlPositions(ControlLayoutArray& ControlLayout, const ControlCollection& controls);

// Moves and sizes every control in proportion to the screen's size against its load-time size
// (xr = width / OldWidth, yr = height / OldHeight, single precision; positions truncated to whole
// twips) and scales font sizes by yr; a caption whose text no longer fits its box at the scaled
// size grows into free space of its panel, and then gets the largest size below it at which it
// fits (FitCaption), once every control is placed; a frame's title keeps its line clear of the
// frame's controls (GiveTitleRoom); captions of one group share one size (ShareCaptionSizes).
// Nothing happens while the screen is minimized or at the size it was last laid out for; back at
// its load-time size it gets the load-time layout again. Pending window events run first; when a
// later resize laid the screen out while they ran, that layout stays.
void ResizeControls(ProgramContext& ctx, QWidget& screen, const ControlCollection& controls,
                    int CurrentWidth, int CurrentHeight, const std::int16_t& OldWidth,
                    const std::int16_t& OldHeight, const ControlLayoutArray& ControlLayout,
                    LaidOutSize& LaidOut);

// The width or height ratio as the re-layout holds it: the quotient rounded to single precision.
float LayoutRatio(int current, int old);

// Int(value x ratio): the largest whole number of twips not above the product (in double).
int ScaledTwips(std::int16_t value, float ratio);

}  // namespace grovix
