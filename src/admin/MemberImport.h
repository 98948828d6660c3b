#pragma once

#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "base/SessionState.h"
#include "members/MemberDetails.h"
#include "members/MemberRegistration.h"

class CommandLineUserInterface;
class QIODevice;
class QTextStream;
class CsvReader;
struct CsvRecord;

struct ImportSummary {
    qint64 rows = 0;
    qint64 imported = 0;
    qint64 refused = 0;
    qint64 alreadyImported = 0;  // the same member was registered by an earlier run
};

// Registers the members of a member file (MemberCsvFormat.h) one row at a time through the
// registration logic of the window, at the session's branch: duplicate checks, a new member
// number, the categories and, at head office, the store triggers, each row all or nothing.
// A row the window could not have taken (a title or gender it does not offer, a text longer
// than its field, a NUL or a line break in one of its one-line fields, a birth date not written
// yyyy/mm/dd, a category not on the list) is refused before that. Cells are read without the
// export's formula guard (MemberCsvFormat.h). Each refused row is reported with its line and
// reason; a progress line comes every second. A record too long to read stops the import.
//
// Rows are written in chunks (ChunkRows rows or about a second, whichever comes first), one
// transaction each, where the engine can roll one row back alone inside it: each row is then a
// savepoint, and a refused row leaves the rows around it standing. A run broken off keeps its
// committed chunks; running the same file again counts a row whose member already exists with
// the same name, identity number and cell as already imported, not as refused.
class MemberImport {
public:
    MemberImport(CommandLineUserInterface& ui, QTextStream& report, const SessionContext& context);

    // False when the file as a whole cannot be used (fileError says why); rows refused one by
    // one do not make it false.
    bool run(QIODevice& csv);

    const ImportSummary& summary() const { return summary_; }
    const QString& fileError() const { return fileError_; }

private:
    bool readHeader(const CsvRecord& header);
    // Whether the reader stopped before the end of the file; fileError says why.
    bool stoppedEarly(const CsvReader& reader, const QIODevice& csv, qint64 lastLine);
    enum class RowOutcome { Imported, AlreadyImported, Refused };
    RowOutcome importRow(const CsvRecord& record, QString& reason);
    // The member an earlier run registered for this entry, if any.
    std::optional<int> earlierImport(const MemberRegistration& registration,
                                     const MemberDetails& entry) const;
    // False when the chunk could not be begun or committed (fileError says why).
    bool beginChunk();
    bool commitChunk(qint64 lastLine);
    void reportProgress(const CsvReader& reader, const QIODevice& csv, qint64 line);
    std::optional<QString> entryProblem(const QStringList& fields, MemberDetails& entry,
                                        QStringList& ticked) const;
    QString value(const QStringList& fields, const QString& column) const;

    CommandLineUserInterface& ui_;
    const SessionContext& context_;
    QTextStream& report_;
    QList<MemberCategory> categories_;
    QHash<QString, qsizetype> columns_;  // column name in lower case -> position in the row
    qsizetype headerSize_ = 0;
    ImportSummary summary_;
    QString fileError_;
    // The chunk in progress: its first line, its rows and those of them imported so far.
    QElapsedTimer sinceStart_;
    qint64 chunkFirstLine_ = 0;
    qint64 chunkRows_ = 0;
    qint64 chunkImported_ = 0;
    // The first member number this run gave: a match from this run is a duplicate in the file.
    std::optional<int> firstNumberOfRun_;
    // The active stores, read once per chunk: no other program can change them while the
    // chunk's transaction is open. Kept for one row where there are no chunks.
    std::optional<MemberRegistration::StoreList> stores_;
};
