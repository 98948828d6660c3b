/*
 * Writes count made-up members into one family's tables inside a single transaction. It reads the
 * POSVPM counter and the table's highest VIPNo, and numbers on from the greater of the two. When
 * the batch outnumbers the rows already present, it drops the secondary indexes first and
 * recreates them after the inserts. Each member comes from fakeMember, with a join date spread
 * evenly from 2012 to 2024 and categories chosen by member number. Finally the counter is moved
 * to, or created at, the last number before the commit.
 */
#include "site/MemberGenerator.h"

#include <QDate>
#include <QList>

#include "site/MemberFaker.h"
#include "site/SqliteFile.h"

namespace {

// Shared by the counter's read and its update, so both address the same row.
const QByteArray counterWhere =
    " WHERE CO = ?1 AND Branch = ?2 AND ModCode = 'POS' AND TxTp = 'POSVPM'";

// Members joined over the years before the generator's fixed end date, oldest numbers first.
const QDate firstJoined(2012, 1, 1);
const QDate lastJoined(2024, 12, 31);

// An index's name and its CREATE statement as stored in sqlite_master, kept so the index can be
// recreated after the load.
struct Index {
    QByteArray name;
    QByteArray sql;
};

// The secondary indexes of the tables: loading a million rows and building each index once,
// sorted, is many times faster than growing every index row by row.
QList<Index> indexesOf(SqliteFile& db, const MemberFamily& family)
{
    SqliteFile::Statement statement(
        db,
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL AND "
        "tbl_name IN (?1, ?2)");
    statement.bind(1, family.members.toUtf8());
    statement.bind(2, family.memberCats.toUtf8());
    QList<Index> indexes;
    while (statement.next()) indexes.append({statement.text(0), statement.text(1)});
    return indexes;
}

// Codes are taken in RecID order; categoriesOf treats the first as the default category.
QList<QByteArray> categoryCodes(SqliteFile& db)
{
    SqliteFile::Statement statement(
        db, QByteArray("SELECT VIPCatCode FROM ") + MemberCategoryMasterTable + " ORDER BY RecID");
    QList<QByteArray> codes;
    while (statement.next()) codes.append(statement.text(0));
    return codes;
}

// Most members hold one category (mostly the first), some two, some none.
QList<QByteArray> categoriesOf(qint64 vipNo, const QList<QByteArray>& codes)
{
    if (codes.isEmpty()) return {};
    const qint64 n = codes.size();
    const qint64 r = vipNo % 20;
    if (r < 3) return {};
    if (r < 12) return {codes.first()};
    if (r < 17 || n == 1) return {codes.at((vipNo / 20) % n)};
    return {codes.first(), codes.at(1 + (vipNo / 20) % (n - 1))};
}

}  // namespace

