#include <QLocale>
#include <cmath>

#include "data/ServerDate.h"
#include "services/SysSendSMS.h"

namespace {

// Two decimals in fixed notation; past 8 digits before the point, scientific notation with
// 8 significant digits.
QString twoDecimals(double value)
{
    if (std::fabs(value) >= 100000000.0) return QString::number(value, 'E', 7).trimmed();
    return QString::number(value, 'f', 2).trimmed();
}

QString padded(const QString& value) { return QLatin1Char(' ') + value + QLatin1Char(' '); }

}  // namespace

QString syssms_FillTemplate(const QString& xTemplate)
{
    const SmsJobRecord& job = SMSJob();
    const QString currentDate = sfg_ServerDate(0);
    const QString currentDateTime = currentDate + QLatin1Char(' ') + sfg_LocalTime();

    // In this order: a value holding a later placeholder has that one filled too.
    const std::pair<const char*, QString> placeholders[] = {
        {"@Account#", job.Account},
        {"@AccName#", job.AccName},
        {"@Amount#", twoDecimals(job.Amount)},
        {"@TranDate#", job.TranDate},
        {"@CurrDate#", currentDate},
        {"@CurrDateTime#", currentDateTime},
        {"@User#", job.User},
        {"@RefNo#", job.RefNo.trimmed()},
        {"@DocNo#", job.DocNo.trimmed()},
        {"@Details#", job.Details.trimmed()},
        {"@Balance#", twoDecimals(job.Balance)},
        {"@OTP#", QString::number(job.OTP)},
    };
    QString text = xTemplate;
    for (const auto& [placeholder, value] : placeholders)
        text.replace(QLatin1String(placeholder), padded(value));

    text.replace(QLatin1Char('&'), QLatin1Char('n'));
    text.replace(QLatin1Char('H'), QLatin1Char('h'));
    return text;
}
