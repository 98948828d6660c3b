#pragma once

#include <QLineEdit>

// Makes `field` never narrower than it takes to show `sample` whole.
void keepWhole(QLineEdit& field, const QString& sample);

// A text field whose length limit binds what the user types or pastes, not what the program
// puts in: a longer stored value is shown and kept whole, and typing may shorten it but not
// make it longer.
class EntryField : public QLineEdit {
    Q_OBJECT
public:
    EntryField(const QString& objectName, int typingLimit, QWidget* parent);

    int typingLimit() const { return typingLimit_; }
    // Never narrower than it takes to show `count` digits whole.
    void showDigitsWhole(int count);

private:
    int typingLimit_;
};
