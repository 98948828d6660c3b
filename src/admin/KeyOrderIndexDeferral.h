#pragma once

#include <QStringList>
#include <functional>

class DbConnection;

// The possible-match keys of a catch-up arrive in member-number order, while the key-order
// index (QRMMemberKeys_idx01) is in key order: kept during a large catch-up, nearly every batch
// would rewrite pages all over it. When many members lack keys (a first fill, or members
// another program saved), the index is dropped here and made once at the end by the keeping of
// the module's tables (the schema engine, which makes the indexes a table lacks). A run that is
// broken off leaves it missing only until the tables are next kept (log-in, upgrade-schema,
// refresh-match-keys).
class KeyOrderIndexDeferral {
public:
    // Many: at least one member in this many of the families' members has no key row. Measured
    // on 100,000 members per family, one in twenty lacking keys already fills faster with the
    // index made again at the end; below, where runs disagree, the index stays for the lookups
    // of the other workstations.
    static constexpr int membersPerMissing = 25;

    // `keepTables` keeps the module's tables on the same database, true when it succeeded.
    // Drops the index when many members of `memberTables` lack keys; throws DriverError when
    // the count or the drop fails.
    KeyOrderIndexDeferral(DbConnection& connection, const QStringList& memberTables,
                          std::function<bool()> keepTables);
    // Makes the index when it was dropped and finish() has not run (a failure is not reported).
    ~KeyOrderIndexDeferral();
    KeyOrderIndexDeferral(const KeyOrderIndexDeferral&) = delete;
    KeyOrderIndexDeferral& operator=(const KeyOrderIndexDeferral&) = delete;

    // Makes the dropped index again; false when the keeping failed.
    bool finish();

private:
    std::function<bool()> keepTables_;
    bool dropped_ = false;
};
