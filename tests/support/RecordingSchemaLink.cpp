/*
 * Fakes a SQL Server till schema for the schema maintenance code. read recognises each catalogue
 * query by fixed text in its SQL and answers from the scripted tables, indexes and till versions.
 * execute records a batch, fails it when told to, and otherwise passes each statement to apply,
 * which edits that same state. Both forward every text to a SqlServerStandIn before answering, so
 * the driver's trace sees reads and batches in the order sent. Tables are keyed by lower-case
 * name, so lookups ignore case while each table keeps its stored spelling.
 */
#include "support/RecordingSchemaLink.h"

#include <QRegularExpression>

#include "data/ColumnDefinition.h"
#include "data/DbEngine.h"
#include "data/DbError.h"
#include "data/ReportError.h"

namespace {

QString captured(const QString& text, const QString& pattern, int group = 1)
{
    // Matching ignores case. With no match the capture is an empty string, which then finds no
    // table, column or index.
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    return expression.match(text).captured(group);
}

RecordingSchemaLink::Column columnOf(const ColumnDefinition& definition)
{
    // An identity column is recorded as int whatever type it declares. Width "max" becomes -1 and
    // any other width its number, e.g. "50" gives 50; a width that is not a number gives 0.
    const QString type = definition.identity ? QStringLiteral("int") : definition.type;
    const int length = definition.width == QLatin1String("max") ? -1 : definition.width.toInt();
    return {definition.name, type, length};
}

}  // namespace

const DbEngine& RecordingSchemaLink::engine() const { return sqlServerEngine(); }

void RecordingSchemaLink::addTable(const QString& name, const QList<Column>& columns)
{
    // A second table of the same name, in any case, replaces the first.
    tables_.insert(name.toLower(), {name, columns});
}

bool RecordingSchemaLink::hasTable(const QString& name) const
{
    return tables_.contains(name.toLower());
}

const RecordingSchemaLink::Column* RecordingSchemaLink::column(const QString& table,
                                                               const QString& column) const
{
    const auto found = tables_.find(table.toLower());
    if (found == tables_.end()) return nullptr;
    for (const Column& candidate : found->columns)
        if (candidate.name.compare(column, Qt::CaseInsensitive) == 0) return &candidate;
    return nullptr;
}

QList<SchemaRow> RecordingSchemaLink::read(const QString& queryName, const QString& sql)
{
    // The text is recorded and forwarded before the failure check, so a failing read still appears
    // in sent and in the trace.
    sent.append(QStringLiteral("READ ") + sql);
    server_.send(sql);
    for (const QString& failing : failReadsContaining)
        if (sql.contains(failing)) throw DriverError(QStringLiteral("Invalid object name."), 208);
    Q_UNUSED(queryName);
    QList<SchemaRow> rows;
    // contains is case-sensitive, so INFORMATION_SCHEMA.[COLUMNS] and INFORMATION_SCHEMA.[Columns]
    // take different branches: the first looks up one column, the second lists the description
    // columns.
    if (sql.contains(QLatin1String("INFORMATION_SCHEMA.[TABLES]"))) {
        const QString table = captured(sql, QStringLiteral("TABLE_NAME = '([^']*)'"));
        if (hasTable(table)) rows.append({{QStringLiteral("TABLE_NAME"), table}});
    } else if (sql.contains(QLatin1String("INFORMATION_SCHEMA.[COLUMNS]"))) {
        const QString table = captured(sql, QStringLiteral("TABLE_NAME = '([^']*)'"));
        const QString name = captured(sql, QStringLiteral("COLUMN_NAME = '([^']*)'"));
        if (const Column* found = column(table, name))
            rows.append({{QStringLiteral("DATA_TYPE"), found->dataType},
                         {QStringLiteral("CHARACTER_MAXIMUM_LENGTH"), found->maxLength}});
    } else if (sql.contains(QLatin1String("SysIndexes"))) {
        // Index names are compared in lower case, the form in which indexes stores its keys.
        if (indexes.contains(
                captured(sql, QStringLiteral("LTRIM\\(NAME\\) = '([^']*)'")).toLower()))
            rows.append({{QStringLiteral("NAME"), 1}});
    } else if (sql.contains(QLatin1String("INFORMATION_SCHEMA.[Columns]"))) {
        QList<QPair<QString, QString>> found;
        for (const Table& table : std::as_const(tables_))
            for (const Column& c : table.columns)
                if (QStringList{"description1", "description2", "description3"}.contains(
                        c.name.toLower()))
                    found.append({table.name, c.name});
        std::sort(found.begin(), found.end());
        for (const auto& [table, name] : found)
            rows.append(
                {{QStringLiteral("TABLE_NAME"), table}, {QStringLiteral("COLUMN_NAME"), name}});
    } else if (sql.contains(QLatin1String("SYSTillControl"))) {
        const QString pcName = captured(sql, QStringLiteral("\\[PCName\\] = '([^']*)'"));
        if (tillVersions.contains(pcName))
            rows.append({{QStringLiteral("DBVersion"), tillVersions.value(pcName)}});
    } else {
        // A read of any other shape throws with its SQL, so a new kind of catalogue query is never
        // answered by accident.
        throw DriverError(QStringLiteral("unexpected read: ") + sql, 0);
    }
    return rows;
}

