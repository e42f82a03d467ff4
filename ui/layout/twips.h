#pragma once

class QWidget;

namespace grovix {

// Screen geometry in twips (1/1440 inch), converted to pixels at the screen's logical
// resolution. A control placed in twips keeps its exact twips until it is moved or sized some
// other way, so positions read back are the ones that were set, not pixel round trips.
struct TwipsRect {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

TwipsRect ControlTwips(const QWidget& control);
void PlaceControl(QWidget& control, const TwipsRect& twips);
void PlaceControl(QWidget& control, int Left, int Top, int Width, int Height);

// A screen's own width and height in twips (its inner area with its menu bar).
int ScreenWidthTwips(const QWidget& screen);
int ScreenHeightTwips(const QWidget& screen);
void SizeScreen(QWidget& screen, int WidthTwips, int HeightTwips);

int PixelsToTwipsX(const QWidget& widget, int pixels);
int PixelsToTwipsY(const QWidget& widget, int pixels);
int TwipsToPixelsX(const QWidget& widget, int twips);
int TwipsToPixelsY(const QWidget& widget, int twips);

}  // namespace grovix
