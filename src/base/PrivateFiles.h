#pragma once

#include <QString>

class QFileDevice;

// Files and folders that hold members' personal data (exports, backups, SQL error files, data
// requests) are readable by their owner only, whatever the process's umask says.

// Creates the folder `path` (not its parents) with mode 0700. False when it exists already or
// cannot be made, so a caller never takes over a folder it did not create.
bool makePrivateFolder(const QString& path);

// Makes the folder `path` with mode 0700, and its missing parents as usual, when it does not
// exist; a folder that exists is left as it is (its files are narrowed one by one). True when
// the folder exists afterwards.
bool ensurePrivateFolder(const QString& path);

// Six random letters and digits, for a name of this run's own beside another (`NAME.part-…`).
QString randomNameSuffix();

// Creates the empty file `path` with mode 0600, never through a link and never over an existing
// entry. False with errno set otherwise.
bool createPrivateFile(const QString& path);

// Narrows an open file (a QFile or the temporary file behind a QSaveFile) to mode 0600 through
// its descriptor, before anything is written to it.
bool restrictToOwner(QFileDevice& file);

// Narrows an existing file or folder by path: 0600 for a file, 0700 for a folder.
bool restrictToOwner(const QString& path);
