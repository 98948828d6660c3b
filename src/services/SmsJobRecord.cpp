/*
 * One function-local static record, built on first call, shared by all the SMS functions.
 */
#include "services/SmsJobRecord.h"

SmsJobRecord& SMSJob()
{
    static SmsJobRecord record;
    return record;
}
