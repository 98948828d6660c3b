/*
 * Reads a line-based schema catalogue into a SchemaCatalogue. blocksOf() groups lines into a head
 * at the left margin plus its indented body. readBlock() dispatches on the head's first word to
 * fill tables, families, column steps, code columns, obsolete tables, description columns or
 * indexes. Column texts are built in brackets and checked by ColumnDefinition::parse. Any
 * malformed line throws std::invalid_argument naming its line number and text, so a bad catalogue
 * yields no partial result.
 */
#include "catalogue/CatalogueReader.h"

#include <QRegularExpression>
#include <stdexcept>

namespace {

struct Line {
    // One-based line number in the whole text, including blank and comment lines.
    int number = 0;
    QStringList words;
    QString text;  // trimmed
};

// A line at the left margin and the indented lines below it.
struct Block {
    Line head;
    QList<Line> body;
};

[[noreturn]] void refuse(const Line& line, const QString& why)
{
    throw std::invalid_argument(QStringLiteral("catalogue line %1: %2: %3")
                                    .arg(line.number)
                                    .arg(why, line.text)
                                    .toStdString());
}

QList<Block> blocksOf(const QString& text)
{
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    QList<Block> blocks;
    // The text is split only on '\n'; a trailing '\r' is removed later by trimmed().
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString trimmed = lines[i].trimmed();
        // Blank lines and '#' lines are skipped everywhere, even between a head and its body.
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#'))) continue;
        const Line line{i + 1, trimmed.split(spaces), trimmed};
        // lines[i] cannot be empty here, since its trimmed form is not. Any leading whitespace, a
        // tab included, makes the line a body line.
        if (!lines[i].front().isSpace())
            blocks.append({line, {}});
        else if (blocks.isEmpty())
            refuse(line, QStringLiteral("an indented line before the first heading"));
        else
            blocks.last().body.append(line);
    }
    return blocks;
}

void expectNoBody(const Block& block)
{
    if (!block.body.isEmpty())
        refuse(block.body.first(), QStringLiteral("no indented lines belong here"));
}

ColumnDefinition columnOf(const Line& line, const QString& text)
{
    try {
        return ColumnDefinition::parse(text);
    } catch (const std::invalid_argument& error) {
        // refuse() never returns, so no value is needed after the catch.
        refuse(line, QString::fromUtf8(error.what()));
    }
}

// "table NAME ..." or "family NAME NAME ...", then "key COLUMN" and "without audit" when given.
struct TableHead {
    QStringList names;
    QString key = QStringLiteral("RecID");
    bool audit = true;
};

TableHead tableHead(const Line& line)
{
    TableHead head;
    const QStringList& words = line.words;
    int i = 1;
    // Every word up to "key" or "without" is a table name. For "family A B key ID without audit"
    // the names are A and B, the key is ID, and audit is off.
    for (; i < words.size() && words[i] != QLatin1String("key") &&
           words[i] != QLatin1String("without");
         ++i)
        head.names.append(words[i]);
    // "key" is honoured only when a word follows it; otherwise i stays put and the check below
    // refuses the line.
    if (i + 1 < words.size() && words[i] == QLatin1String("key")) {
        head.key = words[i + 1];
        i += 2;
    }
    if (i + 1 < words.size() && words[i] == QLatin1String("without") &&
        words[i + 1] == QLatin1String("audit")) {
        head.audit = false;
        i += 2;
    }
    // A leftover word refuses the line, and so does the reversed order "without audit key X".
    if (i != words.size())
        refuse(line, QStringLiteral("neither \"key NAME\" nor \"without audit\""));
    // For example, "table key ID" has no name.
    if (head.names.isEmpty()) refuse(line, QStringLiteral("no table name"));
    return head;
}

// The identity column, the column lines ("Name type ...") and the audit columns.
TableDefinition tableOf(const Block& block, const TableHead& head, const QString& name)
{
    static const char* const auditColumns[] = {"[DTODate] nvarchar(10)", "[DTOTime] nvarchar(8)",
                                               "[DTOUser] nvarchar(10)", "[DTOMacID] nvarchar(20)"};
    TableDefinition table{name, {}};
    // The identity column always comes first and is named by the head's key, RecID unless given.
    table.columns.append(columnOf(
        block.head, QLatin1Char('[') + head.key + QStringLiteral("] int IDENTITY(1, 1) NOT NULL")));
    for (const Line& line : block.body) {
        if (line.words.size() < 2) refuse(line, QStringLiteral("a column needs a name and a type"));
        // The rest of the line after the name keeps its own spacing: "Name nvarchar(40) NOT NULL"
        // becomes "[Name] nvarchar(40) NOT NULL".
        const QString rest = line.text.mid(line.words.first().size()).trimmed();
        table.columns.append(
            columnOf(line, QLatin1Char('[') + line.words.first() + QStringLiteral("] ") + rest));
    }
    // Audit columns are appended after the body's columns unless the head says "without audit".
    if (head.audit)
        for (const char* column : auditColumns)
            table.columns.append(ColumnDefinition::parse(QLatin1String(column)));
    return table;
}

