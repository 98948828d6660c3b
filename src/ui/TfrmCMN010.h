#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QPushButton;

// Program Version Mismatch: this program's version differs from the one registered for it.
// Closing with Enter or Escape runs the raise check; Ctrl+F12 ignores.
class TfrmCMN010 : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 568;
    static constexpr int ClientHeight = 279;

    explicit TfrmCMN010(QWidget* parent = nullptr);

    QString xEXEVersion;
    QString xSystemVersion;
    QString xReturn;
    QString exeName;                   // shown as the program name
    std::function<bool()> raiseCheck;  // true when the registered version was raised

    void FormShow();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* lblPgmName;
    QLabel* lblEXEVersion;
    QLabel* lblSystemVersion;
    QPushButton* btnClose;
};
