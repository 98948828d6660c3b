#pragma once

#include <QString>
#include <functional>

class DbConnection;

// What a catch-up found and did in one family.
struct MatchKeyCatchUpCounts {
    int members = 0;         // members read
    int missing = 0;         // members that had no key rows and needed some: written
    int stale = 0;           // members whose rows no longer fit their name, identity or birth date
    int orphansRemoved = 0;  // rows of member numbers that have no member any more
};

// Brings the possible-match keys of one member family up to date with its members: members
// saved before the keys existed, or by other programs (imported, renamed, deleted), get theirs
// rewritten, in batches of members ordered by number. A second run right after finds nothing
// to do. Throws DriverError when a read or a batch fails (the batches before it stand).
class MatchKeyCatchUp {
public:
    static constexpr int membersPerBatch = 1000;

    MatchKeyCatchUp(DbConnection& connection, QString memberTable);

    // `progress` (may be empty) hears the members read so far after each batch.
    MatchKeyCatchUpCounts run(const std::function<void(int)>& progress = {});

private:
    DbConnection& connection_;
    QString memberTable_;
};
