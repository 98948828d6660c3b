#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "catalogue/MemberFamily.h"
#include "members/MemberChanges.h"
#include "members/MemberDetails.h"
#include "members/MemberHistoryReader.h"

// One entry of the category list: the code is kept whole (it may hold "-" or blanks).
struct MemberCategory {
    QString code;
    QString description;
    QString entryText() const { return code + QStringLiteral(" - ") + description; }
    // Stored and listed codes match when equal after trimming.
    bool matches(const QString& storedCode) const;
};

// A member loaded for update, with what the window shows beside its fields.
struct StoredMember {
    int vipNo = 0;
    MemberDetails details;
    int points = 0;
    QStringList categoryCodes;  // as stored in the member-category table
    // False when the categories could not be read: a save would replace them with the ticks of
    // an incomplete list, so none is allowed.
    bool categoriesRead = true;
    // The marketing consent is in details.consent; when and by whom it was recorded ("" when
    // never), and false when it could not be read (a save would overwrite it unseen).
    QString consentRecorded;
    bool consentRead = true;
};

// Where the window takes the user after a failed check.
enum class MemberPage { Name, Address, Categories };
enum class MemberField { None, Title, Name, IDNo, CellNo, CardNo, Gender };

struct MemberCheck {
    bool passed = true;
    QString message;                 // for the status bar; empty when a report already told
    std::optional<MemberPage> page;  // none: the page stays
    MemberField focus = MemberField::None;

    static MemberCheck failed(const QString& message, std::optional<MemberPage> page,
                              MemberField focus);
};

enum class SaveStatus {
    Saved,     // written; "Member Information SAVED" was shown: the window closes
    NotValid,  // a check failed (see check)
    Declined,  // the user answered No to "Save Data ?"
    Failed,    // a database step failed and was reported; nothing after it ran
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    MemberCheck check;
};

// The work behind the registration window: categories, loading a member for update, the
// checks before a save, the member number, the member and category rows with the store
// triggers at head office in one batch, and the member's text message. Reads and writes go to the
// family of the session's branch.
class MemberRegistration {
public:
    static constexpr const char* UnitName = "QRM100";
    // How many member numbers a save draws before it gives up: more numbers in a row already
    // in use mean the counter is behind the members, or the check itself fails.
    static constexpr int MaxNumberDraws = 10;

    // xFunction 1 registers a new member; any other value updates the member xRecID.
    MemberRegistration(int xFunction, int xRecID);

    bool registering() const { return function_ == 1; }
    const MemberFamily& family() const { return family_; }
    int recId() const { return recId_; }

    QString caption() const;
    QString statusTitle() const;
    QString branchLabel() const;

    // The category list; empty after a reported failure.
    QList<MemberCategory> Load_VIPCategory();
    // Loads the member xRecID with its points and categories; false when there is none (a
    // failure is reported). A save in update mode needs a loaded member whose categories could
    // be read.
    bool ExtractData();
    const std::optional<StoredMember>& member() const { return member_; }

    // The loaded member's history, newest first; empty after a reported failure.
    QList<HistoryEntry> history();

    // Which program the history names for this registration's saves (default: the window).
    void setProgram(const QString& program) { program_ = program; }

    // The member number of the last save (drawn, or the loaded member's).
    int vipNo() const { return vipNo_; }

    // Everything Save does after the window has read its fields: checks, the question, the
    // number, the writes, triggers and text message, and the closing message. The card number
    // of `entry` may be filled from the cell number on the way (it stays filled whatever the
    // outcome). `ticked` are the codes of the ticked categories in list order.
    SaveResult save(MemberDetails& entry, const QStringList& ticked);

    // The steps of save, in its order.
    MemberCheck Validate_Member(MemberDetails& entry);
    bool Generate_VIPNo();
    // At head office the member's batch also queues it for every active store: member,
    // categories and triggers are written together or not at all.
    bool Insert_Member(const MemberDetails& entry, const QStringList& ticked);
    bool Update_Member(const MemberDetails& entry, const QStringList& ticked);
    // Adds one trigger per active store to the member's batch; false when the stores could not
    // be read (reported): the member is then not saved, as it would never reach the stores.
    bool Write_Triggers();
    void Send_MemberSMS(const QString& xMode, const QString& cellNo);

private:
    // The history and consent rows of a save, added to the member's batch; false (reported)
    // when the server's clock cannot be read.
    bool addHistory(const std::optional<MemberSnapshot>& before, const MemberSnapshot& after,
                    const QString& routine);
    bool readConsent(StoredMember& stored);
    // Who else holds this number (cell or identity): false with the message when one does,
    // false with an empty message when the check failed (reported).
    bool numberIsFree(const QString& statement, const QString& routine, const QString& lead,
                      QString& message);
    std::optional<QString> cellNumberProblem(const QString& cellNo) const;

    int function_;
    int recId_;
    MemberFamily family_;
    std::optional<StoredMember> member_;
    int vipNo_ = 0;
    QString program_ = QString::fromLatin1(UnitName);
};
