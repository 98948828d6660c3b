/*
 * Builds the Date of Birth field from a line edit, three buttons beside it that never take focus,
 * and a calendar in a popup frame, and reads every text through readBirthDate against today's
 * date. The editor keeps what was typed; dateChanged fires only when the read date text differs
 * from lastDateText_, so text that still reads as no date emits nothing new. changedByUser_ is set
 * by typing, the buttons and the calendar, and cleared by setText; problem() and leaveField only
 * act while it is set. Leaving the field is caught by an event filter on the editor's focus-out.
 */
#include "members/ui/BirthDateEdit.h"

#include <QCalendarWidget>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

#include "members/BirthDateText.h"
#include "members/MemberEntryRules.h"
#include "members/ui/EntryField.h"

namespace {

// "1980/01/01" is the longest way to write a date the field reads.
constexpr int longestTypedDate = 10;

QToolButton* fieldButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setText(caption);
    // The typing stays in the field while a finger uses the buttons.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

BirthDateEdit::BirthDateEdit(const QString& objectName, QWidget* parent)
    : QWidget(parent), editor_(new QLineEdit(this))
{
    setObjectName(objectName);
    editor_->setObjectName(objectName + QStringLiteral("Text"));
    editor_->setPlaceholderText(QStringLiteral("yyyy/mm/dd"));
    editor_->setMaxLength(longestTypedDate);
    // Digits and the signs that part year, month and day; other keys leave the text alone.
    editor_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9/.-]*")), editor_));
    editor_->installEventFilter(this);
    // Wide enough for a whole slashed date in the field's font, however narrow the layout would
    // make it.
    keepWhole(*editor_, QStringLiteral("0000/00/00"));

    // This button shows an arrow and no caption, so its accessible name and tool tip carry the
    // word.
    calendarButton_ = fieldButton(objectName + QStringLiteral("Calendar"), QString(), this);
    calendarButton_->setArrowType(Qt::DownArrow);
    calendarButton_->setAccessibleName(QStringLiteral("Calendar"));
    calendarButton_->setToolTip(QStringLiteral("Calendar"));
    auto* clear = fieldButton(objectName + QStringLiteral("Clear"), QStringLiteral("Clear"), this);
    auto* today = fieldButton(objectName + QStringLiteral("Today"), QStringLiteral("Today"), this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    layout->addWidget(editor_, 1);
    layout->addWidget(calendarButton_);
    layout->addWidget(clear);
    layout->addWidget(today);
    // Focus given to the whole widget goes to the editor, so the field tabs as one control.
    setFocusProxy(editor_);

    // A Qt::Popup frame is a window of its own that closes on a click outside; being a child of
    // this widget ties its lifetime to the field.
    popup_ = new QFrame(this, Qt::Popup);
    popup_->setObjectName(objectName + QStringLiteral("Popup"));
    popup_->setFrameShape(QFrame::StyledPanel);
    calendar_ = new QCalendarWidget(popup_);
    calendar_->setObjectName(objectName + QStringLiteral("CalendarGrid"));
    calendar_->setMinimumDate(MemberEntry::earliestBirthDate);
    (new QVBoxLayout(popup_))->addWidget(calendar_);

    connect(editor_, &QLineEdit::textEdited, this, [this] { changedByUser_ = true; });
    // Compares read date texts, not raw text: leaveField rewriting 19800101 in the slashed form,
    // or more typing that still reads as no date, emits no second dateChanged.
    connect(editor_, &QLineEdit::textChanged, this, [this] {
        const QString now = dateText();
        if (now == lastDateText_) return;
        lastDateText_ = now;
        emit dateChanged();
    });
    connect(calendarButton_, &QToolButton::clicked, this, &BirthDateEdit::showCalendar);
    // clicked and activated (Enter or a double click) both close the popup and take the date.
    connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
        popup_->hide();
        showDate(date);
    });
    connect(calendar_, &QCalendarWidget::activated, this, [this](const QDate& date) {
        popup_->hide();
        showDate(date);
    });
    connect(clear, &QToolButton::clicked, this, [this] { showDate(QDate()); });
    connect(today, &QToolButton::clicked, this, [this] { showDate(QDate::currentDate()); });
}

// Read afresh on every call; nothing is cached between calls.
BirthDateReading BirthDateEdit::reading() const
{
    return readBirthDate(editor_->text(), QDate::currentDate());
}

QString BirthDateEdit::text() const
{
    const BirthDateReading read = reading();
    return read.kind == BirthDateReading::Kind::Date ? read.text() : editor_->text();
}

QString BirthDateEdit::dateText() const { return reading().text(); }

void BirthDateEdit::setText(const QString& text)
{
    // setText emits no textEdited, and changedByUser_ is cleared after it, so a stored text never
    // counts as typed and problem() stays empty for it.
    const BirthDateReading stored = readBirthDate(text, QDate::currentDate());
    editor_->setText(stored.kind == BirthDateReading::Kind::Date ? stored.text() : text);
    changedByUser_ = false;
}

QString BirthDateEdit::problem() const { return changedByUser_ ? reading().problem : QString(); }

void BirthDateEdit::showDate(const QDate& date)
{
    // An invalid QDate (Clear) empties the field; textChanged then emits dateChanged when a date
    // was there before.
    editor_->setText(date.isValid() ? date.toString(QStringLiteral("yyyy/MM/dd")) : QString());
    changedByUser_ = true;
    editor_->setFocus();
}

void BirthDateEdit::showCalendar()
{
    const QDate today = QDate::currentDate();
    const BirthDateReading read = reading();
    // A blank or unreadable field opens on calendarStartForEmptyBirthDate(today), not on today.
    const QDate shown = read.kind == BirthDateReading::Kind::Date
                            ? read.date
                            : calendarStartForEmptyBirthDate(today);
    // The maximum is set on every opening, not once, so it follows the current date.
    calendar_->setMaximumDate(today);
    calendar_->setSelectedDate(shown);
    calendar_->setCurrentPage(shown.year(), shown.month());
    popup_->adjustSize();
    // The popup is a top-level window, so it is placed in screen coordinates, just below the
    // editor's left edge.
    popup_->move(editor_->mapToGlobal(QPoint(0, editor_->height())));
    popup_->show();
    calendar_->setFocus();
}

void BirthDateEdit::leaveField()
{
    // A stored text nobody touched is left as it is, and neither signal fires.
    if (!changedByUser_) return;
    const BirthDateReading read = reading();
    // A refused text stays in the editor as typed, for the clerk to correct.
    if (read.kind == BirthDateReading::Kind::Refused) {
        emit refused(read.problem);
        return;
    }
    // 19800101 shows as the date it was read as.
    if (editor_->text() != read.text()) editor_->setText(read.text());
    emit accepted();
}

bool BirthDateEdit::eventFilter(QObject* watched, QEvent* event)
{
    // Another window in front (a question, the calendar) is not leaving the field.
    if (watched == editor_ && event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
            !popup_->isVisible())
            leaveField();
    }
    return QWidget::eventFilter(watched, event);
}
