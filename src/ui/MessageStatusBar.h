#pragma once

#include <QList>
#include <QWidget>
#include <functional>

#include "ui/StatusPanel.h"

class QPainter;

// A window's status bar: panels numbered from 0, left to right. Panel 1 may be a button panel;
// the message panels (see sfg_StatusMessage) then start at panel 2. Owner-drawn panels are
// painted by the draw handler, sfg_DrawStatusPanel unless another one is set.
class MessageStatusBar : public QWidget {
    Q_OBJECT
public:
    using DrawHandler =
        std::function<void(MessageStatusBar& bar, QPainter& painter, int panel, const QRect& rect)>;

    explicit MessageStatusBar(QWidget* parent = nullptr);

    // Appends a panel and returns its index.
    int addPanel(const QString& text, int width, StatusPanelStyle style = StatusPanelStyle::Text);
    int panelCount() const { return static_cast<int>(panels_.size()); }
    bool hasPanel(int index) const { return index >= 0 && index < panelCount(); }

    QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    StatusPanelStyle panelStyle(int index) const;
    void setPanelStyle(int index, StatusPanelStyle style);
    QRect panelRect(int index) const;
    // How a text panel looks: its text's alignment, its fill and its text colour.
    void setPanelLook(int index, Qt::Alignment alignment, const QColor& fill,
                      const QColor& textColor);
    const StatusPanel& panel(int index) const { return panels_.at(index); }

    // 1 when panel 1 is a button panel, else 0.
    int messageShift() const;

    void setDrawHandler(DrawHandler handler) { drawHandler_ = std::move(handler); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void panelClicked(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int panelAt(const QPoint& position) const;
    void paintText(QPainter& painter, const StatusPanel& panel, const QRect& rect) const;
    void paintButton(QPainter& painter, int index, const QRect& rect) const;

    QList<StatusPanel> panels_;
    DrawHandler drawHandler_;
    int pressedPanel_ = -1;
};
