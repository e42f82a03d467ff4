#include "ui/indicator_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QWidget>

#include <cmath>

namespace grovix {
namespace {

class ScaledIndicatorStyle : public QProxyStyle {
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
};

}  // namespace

QStyle* IndicatorStyle() {
  static QStyle* style = [] {
    auto* made = new ScaledIndicatorStyle;
    made->setParent(qApp);  // gone with the application, after every screen
    return made;
  }();
  return style;
}

}  // namespace grovix
