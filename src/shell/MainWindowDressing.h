#pragma once

#include <QByteArray>
#include <QString>

// What the main window shows once the user has logged in.
namespace MainWindowDressing {

// The site's picture for the main window, as stored; empty when there is none.
QByteArray picture();
// The window's caption: the loyalty programme's name and the module.
QString caption();
// The status bar's middle and right panels.
QString programText();
QString versionText();

}  // namespace MainWindowDressing
