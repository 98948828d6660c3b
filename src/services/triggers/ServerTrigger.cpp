#include "services/triggers/ServerTrigger.h"

#include <QStringList>

#include "base/ConversionError.h"
#include "base/SessionState.h"
#include "base/SqlLiteral.h"
#include "data/ServerDate.h"

ServerTrigger& serverTrigger()
{
    static ServerTrigger record;
    return record;
}

void svt_ClearTrigger() { serverTrigger() = ServerTrigger{}; }

bool svt_ValidateTrigger()
{
    ServerTrigger& t = serverTrigger();
    if (t.CO.trimmed().isEmpty()) {
        t.ErrorText = QStringLiteral("Company Code is Blank");
        return false;
    }
    if (t.Branch.trimmed().isEmpty()) {
        t.ErrorText = QStringLiteral("Branch Code is Blank");
        return false;
    }
    if (t.TxTp.trimmed().isEmpty()) {
        t.ErrorText = QStringLiteral("Transaction Type is Blank");
        return false;
    }
    return true;
}

void svt_BuildTriggerSQL()
{
    ServerTrigger& t = serverTrigger();
    const SessionState& s = session();
    QStringList values{QStringLiteral("0"),
                       t.CO,
                       t.Branch,
                       t.TxTp,
                       t.StockCode,
                       t.LinkCode,
                       t.Description1,
                       t.PriceCode,
                       t.Account,
                       t.SubAccount,
                       t.DocNo,
                       t.Text1,
                       t.Text2,
                       t.Text3,
                       sfg_ServerDate(0),
                       sfg_LocalTime(),
                       s.UserCode,
                       s.PCName};
    // ProcessDate .. APIResponse: the processing service's, written empty.
    for (int i = 0; i < 10; ++i) values.append(QString());
    QStringList literals;
    for (const QString& value : values) literals.append(sqlQuote(value));
    t.SQLText = QStringLiteral("INSERT INTO SVRTrig ( ") +
                QStringLiteral(
                    "[Status], [CO], [Branch], [TxTp], [StockCode], [LinkCode], [Description1], "
                    "[PriceCode], ") +
                QStringLiteral(
                    "[Account], [SubAccount], [DocNo], [Text1], [Text2], [Text3], [CreateDate], "
                    "[CreateTime], ") +
                QStringLiteral(
                    "[CreateUser], [CreateMacID], [ProcessDate], [ProcessTime], [ProcessUser], "
                    "[ProcessMacID], ") +
                QStringLiteral(
                    "[ReturnMsg], [SAPRetnCode], [SAPRetnMsg], [SAPKey], [APIRequest], "
                    "[APIResponse]") +
                QStringLiteral(" ) VALUES ( ") + literals.join(QLatin1Char(',')) +
                QStringLiteral(")");
}

bool svt_WriteTrigger()
{
    if (!svt_ValidateTrigger()) return false;
    try {
        svt_BuildTriggerSQL();
    } catch (const ConversionError&) {
        // The server date could not be read (already reported): no row without its stamp.
        serverTrigger().ErrorText = QStringLiteral("Server Date NOT Found");
        return false;
    }
    return true;
}
