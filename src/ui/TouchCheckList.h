#pragma once

#include <QListWidget>

// A list of check boxes for a finger: a tap anywhere on a row ticks or unticks it (not only on
// its small box), Space does the same for the current row, and rows and boxes are at least
// MinimumRowHeight pixels high. Items are made checkable as usual (Qt::ItemIsUserCheckable).
class TouchCheckList : public QListWidget {
    Q_OBJECT
public:
    static constexpr int MinimumRowHeight = 48;

    explicit TouchCheckList(QWidget* parent = nullptr);
};
