#pragma once

#include <QString>
#include <functional>

class DbConnection;

// What a catch-up of the list's names found and did in one family.
struct ListNameCounts {
    int members = 0;         // member rows read
    int missing = 0;         // rows without a name row: written
    int stale = 0;           // rows whose name row no longer fits their name: rewritten
    int orphansRemoved = 0;  // name rows of member rows that are no longer there
};

// Keeps the member list's folded names (QRMMemberNames) in step with the member rows of one
// family, for the rows that other programs save: this program writes a member's name row in
// the member's own save.
class ListNameCatchUp {
public:
    static constexpr int membersPerBatch = 1000;
    // At most this many member rows are folded while a list loads; more wait for the next load
    // or for refresh-match-keys.
    static constexpr int foldedWhileListing = 250;

    ListNameCatchUp(DbConnection& connection, QString memberTable);

    // Every member row: missing and outdated name rows written, name rows of rows no longer
    // there removed, in batches of member rows ordered by RecID; the family's mark set to the
    // last RecID read. A second run right after finds nothing to do. Throws DriverError when a
    // read or a batch fails (the batches before it stand). `progress` (may be empty) hears the
    // member rows read so far after each batch.
    ListNameCounts run(const std::function<void(int)>& progress = {});

    // Before the list loads: folds the member rows above the family's mark that have no name
    // row (those other programs saved since), at most foldedWhileListing of them, and raises
    // the mark. True when every member row then has its name row, as far as the mark tells
    // (rows renamed elsewhere keep their old name row until run()); false when rows are left,
    // or a read or write failed: the list then uses the names as they are stored.
    bool readyForList();

private:
    DbConnection& connection_;
    QString memberTable_;
};
