#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// One record of a CSV file (RFC 4180): its fields, or why it could not be read.
struct CsvRecord {
    qint64 line = 0;  // the line of the file on which the record starts, from 1
    QStringList fields;
    QString error;  // not empty: the record is malformed and `fields` mean nothing
};

// Reads CSV records one at a time from a device, in chunks, so that a file of any size is read
// in flat memory. Fields are separated by commas; a field in double quotes may hold commas, line
// breaks and doubled quotes. Records end with CR LF, LF or CR; blank lines are skipped; a UTF-8
// byte-order mark at the start is read past. A malformed record (a stray quote, text after a
// closing quote, text that is not UTF-8) is returned with its error and reading goes on at the
// next line; a quoted field still open at the end of the file makes the last record malformed.
class CsvReader {
public:
    explicit CsvReader(QIODevice& device);

    // The next record; false at the end of the input.
    bool next(CsvRecord& record);
    // Whether the device failed while being read (the records read so far stand).
    bool readFailed() const { return readFailed_; }

private:
    bool fill();
    bool atEnd();
    char take();
    char peek();
    void endField(CsvRecord& record);
    void skipRestOfLine();

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    bool endOfInput_ = false;
    bool readFailed_ = false;
    bool started_ = false;
    qint64 line_ = 1;
    QByteArray field_;
    bool fieldIsUtf8_ = true;
};
