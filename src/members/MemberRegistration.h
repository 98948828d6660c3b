#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/SessionState.h"
#include "base/SqlBatch.h"
#include "catalogue/MemberFamily.h"
#include "members/MemberChanges.h"
#include "members/MemberDetails.h"
#include "members/MemberHistoryReader.h"
#include "services/gateway/TextMessage.h"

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
    // The points of the member's number and of every number merged into it (each through the
    // points procedure), and those numbers.
    int points = 0;
    int ownPoints = 0;
    QList<int> mergedVipNos;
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
    NeedsConfirmation,  // every check passed: the entry is written once the user agrees
    Saved,              // written
    NotValid,           // a check failed (see check)
    Declined,           // the user answered No to "Save Data ?" (the window's answer)
    Failed,             // a database step failed and was reported; nothing after it ran
};

struct SaveResult {
    SaveStatus status = SaveStatus::Failed;
    MemberCheck check;
    // After a save, the member's text message when parameter 12 asks for one: the caller
    // sends it (Send_MemberSMS) or, like the import, decides not to.
    std::optional<TextMessage> text;
};

// The work behind the registration window: categories, loading a member for update, the
// checks before a save, the member number, the member and category rows with the store
// triggers at head office in one batch, and the member's text message. Reads and writes go to the
// family of the context's branch; the context is fixed when the work starts.
class MemberRegistration {
public:
    static constexpr const char* UnitName = "QRM100";
    // How many member numbers a save draws before it gives up: more numbers in a row already
    // in use mean the counter is behind the members, or the check itself fails.
    static constexpr int MaxNumberDraws = 10;

    // xFunction 1 registers a new member; any other value updates the member xRecID, in the
    // company, branch and user of `context`.
    MemberRegistration(int xFunction, int xRecID, const SessionContext& context);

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

    // The active stores (company, branch) a head-office save queues the member for.
    using StoreList = QList<std::pair<QString, QString>>;
    // For a caller that saves many members inside one write transaction, where no other
    // program can change the stores: Write_Triggers reads them into `stores` when it is empty
    // and takes them from there after. The caller empties it when its transaction ends.
    void keepStoresIn(std::optional<StoreList>* stores) { keptStores_ = stores; }

    // The member number of the last save (drawn, or the loaded member's).
    int vipNo() const { return vipNo_; }

    // The two halves of a save; the window asks "Save Data ?" between them. The card number
    // of `entry` may be filled from the cell number by the checks (it stays filled whatever
    // the outcome). `ticked` are the codes of the ticked categories in list order.
    // The checks: NotValid with the failed check, or NeedsConfirmation.
    SaveResult checkForSave(MemberDetails& entry);
    // Writes a checked entry (number, member, categories, store triggers): Saved with the text
    // message to send, or Failed (reported).
    SaveResult saveChecked(const MemberDetails& entry, const QStringList& ticked);
    // What a save of a checked entry would change, one line per change in the window's words
    // ("Cell Phone: "0821110000" → "0827770000""), for the question before an update; empty
    // when registering or when nothing changed.
    QStringList changesToConfirm(const MemberDetails& entry, const QStringList& ticked) const;
    // Both halves without a question, then the text message: for callers with nobody to ask.
    SaveResult save(MemberDetails& entry, const QStringList& ticked);

    // The steps of save, in its order.
    MemberCheck Validate_Member(MemberDetails& entry);
    bool Generate_VIPNo();
    // The member's whole save as one batch, written together or not at all: the member row
    // (Insert_Member or Update_Member) with its categories and, at head office, the member
    // queued for every active store (Write_Triggers). Nothing when a part cannot be built (the
    // failure is reported). Rows of further member tables are appended here.
    std::optional<SqlBatch> memberBatch(const MemberDetails& entry, const QStringList& ticked);
    std::optional<QStringList> Insert_Member(const MemberDetails& entry, const QStringList& ticked);
    std::optional<QStringList> Update_Member(const MemberDetails& entry, const QStringList& ticked);
    // One trigger per active store; nothing when the stores could not be read (reported): the
    // member is then not saved, as it would never reach the stores.
    std::optional<QStringList> Write_Triggers();
    // The member's text message: "A" welcomes a new member, any other mode confirms an update.
    TextMessage memberText(const QString& xMode, const QString& cellNo) const;
    // False when it was not sent (reported); the save stands either way.
    bool Send_MemberSMS(const TextMessage& message);

private:
    // The history and consent rows of a save, for the member's batch; nothing (reported) when
    // the server's clock cannot be read.
    std::optional<QStringList> historyStatements(const std::optional<MemberSnapshot>& before,
                                                 const MemberSnapshot& after,
                                                 const QString& routine) const;
    bool readConsent(StoredMember& stored);
    // The entry as an update writes it: a birth date left alone keeps its stored text.
    MemberDetails writtenDetails(const MemberDetails& entry) const;
    // Who else holds this number (cell or identity): false with the message when one does,
    // false with an empty message when the check failed (reported).
    bool numberIsFree(const QString& statement, const QString& routine, const QString& lead,
                      QString& message);
    std::optional<QString> cellNumberProblem(const QString& cellNo) const;

    int function_;
    int recId_;
    SessionContext context_;
    MemberFamily family_;
    std::optional<StoredMember> member_;
    int vipNo_ = 0;
    QString program_ = QString::fromLatin1(UnitName);
    std::optional<StoreList>* keptStores_ = nullptr;
};
