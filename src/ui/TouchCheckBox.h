#pragma once

#include <QCheckBox>

// A check box for a finger: a row TouchCheckBox::RowHeight pixels high (a tap anywhere on it,
// caption included, ticks it) with a box BoxSize pixels square.
class TouchCheckBox : public QCheckBox {
    Q_OBJECT
public:
    static constexpr int RowHeight = 48;
    static constexpr int BoxSize = 32;

    TouchCheckBox(const QString& objectName, const QString& caption, QWidget* parent);
};
