/*
 * Reports every dialog the shared logic would show as one line of text, for a command with nobody
 * at the screen. The constructor installs this object as the current user interface and remembers
 * the one it replaced; the destructor puts that one back. takeReports hands over the lines
 * gathered so far and starts a new list. Questions are always answered No.
 */
#include "admin/CommandLineUserInterface.h"

#include <QThread>
#include <utility>

namespace {

// A dialog's text on one line: its line breaks become blanks.
QString oneLine(const QString& text)
{
    // "\r\n" is replaced first, so a Windows line break becomes one blank rather than two.
    QString line = text;
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    // simplified trims the ends and collapses each run of whitespace: "a\n\n b" becomes "a b".
    return line.simplified();
}

}  // namespace

CommandLineUserInterface::CommandLineUserInterface() : previous_(&ui()) { setUserInterface(this); }

CommandLineUserInterface::~CommandLineUserInterface() { setUserInterface(previous_); }

// exchange returns the lines and leaves the list empty, so each line is returned only once.
QStringList CommandLineUserInterface::takeReports() { return std::exchange(reports_, {}); }

void CommandLineUserInterface::showError(const ErrorDialogContent& content)
{
    QString line = QStringLiteral("System Error ") + content.errorNo + QStringLiteral(" [") +
                   content.prgName + QLatin1Char('.') + content.routine + QStringLiteral("]: ") +
                   oneLine(content.message);
    if (!content.logMsg.isEmpty()) line += QStringLiteral(" (") + oneLine(content.logMsg) + ')';
    reports_ << line;
}

void CommandLineUserInterface::showMessage(const QString& message, int)
{
    reports_ << oneLine(message);
}

bool CommandLineUserInterface::prompt(const QString& title, const QString& message)
{
    // The question is logged with " -> No" appended, and false is always returned.
    reports_ << oneLine(title + QStringLiteral(": ") + message) + QStringLiteral(" -> No");
    return false;
}

void CommandLineUserInterface::showSecurityAccess(const QString& errorNo, const QString& prgName,
                                                  const QString& routine, int)
{
    reports_ << QStringLiteral("Security Access ") + errorNo + QStringLiteral(" [") + prgName +
                    QLatin1Char('.') + routine + QLatin1Char(']');
}

void CommandLineUserInterface::messageBox(MessageBoxIcon, const QString& text)
{
    reports_ << oneLine(text);
}

void CommandLineUserInterface::titledMessageBox(MessageBoxIcon, const QString& title,
                                                const QString& text)
{
    reports_ << oneLine(title + QStringLiteral(": ") + text);
}

// Blocks the calling thread for the whole time and processes no events.
void CommandLineUserInterface::wait(int milliseconds) { QThread::msleep(milliseconds); }
