#pragma once

#include <QSize>
#include <QString>

class QWidget;

namespace grovix {

// A caption is the text a label, an option, a check box, a button or a frame shows in its box.
// A control without a caption, or with an empty one, has nothing to fit.
bool HasCaption(const QWidget& control);

// The caption as it is drawn (an access key's "&" shows as an underline, not as a character).
QString CaptionText(const QWidget& control);

// The room the control gives its caption's text, in pixels: its box less the frame, margins,
// indicator and spacing that the style draws around the text.
QSize CaptionRoom(const QWidget& control);

// Gives a caption the font size `points` when its text fits the control's room at that size, and
// otherwise the largest size below it at which the text fits (the smallest size tried when none
// does). Fonts do not grow in proportion to their size, so a caption sized in proportion to its
// box can outgrow it.
void FitCaption(QWidget& control, double points);

}  // namespace grovix
