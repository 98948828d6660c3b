#pragma once

#include <QDialog>
#include <QString>

class MessageStatusBar;
class QGroupBox;
class QLabel;
class QPushButton;
class QTextEdit;

// System Error: how every routine reports a failure. Filled through its x fields, shown modally
// by sfg_ReportError's user interface.
class TfrmCMN001 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 559;
    static constexpr int ClientHeight = 411;
    static constexpr int ShortOuterHeight = 320;

    explicit TfrmCMN001(QWidget* parent = nullptr);

    QString xErrorNo;
    QString xMessage;
    QString xComment;
    QString xPrgName;
    QString xRoutine;
    QString xLogMsg;
    QString xVersion;

    // Hides the "Suggestions / Solutions" panel; the dialog is then 320 pixels high outside.
    void hideSuggestions();

    void FormShow();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextEdit* memMessage;
    QGroupBox* pnlSuggestions;
    QTextEdit* memComment;
    QLabel* lblErrorNo;
    QLabel* lblPrgName;
    QLabel* lblRoutine;
    QLabel* lblLogMsg;
    QPushButton* btnClose;
    MessageStatusBar* StatusBar;
    bool shortDialog_ = false;
};
