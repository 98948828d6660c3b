#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "members/MatchEvidence.h"

class DbConnection;
class SqlDialect;

// Two members of a family who may be one person, as the registration window's possible-match
// panel would show either of them while the other was typed.
struct DuplicatePair {
    int recIdA = 0, recIdB = 0;  // recIdA < recIdB
    int vipNoA = 0, vipNoB = 0;
    double score = 0;
    QList<MatchReason> reasons;
};

// Looks for the likely pairs among the members already in one family, through the keys and the
// weighing of the possible-match panel: the members sharing a key (born the same day, the same
// name key, the same first or second half of the identity number) or the same cell or card
// number are read in blocks, in the keys' own order, and each two of a block are weighed both
// ways round (TypedMatch::weighMatch); a pair the panel would show either way is kept, with the
// stronger verdict. Memory holds one block and the pairs found. A block of more than
// maxBlockMembers members (a placeholder birth date or cell number) is too unspecific to pair:
// it is counted and left out.
class DuplicateFinder {
public:
    static constexpr int maxBlockMembers = 1000;

    DuplicateFinder(DbConnection& connection, QString memberTable);

    // The pairs, strongest first (then by the first member). Throws DriverError when a read
    // fails. `progress` (may be empty) hears each block kind as it starts.
    QList<DuplicatePair> run(const std::function<void(const QString&)>& progress = {});

    qint64 rowsRead() const { return rowsRead_; }
    // Blocks left out as too large.
    int blocksSkipped() const { return blocksSkipped_; }

    // The statements that read the blocks, in the order they run.
    static QStringList statements(const SqlDialect& dialect, const QString& memberTable);

private:
    DbConnection& connection_;
    QString memberTable_;
    qint64 rowsRead_ = 0;
    int blocksSkipped_ = 0;
};
