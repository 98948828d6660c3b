#include "data/BatchExecution.h"

#include <QDir>
#include <QFile>

#include "base/PrivateFiles.h"
#include "base/SessionState.h"
#include "base/UserInterface.h"
#include "data/DbConnection.h"
#include "data/DbError.h"
#include "data/ReportError.h"

namespace {

void writeErrorFile(const QString& fileName, const QString& batchText)
{
    // The file keeps the last failed batch only. A folder that cannot be written loses it;
    // the failure itself is still reported. The batch holds members' data: the file is its
    // owner's only, and so is the folder when it is made here.
    const QString folder = sessionContext().SQLFolder;
    if (folder.isEmpty() || !ensurePrivateFolder(folder)) return;
    QFile file(QDir(folder).filePath(fileName));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || !restrictToOwner(file)) return;
    file.write((batchText + QStringLiteral("\r\n")).toUtf8());
}

}  // namespace

bool executeStatements(DbConnection& connection, const QStringList& statements,
                       const BatchPolicy& policy)
{
    if (statements.isEmpty()) return true;
    const QString text = statements.join(QStringLiteral("\r\n"));
    try {
        connection.executeBatch(statements);
        return true;
    } catch (const DriverError& error) {
        writeErrorFile(policy.errorFile, text);
        const QString message = policy.messagePrefix + QLatin1Char('\r') + error.message();
        if (policy.messageBox) {
            ui().messageBox(MessageBoxIcon::Error, message);
        } else {
            sfg_ReportError(policy.errorNo, message, policy.prgName, policy.routine);
        }
        return false;
    }
}
