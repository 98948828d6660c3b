#pragma once

#include <QDialog>
#include <memory>

#include "members/MemberRegistration.h"

class BirthDateEdit;
class MemberHistoryPage;
class QCheckBox;
class EntryField;
class MessageStatusBar;
class OnScreenKeyboard;
class PossibleMatchFinder;
class PossibleMatchPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The member registration window: registers a new member (xFunction 1) or changes the member
// xRecID (xFunction 2). The caller sets the two fields, runs it with exec() and destroys it;
// it reports nothing back. The work is done by MemberRegistration.
class TfrmQRM100 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmQRM100(QWidget* parent = nullptr);
    ~TfrmQRM100() override;

    int xFunction = 1;
    int xRecID = 0;

    // Esc and the window's close box ask first.
    void reject() override;

    // The window is prepared (FormShow) when it is first shown.
    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPageName(QWidget* page);
    void buildPageAddress(QWidget* page);
    void FormShow();
    void showMember(const StoredMember& member);
    // The history of a loaded member, read when its page is first opened.
    void showHistoryPage();
    void btnSaveClick();
    void showBirthDateProblem(const QString& problem);
    void btnCancelClick();
    // Update mode: a supervisor's override opens the merge page for this member, to keep.
    void btnMergeClick();
    void btnKeyboardClick();
    // 360 or 600 pixels as the keyboard is hidden or shown, and room for the possible matches.
    void fitHeight();
    void cmbTitleChange();
    bool enterPressed(QObject* field);
    MemberDetails enteredDetails() const;
    QStringList tickedCodes() const;
    void showCheck(const MemberCheck& check);
    QWidget* fieldWidget(MemberField field) const;
    // New members only: who may already be the person typed.
    void startMatching();
    void matchFieldsEdited();
    void openMatch(int recId);

    std::unique_ptr<MemberRegistration> logic_;
    QString sTitle;
    QString sGender;
    bool shownOnce_ = false;
    bool saving_ = false;
    bool birthDateProblemShown_ = false;

    OnScreenKeyboard* kbKeyboard;
    QTabWidget* pgMain;
    QLineEdit* edVIPNo;
    QLineEdit* edPointsBalance;
    EntryField* edName;
    QComboBox* cmbTitle;
    QComboBox* cmbGender;
    EntryField* edVIPCardNo;
    BirthDateEdit* edBirthDate;
    EntryField* edIDNo;
    EntryField* edCellNo;
    EntryField* edAddress1;
    EntryField* edAddress2;
    EntryField* edAddress3;
    EntryField* edAddress4;
    EntryField* edPostCode;
    EntryField* edTelephone;
    EntryField* edEMail;
    QListWidget* cbCategory;
    QCheckBox* chkMarketingSMS;
    QCheckBox* chkMarketingEMail;
    QLabel* lblConsent;
    MemberHistoryPage* grdHistory = nullptr;
    bool historyShown_ = false;
    QLabel* lblBranch;
    QPushButton* btnKeyboard;
    QPushButton* btnCancel;
    QPushButton* btnSave;
    QPushButton* btnMerge;
    MessageStatusBar* StatusBar1;
    PossibleMatchPanel* pnlMatches;
    PossibleMatchFinder* matchFinder_ = nullptr;
};
