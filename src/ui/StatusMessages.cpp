/*
 * sfg_StatusMessage stores a message and its kind in the shared slots of operationValues() and
 * marks the panel owner-drawn. The bar's painting then calls sfg_DrawStatusPanel, which reads the
 * slot back and paints it with the kind's look. Panel index and slot are tied together through the
 * bar's messageShift. sfg_StatusReset only returns the panel to its Text style.
 */
#include "ui/StatusMessages.h"

#include <QPainter>

#include "base/SessionState.h"
#include "base/StatusKindLook.h"
#include "base/UserInterface.h"
#include "ui/MainImages.h"
#include "ui/MessageStatusBar.h"

namespace {

constexpr int firstSlot = 1;
// Slots run from 1 to 6; slot 0 is not used by these functions.
constexpr int lastSlot = 6;
constexpr int textLeft = 30;
constexpr int iconLeft = 6;
constexpr int contentTop = 2;
constexpr int messageFontPoints = 8;

bool isSlot(int slot) { return slot >= firstSlot && slot <= lastSlot; }

QColor toColor(const StatusRgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace

void sfg_StatusMessage(const QString& xKind, const QString& xMessage, MessageStatusBar& bar,
                       int xPanel)
{
    // For example, with a button panel xPanel 1 gives bar index 2 and slot 1. A number outside 1
    // to 6 stores nothing, yet its panel is still set owner-drawn and repainted.
    const int index = xPanel + bar.messageShift();
    const int slot = index - bar.messageShift();
    if (isSlot(slot)) {
        operationValues().StatusText[slot] = xMessage;
        operationValues().StatusKind[slot] = xKind;
    }
    // The panel may already be owner-drawn with an older message: repaint it in any case.
    bar.setPanelStyle(index, StatusPanelStyle::OwnerDraw);
    // Only this panel's area is invalidated, and processEvents delivers the resulting paint now
    // instead of after the caller's work.
    bar.update(bar.panelRect(index));
    ui().processEvents();
}

void sfg_StatusReset(MessageStatusBar& bar, int xPanel)
{
    bar.setPanelStyle(xPanel + bar.messageShift(), StatusPanelStyle::Text);
}

// Runs inside the bar's paint event, so it does not process window messages: doing so there
// would re-enter painting.
void sfg_DrawStatusPanel(MessageStatusBar& bar, QPainter& painter, int panel, const QRect& rect)
{
    painter.save();
    // The clip keeps long text or the icon from spilling into the neighbouring panels.
    painter.setClipRect(rect);
    QFont font = bar.font();
    font.setPointSize(messageFontPoints);
    painter.setFont(font);

    QColor fill = bar.palette().color(QPalette::Window);
    QColor text = bar.palette().color(QPalette::WindowText);
    const int slot = panel - bar.messageShift();
    // A panel with no slot is only filled with the window colour.
    if (!isSlot(slot)) {
        painter.fillRect(rect, fill);
        painter.restore();
        return;
    }

    const OperationValues& s = operationValues();
    const StatusKindLook look = statusKindLook(s.StatusKind[slot]);
    // The kind's look overrides only the colours it sets; the others stay the palette's.
    if (look.fill) fill = toColor(*look.fill);
    if (look.text) text = toColor(*look.text);
    painter.fillRect(rect, fill);
    painter.setPen(text);
    // The text starts 30 pixels in and 2 down, leaving room for the icon drawn at 6 pixels.
    painter.drawText(rect.adjusted(textLeft, contentTop, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, s.StatusText[slot]);
    painter.drawPixmap(rect.left() + iconLeft, rect.top() + contentTop,
                       MainImages().image(look.iconIndex));
    painter.restore();
}
