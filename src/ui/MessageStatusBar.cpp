/*
 * A status bar drawn by hand as a row of panels. Each panel has a fixed width, or a width of 0 or
 * less to share the spare space. The panel rects are worked out again from the current width for
 * each paint, click and update, so no layout is stored. A panel is painted as text (plain or
 * rich), as a push button, or by the owner-draw handler. A button panel emits panelClicked only
 * when the mouse is both pressed and released over it.
 */
#include "ui/MessageStatusBar.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <algorithm>

#include "ui/StatusMessages.h"

namespace {
constexpr int panelGap = 2;
constexpr int textIndent = 4;
}  // namespace

MessageStatusBar::MessageStatusBar(QWidget* parent)
    : QWidget(parent), drawHandler_(sfg_DrawStatusPanel)
{
    setAutoFillBackground(true);
    // Fixed vertical policy: the bar keeps its hinted height however tall its layout is.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

int MessageStatusBar::addPanel(const QString& text, int width, StatusPanelStyle style)
{
    StatusPanel panel;
    panel.text = text;
    panel.width = width;
    panel.style = style;
    panels_.append(panel);
    update();
    // The new panel's index is its position, since panels are only ever appended.
    return panelCount() - 1;
}

QString MessageStatusBar::panelText(int index) const
{
    return hasPanel(index) ? panels_[index].text : QString();
}

void MessageStatusBar::setPanelText(int index, const QString& text)
{
    if (!hasPanel(index)) return;
    panels_[index].text = text;
    // Only that panel's rect is repainted.
    update(panelRect(index));
}

StatusPanelStyle MessageStatusBar::panelStyle(int index) const
{
    return hasPanel(index) ? panels_[index].style : StatusPanelStyle::Text;
}

void MessageStatusBar::setPanelStyle(int index, StatusPanelStyle style)
{
    if (!hasPanel(index)) return;
    panels_[index].style = style;
    update(panelRect(index));
}

void MessageStatusBar::setPanelLook(int index, Qt::Alignment alignment, const QColor& fill,
                                    const QColor& textColor)
{
    if (!hasPanel(index)) return;
    panels_[index].alignment = alignment;
    panels_[index].fill = fill;
    panels_[index].textColor = textColor;
    update(panelRect(index));
}

int MessageStatusBar::messageShift() const
{
    // 1 when panel 1 exists and is drawn as a button, otherwise 0; a missing panel reads as Text,
    // so it gives 0.
    return panelStyle(1) == StatusPanelStyle::Button && hasPanel(1) ? 1 : 0;
}

// Example: with a width of 400 and panel widths 100, 0 and 80, fixed = 180, gaps = 4 and spare =
// 216, giving rects at left 0 (width 100), 102 (width 216) and 320 (width 80). Two stretch panels
// would split the spare by integer division, and the remainder is left blank.
QRect MessageStatusBar::panelRect(int index) const
{
    if (!hasPanel(index)) return {};
    int fixedWidth = 0;
    int stretchCount = 0;
    for (const StatusPanel& panel : panels_) {
        if (panel.width > 0)
            fixedWidth += panel.width;
        else
            ++stretchCount;
    }
    const int gaps = panelGap * (panelCount() - 1);
    // A bar narrower than its fixed panels gives stretch panels a width of 0; fixed panels then
    // run past the right edge.
    const int spare = std::max(0, width() - fixedWidth - gaps);
    int left = 0;
    for (int i = 0; i < panelCount(); ++i) {
        const int panelWidth =
            panels_[i].width > 0 ? panels_[i].width : (stretchCount ? spare / stretchCount : 0);
        if (i == index) return QRect(left, 0, panelWidth, height());
        left += panelWidth + panelGap;
    }
    return {};
}

QSize MessageStatusBar::sizeHint() const
{
    int widthHint = 0;
    // A stretch panel counts as 50 pixels in the hint.
    for (const StatusPanel& panel : panels_) widthHint += std::max(panel.width, 50) + panelGap;
    // At least 22 pixels high, or the font's line height plus 6 if that is more.
    return {widthHint, std::max(22, fontMetrics().height() + 6)};
}

// A minimum width of 0 lets layouts squeeze the bar, with its panels clipped.
QSize MessageStatusBar::minimumSizeHint() const { return {0, sizeHint().height()}; }

void MessageStatusBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    for (int i = 0; i < panelCount(); ++i) {
        const QRect rect = panelRect(i);
        // Zero-width stretch panels are skipped, as paintEvent draws nothing in them.
        if (rect.isEmpty()) continue;
        // Each panel is clipped to its own rect, and save/restore keeps its clip, pen and
        // translation from reaching the next panel.
        painter.save();
        painter.setClipRect(rect);
        switch (panels_[i].style) {
            case StatusPanelStyle::Text:
                paintText(painter, panels_[i], rect);
                break;
            case StatusPanelStyle::Button:
                paintButton(painter, i, rect);
                break;
            case StatusPanelStyle::OwnerDraw:
                if (drawHandler_) drawHandler_(*this, painter, i, rect);
                break;
        }
        painter.restore();
    }
}

