#pragma once

#include <QWidget>

class QDateEdit;

// A date picker without time that can also be empty, with buttons to clear it and to take
// today's date. Its text is "yyyy/mm/dd", or empty.
class BirthDateEdit : public QWidget {
    Q_OBJECT
public:
    BirthDateEdit(const QString& objectName, QWidget* parent);

    QString text() const;
    // Shows a stored text; one that is not a date shows as empty. Clears changedByUser.
    void setText(const QString& text);
    // True once the user changed the date (by the picker or a button) since setText.
    bool changedByUser() const { return changedByUser_; }

    QDateEdit* editor() const { return editor_; }

private:
    void setDate(const QDate& date);

    QDateEdit* editor_;
    bool settingText_ = false;
    bool changedByUser_ = false;
};
