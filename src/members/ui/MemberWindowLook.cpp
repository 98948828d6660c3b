/*
 * Sets the touch look shared by the member windows: the window's font goes to 11 points, and each
 * button made here is bold, at least 48 pixels high, wide enough for its caption, and never the
 * default button.
 */
#include "members/ui/MemberWindowLook.h"

#include <QFontMetrics>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int touchFontPoints = 11;
constexpr int touchButtonHeight = 48;

}  // namespace

void applyTouchLook(QWidget& window)
{
    QFont font = window.font();
    font.setPointSize(touchFontPoints);
    window.setFont(font);
}

QPushButton* touchButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setMinimumHeight(touchButtonHeight);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    // A long caption keeps a margin on both sides instead of touching the button's edges.
    button->setMinimumWidth(std::max(120, QFontMetrics(font).horizontalAdvance(caption) + 32));
    return button;
}
