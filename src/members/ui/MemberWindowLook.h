#pragma once

#include <QString>

class QPushButton;
class QWidget;

// The touch look the member windows share: a larger font and large buttons.
void applyTouchLook(QWidget& window);
// A large bold button that never acts on Enter by itself (Enter moves between fields).
QPushButton* touchButton(const QString& objectName, const QString& caption, QWidget* parent);
