#pragma once

#include <QProxyStyle>

// The application's style with check boxes of a size a finger hits. A widget given it does
// not own it: make the widget its parent.
class LargeIndicatorStyle final : public QProxyStyle {
public:
    explicit LargeIndicatorStyle(int indicatorSize) : indicatorSize_(indicatorSize) {}

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

private:
    int indicatorSize_;
};
