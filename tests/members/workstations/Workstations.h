#pragma once

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <memory>

#include "support/MemberSite.h"

// Workstations of a test: processes of the register_members helper on one embedded site, and
// what a test checks on the site afterwards.
namespace workstations {

// Where the site of a workstations test lives: in memory where the system offers it. These
// tests are about processes sharing and dying, which the page cache serves as a disk does;
// syncing thousands of commits to a slow disk would only make them long.
inline QString siteParent()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    return memory.isDir() && memory.isWritable() ? memory.filePath() : QString();
}

// Starts a workstation registering `count` members from `firstSerial` on; "head" or "store".
inline std::unique_ptr<QProcess> start(const MemberSite& site, const QString& family,
                                       const QString& name, int firstSerial, int count)
{
    auto process = std::make_unique<QProcess>();
    process->start(
        QStringLiteral(REGISTER_MEMBERS_PROGRAM),
        {site.path(), family, name, QString::number(firstSerial), QString::number(count)});
    return process;
}

// Waits (bounded) until the workstation is connected and about to save; false when it ended
// or never got there.
inline bool waitUntilReady(QProcess& process, QByteArray& output)
{
    QElapsedTimer waited;
    waited.start();
    while (!output.contains("ready\n") && waited.elapsed() < 20000) {
        if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning) break;
        output += process.readAllStandardOutput();
    }
    return output.contains("ready\n");
}

// The "<serial> <member number>" lines a workstation printed, one per finished save.
inline QList<std::pair<int, int>> savesTold(const QByteArray& output)
{
    QList<std::pair<int, int>> saves;
    for (const QByteArray& line : output.split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 2) saves.append({words[0].toInt(), words[1].toInt()});
    }
    return saves;
}

// Members of a family that are not whole, or rows that belong to no member: each problem as
// one line. A whole member has exactly the categories its Address1 lists (written by the
// helper from the same choice) and, at head office, one queued trigger per active store.
inline QStringList problems(const MemberSite& site, const QString& members, const QString& cats,
                            bool storeTriggers)
{
    QStringList found;
    const auto count = [&](const QString& what, const QString& sql) {
        const QString n = site.scalarMain(sql);
        if (n != QLatin1String("0")) found << what + QStringLiteral(": ") + n;
    };
    count(
        QStringLiteral("members whose categories differ from their choice"),
        QStringLiteral("SELECT count(*) FROM %1 m WHERE coalesce((SELECT group_concat(VIPCatCode, "
                       "',') FROM (SELECT VIPCatCode FROM %2 c WHERE c.VIPNo = m.VIPNo ORDER BY "
                       "c.rowid)), '') <> m.Address1")
            .arg(members, cats));
    count(QStringLiteral("category rows of no member"),
          QStringLiteral("SELECT count(*) FROM %1 WHERE VIPNo NOT IN (SELECT VIPNo FROM %2)")
              .arg(cats, members));
    count(QStringLiteral("member numbers held twice"),
          QStringLiteral("SELECT count(*) - count(DISTINCT VIPNo) FROM %1").arg(members));
    if (!storeTriggers) return found;
    const QString activeStores = QStringLiteral(
        "(SELECT group_concat(Branch, ',') FROM (SELECT Branch FROM GSMVIPStores WHERE Status = "
        "'A' ORDER BY Branch))");
    count(QStringLiteral("members without their store triggers"),
          QStringLiteral("SELECT count(*) FROM %1 m WHERE coalesce((SELECT group_concat(Branch, "
                         "',') FROM (SELECT Branch FROM SvrTrig t WHERE t.TxTp = 'VIPVMX' AND "
                         "t.Account = CAST(m.VIPNo AS TEXT) ORDER BY Branch)), '') <> %2")
              .arg(members, activeStores));
    count(QStringLiteral("triggers of no member"),
          QStringLiteral("SELECT count(*) FROM SvrTrig WHERE Account NOT IN (SELECT CAST(VIPNo AS "
                         "TEXT) FROM %1)")
              .arg(members));
    return found;
}

inline QStringList problemsOfBothFamilies(const MemberSite& site)
{
    return problems(site, QStringLiteral("POSVIPMembers"), QStringLiteral("POSVIPMemCats"), false) +
           problems(site, QStringLiteral("GSMVIPMembers"), QStringLiteral("GSMVIPMemCats"), true);
}

}  // namespace workstations
