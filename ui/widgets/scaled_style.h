#pragma once

class QStyle;

namespace grovix {

// The style of the input screens' check boxes, options and frames, whose looks have parts that a
// style keeps at one size whatever the font, while the re-layout scales the font with the screen:
// - check squares and option circles, and the gap before the caption, grow and shrink with the
//   control's font against its screen's font, so that on a screen laid out far below its design
//   size they are drawn whole and leave their captions room;
// - a titled frame's line is drawn no lower than just above where the frame's contents begin (a
//   style may keep a band for the title as high as a check square, which would leave the line
//   where it is while the title and the frame's controls move up with the screen, across them).
// One instance serves every screen; it lives as long as the application.
QStyle* ScaledStyle();

}  // namespace grovix