void MessageStatusBar::paintText(QPainter& painter, const StatusPanel& panel,
                                 const QRect& rect) const
{
    if (panel.fill.isValid()) painter.fillRect(rect, panel.fill);
    painter.setPen(palette().color(QPalette::Mid));
    // A mid-tone line on the right edge separates this panel from the next.
    painter.drawLine(rect.topRight(), rect.bottomRight());
    const QRect textRect = rect.adjusted(textIndent, 0, -textIndent, 0);
    // Plain text is drawn on one line with the panel's horizontal alignment; text that Qt guesses
    // to be rich is laid out as HTML instead.
    if (!Qt::mightBeRichText(panel.text)) {
        painter.setPen(panel.textColor.isValid() ? panel.textColor
                                                 : palette().color(QPalette::WindowText));
        painter.drawText(
            textRect,
            (panel.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter | Qt::TextSingleLine,
            panel.text);
        return;
    }
    QTextDocument document;
    document.setDefaultFont(font());
    document.setDocumentMargin(0);
    document.setHtml(panel.text);
    // The HTML is centred vertically: for example, a 14-pixel-high document in a 22-pixel panel
    // starts 4 pixels down.
    const qreal top = textRect.top() + (textRect.height() - document.size().height()) / 2;
    painter.translate(textRect.left(), top);
    document.drawContents(&painter, QRectF(0, 0, textRect.width(), document.size().height()));
}

void MessageStatusBar::paintButton(QPainter& painter, int index, const QRect& rect) const
{
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect;
    option.text = panels_[index].text;
    // The button panel is drawn sunken only while it is the one being held down.
    if (pressedPanel_ == index)
        option.state |= QStyle::State_Sunken;
    else
        option.state |= QStyle::State_Raised;
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

int MessageStatusBar::panelAt(const QPoint& position) const
{
    for (int i = 0; i < panelCount(); ++i)
        if (panelRect(i).contains(position)) return i;
    return -1;
}

void MessageStatusBar::mousePressEvent(QMouseEvent* event)
{
    // A press outside every panel gives -1, which reads as Text, so the event goes on to QWidget.
    const int index = panelAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && panelStyle(index) == StatusPanelStyle::Button &&
        hasPanel(index)) {
        pressedPanel_ = index;
        update(panelRect(index));
        return;
    }
    QWidget::mousePressEvent(event);
}

void MessageStatusBar::mouseReleaseEvent(QMouseEvent* event)
{
    // A release that does not follow a press on a button panel is passed on unchanged.
    const int pressed = pressedPanel_;
    if (pressed < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pressedPanel_ = -1;
    update(panelRect(pressed));
    // Releasing away from the pressed panel only raises it again, so dragging off cancels the
    // click.
    if (panelAt(event->position().toPoint()) == pressed) emit panelClicked(pressed);
}
