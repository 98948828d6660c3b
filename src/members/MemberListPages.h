#pragma once

#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "members/MemberStatements.h"

class DbConnection;

// One row of the member list: its RecID, the columns the grid shows and the value it is
// ordered by.
struct MemberListRow {
    enum Column { TitleColumn, NameColumn, CellNoColumn, IDNoColumn, CardNoColumn, ColumnCount };
    int recId = 0;
    QString columns[ColumnCount];
    QVariant key;
};

// Reads the member list page by page without keeping a statement open between pages: an idle
// list holds neither a snapshot of the embedded database (whose write-ahead log would grow
// with every other workstation's writes) nor an unread result on a server. The first page is
// the list's own statement, read as far as the page goes and closed; each later page is a
// statement of its own that continues after the last row shown and is read to its end.
class MemberListPages {
public:
    // The unfiltered list (first 2000 members by name) or one prefix search. With
    // `foldedNames` the list and the name search go by the members' folded names (ListNames),
    // which every member row must have.
    MemberListPages(DbConnection& connection, const QString& memberTable,
                    std::optional<MemberSearch> search, const QString& text,
                    bool foldedNames = false);

    // Whether that list can go by the folded names: the unfiltered list, and a name search for
    // a text with a letter or digit.
    static bool foldable(const std::optional<MemberSearch>& search, const QString& text);

    // Appends at most `rows` further rows; false once the list has no more. Throws DriverError
    // when a page cannot be read (the rows appended before stay).
    bool read(int rows, std::vector<MemberListRow>& out);

private:
    // Reads the statement's rows, at most `rows`, and closes it; how many it read.
    int readStatement(const QString& sql, int rows, std::vector<MemberListRow>& out);
    QString firstPageStatement() const;
    QString laterPageStatement(int rows) const;

    DbConnection& connection_;
    QString table_;
    MemberListPosition position_;
    // The list goes by the folded names: the folded pattern of a name search, none unfiltered.
    bool folded_;
    std::optional<QString> pattern_;
    int shown_ = 0;
    bool firstPageRead_ = false;
    bool finished_ = false;
};
