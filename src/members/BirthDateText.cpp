/*
 * Reads a typed Date of Birth into a BirthDateReading. Blank text gives Blank. Eight digits, or
 * year-month-day split by "/", "." or "-", give a QDate. The date is then checked in turn for
 * being a real day, for not being after today, and for not being before
 * MemberEntry::earliestBirthDate; the first failed check gives Refused with its status-bar
 * sentence.
 */
#include "members/BirthDateText.h"

#include <QRegularExpression>

#include "base/TextHelpers.h"
#include "members/MemberEntryRules.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy/MM/dd");

BirthDateReading refused(const QString& problem)
{
    return {BirthDateReading::Kind::Refused, QDate(), problem};
}

}  // namespace

QString BirthDateReading::text() const
{
    return kind == Kind::Date ? date.toString(dateFormat) : QString();
}

BirthDateReading readBirthDate(const QString& typed, const QDate& today)
{
    const QString text = trimBlanks(typed);
    // Text that is blank after trimBlanks gives the default reading, Kind::Blank.
    if (text.isEmpty()) return {};
    static const QRegularExpression digitsOnly(QStringLiteral("^([0-9]{4})([0-9]{2})([0-9]{2})$"));
    static const QRegularExpression parted(
        QStringLiteral("^([0-9]{4})[/.-]([0-9]{1,2})[/.-]([0-9]{1,2})$"));
    QRegularExpressionMatch match = digitsOnly.match(text);
    // The separators are matched one by one, so mixed ones such as "1980.1/5" are accepted.
    if (!match.hasMatch()) match = parted.match(text);
    if (!match.hasMatch())
        return refused(
            QStringLiteral("Date of Birth \"%1\": type it as yyyymmdd or yyyy/mm/dd").arg(text));
    // A match can still be no real day: "19800230" gives an invalid QDate and is refused in the
    // next check.
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    if (!date.isValid())
        return refused(
            QStringLiteral("Date of Birth \"%1\" is not a day of the calendar").arg(text));
    if (date > today)
        return refused(
            QStringLiteral("Date of Birth %1 is after today").arg(date.toString(dateFormat)));
    if (date < MemberEntry::earliestBirthDate)
        return refused(QStringLiteral("Date of Birth %1 is before %2")
                           .arg(date.toString(dateFormat),
                                MemberEntry::earliestBirthDate.toString(dateFormat)));
    return {BirthDateReading::Kind::Date, date, QString()};
}

QDate calendarStartForEmptyBirthDate(const QDate& today)
{
    // Day 1 is used, so the result is always valid: a today in month M of year Y gives the first
    // of M in year Y−30.
    return QDate(today.year() - 30, today.month(), 1);
}
