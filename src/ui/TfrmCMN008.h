#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// Security Access: tells the user an access right was refused. Its launcher places it.
class TfrmCMN008 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 527;
    static constexpr int ClientHeight = 298;

    explicit TfrmCMN008(QWidget* parent = nullptr);

    QString xErrorNo;
    QString xPrgName;
    QString xRoutine;

    void FormShow();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblErrorNo;
    QLabel* lblPrgName;
    QLabel* lblRoutine;
    QPushButton* btnClose;
};
