/*
 * One function-local static buffer, built on first call and shared by every caller.
 */
#include "services/SmallImageStream.h"

QBuffer& SmallImageStream()
{
    static QBuffer stream;
    return stream;
}
