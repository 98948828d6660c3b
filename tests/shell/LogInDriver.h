#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "security/ui/TfrmQRM999.h"

// Works the start-up's log-in dialog once it is open. Polled by a timer, whose ticks also reach
// the dialog's own event loop.
inline void whenLogInShows(const std::function<void(QWidget*)>& drive)
{
    auto* poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, drive] {
        QWidget* dialog = qobject_cast<TfrmQRM999*>(QApplication::activeModalWidget());
        if (!dialog) return;
        poll->stop();
        poll->deleteLater();
        drive(dialog);
    });
    poll->start();
}

// Logs a user in through the dialog's own fields and button.
inline void logInThrough(QWidget* dialog, const QString& code, const QString& password)
{
    QTest::keyClicks(dialog->findChild<QLineEdit*>("edUserCode"), code);
    QTest::keyClicks(dialog->findChild<QLineEdit*>("edUserPswd"), password);
    QTest::mouseClick(dialog->findChild<QPushButton*>("btnOK"), Qt::LeftButton);
}
