#pragma once

class QStyle;

namespace grovix {

// The style of the input screens' check boxes and options: their check squares and circles, and
// the gap before the caption, grow and shrink with the control's font against its screen's
// font, as the re-layout scales the font with the screen. A style's own indicators keep one size
// whatever the font, so on a screen laid out far below its design size they were cut at top and
// bottom and left their captions no room. One instance serves every screen; it lives as long as
// the application.
QStyle* IndicatorStyle();

}  // namespace grovix
