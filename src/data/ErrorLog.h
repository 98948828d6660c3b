#pragma once

#include <QString>

// Appends one line to LogFolder + fileName:
// "yyyy-MM-dd HH:mm:ss | unit.procedure | ErrorCode: code | message" and CR LF.
// Never fails the caller: a folder or file that cannot be written loses the line.
void appendErrorLog(const QString& fileName, const QString& unit, const QString& procedure,
                    const QString& message, int errorCode);
