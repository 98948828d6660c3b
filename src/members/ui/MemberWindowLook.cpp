#include "members/ui/MemberWindowLook.h"

#include <QPushButton>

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
    button->setMinimumWidth(120);
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
    return button;
}
