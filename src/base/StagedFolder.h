#pragma once

#include <QString>
#include <QStringList>

// A folder written under a name of its own beside its final name and given the final name only
// once whole: nobody finds half of it there, and a failure leaves the final name as it was.
// What it made (the work folder, missing parent folders) it removes again unless it was put in
// place; it never removes anything else. Every folder it makes is its owner's only (0700),
// whatever the umask: what goes in holds members' data or the site's settings.
class StagedFolder {
public:
    // An existing final name is resolved through links, so the work folder lies on the same
    // file system as the folder it is to replace or fill.
    explicit StagedFolder(const QString& finalPath);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    const QString& finalPath() const { return final_; }
    const QString& workPath() const { return work_; }
    const QString& errorText() const { return errorText_; }
    // The work folder lies inside the final folder (see create()).
    bool stagesInside() const { return inside_; }

    // True when the final name is missing or a folder with no entry at all (hidden ones count).
    // False with errorText otherwise.
    bool finalIsFree();

    // Makes the work folder beside the final name, and the final name's missing parents. An
    // existing final folder whose name cannot be replaced (a mount point, a folder in a folder
    // this user cannot write) gets the work folder inside it, as a hidden entry.
    bool create();
    // Makes `relative` (and its missing parents) inside the work folder.
    bool makeFolder(const QString& relative);

    // Renames the work folder to the final name, which must be missing or an empty folder (or
    // moves its entries in, when the work folder lies inside).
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
    bool nameCannotBeReplaced() const;

    QString final_;
    QString work_;
    bool inside_ = false;      // the work folder lies inside the final folder
    QStringList madeParents_;  // outermost first
    bool placed_ = false;
    QString errorText_;
};
