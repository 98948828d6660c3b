#pragma once

#include <QString>
#include <QStringList>

// A statement given as several pieces becomes several lines of the query's text, in order.
inline QString sqlLines(const QStringList& pieces) { return pieces.join(QStringLiteral("\r\n")); }
