#pragma once

#include <QString>

struct SessionContext;

// A server trigger: a caller fills it and takes its INSERT statement into its batch.
struct ServerTrigger {
    QString CO, Branch, TxTp, StockCode, LinkCode, Description1, PriceCode, Account, SubAccount,
        DocNo, Text1, Text2, Text3;
    QString ErrorText;  // why the last check failed
    QString SQLText;    // the last INSERT statement built
};

// The trigger's INSERT statement, or why it cannot be written.
struct TriggerStatement {
    QString sql;
    QString errorText;
    bool written() const { return errorText.isEmpty(); }
};

// Check, then build, for a trigger value; the create stamp names the user and machine of
// `context`.
TriggerStatement svt_TriggerStatement(const ServerTrigger& trigger, const SessionContext& context);

// The suite's routines work on one process-wide record: fields not set again keep their
// values from one trigger to the next.
ServerTrigger& serverTrigger();

// Empties every field, ErrorText and SQLText included.
void svt_ClearTrigger();
// Company, branch and transaction type must not be blank (trimmed); the first blank one is
// named in ErrorText.
bool svt_ValidateTrigger();
// Builds the INSERT INTO SVRTrig statement into SQLText: status "0", the fields as they are,
// the create stamp, and empty process and outcome columns.
void svt_BuildTriggerSQL();
// Check, then build: true when SQLText holds a statement for the current fields.
bool svt_WriteTrigger();
