#pragma once

#include <QString>
#include <QStringList>

// A Windows-style ini file read and written the way the suite's other programs do: section and
// key names without regard to letter case, values taken as they stand after "=" (trimmed, one
// pair of enclosing quotes removed), ";" starting a comment only at the start of a line. Commas,
// semicolons and backslashes inside values are data: "db1,1433" stays one value.
class IniFile {
public:
    // False when the file cannot be read.
    bool load(const QString& path);
    // The value of the first such key in the first such section; empty when there is none.
    QString value(const QString& section, const QString& key) const;
    // Replaces the key's value or adds it (and the section) at the end of the section.
    void setValue(const QString& section, const QString& key, const QString& value);
    // Writes the file (CR LF line ends) in one step; false when it cannot be written.
    bool save(const QString& path) const;

private:
    // Index of the section's header line, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key's line within the section that starts after `header`, or -1.
    qsizetype findKey(qsizetype header, const QString& key) const;

    QStringList lines_;
};
