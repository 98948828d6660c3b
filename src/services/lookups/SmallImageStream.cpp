/*
 * Gives every caller the same picture buffer, built on its first call.
 */
#include "services/lookups/SmallImageStream.h"

QBuffer& SmallImageStream()
{
    static QBuffer stream;
    return stream;
}
