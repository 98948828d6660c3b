/*
 * Gives every caller the same send record, built on its first call.
 */
#include "services/SmsSendRecord.h"

SmsSendRecord& SMSSend()
{
    static SmsSendRecord record;
    return record;
}
