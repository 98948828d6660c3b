#pragma once

#include <QString>
#include <QStringList>

// A folder written under a name of its own beside its final name and given the final name only
// once whole: nobody finds half of it there, and a failure leaves the final name as it was.
// What it made (the work folder, missing parent folders) it removes again unless it was put in
// place; it never removes anything else.
class StagedFolder {
public:
    // OwnerOnly: the work folder and the folders made in it are 0700 whatever the umask (for
    // data such as backups); Shared: they follow the umask.
    enum class Access { Shared, OwnerOnly };

    // An existing final name is resolved through links, so the work folder lies on the same
    // file system as the folder it is to replace or fill.
    StagedFolder(const QString& finalPath, Access access);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    const QString& finalPath() const { return final_; }
    const QString& workPath() const { return work_; }
    const QString& errorText() const { return errorText_; }

    // True when the final name is missing or a folder with no entry at all (hidden ones count).
    // False with errorText otherwise.
    bool finalIsFree();

    // Makes the work folder beside the final name, and the final name's missing parents.
    bool create();
    // Makes `relative` (and its missing parents) inside the work folder, with the work folder's
    // access.
    bool makeFolder(const QString& relative);

    // Renames the work folder to the final name, which must be missing or an empty folder.
    bool place();
    // Moves the work folder's entries into the existing final folder without replacing any of
    // its entries, those named in `last` last and in that order; on a failure the entries
    // already moved go back.
    bool placeInto(const QStringList& last);

    // Removes the work folder and the parent folders create() made (while they are empty).
    // False with errorText when the work folder could not be removed.
    bool discard();

private:
    bool failed(const QString& text);
    bool makeOne(const QString& path);

    QString final_;
    QString work_;
    Access access_;
    QStringList madeParents_;  // outermost first
    bool placed_ = false;
    QString errorText_;
};
