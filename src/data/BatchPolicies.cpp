#include "data/BatchPolicies.h"

#include <QtGlobal>

namespace {

struct Row {
    BatchWrapper wrapper;
    BatchPolicy policy;
};

// Columns: the wrapper; the file in SQLFolder keeping the failed batch; the error report's
// number, unit and routine; the message prefix (a carriage return and the database's message
// follow); a plain message box instead of the error report.
// clang-format off
const Row Table[] = {
    {BatchWrapper::Common,  {"SQLError-Common.TXT",   "900002", "DataCMN", "CommonSQL",   "SQL Error on Command : ",     false}},
    {BatchWrapper::Main,    {"SQLError-Orvella.TXT",  "900001", "DataORV", "orv_ExecSQL", "SQL Error on Command[%1] : ", false}},
    {BatchWrapper::Remote,  {"SQLError-RemoteDB.TXT", "900001", "DataORV", "rem_ExecSQL", "SQL Error on Command : ",     false}},
    {BatchWrapper::Till,    {"SQLError-TIL.TXT",      "900001", "DataTIL", "til_ExecSQL", "SQL Error on Command : ",     false}},
    {BatchWrapper::Master,  {"SQLError-master.TXT",   "900001", "DataMST", "mst_ExecSQL", "SQL Error on Command : ",     false}},
    {BatchWrapper::Control, {"SQLError-Config.TXT",   "",       "",        "",            "SQL Error on ControlDB",      true}},
    {BatchWrapper::Config,  {"SQLError-Config.TXT",   "",       "",        "",            "SQL Error on ConfigDB",       true}},
};
// clang-format on

}  // namespace

const BatchPolicy& batchPolicy(BatchWrapper wrapper)
{
    for (const Row& row : Table)
        if (row.wrapper == wrapper) return row.policy;
    Q_UNREACHABLE();
}
