#include "data/BatchPolicies.h"

#include <QtGlobal>

namespace {

struct Row {
    BatchWrapper wrapper;
    BatchPolicy policy;
};

// Columns: the wrapper; LastErrorText cleared before the batch, and set to the database's
// message on failure; the file in SQLFolder keeping the failed batch; the error report's
// number, unit and routine; the message prefix (a carriage return and the database's message
// follow); a plain message box instead of the error report.
// clang-format off
const Row Table[] = {
    {BatchWrapper::Common,  {false, true,  "SQLError-Common.TXT",   "900002", "DataCMN", "CommonSQL",   "SQL Error on Command : ",     false}},
    {BatchWrapper::Main,    {true,  true,  "SQLError-Orvella.TXT",  "900001", "DataORV", "orv_ExecSQL", "SQL Error on Command[%1] : ", false}},
    {BatchWrapper::Remote,  {true,  true,  "SQLError-RemoteDB.TXT", "900001", "DataORV", "rem_ExecSQL", "SQL Error on Command : ",     false}},
    {BatchWrapper::Till,    {false, false, "SQLError-TIL.TXT",      "900001", "DataTIL", "til_ExecSQL", "SQL Error on Command : ",     false}},
    {BatchWrapper::Master,  {true,  true,  "SQLError-master.TXT",   "900001", "DataMST", "mst_ExecSQL", "SQL Error on Command : ",     false}},
    {BatchWrapper::Control, {true,  false, "SQLError-Config.TXT",   "",       "",        "",            "SQL Error on ControlDB",      true}},
    {BatchWrapper::Config,  {true,  false, "SQLError-Config.TXT",   "",       "",        "",            "SQL Error on ConfigDB",       true}},
};
// clang-format on

}  // namespace

const BatchPolicy& batchPolicy(BatchWrapper wrapper)
{
    for (const Row& row : Table)
        if (row.wrapper == wrapper) return row.policy;
    Q_UNREACHABLE();
}
