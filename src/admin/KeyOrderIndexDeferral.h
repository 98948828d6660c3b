#pragma once

#include <functional>

class DbConnection;

// The possible-match keys of a first fill arrive in member-number order, while the key-order
// index (QRMMemberKeys_idx01) is in key order: kept during the fill, nearly every batch would
// rewrite pages all over it. When the keys' table holds no row of any family, the index is
// dropped here and made once at the end by the keeping of the module's tables (the schema
// engine, which makes the indexes a table lacks). A run that is broken off leaves it missing
// only until the tables are next kept (log-in, upgrade-schema, refresh-match-keys).
class KeyOrderIndexDeferral {
public:
    // `keepTables` keeps the module's tables on the same database, true when it succeeded.
    // Drops the index when the table is empty; throws DriverError when the check or drop fails.
    KeyOrderIndexDeferral(DbConnection& connection, std::function<bool()> keepTables);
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
