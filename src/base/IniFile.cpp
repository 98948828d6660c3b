/*
 * Keeps an ini file as its list of lines, so setValue changes only the line it touches and save
 * writes every other line back as loaded, comments included. Lookups scan those lines: findSection
 * finds the header, and findKey searches from there up to the next header.
 */
#include "base/IniFile.h"

#include <QFile>

#include "base/WholeFile.h"

namespace {

// Tested on trimmed lines: "[Common] ; x" is no header, because it does not end with "]".
bool isSectionHeader(const QString& line)
{
    return line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'));
}

bool isComment(const QString& line)
{
    return line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#'));
}

QString keyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    // No "=" (-1) or a line that starts with "=" (0) gives an empty key.
    return equals <= 0 ? QString() : line.left(equals).trimmed();
}

QString valueOf(const QString& line)
{
    // Everything after the first "=", so "a=b=c" gives "b=c".
    QString value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    if (value.size() >= 2) {
        const QChar first = value.front();
        // Quotes go only when both ends match: 'x' gives x, while "x' stays as it is; a lone quote
        // stays because of the size test.
        if ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && value.back() == first)
            value = value.mid(1, value.size() - 2);
    }
    return value;
}

}  // namespace

bool IniFile::load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(file.readAll());
    // A leading byte order mark would keep the first header from starting with "[".
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    lines_ = text.split(QLatin1Char('\n'));
    while (!lines_.isEmpty() && lines_.last().trimmed().isEmpty()) lines_.removeLast();
    return true;
}

qsizetype IniFile::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < lines_.size(); ++i) {
        const QString line = lines_.at(i).trimmed();
        // Compared after trimming inside the brackets, ignoring case: "[ Common ]" matches
        // "common".
        if (isSectionHeader(line) &&
            line.mid(1, line.size() - 2).trimmed().compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype header, const QString& key) const
{
    // Stops at the next header, so a key is found only within its own section.
    for (qsizetype i = header + 1; i < lines_.size(); ++i) {
        const QString line = lines_.at(i).trimmed();
        if (isSectionHeader(line)) break;
        if (isComment(line)) continue;
        if (keyOf(line).compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

QString IniFile::value(const QString& section, const QString& key) const
{
    const qsizetype header = findSection(section);
    if (header < 0) return QString();
    const qsizetype line = findKey(header, key);
    return line < 0 ? QString() : valueOf(lines_.at(line).trimmed());
}

void IniFile::setValue(const QString& section, const QString& key, const QString& value)
{
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype header = findSection(section);
    if (header < 0) {
        // A blank line separates the new section from an existing one.
        if (!lines_.isEmpty()) lines_.append(QString());
        lines_.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines_.append(entry);
        return;
    }
    const qsizetype existing = findKey(header, key);
    if (existing >= 0) {
        lines_[existing] = entry;
        return;
    }
    qsizetype end = header + 1;
    while (end < lines_.size() && !isSectionHeader(lines_.at(end).trimmed())) ++end;
    while (end > header + 1 && lines_.at(end - 1).trimmed().isEmpty()) --end;
    lines_.insert(end, entry);
}

bool IniFile::save(const QString& path) const
{
    QString error;
    // CR LF follows every line, the last one included; the writer's error text is dropped, leaving
    // only false.
    return WholeFileWriter::writeWhole(
        path, (lines_.join(QLatin1String("\r\n")) + QLatin1String("\r\n")).toUtf8(), error);
}
