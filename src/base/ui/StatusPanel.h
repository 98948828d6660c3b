#pragma once

#include <QString>

// How a status-bar panel shows itself: its own text (plain or HTML), drawn by the bar's draw
// handler (message panels), or as a push button.
enum class StatusPanelStyle { Text, OwnerDraw, Button };

// One panel of a MessageStatusBar. Width 0 or less takes the rest of the bar.
struct StatusPanel {
    QString text;
    int width = 0;
    StatusPanelStyle style = StatusPanelStyle::Text;
};
