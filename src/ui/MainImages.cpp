/*
 * Draws the six status-message badges in code and keeps them in one ImageList, built once on first
 * request and shared by every caller.
 */
#include "ui/MainImages.h"

#include <QFont>
#include <QPainter>

namespace {

constexpr int iconSize = 16;

// A round badge with a one-character sign, drawn rather than loaded so that the program needs no
// image files.
QPixmap badge(const QColor& colour, const QString& sign)
{
    QPixmap pixmap(iconSize, iconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour.darker(150), 1));
    painter.setBrush(colour);
    // The circle is inset by half a pixel so that the 1-pixel outline falls on whole pixels and
    // stays inside the 16 by 16 image.
    painter.drawEllipse(QRectF(0.5, 0.5, iconSize - 1, iconSize - 1));
    QFont font = painter.font();
    font.setBold(true);
    // An 11-pixel bold sign leaves a margin inside the 16-pixel badge.
    font.setPixelSize(11);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, iconSize, iconSize), Qt::AlignCenter, sign);
    return pixmap;
}

ImageList makeMainImages()
{
    ImageList list(QSize(iconSize, iconSize));
    list.setImage(28, badge(QColor(30, 110, 200), QStringLiteral("i")));        // Info
    list.setImage(29, badge(QColor(40, 150, 60), QStringLiteral("\u2713")));    // Msg
    list.setImage(49, badge(QColor(120, 120, 120), QStringLiteral("\u2022")));  // other
    list.setImage(50, badge(QColor(220, 150, 0), QStringLiteral("!")));         // Warn
    list.setImage(72, badge(QColor(150, 0, 0), QStringLiteral("\u00d7")));      // Error
    list.setImage(101, badge(QColor(200, 60, 60), QStringLiteral("!")));        // Alert
    return list;
}

}  // namespace

const ImageList& MainImages()
{
    // The function-local static is built on the first call only; later calls return the same list.
    static const ImageList list = makeMainImages();
    return list;
}
