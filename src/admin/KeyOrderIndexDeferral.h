#pragma once

#include "data/IndexDefinition.h"

class DbConnection;

// The possible-match keys of a first fill arrive in member-number order, while the key-order
// index (QRMMemberKeys_idx01) is in key order: kept during the fill, nearly every batch would
// rewrite pages all over it. When the keys' table holds no row of any family, the index is
// dropped here and built once by finish(), with the schema engine's own statement. A run that is
// broken off leaves it missing only until the module's tables are next kept (log-in,
// upgrade-schema, refresh-match-keys), which make a missing index again.
class KeyOrderIndexDeferral {
public:
    // Drops the index when the table is empty; throws DriverError when the check or drop fails.
    explicit KeyOrderIndexDeferral(DbConnection& connection);
    // Builds the index when it was dropped and finish() has not: a failure goes unreported here.
    ~KeyOrderIndexDeferral();
    KeyOrderIndexDeferral(const KeyOrderIndexDeferral&) = delete;
    KeyOrderIndexDeferral& operator=(const KeyOrderIndexDeferral&) = delete;

    bool deferred() const { return dropped_; }
    // Builds the dropped index; throws DriverError when it cannot.
    void finish();

private:
    DbConnection& connection_;
    IndexDefinition index_;
    bool dropped_ = false;
};
