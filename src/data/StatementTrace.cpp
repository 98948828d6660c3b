#include "data/StatementTrace.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "data/DbEngine.h"

void traceStatement(const DbEngine& engine, const QString& text)
{
    const QString path = engine.traceFile();
    if (path.isEmpty()) return;
    QFile file(path);
    // One unbuffered append a record: parallel test programs never interleave their lines.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered)) return;
    const QJsonObject record{{QStringLiteral("sql"), text}};
    file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
}
