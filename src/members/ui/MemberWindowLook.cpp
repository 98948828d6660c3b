#include "members/ui/MemberWindowLook.h"

#include <QPainter>
#include <QPixmap>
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

QIcon keyboardIcon()
{
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 1.5));
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(1.5, 7.5, 29, 18), 3, 3);
    painter.setBrush(Qt::darkGray);
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 6; ++key) painter.drawRect(5 + key * 4, 11 + row * 4, 2, 2);
    painter.drawRect(9, 20, 14, 2);
    return QIcon(picture);
}
