#include "ui/widgets/scaled_style.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionFrame>
#include <QWidget>

#include <cmath>

#include "ui/widgets/style_once.h"

namespace grovix {
namespace {

class ScaledControlStyle : public QProxyStyle {
 public:
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
      case PM_CheckBoxLabelSpacing:
      case PM_RadioButtonLabelSpacing:
        return Scaled(base, widget);
      default:
        return base;
    }
  }

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    const auto* frame = qobject_cast<const QGroupBox*>(widget);
    const auto* frameOption = qstyleoption_cast<const QStyleOptionFrame*>(option);
    if (element != PE_FrameGroupBox || frame == nullptr || frameOption == nullptr ||
        frame->title().isEmpty()) {
      QProxyStyle::drawPrimitive(element, option, painter, widget);
      return;
    }
    // Drawn from higher up by as much as the line lies too low, the frame keeps its bottom.
    const int tooLow = LineTop(*frameOption, widget) - (frame->contentsRect().top() - 1);
    QStyleOptionFrame raised = *frameOption;
    if (tooLow > 0) {
      raised.rect.setTop(raised.rect.top() - tooLow);
    }
    QProxyStyle::drawPrimitive(element, &raised, painter, widget);
  }

 private:
  // The metric in proportion to the control's font size against its window's (the screen's
  // design font, which the controls have until the re-layout scales them).
  static int Scaled(int base, const QWidget* widget) {
    if (widget == nullptr || widget->window() == widget) {
      return base;
    }
    const double own = widget->font().pointSizeF();
    const double design = widget->window()->font().pointSizeF();
    if (own <= 0 || design <= 0) {
      return base;
    }
    return std::max(1, static_cast<int>(std::lround(base * own / design)));
  }

  // Where the base style draws a frame's top line, from the frame's top: the first row it paints
  // down the middle of a narrow strip of the frame.
  int LineTop(const QStyleOptionFrame& option, const QWidget* widget) const {
    constexpr int kStrip = 24;  // wider than the frame's rounded corners
    QImage strip(kStrip, option.rect.height(), QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QStyleOptionFrame at = option;
    at.rect = strip.rect();
    {
      QPainter painter(&strip);
      QProxyStyle::drawPrimitive(PE_FrameGroupBox, &at, &painter, widget);
    }
    for (int y = 0; y < strip.height(); ++y) {
      if (qAlpha(strip.pixel(kStrip / 2, y)) != 0) {
        return y;
      }
    }
    return 0;
  }
};

}  // namespace

QStyle* ScaledStyle() {
  return StyleOnce<ScaledControlStyle>();
}

}  // namespace grovix
