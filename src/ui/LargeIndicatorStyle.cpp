/*
 * Changes only the check-box indicator width and height to the size given at construction; every
 * other metric comes from the base style.
 */
#include "ui/LargeIndicatorStyle.h"

int LargeIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                     const QWidget* widget) const
{
    if (metric == PM_IndicatorWidth || metric == PM_IndicatorHeight) return indicatorSize_;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
