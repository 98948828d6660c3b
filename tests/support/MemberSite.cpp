/*
 * Builds a test site for the member windows in a temporary folder. The constructor copies the
 * template site, connects the common and main SQLite databases, logs a clerk in at the store,
 * creates the work tables and seeds the loyalty and system parameters. execMain, scalarMain and
 * addMember then work on the main database file directly.
 */
#include "support/MemberSite.h"

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "base/SqlLiteral.h"
#include "data/TcData.h"
#include "data/TgData.h"
#include "services/worktables/WorkTables.h"
#include "support/SiteTemplate.h"
#include "support/TestContext.h"

MemberSite::MemberSite(const QString& parentFolder) : TempSite(parentFolder)
{
    copyTemplateSite(path());
    mainDb = path(QStringLiteral("orvella.db"));
    modules().common().OrvellaCommon.connect(
        {QStringLiteral("SQLITE"), {}, path(QStringLiteral("common.db")), {}, {}});
    modules().main().Orvella.connect({QStringLiteral("SQLITE"), {}, mainDb, {}, {}});

    // The session is set and the work tables are created before setParam runs, because its rows go
    // into the work tables' ParamTable.
    atStore();
    sforv_CreateWorkTables();
    setParam(QStringLiteral("VIP"), 1, QStringLiteral("Orvella Rewards"));
    setParam(QStringLiteral("VIP"), 11, QStringLiteral("N"));
    setParam(QStringLiteral("VIP"), 12, QStringLiteral("N"));
    setParam(QStringLiteral("VIP"), 13, QStringLiteral("Welcome to Orvella Rewards"));
    setParam(QStringLiteral("SYS"), 99, QStringLiteral("ORVELLA"));
}

void MemberSite::atStore() { establishSessionContext(TestContext::clerkAtStore()); }

void MemberSite::atHeadOffice() { establishSessionContext(TestContext::clerkAtHeadOffice()); }

void MemberSite::execMain(const QString& sql) const { execSqlite(mainDb, sql); }

QString MemberSite::scalarMain(const QString& sql) const { return scalarSqlite(mainDb, sql); }

void MemberSite::setParam(const QString& scope, int number, const QString& value)
{
    // Rows are only appended, so setting the same scope and number twice leaves two rows.
    workTables().ParamTable.append({scope, QString::number(number), QString(), value});
}

int MemberSite::addMember(const QString& table, int vipNo, const QString& name,
                          const QString& cellNo, const QString& idNo, const QString& cardNo) const
{
    // The table name is inserted as it stands, while every text value goes through sqlQuote, so a
    // name containing a quote is stored as given.
    execMain(QStringLiteral("INSERT INTO %1 (CO, VIPNo, SourceBranch, Name, CellNo, IDNo, "
                            "VIPCardNo, Title, Gender, Status) VALUES ('01', %2, '002', %3, %4, "
                            "%5, %6, 'Ms.', 'F', 'A')")
                 .arg(table)
                 .arg(vipNo)
                 .arg(sqlQuote(name), sqlQuote(cellNo), sqlQuote(idNo), sqlQuote(cardNo)));
    // The RecID returned is the table's highest, which is the new row's RecID only when each
    // insert gets a larger one.
    return scalarMain(QStringLiteral("SELECT max(RecID) FROM ") + table).toInt();
}
