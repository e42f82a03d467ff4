/*
 * Converts between pixels and twips at a widget's logical DPI. Each placed widget keeps two
 * dynamic properties: the twips it was given and the pixel rectangle it actually ended up with.
 * ControlTwips returns the stored twips while the widget's pixels still match; otherwise it
 * converts the current pixels. For a window, only the size is used, never its desktop position.
 */
#include "ui/layout/twips.h"

#include <QRect>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace grovix {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr const char* kTwipsProperty = "grovixTwips";
constexpr const char* kPixelsProperty = "grovixTwipsPixels";

double DpiX(const QWidget& w) {
  // Falls back to 96 DPI when no positive logical DPI is reported.
  return w.logicalDpiX() > 0 ? w.logicalDpiX() : 96.0;
}
double DpiY(const QWidget& w) {
  return w.logicalDpiY() > 0 ? w.logicalDpiY() : 96.0;
}

// What the control occupies in pixels: its geometry, or for a window only its size.
QRect PixelRect(const QWidget& w) {
  // A window's geometry is its place on the desktop, which twips layout does not track.
  return w.isWindow() ? QRect(QPoint(0, 0), w.size()) : w.geometry();
}

void Remember(QWidget& w, const TwipsRect& t, const QRect& pixels) {
  w.setProperty(kTwipsProperty, QRect(t.Left, t.Top, t.Width, t.Height));
  // Records the pixels as read back after placing, so ControlTwips matches unless something else
  // later moves or resizes the widget.
  w.setProperty(kPixelsProperty, pixels);
}

}  // namespace

int PixelsToTwipsX(const QWidget& w, int pixels) {
  // At 96 DPI, 7 pixels give 7 × 1440 / 96 = 105 twips, while 100 twips give 6.67, rounded to 7
  // pixels. A round trip would therefore turn 100 into 105, which is why the exact twips are
  // remembered.
  return static_cast<int>(std::lround(pixels * kTwipsPerInch / DpiX(w)));
}
int PixelsToTwipsY(const QWidget& w, int pixels) {
  return static_cast<int>(std::lround(pixels * kTwipsPerInch / DpiY(w)));
}
int TwipsToPixelsX(const QWidget& w, int twips) {
  return static_cast<int>(std::lround(twips * DpiX(w) / kTwipsPerInch));
}
int TwipsToPixelsY(const QWidget& w, int twips) {
  return static_cast<int>(std::lround(twips * DpiY(w) / kTwipsPerInch));
}

TwipsRect ControlTwips(const QWidget& w) {
  const QRect pixels = PixelRect(w);
  const QVariant remembered = w.property(kTwipsProperty);
  // A pixel mismatch means the widget was moved or resized by other code, so the stored twips are
  // stale.
  if (remembered.isValid() && w.property(kPixelsProperty).toRect() == pixels) {
    const QRect t = remembered.toRect();
    return {t.x(), t.y(), t.width(), t.height()};
  }
  return {PixelsToTwipsX(w, pixels.x()), PixelsToTwipsY(w, pixels.y()),
          PixelsToTwipsX(w, pixels.width()), PixelsToTwipsY(w, pixels.height())};
}

void PlaceControl(QWidget& w, const TwipsRect& t) {
  // Negative twips sizes clamp to 0 pixels.
  const QRect pixels(TwipsToPixelsX(w, t.Left), TwipsToPixelsY(w, t.Top),
                     std::max(0, TwipsToPixelsX(w, t.Width)),
                     std::max(0, TwipsToPixelsY(w, t.Height)));
  if (w.isWindow()) {
    w.resize(pixels.size());
  } else {
    w.setGeometry(pixels);
  }
  // Reads back the actual rectangle, since Qt may adjust a requested size to the widget's minimum
  // or maximum.
  Remember(w, t, PixelRect(w));
}

void PlaceControl(QWidget& w, int Left, int Top, int Width, int Height) {
  PlaceControl(w, TwipsRect{Left, Top, Width, Height});
}

int ScreenWidthTwips(const QWidget& screen) {
  return ControlTwips(screen).Width;
}
int ScreenHeightTwips(const QWidget& screen) {
  return ControlTwips(screen).Height;
}

void SizeScreen(QWidget& screen, int WidthTwips, int HeightTwips) {
  PlaceControl(screen, TwipsRect{0, 0, WidthTwips, HeightTwips});
}

}  // namespace grovix
