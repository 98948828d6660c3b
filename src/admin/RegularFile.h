#pragma once

#include <QString>

class QFile;

// Opens `path` for reading only when it is a regular file (a link to one counts). A FIFO, a
// device such as /dev/zero or a folder is refused at once: reading one would block or never
// end. The check is made on the opened file, so what is read is what was checked. False with
// the reason in `error`.
bool openRegularFile(QFile& file, const QString& path, QString& error);
