/*
 * Turns the server's date-time text into the history stamp of one member change. The date and time
 * are split out of that text, and the user, company, branch and machine name come from the session
 * context. Text of any other shape yields no stamp.
 */
#include "members/HistoryStampNow.h"

#include <QRegularExpression>

#include "base/SessionState.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"

std::optional<HistoryStamp> historyStampNow(const SessionContext& s, const QString& memberTable,
                                            int vipNo, const QString& program, const QString& unit,
                                            const QString& routine)
{
    const QString now = sfg_GetServerDateTime();
    // The pattern is anchored at both ends, so text with extra characters fails. Capture 1 is the
    // date part and capture 2 the time part. Being static, it is compiled once.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{4}/[0-9]{2}/[0-9]{2}) ([0-9]{2}:[0-9]{2}:[0-9]{2})$"));
    const QRegularExpressionMatch match = form.match(now);
    if (!match.hasMatch()) {
        // A failed read has been reported; a value that is no date has not.
        if (now != QLatin1String("Not Found"))
            sfg_ReportError(QStringLiteral("999999"),
                            QStringLiteral("The Server Date could NOT be read : '") + now +
                                QStringLiteral("' is not a valid date"),
                            unit, routine);
        return std::nullopt;
    }
    return HistoryStamp{memberTable, vipNo,    s.UserCode,        s.CO,
                        s.Branch,    s.PCName, match.captured(1), match.captured(2),
                        program};
}
