#pragma once

#include <QSize>
#include <QString>

#include <vector>

class QGroupBox;
class QWidget;

namespace grovix {

// A caption is the text a label, an option, a check box, a button or a frame shows in its box. A
// number box (a text box with a typing limit) is fitted the same way to the widest number it
// takes (WidestNumber), which it must show whole as a label shows its caption: that number is its
// caption here. A control without a caption, or with an empty one, has nothing to fit.
bool HasCaption(const QWidget& control);

// The caption as it is drawn (an access key's "&" shows as an underline, not as a character).
QString CaptionText(const QWidget& control);

// The room the control gives its caption's text, in pixels: its box less the frame, margins,
// indicator and spacing that the style draws around the text (for a number box, also the room its
// cursor takes after the text).
QSize CaptionRoom(const QWidget& control);

// Gives a caption the font size `points`. Fonts do not grow in proportion to their size, and a
// check box's or option's indicator keeps a size of its own, so a caption sized in proportion to
// its box can outgrow it. Then the control first grows into free space of its panel: to the
// right, and up and down about its middle, never over another control of the panel nor out of the
// panel's inner area (within a frame's border, below its title). Only where that room is not enough
// does the font shrink, to the largest size below `points` at which the text fits (the smallest
// size tried when none does).
void FitCaption(QWidget& control, double points);

// A frame's title stands above the frame's controls, its line clear of them. Fonts do not shrink
// in proportion to their size, so a title scaled down with its frame can reach below the frame's
// highest control. Then the frame's controls move down into room left below them in the frame,
// then the frame grows up into free space of its panel (its controls staying where they are), and
// only where that is not enough does the title's font shrink until its line clears them.
void GiveTitleRoom(QGroupBox& frame);

// Captions of one group share one size: the controls of one kind in one panel (the options of a
// group, the buttons of a row, the labels of a frame), and the elements of one control array (the
// "Clear" buttons of every row), each take the smallest size among them.
void ShareCaptionSizes(const std::vector<QWidget*>& controls);

}  // namespace grovix
