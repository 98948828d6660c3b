#include "members/MemberList.h"

#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/worktables/WorkTableGetters.h"

MemberList::MemberList() : family_(MemberFamily::current()) {}

QString MemberList::caption() const
{
    return sforv_GetParamValue(QStringLiteral("VIP"), 1) + QStringLiteral(" : Browse Members");
}

QString MemberList::statusTitle() const
{
    return sforv_GetParamValue(QStringLiteral("VIP"), 1) + QStringLiteral(" Browse Members ");
}

bool MemberList::BuildGrid(const QString& filter)
{
    filtered_ = !trimBlanks(filter).isEmpty();
    // One connection holds one open result at a time: the old one goes first.
    model_.clear();
    DbConnection& main = dataModules().main().Orvella;
    try {
        model_.setQuery(
            main.openOwned(MemberStatements::memberList(main.dialect(), family_.members, filter)));
    } catch (const DriverError& error) {
        model_.clear();
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: ") + family_.members +
                            QStringLiteral(" :-\r") + error.message(),
                        QString::fromLatin1(UnitName), QStringLiteral("BuildGrid"));
        return false;
    }
    return true;
}

bool MemberList::search(MemberSearch kind, const QString& text)
{
    if (trimBlanks(text).isEmpty()) return false;
    BuildGrid(MemberStatements::searchFilter(kind, text));
    return true;
}
