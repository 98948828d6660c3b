/*
 * Parses CSV one byte at a time from 64 KiB chunks: fill replaces the buffer once it is used up,
 * take and peek read from it, and next runs a four-state parser that gathers each field's raw
 * bytes in field_. The bytes are decoded as UTF-8 only when the field ends, which never splits a
 * character because the separators (comma, quote, CR, LF) are ASCII. The line counter and the
 * too-long mark persist across calls.
 */
#include "admin/CsvReader.h"

#include <QIODevice>
#include <QStringDecoder>

namespace {

constexpr qint64 ChunkSize = 1 << 16;

QString decodeUtf8(const QByteArray& bytes, bool& valid)
{
    // Stateless: nothing is carried from one field into the next; an invalid byte sets the error
    // that is checked after the call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    valid = !decoder.hasError();
    return text;
}

}  // namespace

QString CsvRecord::where() const
{
    if (lastLine <= line) return QStringLiteral("line %1").arg(line);
    return QStringLiteral("lines %1\u2013%2").arg(line).arg(lastLine);
}

CsvReader::CsvReader(QIODevice& device) : device_(device) {}

bool CsvReader::fill()
{
    if (position_ < buffer_.size()) return true;
    if (endOfInput_) return false;
    // Moved past the whole old buffer before it is replaced, so bytesTaken keeps counting from the
    // start of the input.
    bufferStart_ += buffer_.size();
    buffer_ = device_.read(ChunkSize);
    position_ = 0;
    if (buffer_.isEmpty()) {
        // read() answers an empty array both at the end and on failure.
        readFailed_ = !device_.atEnd();
        endOfInput_ = true;
        return false;
    }
    return true;
}

bool CsvReader::atEnd() { return !fill(); }

char CsvReader::take() { return buffer_.at(position_++); }

char CsvReader::peek() { return buffer_.at(position_); }

void CsvReader::endField(CsvRecord& record)
{
    bool valid = true;
    record.fields << decodeUtf8(field_, valid);
    // Only the first fault is kept; the undecodable field is still appended, so the field count
    // stays right.
    if (!valid && record.error.isEmpty()) record.error = QStringLiteral("the text is not UTF-8");
    field_.clear();
}

bool CsvReader::next(CsvRecord& record)
{
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted };
    if (!started_) {
        started_ = true;
        const char bom[] = "\xEF\xBB\xBF";
        // Only on the first call: the mark's bytes are taken one by one while they match in order.
        for (int i = 0; i < 3 && !atEnd() && peek() == bom[i]; ++i) take();
    }
    // After a too-long record the position inside it is unknown, so no further record is returned.
    if (tooLongLine_ > 0) return false;
    // The first fault of a record is its error; the record is still read to its end.
    const auto malformed = [&record](const char* reason) {
        if (record.error.isEmpty()) record.error = QString::fromLatin1(reason);
    };
    while (true) {
        // Reset on each pass, so a skipped blank line leaves nothing behind in the record.
        record = CsvRecord();
        record.line = line_;
        field_.clear();
        State state = State::FieldStart;
        qint64 size = 0;
        bool ended = false;
        bool lastWasLineEnd = false;
        while (!ended) {
            if (atEnd()) {
                // A line break read last (inside quotes) opened no line of its own.
                record.lastLine = line_ - (lastWasLineEnd ? 1 : 0);
                if (state == State::Quoted) {
                    malformed("a quoted field is not closed");
                    return true;
                }
                // The last record needs no line break after it.
                if (record.fields.isEmpty() && field_.isEmpty() && state == State::FieldStart)
                    return false;
                endField(record);
                return true;
            }
            const char c = take();
            const bool lineEnd = c == '\n' || c == '\r';
            lastWasLineEnd = lineEnd;
            // Every byte counts toward the limit except a line end outside quotes, which ends the
            // record; line breaks inside a quoted field do count.
            if (!(lineEnd && state != State::Quoted) && ++size > maxRecordBytes) {
                tooLongLine_ = record.line;
                return false;
            }
            switch (state) {
                case State::Quoted:
                    if (c == '"') {
                        state = State::QuoteInQuoted;
                    } else {
                        // CR LF is counted once, at its LF, and a lone CR or LF once each: a
                        // quoted field holding CR LF moves the line count on by one.
                        if (c == '\n' || (c == '\r' && (atEnd() || peek() != '\n'))) ++line_;
                        field_.append(c);
                    }
                    break;
                // After a quote inside a quoted field, a second quote stands for one literal
                // quote; anything else means the field was closed and is handled as after an
                // unquoted field.
                case State::QuoteInQuoted:
                    if (c == '"') {
                        field_.append('"');
                        state = State::Quoted;
                        break;
                    }
                    [[fallthrough]];
                case State::FieldStart:
                case State::Unquoted:
                    if (c == ',') {
                        endField(record);
                        state = State::FieldStart;
                    } else if (lineEnd) {
                        // CR LF is one line end; its LF is taken here so that it does not end an
                        // empty record of its own.
                        if (c == '\r' && !atEnd() && peek() == '\n') take();
                        record.lastLine = line_;
                        ++line_;
                        ended = true;
                    } else if (state == State::QuoteInQuoted) {
                        malformed("text follows a closing quote");
                        state = State::Unquoted;
                    } else if (c == '"' && state == State::FieldStart) {
                        state = State::Quoted;
                    } else if (c == '"') {
                        malformed("a quote inside a field that is not quoted");
                    } else {
                        field_.append(c);
                        state = State::Unquoted;
                    }
                    break;
            }
        }
        // A line with nothing on it is no record.
        if (record.fields.isEmpty() && field_.isEmpty() && state == State::FieldStart) continue;
        endField(record);
        return true;
    }
}