bool RecordingSchemaLink::execute(const QStringList& statements)
{
    // The batch as the till's wrapper sends it: each statement ending " ;", in one text.
    QStringList lines;
    // For statements "A" and "B" the batch lines are "A ;" and "B ;", which the engine's batchText
    // joins into one text.
    for (const QString& statement : statements) lines.append(statement + QStringLiteral(" ;"));
    const QString text = engine().batchText(lines);
    sent.append(QStringLiteral("EXEC ") +
                QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    server_.sendBatch(lines);
    // Statements are recorded even when the batch then fails.
    executed.append(statements);
    // Every statement is checked before any is applied, so a failing batch leaves the scripted
    // schema unchanged.
    for (const QString& statement : statements)
        for (const QString& failing : failWhenContaining)
            if (statement.contains(failing)) {
                sfg_ReportError(QStringLiteral("900001"),
                                QStringLiteral("SQL Error on Command : \rscripted failure"),
                                QStringLiteral("DataTIL"), QStringLiteral("til_ExecSQL"));
                return false;
            }
    for (const QString& statement : statements) apply(statement);
    return true;
}

void RecordingSchemaLink::apply(const QString& statement)
{
    // Captures the table of a "TABLE [dbo].[name]" statement; the CREATE TABLE branch and the
    // column changes use this same capture.
    const QString table = captured(statement, QStringLiteral(R"(TABLE \[dbo\]\.\[([^\]]+)\])"));
    if (statement.startsWith(QLatin1String("CREATE TABLE"))) {
        const qsizetype open = statement.indexOf(QLatin1Char('('));
        // The column list lies between the first '(' and the last ')'. For "CREATE TABLE [dbo].[T]
        // ([A] int, [B] varchar(10))" it is "[A] int, [B] varchar(10)".
        const QString list =
            statement.mid(open + 1, statement.lastIndexOf(QLatin1Char(')')) - open - 1);
        QList<Column> columns;
        for (const ColumnDefinition& c : ColumnDefinition::parseList(list))
            columns.append(columnOf(c));
        addTable(table, columns);
    } else if (statement.startsWith(QLatin1String("DROP TABLE"))) {
        // The table's indexes go with it.
        const QString dropped =
            captured(statement, QStringLiteral(R"(DROP TABLE \[([^\]]+)\])")).toLower();
        tables_.remove(dropped);
        // Index entries whose table is the dropped one are removed as well.
        indexes.removeIf([&](const auto& entry) { return entry.value() == dropped; });
    } else if (statement.startsWith(QLatin1String("CREATE NONCLUSTERED INDEX"))) {
        indexes.insert(
            captured(statement, QStringLiteral(R"(INDEX \[([^\]]+)\])")).toLower(),
            captured(statement, QStringLiteral(R"(ON \[dbo\]\.\[([^\]]+)\])")).toLower());
    } else if (statement.contains(QLatin1String(" ALTER COLUMN "))) {
        const QString name = captured(statement, QStringLiteral(R"(ALTER COLUMN \[([^\]]+)\])"));
        // The definition is rebuilt from the column name plus the text after the first "] "
        // following ALTER COLUMN. "... ALTER COLUMN [A] varchar(20) NULL" parses "[A] varchar(20)
        // NULL", which then replaces every column of that name.
        const ColumnDefinition changed = ColumnDefinition::parse(
            QLatin1Char('[') + name + QStringLiteral("] ") +
            statement.mid(statement.indexOf(QLatin1String("] "),
                                            statement.indexOf(QLatin1String("ALTER COLUMN"))) +
                          2));
        auto& columns = tables_[table.toLower()].columns;
        for (Column& c : columns)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) c = columnOf(changed);
    } else if (statement.contains(QLatin1String(" DROP COLUMN "))) {
        const QString name = captured(statement, QStringLiteral(R"(DROP COLUMN \[([^\]]+)\])"));
        tables_[table.toLower()].columns.removeIf(
            [&](const Column& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    } else if (statement.contains(QLatin1String("] ADD ["))) {
        const ColumnDefinition added =
            ColumnDefinition::parse(statement.mid(statement.indexOf(QLatin1String("ADD [")) + 4));
        if (tables_.contains(table.toLower()))
            tables_[table.toLower()].columns.append(columnOf(added));
    } else if (statement.startsWith(QLatin1String("IF EXISTS"))) {
        // A till's conditional version update stores its PCName and DBVersion, replacing any
        // earlier version recorded for that PC.
        tillVersions.insert(captured(statement, QStringLiteral("WHERE PCName = '([^']*)'")),
                            captured(statement, QStringLiteral(R"(\[DBVersion\] = '([^']*)')")));
    } else if (statement.startsWith(QLatin1String("INSERT INTO SYSTillControl"))) {
        const QString values = QStringLiteral(R"(VALUES \('([^']*)', '([^']*)')");
        // The first two quoted values are taken as PCName and DBVersion. Any statement matching
        // none of these branches changes nothing.
        tillVersions.insert(captured(statement, values, 1), captured(statement, values, 2));
    }
}
