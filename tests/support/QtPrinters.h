#pragma once

#include <QByteArray>
#include <QRect>
#include <QString>
#include <ostream>

// Readable QString and QByteArray values in GoogleTest failure messages.
inline void PrintTo(const QString& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QByteArray& value, std::ostream* out)
{
    *out << '"' << value.toStdString() << '"';
}
inline void PrintTo(const QRect& value, std::ostream* out)
{
    *out << value.width() << 'x' << value.height() << '+' << value.x() << '+' << value.y();
}
// QString streamed into assertion messages.
inline std::ostream& operator<<(std::ostream& out, const QString& value)
{
    return out << value.toStdString();
}
