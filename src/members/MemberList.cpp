/*
 * Loads the member grid for the family of the session's branch. BuildGrid gives the model a
 * MemberListPages for either the unfiltered list or a prefix search. A read failure, whether on
 * the first page or while scrolling, goes to the same error report.
 */
#include "members/MemberList.h"

#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "members/ListNameCatchUp.h"
#include "services/worktables/WorkTableGetters.h"

MemberList::MemberList(const SessionContext& context)
    : family_(MemberFamily::forBranchCategory(context.BranchCategory))
{
    // The model reports failures on later pages through this callback, so scrolling errors reach
    // the same report as a failed first load.
    model_.readFailed = [this](const DriverError& error) { reportReadError(error); };
}

QString MemberList::caption() const
{
    return sforv_GetParamValue(QStringLiteral("VIP"), 1) + QStringLiteral(" : Browse Members");
}

QString MemberList::statusTitle() const
{
    return sforv_GetParamValue(QStringLiteral("VIP"), 1) + QStringLiteral(" Browse Members ");
}

bool MemberList::BuildGrid(std::optional<MemberSearch> search, const QString& text)
{
    // Set before loading, so after a failed search filtered() stays true while the grid is empty.
    filtered_ = search.has_value();
    DbConnection& main = dataModules().main().Orvella;
    // The list and the name search go by the folded names once every member row has one;
    // until then, and for a text without a letter or digit, by the names as stored.
    const bool folded = MemberListPages::foldable(search, text) &&
                        ListNameCatchUp(main, family_.members).readyForList();
    try {
        model_.setPages(
            std::make_unique<MemberListPages>(main, family_.members, search, text, folded));
    } catch (const DriverError& error) {
        // Clearing drops the previous list, so a failed load leaves an empty grid rather than
        // stale rows.
        model_.clear();
        reportReadError(error);
        return false;
    }
    return true;
}

MemberList::SearchOutcome MemberList::search(MemberSearch kind, const QString& text)
{
    // Text that trims to nothing returns Blank without touching the grid, so the previous list
    // stays.
    if (trimBlanks(text).isEmpty()) return SearchOutcome::Blank;
    return BuildGrid(kind, text) ? SearchOutcome::Shown : SearchOutcome::Failed;
}

void MemberList::reportReadError(const DriverError& error) const
{
    sfg_ReportError(QStringLiteral("999999"),
                    QStringLiteral("SQL Error on Table: ") + family_.members +
                        QStringLiteral(" :-\r") + error.message(),
                    QString::fromLatin1(UnitName), QStringLiteral("BuildGrid"));
}
