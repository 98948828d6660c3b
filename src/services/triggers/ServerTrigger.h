#pragma once

#include <QString>

struct SessionContext;

// A server trigger, a value its caller fills; its INSERT statement goes into the caller's batch.
struct ServerTrigger {
    QString CO, Branch, TxTp, StockCode, LinkCode, Description1, PriceCode, Account, SubAccount,
        DocNo, Text1, Text2, Text3;
};

// The trigger's INSERT statement, or why it cannot be written.
struct TriggerStatement {
    QString sql;
    QString errorText;
    bool written() const { return errorText.isEmpty(); }
};

// Checks the trigger (company, branch and transaction type must not be blank, trimmed; the
// first blank one is named), then builds its INSERT INTO SVRTrig statement: status "0", the
// fields as they are, the create stamp of the user and machine of `context`, and empty process
// and outcome columns.
TriggerStatement svt_WriteTrigger(const ServerTrigger& trigger, const SessionContext& context);
