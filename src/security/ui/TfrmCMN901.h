#pragma once

#include <QDialog>

#include "security/SupervisorOverride.h"

class MessageStatusBar;
class QLineEdit;
class QPushButton;

// Double supervisor override: two different supervisors sign on to allow a function. Enter in
// a password field checks that supervisor; Proceed checks both and grants.
class TfrmCMN901 : public QDialog {
    Q_OBJECT
public:
    TfrmCMN901(const SessionWorkplace& place, const QString& xModCode, int xAccessNo,
               QWidget* parent = nullptr);

    const QString& xReturn() const { return logic_.xReturn; }
    const DoubleOverride& logic() const { return logic_; }

    void FormShow();
    void btnOKClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showReply(const DoubleOverride::Reply& reply);
    DoubleOverride::Entry entry(int n) const;
    QLineEdit* field(DoubleOverride::Field which) const;

    DoubleOverride logic_;
    QLineEdit* edSuper1;
    QLineEdit* edPswd1;
    QLineEdit* edSuper2;
    QLineEdit* edPswd2;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    MessageStatusBar* StatusBar;
    bool shown_ = false;
};
