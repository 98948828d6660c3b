#pragma once

#include "data/DbConnection.h"
#include "data/DbOutcome.h"

class SqlBatch;

// The workstation's till database (connection OrvellaTILL), whose schema this program keeps.
class TtData {
public:
    TtData();

    static constexpr const char* UnitName = "DataTIL";

    DbConnection OrvellaTILL;

    // Incomplete settings are thrown to the caller (ConnectionError).
    DbOutcome ConnectDB_TIL();
    bool Disconnect_TIL();
    void Close_Query_TIL();
    void CloseDB_TIL();
    bool til_ExecSQL(const SqlBatch& batch);
};
