#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

class QPushButton;
class QTextEdit;

// System Message: information that may close by itself after xTimer milliseconds.
class TfrmCMN003 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 500;
    static constexpr int ClientHeight = 169;

    explicit TfrmCMN003(QWidget* parent = nullptr);

    QString xMessage;
    int xTimer = 0;  // milliseconds; 0 or less: stays until closed

    QTimer DisplayTimer;

    void FormShow();
    void btnCloseClick();
    void DisplayTimerTimer();

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextEdit* memMessage;
    QPushButton* btnClose;
};
