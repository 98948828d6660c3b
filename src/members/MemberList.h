#pragma once

#include <QString>
#include <optional>

#include "base/SessionState.h"
#include "catalogue/MemberFamily.h"
#include "members/MemberListModel.h"
#include "members/MemberStatements.h"

class DriverError;

// The work behind the member list: its titles, loading the grid unfiltered (the first 2000
// members by name) or filtered by one of the four prefix searches, on the family of the
// context's branch.
class MemberList {
public:
    static constexpr const char* UnitName = "QRM200";

    explicit MemberList(const SessionContext& context);

    const MemberFamily& family() const { return family_; }
    MemberListModel& model() { return model_; }

    QString caption() const;
    QString statusTitle() const;

    // Loads the grid: the unfiltered list without a search, else that prefix search. False
    // after a reported failure, the grid then empty. A failure to read further rows as the
    // grid scrolls is reported the same way; the rows read before stay.
    bool BuildGrid(std::optional<MemberSearch> search = std::nullopt,
                   const QString& text = QString());
    // True while the grid shows a search result.
    bool filtered() const { return filtered_; }
    // What a search did: a blank text does nothing; a failed load was reported already.
    enum class SearchOutcome { Blank, Failed, Shown };
    // Runs a prefix search for the trimmed text.
    SearchOutcome search(MemberSearch kind, const QString& text);
    // Stops reading further rows (the rows read so far stay).
    void closeQuery() { model_.closeQuery(); }

private:
    void reportReadError(const DriverError& error) const;

    MemberFamily family_;
    MemberListModel model_;
    bool filtered_ = false;
};
