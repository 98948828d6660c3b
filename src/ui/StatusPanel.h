#pragma once

#include <QColor>
#include <QString>

// How a status-bar panel shows itself: its own text (plain or HTML), drawn by the bar's draw
// handler (message panels), or as a push button.
enum class StatusPanelStyle { Text, OwnerDraw, Button };

// One panel of a MessageStatusBar. Width 0 or less takes the rest of the bar. A text panel
// shows its text with its alignment, on its fill and in its text colour when these are set
// (the bar's own colours otherwise).
struct StatusPanel {
    QString text;
    int width = 0;
    StatusPanelStyle style = StatusPanelStyle::Text;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor fill;
    QColor textColor;
};
