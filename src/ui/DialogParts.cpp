/*
 * Builds the stock widgets of the standard dialogs with fixed sizes and focus rules. It also fills
 * message text and sizes windows by their outer height.
 */
#include "ui/DialogParts.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {
constexpr int pictureSize = 48;
}

QLabel* makeDialogPicture(QWidget* parent, QStyle::StandardPixmap icon)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("imgPicture"));
    picture->setPixmap(parent->style()->standardIcon(icon).pixmap(pictureSize, pictureSize));
    picture->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The 16 spare pixels around the 48-pixel icon leave 8 on each side once it is centred.
    picture->setFixedWidth(pictureSize + 16);
    return picture;
}

QPushButton* makeTouchButton(QWidget* parent, const QString& objectName, const QString& caption,
                             bool closes)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setMinimumSize(100, TouchTargetHeight);
    // Without auto-default, moving the focus does not change which button Enter presses; only a
    // button made with `closes` is the default.
    button->setAutoDefault(false);
    button->setDefault(closes);
    return button;
}

QLabel* makeBoldLabel(QWidget* parent, const QString& objectName, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QTextEdit* makeReadOnlyBox(QWidget* parent, const QString& objectName)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    box->setAcceptRichText(false);
    return box;
}

void setBoxText(QTextEdit& box, const QString& text, bool centred)
{
    QString lines = text;
    // "\r\n" has to be replaced first: turning every lone '\r' into '\n' first would make "a\r\nb"
    // into two line breaks.
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setPlainText(lines);
    if (!centred) return;
    QTextCursor cursor(box.document());
    // The whole document is selected so that the centred alignment merges into every paragraph and
    // not only the first.
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(format);
}

void setOuterHeight(QWidget& window, int outerHeight)
{
    window.winId();  // the platform window knows the frame
    // For example, an outer height of 400 with a 30-pixel title bar and border gives a fixed
    // client height of 370; before the native window exists the frame counts as 0.
    const int frame = window.frameGeometry().height() - window.geometry().height();
    window.setFixedHeight(outerHeight - frame);
}
