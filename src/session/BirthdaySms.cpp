// The staff birthday messages of the day, sent once per employee and day.
#include <QSqlRecord>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/UserInterface.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/ServerDate.h"
#include "data/TgData.h"
#include "services/gateway/SysSendText.h"
#include "services/messages/SysSendSMS.h"
#include "session/LogInContext.h"
#include "session/LogInUnit.h"
#include "session/QueryRows.h"
#include "session/SessionStatements.h"

namespace {

// The progress window stays up while messages go out and is closed on every way out.
class SendingProgress {
public:
    ~SendingProgress()
    {
        if (shown_) ui().hideProgress();
    }
    void show(const QString& name, int done, int total)
    {
        shown_ = true;
        ui().showProgress(QStringLiteral("Birthday Messages"),
                          QStringLiteral("Sending the birthday message of ") + name, done, total);
    }

private:
    bool shown_ = false;
};

}  // namespace

bool sli_Process_Birthday_SMSs(const SessionContext& session)
{
    QString today;
    try {
        today = sfg_ServerDate(0);
    } catch (const ConversionError&) {
        return false;  // reported by the date read
    }
    return sli_Process_Birthday_SMSsOn(session, today);
}

bool sli_Process_Birthday_SMSsOn(const SessionContext& s, const QString& xToday)
{
    DbConnection& company = LogInUnit::company();
    QList<QSqlRecord> employees;
    try {
        // Read to the end first: the sends and records below use the same connection.
        employees =
            readRows(company, QStringLiteral("vLoadQuery2"),
                     SessionStatements::birthdays(company.dialect(), s.CO, s.Branch, xToday));
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: [EMPMaster] :-\r") + error.message(),
                        LogInUnit::Name, QStringLiteral("sli_Process_Birthday_SMSs"));
        return false;
    }
    if (employees.isEmpty()) return false;

    QList<QSqlRecord> due;
    for (const QSqlRecord& employee : employees)
        if (columnInt(employee, QStringLiteral("SMSSent")) < 1) due.append(employee);

    SendingProgress progress;
    for (int index = 0; index < due.size(); ++index) {
        const QSqlRecord& employee = due.at(index);
        const QString name = columnText(employee, QStringLiteral("EmplName"));
        progress.show(name, index, due.size());
        SmsJobRecord job = syssms_ResetJob(s);
        job.TxTp = QStringLiteral("POSEMP");
        job.Account = columnText(employee, QStringLiteral("EmplNo"));
        job.AccName = name;
        job.TranDate = columnText(employee, QStringLiteral("BirthDate"));
        if (!syssms_SendByTxTp(job)) {
            // A gateway that gave no answer would make every further employee wait as long
            // again: the run ends for this log-in, as the member texts do.
            if (job.GatewayUnreachable) return false;
            continue;
        }
        SqlBatch record;
        record.add(SessionStatements::birthdayRecord(
            s.CO, s.Branch, job.Account, xToday, columnText(employee, QStringLiteral("CellPhone")),
            columnText(employee, QStringLiteral("IDNo"))));
        if (!dataModules().main().orv_ExecSQL(record)) return false;
    }
    return true;
}
