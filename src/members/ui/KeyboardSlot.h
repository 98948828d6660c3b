#pragma once

#include <QFrame>

// Where a window's on-screen touch keyboard sits: the window shows, hides and sizes this panel.
// Until the shared keyboard widget is fitted with setKeyboard, the panel stays empty.
class KeyboardSlot : public QFrame {
    Q_OBJECT
public:
    KeyboardSlot(const QString& objectName, int height, QWidget* parent);

    // Puts the keyboard widget into the panel (the panel takes it over).
    void setKeyboard(QWidget* keyboard);
    QWidget* keyboard() const { return keyboard_; }

private:
    QWidget* keyboard_ = nullptr;
};
