#include "members/MemberListPages.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>

#include "data/DbConnection.h"
#include "members/ListNameStatements.h"
#include "members/ListNames.h"

namespace {

// The unfiltered list shows the first members by name only.
constexpr int UnfilteredRows = 2000;

const char* const fields[MemberListRow::ColumnCount] = {"Title", "Name", "CellNo", "IDNo",
                                                        "VIPCardNo"};

QString bareName(const QString& column)
{
    QString name = column;
    return name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

}  // namespace

MemberListPages::MemberListPages(DbConnection& connection, const QString& memberTable,
                                 std::optional<MemberSearch> search, const QString& text,
                                 bool foldedNames)
    : connection_(connection), table_(memberTable), folded_(foldedNames && foldable(search, text))
{
    position_.search = search;
    position_.text = text;
    if (folded_ && search) pattern_ = ListNames::searchPattern(text);
}

bool MemberListPages::foldable(const std::optional<MemberSearch>& search, const QString& text)
{
    return !search || (*search == MemberSearch::Name && ListNames::searchPattern(text));
}

QString MemberListPages::firstPageStatement() const
{
    if (folded_) return ListNameStatements::list(connection_.dialect(), table_, pattern_);
    const QString filter = position_.search
                               ? MemberStatements::searchFilter(connection_.dialect(),
                                                                *position_.search, position_.text)
                               : QString();
    return MemberStatements::memberList(connection_.dialect(), table_, filter);
}

QString MemberListPages::laterPageStatement(int rows) const
{
    if (folded_)
        return ListNameStatements::listPage(connection_.dialect(), table_, pattern_,
                                            position_.lastKey.toString(), position_.lastRecId,
                                            rows);
    return MemberStatements::memberListPage(connection_.dialect(), table_, position_, rows);
}

bool MemberListPages::read(int rows, std::vector<MemberListRow>& out)
{
    if (finished_) return false;
    if (!position_.search) rows = std::min(rows, UnfilteredRows - shown_);
    const size_t before = out.size();
    const bool firstPage = !firstPageRead_;
    int read = 0;
    if (firstPage) {
        read = readStatement(firstPageStatement(), rows, out);
        firstPageRead_ = true;
        for (size_t row = before; row < out.size(); ++row)
            position_.firstPageRecIds << out[row].recId;
    } else if (rows > 0) {
        read = readStatement(laterPageStatement(rows), rows, out);
    }
    shown_ += read;
    if (read > 0) {
        position_.lastKey = out.back().key;
        // The first page of the names as stored puts tied rows in no particular order: those it
        // showed are left out by their RecIDs instead. The folded names are ordered whole.
        position_.lastRecId = firstPage && !folded_ ? 0 : out.back().recId;
    }
    // A short page is the end; so is the unfiltered list's last row.
    finished_ = read < rows || (!position_.search && shown_ >= UnfilteredRows);
    return !finished_;
}

int MemberListPages::readStatement(const QString& sql, int rows, std::vector<MemberListRow>& out)
{
    QSqlQuery query = connection_.openOwned(sql);
    // Found once per statement: a lookup by name builds the whole record on every call.
    const QSqlRecord record = query.record();
    const int recIdField = record.indexOf(QStringLiteral("RecID"));
    const int keyField =
        record.indexOf(folded_ ? QStringLiteral("SortName")
                               : bareName(MemberStatements::listOrderColumn(position_.search)));
    int fieldOf[MemberListRow::ColumnCount];
    for (int column = 0; column < MemberListRow::ColumnCount; ++column)
        fieldOf[column] = record.indexOf(QLatin1String(fields[column]));
    int read = 0;
    while (read < rows && DbConnection::nextRow(query)) {
        MemberListRow row;
        row.recId = query.value(recIdField).toInt();
        for (int column = 0; column < MemberListRow::ColumnCount; ++column)
            row.columns[column] = query.value(fieldOf[column]).toString();
        row.key = query.value(keyField);
        out.push_back(std::move(row));
        ++read;
    }
    // The first page's statement may have rows beyond the page: they are left unread.
    query.finish();
    return read;
}
