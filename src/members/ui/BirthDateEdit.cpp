#include "members/ui/BirthDateEdit.h"

#include <QDateEdit>
#include <QHBoxLayout>
#include <QToolButton>

#include "members/MemberEntryRules.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy/MM/dd");
// The picker's lowest value stands for "no date" and shows as a blank.
const QDate noDate = MemberEntry::earliestBirthDate.addDays(-1);

}  // namespace

BirthDateEdit::BirthDateEdit(const QString& objectName, QWidget* parent)
    : QWidget(parent), editor_(new QDateEdit(this))
{
    setObjectName(objectName);
    editor_->setObjectName(objectName + QStringLiteral("Picker"));
    editor_->setDisplayFormat(dateFormat);
    editor_->setCalendarPopup(true);
    editor_->setMinimumDate(noDate);
    editor_->setSpecialValueText(QStringLiteral(" "));
    editor_->setDate(noDate);
    auto* clear = new QToolButton(this);
    clear->setObjectName(objectName + QStringLiteral("Clear"));
    clear->setText(QStringLiteral("Clear"));
    clear->setFocusPolicy(Qt::NoFocus);
    auto* today = new QToolButton(this);
    today->setObjectName(objectName + QStringLiteral("Today"));
    today->setText(QStringLiteral("Today"));
    today->setFocusPolicy(Qt::NoFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(editor_, 1);
    layout->addWidget(clear);
    layout->addWidget(today);
    setFocusProxy(editor_);

    connect(editor_, &QDateEdit::dateChanged, this, [this] {
        if (!settingText_) changedByUser_ = true;
    });
    connect(clear, &QToolButton::clicked, this, [this] { setDate(noDate); });
    connect(today, &QToolButton::clicked, this, [this] { setDate(QDate::currentDate()); });
}

QString BirthDateEdit::text() const
{
    const QDate date = editor_->date();
    return date == noDate ? QString() : date.toString(dateFormat);
}

void BirthDateEdit::setText(const QString& text)
{
    const QDate date = QDate::fromString(text, dateFormat);
    settingText_ = true;
    editor_->setDate(date.isValid() && date > noDate ? date : noDate);
    settingText_ = false;
    changedByUser_ = false;
}

void BirthDateEdit::setDate(const QDate& date)
{
    editor_->setDate(date);
    changedByUser_ = true;
}
