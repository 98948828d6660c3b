/*
 * Holds a framed panel of fixed height with a centred notice until setKeyboard is called.
 * setKeyboard deletes any earlier keyboard and the notice, then adds the new widget to the panel's
 * layout; a null widget leaves the panel empty.
 */
#include "members/ui/KeyboardSlot.h"

#include <QLabel>
#include <QVBoxLayout>

KeyboardSlot::KeyboardSlot(const QString& objectName, int height, QWidget* parent) : QFrame(parent)
{
    setObjectName(objectName);
    setFixedHeight(height);
    setFrameShape(QFrame::StyledPanel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* notice = new QLabel(QStringLiteral("The on-screen keyboard is not fitted yet."), this);
    notice->setObjectName(QStringLiteral("lblKeyboardNotice"));
    notice->setAlignment(Qt::AlignCenter);
    layout->addWidget(notice);
}

void KeyboardSlot::setKeyboard(QWidget* keyboard)
{
    delete keyboard_;
    delete findChild<QLabel*>(QStringLiteral("lblKeyboardNotice"), Qt::FindDirectChildrenOnly);
    keyboard_ = keyboard;
    if (keyboard_) layout()->addWidget(keyboard_);
}
