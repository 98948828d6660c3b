#pragma once

#include <QString>

// The process-wide server trigger record: a caller fills it, writes it (check and INSERT
// statement) and adds the statement to the SQL batch; fields not set again keep their values
// from one trigger to the next.
struct ServerTrigger {
    QString CO, Branch, TxTp, StockCode, LinkCode, Description1, PriceCode, Account, SubAccount,
        DocNo, Text1, Text2, Text3;
    QString ErrorText;  // why the last check failed
    QString SQLText;    // the last INSERT statement built
};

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
