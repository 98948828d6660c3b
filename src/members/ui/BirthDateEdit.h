#pragma once

#include <QWidget>

class QCalendarWidget;
class QFrame;
class QLineEdit;
class QToolButton;
struct BirthDateReading;

// The Date of Birth field: typed as digits (19800101 or 1980/01/01, from the keyboard or the
// on-screen one), picked from a calendar, taken from today's date, or cleared. A text that is no
// date is kept as typed, for the clerk to correct: leaving the field says what is wrong
// (refused), and the window refuses to save it (problem).
class BirthDateEdit : public QWidget {
    Q_OBJECT
public:
    BirthDateEdit(const QString& objectName, QWidget* parent);

    // What the member gets: "yyyy/mm/dd" of the date typed, empty when the field is blank, and
    // the text as it stands otherwise (a stored text left alone, or one problem() refuses).
    QString text() const;
    // "yyyy/mm/dd" of the date typed; empty while the field holds no date (yet).
    QString dateText() const;
    // Shows a stored text (a date in the usual form, or as stored). Clears changedByUser.
    void setText(const QString& text);
    // True once the user changed the field since setText.
    bool changedByUser() const { return changedByUser_; }
    // Why the text the user typed is no birth date; empty for a date, a blank or a stored text.
    QString problem() const;

    QLineEdit* editor() const { return editor_; }
    // Opens the calendar below the field, on the date typed or, for an empty field, on the
    // month a typical member was born in.
    void showCalendar();
    QCalendarWidget* calendar() const { return calendar_; }

signals:
    // The date typed (dateText) changed.
    void dateChanged();
    // The user left the field holding a text that is no date; `problem` says why.
    void refused(const QString& problem);
    // The user left the field holding a date or nothing.
    void accepted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    BirthDateReading reading() const;
    void showDate(const QDate& date);
    void leaveField();

    QLineEdit* editor_;
    QToolButton* calendarButton_;
    QFrame* popup_;
    QCalendarWidget* calendar_;
    QString lastDateText_;
    bool changedByUser_ = false;
};