// "nvarchar(10)" or "float".
void typeOf(const Line& line, const QString& text, ColumnChange& change)
{
    // The pattern is a word and an optional parenthesised word. "nvarchar(10)" gives type nvarchar
    // and width 10, "float" gives an empty width, and "decimal(10,2)" fails because ',' is not a
    // word character.
    static const QRegularExpression form(QStringLiteral("^(\\w+)(?:\\((\\w+)\\))?$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) refuse(line, QStringLiteral("not a type"));
    change.type = match.captured(1);
    change.width = match.captured(2);
}

ColumnChange changeOf(const Line& line)
{
    const QStringList& w = line.words;
    ColumnChange change{ColumnChange::Kind::Add, {}, {}, {}, {}};
    // Each form is told apart by its first word and its exact word count; the column is taken from
    // w[1] afterwards.
    if (w.first() == QLatin1String("drop") && w.size() == 2) {
        change.kind = ColumnChange::Kind::Drop;
    } else if (w.first() == QLatin1String("width") && w.size() == 3) {
        change.kind = ColumnChange::Kind::Width;
        typeOf(line, w[2], change);
        // A width change must give a width, so "width Col float" is refused.
        if (change.width.isEmpty()) refuse(line, QStringLiteral("a width needs one"));
    } else if (w.first() == QLatin1String("add") &&
               (w.size() == 3 || (w.size() == 5 && w[3] == QLatin1String("default")))) {
        typeOf(line, w[2], change);
        // Words are split on whitespace, so a default value is a single word.
        if (w.size() == 5) change.defaultValue = w[4];
    } else {
        refuse(line, QStringLiteral("neither \"add COLUMN TYPE [default VALUE]\", \"drop COLUMN\" "
                                    "nor \"width COLUMN TYPE\""));
    }
    change.column = w[1];
    return change;
}

void readBlock(const Block& block, SchemaCatalogue& catalogue)
{
    const Line& head = block.head;
    const QString keyword = head.words.first();
    const QStringList names = head.words.mid(1);
    if (keyword == QLatin1String("table")) {
        const TableHead table = tableHead(head);
        // A table takes exactly one name. A family takes several names sharing one definition,
        // whose own name is empty.
        if (table.names.size() != 1) refuse(head, QStringLiteral("one table a line"));
        catalogue.tables.append(tableOf(block, table, table.names.first()));
    } else if (keyword == QLatin1String("family")) {
        const TableHead family = tableHead(head);
        catalogue.families.append({family.names, tableOf(block, family, {})});
    } else if (keyword == QLatin1String("alter")) {
        if (names.isEmpty()) refuse(head, QStringLiteral("no table name"));
        // An alter block may name several tables; an alter with no body lines adds a step with no
        // changes.
        ColumnStep step{names, {}};
        for (const Line& line : block.body) step.changes.append(changeOf(line));
        catalogue.columnSteps.append(step);
    } else if (keyword == QLatin1String("codes")) {
        if (names.isEmpty()) refuse(head, QStringLiteral("no column name"));
        for (const Line& line : block.body) {
            if (line.words.size() != 1) refuse(line, QStringLiteral("one table a line"));
            // Every body table is paired with every head column: "codes A B" over tables T1 and T2
            // gives (T1,A), (T1,B), (T2,A), (T2,B).
            for (const QString& column : names) catalogue.codeColumns.append({line.text, column});
        }
    } else if (keyword == QLatin1String("obsolete") && names.size() == 1) {
        expectNoBody(block);
        catalogue.obsoleteTables += names;
    } else if (keyword == QLatin1String("descriptions") && !names.isEmpty()) {
        expectNoBody(block);
        catalogue.descriptionColumns += names;
    } else if (keyword == QLatin1String("index") && names.size() >= 3) {
        expectNoBody(block);
        // The first two words go as they are into the index entry, and the rest become a bracketed
        // list: "index X Y A B" gives "[A], [B]".
        const QString columns =
            QLatin1Char('[') + names.mid(2).join(QStringLiteral("], [")) + QLatin1Char(']');
        catalogue.indexes.append({names[0], names[1], columns});
    } else {
        // A known keyword with the wrong number of names also lands here.
        refuse(head, QStringLiteral("not a catalogue line"));
    }
}

}  // namespace

SchemaCatalogue readCatalogue(const QString& text)
{
    SchemaCatalogue catalogue;
    // Blocks are applied in text order, so every list keeps the catalogue's order.
    for (const Block& block : blocksOf(text)) readBlock(block, catalogue);
    return catalogue;
}
