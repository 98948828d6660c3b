/*
 * Maps five message kinds, compared exactly, to a fill colour, a text colour and an icon index.
 * Any other kind gets no colours, so the bar keeps its own, and icon 49.
 */
#include "base/StatusKindLook.h"

namespace {
constexpr StatusRgb black{0, 0, 0};
constexpr StatusRgb white{255, 255, 255};
}  // namespace

StatusKindLook statusKindLook(const QString& kind)
{
    if (kind == QLatin1String("Msg")) return {StatusRgb{213, 255, 213}, black, 29};
    if (kind == QLatin1String("Info")) return {StatusRgb{255, 243, 159}, black, 28};
    if (kind == QLatin1String("Error")) return {StatusRgb{255, 0, 0}, white, 72};
    if (kind == QLatin1String("Warn")) return {StatusRgb{255, 255, 0}, black, 50};
    if (kind == QLatin1String("Alert")) return {StatusRgb{255, 166, 166}, black, 101};
    return {std::nullopt, std::nullopt, 49};
}
