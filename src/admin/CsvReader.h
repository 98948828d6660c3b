#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// One record of a CSV file (RFC 4180): its fields, or why it could not be read.
struct CsvRecord {
    qint64 line = 0;      // the line of the file on which the record starts, from 1
    qint64 lastLine = 0;  // the line on which it ends (a quoted line break spans several)
    // "line 5", or "lines 5–11" for a record that spans several lines.
    QString where() const;
    QStringList fields;
    QString error;  // not empty: the record is malformed and `fields` mean nothing
};

// Reads CSV records one at a time from a device, in chunks, so that a file of any size is read
// in flat memory. Fields are separated by commas; a field in double quotes may hold commas, line
// breaks and doubled quotes. Records end with CR LF, LF or CR; blank lines are skipped; a UTF-8
// byte-order mark at the start is read past. A malformed record (a stray quote, text after a
// closing quote, text that is not UTF-8) is returned with its error and read to its end as
// usual, so that no line inside one of its quoted fields is taken for a record of its own; a
// quoted field still open at the end of the file makes the last record malformed. A record
// longer than maxRecordBytes (its line end not counted) stops the reading: where it ends cannot
// be told without reading on without bound.
class CsvReader {
public:
    static constexpr qint64 maxRecordBytes = 64 * 1024;

    explicit CsvReader(QIODevice& device);

    // The next record; false at the end of the input, or when the reading stopped.
    bool next(CsvRecord& record);
    // Whether the device failed while being read (the records read so far stand).
    bool readFailed() const { return readFailed_; }
    // The line on which a record too long to read starts; 0 when none was met.
    qint64 tooLongLine() const { return tooLongLine_; }
    // The bytes of the input the records returned so far came from, line ends included: where
    // the reading stands in the file, whatever the device has read ahead.
    qint64 bytesTaken() const { return bufferStart_ + position_; }

private:
    bool fill();
    bool atEnd();
    char take();
    char peek();
    void endField(CsvRecord& record);

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype position_ = 0;
    qint64 bufferStart_ = 0;  // where buffer_ starts in the input
    bool endOfInput_ = false;
    bool readFailed_ = false;
    bool started_ = false;
    qint64 line_ = 1;
    qint64 tooLongLine_ = 0;
    QByteArray field_;
};
