#pragma once

#include <QString>
#include <optional>

// A colour as red, green, blue (0..255); kept free of the GUI library so logic can use it.
struct StatusRgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const StatusRgb&, const StatusRgb&) = default;
};

// How a status-bar message panel looks for one message kind. An empty colour means the status
// bar's own colour is kept.
struct StatusKindLook {
    std::optional<StatusRgb> fill;
    std::optional<StatusRgb> text;
    int iconIndex = 0;  // index into MainImages
};

// The look of a message kind ("Msg", "Info", "Error", "Warn", "Alert"); kinds are compared
// exactly, any other text keeps the bar's colours.
StatusKindLook statusKindLook(const QString& kind);
