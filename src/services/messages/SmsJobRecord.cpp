/*
 * Gives every caller the same SMS job record, built on its first call.
 */
#include "services/messages/SmsJobRecord.h"

SmsJobRecord& SMSJob()
{
    static SmsJobRecord record;
    return record;
}
