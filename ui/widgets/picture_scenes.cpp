/*
 * Paints each picture scene with QPainter from gradients and pine shapes built by DrawPine.
 * PaintScene picks one scene painter, and each of those lays a background down first and draws
 * pines over it, so later shapes cover earlier ones.
 */
#include "ui/widgets/picture_scenes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace grovix {
namespace {

// A pine as three stacked crowns over a trunk, its foot at (x, base), h pixels tall.
void DrawPine(QPainter& p, double x, double base, double h, const QColor& crown,
              const QColor& trunk) {
  // With h = 100 the crown is 42 wide and the trunk 7 wide and 22 tall. The three triangles
  // overlap, each 24 higher and a quarter narrower than the one below.
  const double w = h * 0.42;
  p.setPen(Qt::NoPen);
  p.setBrush(trunk);
  p.drawRect(QRectF(x - h * 0.035, base - h * 0.22, h * 0.07, h * 0.22));
  p.setBrush(crown);
  for (int tier = 0; tier < 3; ++tier) {
    const double bottom = base - h * (0.15 + 0.24 * tier);
    const double top = bottom - h * 0.46;
    const double half = w * (1.0 - 0.25 * tier) / 2;
    QPainterPath crownPath;
    crownPath.moveTo(x, top);
    crownPath.lineTo(x + half, bottom);
    crownPath.lineTo(x - half, bottom);
    crownPath.closeSubpath();
    p.drawPath(crownPath);
  }
}

// A row of pines along the foot of the rectangle, heights varying gently.
void DrawStandRow(QPainter& p, const QRectF& r, double height, const QColor& crown,
                  const QColor& trunk, double phase) {
  const double spacing = height * 0.38;
  // Starting half a spacing left of r and ending past its right edge leaves no gap at either side;
  // the painter's clip trims the edge pines.
  for (double x = r.left() - spacing / 2; x < r.right() + spacing; x += spacing) {
    // The sine keeps every pine between 0.70 and 1.00 of height; phase shifts the pattern between
    // rows.
    const double h = height * (0.85 + 0.15 * std::sin(x * 0.037 + phase));
    DrawPine(p, x, r.bottom(), h, crown, trunk);
  }
}

void PaintPaleStand(QPainter& p, const QRectF& r) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(0xF4, 0xF8, 0xEE));
  sky.setColorAt(1, QColor(0xDD, 0xEA, 0xD2));
  p.fillRect(r, sky);
  DrawStandRow(p, r, r.height() * 0.22, QColor(0xC4, 0xD8, 0xBC), QColor(0xCF, 0xC4, 0xB2), 0);
}

void PaintDawn(QPainter& p, const QRectF& r) {
  QLinearGradient sky(r.topLeft(), r.bottomLeft());
  sky.setColorAt(0, QColor(0x24, 0x3B, 0x55));
  sky.setColorAt(0.55, QColor(0xE9, 0xA8, 0x6B));
  sky.setColorAt(1, QColor(0xF6, 0xDC, 0x9E));
  p.fillRect(r, sky);
  const QPointF sunCentre(r.center().x(), r.bottom() - r.height() * 0.28);
  const double sunRadius = r.height() * 0.2;
  QRadialGradient sun(sunCentre, sunRadius);
  sun.setColorAt(0, QColor(255, 244, 214, 230));
  sun.setColorAt(1, QColor(255, 244, 214, 0));
  // The glow is clear beyond its radius: only the square around it is filled.
  p.fillRect(
      QRectF(sunCentre.x() - sunRadius, sunCentre.y() - sunRadius, 2 * sunRadius, 2 * sunRadius)
          .intersected(r),
      sun);
  // The back row stands 6% higher and is shorter, and it must be drawn before the front row, which
  // covers its foot.
  DrawStandRow(p, r.adjusted(0, 0, 0, -r.height() * 0.06), r.height() * 0.36,
               QColor(0x3E, 0x5A, 0x3A), QColor(0x3A, 0x2E, 0x22), 1.3);
  DrawStandRow(p, r, r.height() * 0.48, QColor(0x1C, 0x30, 0x1E), QColor(0x22, 0x1A, 0x12), 0);
}

void PaintEmblem(QPainter& p, const QRectF& r) {
  const double side = std::min(r.width(), r.height());
  // The ring is a square on the shorter side, inset 4 px on each side: 150×142 gives a 134×134
  // ring.
  const QRectF ring(r.center().x() - side / 2 + 4, r.center().y() - side / 2 + 4, side - 8,
                    side - 8);
  p.setPen(QPen(QColor(0xF6, 0xE7, 0xC1), side * 0.03));
  p.setBrush(QColor(0x2F, 0x4F, 0x2F, 200));
  p.drawEllipse(ring);
  DrawPine(p, ring.center().x(), ring.bottom() - side * 0.12, side * 0.7, QColor(0x9C, 0xC8, 0x82),
           QColor(0x8B, 0x5A, 0x2B));
}

}  // namespace

void PaintScene(QPainter& p, PictureScene scene, const QRectF& r) {
  // The hint, pen and brush set here stay on p after the call.
  p.setRenderHint(QPainter::Antialiasing);
  switch (scene) {
    case PictureScene::PaleStand:
      PaintPaleStand(p, r);
      break;
    case PictureScene::Dawn:
      PaintDawn(p, r);
      break;
    case PictureScene::Emblem:
      PaintEmblem(p, r);
      break;
  }
}

}  // namespace grovix
