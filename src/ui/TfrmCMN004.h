#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;
class QTextEdit;

// System Prompt: a yes/no question. xResult is true only when the user answered Yes (button or
// Y key); N, " No" and closing the window any other way leave it false.
class TfrmCMN004 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 542;
    static constexpr int ClientHeight = 222;

    explicit TfrmCMN004(QWidget* parent = nullptr);

    QString xTitle;
    QString xMessage;
    bool xResult = false;

    void FormShow();
    void btnYesClick();
    void btnNoClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLineEdit* edtTitle;
    QTextEdit* memMessage;
    QPushButton* btnYes;
    QPushButton* btnNo;
};
