#pragma once

#include <QString>

// True when `path` (or, when it is missing, its folder) lies on a file system mounted
// read-only. Nothing there can change while it is read, and SQLite can read a database there
// only when told so: it can make neither a lock nor the shared-memory file beside it.
bool onReadOnlyFileSystem(const QString& path);