bool generateMembers(const QString& databaseFile, const MemberGeneration& g,
                     GeneratedMembers* generated, QString* errorText)
{
    // Checked before the database is opened, so an empty list writes nothing.
    if (g.sourceBranches.isEmpty()) {
        *errorText = QStringLiteral("No branch to register the members at.");
        return false;
    }
    SqliteFile db(databaseFile);
    const QByteArray members = g.family.members.toUtf8();
    const QByteArray memberCats = g.family.memberCats.toUtf8();
    const QByteArray company = g.company.toUtf8();
    const QByteArray counterBranch = g.counterBranch.toUtf8();
    // A large cache for the index sorts; nothing is synced until the commit has been written.
    db.exec("PRAGMA cache_size = -262144");
    db.exec("PRAGMA synchronous = OFF");
    db.exec("BEGIN IMMEDIATE");

    // Numbers go on from the counter, and from any member numbered past it by another program.
    QByteArray counter;
    bool counterFound = false;
    {
        // Takes the lowest-RecID counter row; the block closes the statement before the bulk work
        // starts.
        SqliteFile::Statement read(
            db, "SELECT Number FROM SYSNumbers" + counterWhere + " ORDER BY RecID LIMIT 1");
        read.bind(1, company);
        read.bind(2, counterBranch);
        counterFound = read.next();
        if (counterFound) counter = read.text(0);
    }
    const qint64 highest = db.scalar("SELECT COALESCE(MAX(VIPNo), 0) FROM " + members).toLongLong();
    // A missing counter reads as 0. Example: counter "1000" and highest 1500 give first 1501; with
    // count 100, last is 1600.
    const qint64 first = qMax(counter.toLongLong(), highest) + 1;
    const qint64 last = first + g.count - 1;

    const qint64 present = db.scalar("SELECT count(*) FROM " + members).toLongLong();
    // Indexes are dropped only when the batch is larger than the existing table: into an empty
    // table always, into a million rows not for a batch of ten.
    const QList<Index> indexes = g.count > present ? indexesOf(db, g.family) : QList<Index>();
    for (const Index& index : indexes) db.exec("DROP INDEX \"" + index.name + "\"");

    const QList<QByteArray> codes = categoryCodes(db);
    // Address2 and Address4 are left empty, and ?13 fills both DateJoined and DTODate with the
    // join date.
    SqliteFile::Statement insertMember(
        db, "INSERT INTO " + members +
                " (CO, VIPNo, SourceBranch, VIPCardNo, Name, Title, Address1, Address2, Address3, "
                "Address4, PostCode, CellNo, Telephone, EMail, DateJoined, BirthDate, IDNo, "
                "Gender, Status, VIPCatCode, VIPPackCode, VIPGradeCode, DEBAccount, DTODate, "
                "DTOTime, DTOUser, DTOMacID, VendorCardNo) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, "
                "'', ?8, '', ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, 'A', '', '', '', '', ?13, "
                "'09:00:00', 'GENERATOR', 'GENERATOR', '')");
    SqliteFile::Statement insertCategory(
        db, "INSERT INTO " + memberCats +
                " (CO, VIPNo, VIPCatCode, DTODate, DTOTime, DTOUser, DTOMacID) VALUES (?1, ?2, "
                "?3, ?4, '09:00:00', 'GENERATOR', 'GENERATOR')");
    const qint64 joinSpan = firstJoined.daysTo(lastJoined);
    qint64 categoryRows = 0;
    // Stops early once the database reports an error, so a failing insert does not run on for
    // millions of rows.
    for (qint64 i = 0; i < g.count && db.ok(); ++i) {
        const qint64 vipNo = first + i;
        const FakeMember m = fakeMember(vipNo);
        // i * joinSpan / (count - 1) puts the first member on 2012-01-01 and the last on
        // 2024-12-31. A count of 1 avoids the division and uses the first date.
        const QByteArray joined =
            firstJoined.addDays(g.count > 1 ? i * joinSpan / (g.count - 1) : 0)
                .toString(QStringLiteral("yyyy/MM/dd"))
                .toLatin1();
        insertMember.bind(1, company);
        insertMember.bind(2, vipNo);
        // Source branches are handed out in turn: with stores 002 and 003, members alternate 002,
        // 003, 002 and so on.
        insertMember.bind(
            3, g.sourceBranches.at(static_cast<int>(i % g.sourceBranches.size())).toUtf8());
        insertMember.bind(4, m.cardNo);
        insertMember.bind(5, m.name);
        insertMember.bind(6, m.title);
        insertMember.bind(7, m.address1);
        insertMember.bind(8, m.address3);
        insertMember.bind(9, m.postCode);
        insertMember.bind(10, m.cellNo);
        insertMember.bind(11, m.telephone);
        insertMember.bind(12, m.email);
        insertMember.bind(13, joined);
        insertMember.bind(14, m.birthDate);
        insertMember.bind(15, m.idNo);
        insertMember.bind(16, m.gender);
        insertMember.run();
        for (const QByteArray& code : categoriesOf(vipNo, codes)) {
            insertCategory.bind(1, company);
            insertCategory.bind(2, vipNo);
            insertCategory.bind(3, code);
            insertCategory.bind(4, joined);
            insertCategory.run();
            ++categoryRows;
        }
        if (g.progress && (i + 1) % 100000 == 0) g.progress(i + 1);
    }
    // The indexes are rebuilt inside the same transaction, so a rollback also restores them.
    for (const Index& index : indexes) db.exec(index.sql);

    // Creates the counter when none was read, otherwise updates the same lowest-RecID row the read
    // took. The number is stored as text.
    SqliteFile::Statement moveCounter(
        db, !counterFound ? "INSERT INTO SYSNumbers (CO, Branch, ModCode, TxTp, Number) "
                            "VALUES (?1, ?2, 'POS', 'POSVPM', ?3)"
                          : "UPDATE SYSNumbers SET Number = ?3 WHERE RecID = (SELECT "
                            "MIN(RecID) FROM SYSNumbers" +
                                counterWhere + ")");
    moveCounter.bind(1, company);
    moveCounter.bind(2, counterBranch);
    moveCounter.bind(3, QByteArray::number(last));
    moveCounter.run();

    // When COMMIT does not succeed, ROLLBACK is run through execAnyway so the transaction is still
    // ended.
    if (!db.exec("COMMIT")) db.execAnyway("ROLLBACK");
    if (!db.ok()) {
        *errorText = db.errorText();
        return false;
    }
    // A final report when count is not a multiple of 100000, so the last figure shown is always
    // the full count.
    if (g.progress && g.count % 100000 != 0) g.progress(g.count);
    *generated = {first, last, categoryRows};
    return true;
}
