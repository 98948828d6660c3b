#include "data/StatementTrace.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "base/PrivateFiles.h"
#include "data/DbEngine.h"

void traceStatement(const DbEngine& engine, const QString& text)
{
    const QString path = engine.traceFile();
    if (path.isEmpty()) return;
    QFile file(path);
    // One unbuffered append a record: parallel test programs never interleave their lines.
    // The statements carry members' data: the file is its owner's only.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered) || !restrictToOwner(file)) return;
    const QJsonObject record{{QStringLiteral("sql"), text}};
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
}
