/*
 * Runs the duplicate finder over the current family's member table and writes the pairs it returns
 * as CSV. The names of each pair's two members are read from that table 500 pairs at a time. The
 * output is opened before the search, so a FILE that cannot be written stops the command before
 * anything is read. Progress and the closing count go to err, so they never mix with CSV written
 * to out. A DriverError from the search or the name reads ends the command with 1.
 */
#include "admin/FindDuplicatesCommand.h"

#include <QSqlQuery>
#include <QVariant>
#include <map>

#include "admin/CommandLineUserInterface.h"
#include "admin/CommandOutput.h"
#include "admin/CsvWriter.h"
#include "admin/MemberCsvFormat.h"
#include "admin/SiteCommandLine.h"
#include "admin/SiteSession.h"
#include "base/SqlLiteral.h"
#include "catalogue/MemberFamily.h"
#include "data/DataModules.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/TgData.h"
#include "members/DuplicateFinder.h"

namespace {

const QStringList header{"Score", "VIPNoA", "NameA", "VIPNoB", "NameB", "Reasons"};

// The names of the pairs' members, read by record number a few hundred at a time.
constexpr int namesPerRead = 500;

// One query per batch: the RecIDs of both members of pairs from to to, as literals in an IN list;
// a member found in several pairs is simply listed again.
std::map<int, QString> namesOf(DbConnection& db, const QString& memberTable,
                               const QList<DuplicatePair>& pairs, qsizetype from, qsizetype to)
{
    QStringList recIds;
    for (qsizetype i = from; i < to; ++i)
        recIds << sqlQuote(pairs.at(i).recIdA) << sqlQuote(pairs.at(i).recIdB);
    std::map<int, QString> names;
    QSqlQuery rows = db.openOwned(QStringLiteral("SELECT RecID, [Name] FROM ") + memberTable +
                                  QStringLiteral(" WHERE RecID IN (") +
                                  recIds.join(QLatin1Char(',')) + QLatin1Char(')'));
    while (DbConnection::nextRow(rows)) names[rows.value(0).toInt()] = rows.value(1).toString();
    return names;
}

// Writes the pairs as CSV; false with `error` when the device refused a write.
bool writePairs(DbConnection& db, const QString& memberTable, const QList<DuplicatePair>& pairs,
                QIODevice& device, QString& error)
{
    QByteArray chunk;
    // The header goes into the first chunk, ahead of the first batch.
    appendCsvRecord(chunk, header);
    for (qsizetype from = 0; from < pairs.size(); from += namesPerRead) {
        const qsizetype to = std::min(pairs.size(), from + namesPerRead);
        const std::map<int, QString> names = namesOf(db, memberTable, pairs, from, to);
        for (qsizetype i = from; i < to; ++i) {
            const DuplicatePair& p = pairs.at(i);
            QStringList reasons;
            for (MatchReason reason : p.reasons) reasons << matchReasonText(reason);
            const auto name = [&names](int recId) {
                const auto at = names.find(recId);
                return at == names.end() ? QString() : at->second;
            };
            appendCsvRecord(
                chunk, {QString::number(p.score, 'f', 1), QString::number(p.vipNoA),
                        MemberCsv::guardCell(name(p.recIdA)), QString::number(p.vipNoB),
                        MemberCsv::guardCell(name(p.recIdB)), reasons.join(QStringLiteral("; "))});
        }
        // Each batch is written as soon as its names are read, so only one batch of records is
        // held at a time.
        if (device.write(chunk) != chunk.size()) {
            error = device.errorString();
            return false;
        }
        chunk.clear();
    }
    // With no pairs the loop never runs and this writes the header alone; otherwise the chunk is
    // empty here.
    if (device.write(chunk) != chunk.size()) {
        error = device.errorString();
        return false;
    }
    return true;
}

}  // namespace

int findDuplicatesCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    SiteCommandLine line;
    QString error;
    if (!parseSiteCommandLine(arguments, {}, line, error)) return usageError(err, arguments, error);
    // More than one positional argument is bad usage, which usageError reports with exit code 2.
    if (line.positional.size() > 1)
        return usageError(err, arguments,
                          QStringLiteral("find-duplicates takes one file at most."));

    CommandLineUserInterface ui;
    SiteSession site(ui);
    if (!site.open(line.server) || !site.chooseBranch(line.company, line.branch))
        return reportSessionFailure(err, site);
    const MemberFamily family = MemberFamily::current();
    DbConnection& main = dataModules().main().Orvella;

    // A FILE appears whole or not at all, readable by its owner only, as an export does.
    CommandOutput output(out, line.positional.value(0));
    // An output that cannot be opened is a file that cannot be used: exit code 2, before the
    // search has read anything.
    if (!output.begin()) {
        err << output.errorText() << '\n';
        err.flush();
        return 2;
    }
    QList<DuplicatePair> pairs;
    DuplicateFinder finder(main, family.members);
    bool written = false;
    try {
        pairs = finder.run([&err](const QString& what) {
            err << "Looking through " << what << "...\n";
            err.flush();
        });
        // finish runs only when every write succeeded; when finish is what fails, writePairs has
        // left error empty and the output's own text is used.
        written =
            writePairs(main, family.members, pairs, output.device(), error) && output.finish();
        if (!written && error.isEmpty()) error = output.errorText();
    } catch (const DriverError& failure) {
        error = failure.message();
    }
    // Flushed before any message, so standard output holds everything written to it.
    out.flush();
    if (!written) {
        err << "find-duplicates failed: " << error << '\n';
        err.flush();
        return 1;
    }
    err << pairs.size() << " likely pairs among the members of " << family.members << " ("
        << finder.rowsRead() << " rows read";
    // The count of groups left out is shown only when there are any.
    if (finder.blocksSkipped() > 0)
        err << "; " << finder.blocksSkipped() << " groups of more than "
            << DuplicateFinder::maxBlockMembers
            << " members sharing a birth date, name, number half or number left out";
    err << ").\n";
    err.flush();
    return 0;
}
