#pragma once

#include <QDialog>

#include "security/SupervisorOverride.h"

class MessageStatusBar;
class QLineEdit;
class QPushButton;

// Single supervisor override: one supervisor signs on to allow a function. Proceed (F10)
// checks the supervisor; the dialog closes when the override is granted or on Cancel (Esc).
class TfrmCMN900 : public QDialog {
    Q_OBJECT
public:
    TfrmCMN900(const SessionWorkplace& place, const QString& xModCode, int xAccessNo,
               QWidget* parent = nullptr);

    const QString& xReturn() const { return logic_.xReturn; }

    void btnProceedClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SingleOverride logic_;
    QLineEdit* edSuperCode;
    QLineEdit* edSuperPswd;
    QPushButton* btnProceed;
    QPushButton* btnCancel;
    MessageStatusBar* StatusBar;
};
