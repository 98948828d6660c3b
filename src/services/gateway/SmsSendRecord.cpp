/*
 * Gives every caller the same gateway send record, built on its first call.
 */
#include "services/gateway/SmsSendRecord.h"

SmsSendRecord& SMSSend()
{
    static SmsSendRecord record;
    return record;
}
