/*
 * Imports members from a CSV file, putting each row through the same checks and save that
 * registration uses. run loads the category list, then checks the header and builds a map from
 * lower-case column names to field positions. Each following record is checked by entryProblem,
 * looked for among earlier imports, then saved through a MemberRegistration. Rows are grouped into
 * chunks committed together. summary_ and the chunk counters are shared by run, importRow and
 * commitChunk, and a failed commit takes that chunk's imported rows back out of the summary and
 * ends the run. Refused and already-imported rows are reported with their place in the file,
 * beside progress lines at most once a second.
 */
#include "admin/MemberImport.h"

#include <QDate>
#include <QElapsedTimer>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextStream>
#include <algorithm>

#include "admin/CommandLineUserInterface.h"
#include "admin/CsvReader.h"
#include "admin/MemberCsvFormat.h"
#include "base/SqlLiteral.h"
#include "base/TextHelpers.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/TgData.h"
#include "members/MemberEntryRules.h"

namespace {

constexpr qint64 ProgressIntervalMs = 1000;
// A chunk ends after this many rows or this long, whichever comes first: long enough that the
// sync to disk at its commit is shared by many rows, short enough that other workstations
// waiting to write are not held up for long.
constexpr qint64 ChunkRows = 2000;
constexpr qint64 ChunkMs = 1000;

DbConnection& mainConnection() { return dataModules().main().Orvella; }

// Built once, on first use: for each gender entry, the text before its "-", through
// sfg_TextBefore.
const QStringList& genderCodes()
{
    static const QStringList codes = [] {
        QStringList found;
        for (const QString& entry : MemberEntry::genderEntries)
            found << sfg_TextBefore(entry, QStringLiteral("-"), QStringLiteral("N"));
        return found;
    }();
    return codes;
}

// Pairs a file column with the MemberDetails field it fills and the most characters it may hold.
// entryProblem uses the same table both to fill the fields and to check their lengths.
struct TextLimit {
    const char* column;
    QString MemberDetails::*field;
    int length;
};

const TextLimit textLimits[] = {
    {"Name", &MemberDetails::name, MemberEntry::nameLength},
    {"VIPCardNo", &MemberDetails::cardNo, MemberEntry::cardNoLength},
    {"IDNo", &MemberDetails::idNo, MemberEntry::idNoLength},
    {"CellNo", &MemberDetails::cellNo, MemberEntry::cellNoLength},
    {"Address1", &MemberDetails::address1, MemberEntry::addressLength},
    {"Address2", &MemberDetails::address2, MemberEntry::addressLength},
    {"Address3", &MemberDetails::address3, MemberEntry::addressLength},
    {"Address4", &MemberDetails::address4, MemberEntry::addressLength},
    {"PostCode", &MemberDetails::postCode, MemberEntry::postCodeLength},
    {"Telephone", &MemberDetails::telephone, MemberEntry::telephoneLength},
    {"EMail", &MemberDetails::email, MemberEntry::emailLength},
};

}  // namespace

MemberImport::MemberImport(CommandLineUserInterface& ui, QTextStream& report,
                           const SessionContext& context)
    : ui_(ui), context_(context), report_(report)
{
}

// Columns are found by lower-case name, so a header's spelling case does not matter. A column the
// header lacks gives an empty string, and so does a position past the record's end, through
// QStringList::value. The export's formula guard is taken off here.
QString MemberImport::value(const QStringList& fields, const QString& column) const
{
    const auto found = columns_.constFind(column.toLower());
    return found == columns_.constEnd() ? QString() : MemberCsv::unguardCell(fields.value(*found));
}

bool MemberImport::readHeader(const CsvRecord& header)
{
    // A header the reader could not parse stops the import before any row.
    if (!header.error.isEmpty()) {
        fileError_ = QStringLiteral("line %1: the header cannot be read: %2")
                         .arg(header.line)
                         .arg(header.error);
        return false;
    }
    const QStringList known = MemberCsv::entryColumns + MemberCsv::recordColumns +
                              QStringList{MemberCsv::categoriesColumn} + MemberCsv::consentColumns;
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        // Names are trimmed, then matched against the known columns without regard to case.
        const QString name = trimBlanks(header.fields.at(i));
        if (!known.contains(name, Qt::CaseInsensitive)) {
            fileError_ = QStringLiteral("Unknown column in the header: \"%1\"").arg(name);
            return false;
        }
        // Duplicates are caught in lower case, so "Name" and "NAME" clash.
        if (columns_.contains(name.toLower())) {
            fileError_ = QStringLiteral("The header names the column %1 twice").arg(name);
            return false;
        }
        columns_.insert(name.toLower(), i);
    }
    // Checked only after every name passed, so an unknown or repeated column is reported before a
    // missing one.
    for (const QString& required : MemberCsv::requiredColumns)
        if (!columns_.contains(required.toLower())) {
            fileError_ = QStringLiteral("The header lacks the column %1").arg(required);
            return false;
        }
    // importRow refuses any record whose field count differs from this.
    headerSize_ = header.fields.size();
    return true;
}

std::optional<QString> MemberImport::entryProblem(const QStringList& fields, MemberDetails& e,
                                                  QStringList& ticked) const
{
    // Every field of the window holds one line; the database would keep what it cannot show.
    for (const QString& column : MemberCsv::entryColumns) {
        // Every entry column is checked before any field is filled. An absent column gives empty
        // text and passes.
        const QString text = value(fields, column);
        if (text.contains(QChar(u'\0')))
            return QStringLiteral("%1 holds a NUL character").arg(column);
        if (text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
            return QStringLiteral("%1 holds a line break").arg(column);
    }
    e.title = value(fields, QStringLiteral("Title"));
    e.gender = value(fields, QStringLiteral("Gender"));
    for (const TextLimit& limit : textLimits)
        e.*limit.field = value(fields, QString::fromLatin1(limit.column));
    e.birthDate = value(fields, QStringLiteral("BirthDate"));
    // The e-mail field turns letters into lower case as they are typed.
    e.email = e.email.toLower();

    // An empty title or gender is allowed; a non-empty one must match a listed value exactly, with
    // case and blanks as they stand.
    if (!e.title.isEmpty() && !MemberEntry::titles.contains(e.title))
        return QStringLiteral("Title \"%1\" is not one of %2")
            .arg(e.title, MemberEntry::titles.join(QStringLiteral(", ")));
    if (!e.gender.isEmpty() && !genderCodes().contains(e.gender))
        return QStringLiteral("Gender \"%1\" is not one of %2")
            .arg(e.gender, genderCodes().join(QStringLiteral(", ")));
    // Lengths are checked after the e-mail is lowered. size counts UTF-16 units.
    for (const TextLimit& limit : textLimits)
        if ((e.*limit.field).size() > limit.length)
            return QStringLiteral("%1 is longer than %2 characters")
                .arg(QLatin1String(limit.column))
                .arg(limit.length);
    // The window shows only a date written in full (1990/01/05); 1990/1/5 would show blank.
    static const QRegularExpression fullDate(QStringLiteral("^[0-9]{4}/[0-9]{2}/[0-9]{2}$"));
    // Parsed even when empty, where the date is left unused. "1990/02/30" fits the pattern but
    // gives an invalid date, so it is refused.
    const QDate birthDate = QDate::fromString(e.birthDate, QStringLiteral("yyyy/MM/dd"));
    if (!e.birthDate.isEmpty() && (!fullDate.match(e.birthDate).hasMatch() || !birthDate.isValid()))
        return QStringLiteral("BirthDate \"%1\" is not a date written yyyy/mm/dd").arg(e.birthDate);
    // Nor does it show a date before its earliest.
    if (!e.birthDate.isEmpty() && birthDate < MemberEntry::earliestBirthDate)
        return QStringLiteral("BirthDate \"%1\" is before %2, the earliest the window shows")
            .arg(e.birthDate,
                 MemberEntry::earliestBirthDate.toString(QStringLiteral("yyyy/MM/dd")));

    // Consent is given only where the file says so.
    for (const QString& column : MemberCsv::consentColumns) {
        // Trimmed first, so " Y " counts as Y; an empty cell means no consent.
        const QString given = trimBlanks(value(fields, column));
        if (!given.isEmpty() && given != QLatin1String("Y") && given != QLatin1String("N"))
            return QStringLiteral("%1 \"%2\" is not Y or N").arg(column, given);
    }
    // The first consent column, MarketingSMS, sets the text consent; the second, MarketingEMail,
    // sets the e-mail consent.
    e.consent.texts =
        trimBlanks(value(fields, MemberCsv::consentColumns.at(0))) == QLatin1String("Y");
    e.consent.email =
        trimBlanks(value(fields, MemberCsv::consentColumns.at(1))) == QLatin1String("Y");

    const QStringList codes =
        MemberCsv::splitCategories(value(fields, MemberCsv::categoriesColumn));
    // The first code no category matches refuses the whole row.
    for (const QString& code : codes) {
        const bool listed =
            std::any_of(categories_.cbegin(), categories_.cend(),
                        [&code](const MemberCategory& c) { return c.matches(code); });
        if (!listed) return QStringLiteral("Unknown category \"%1\"").arg(code);
    }
    // Ticked as in the window: list entries, in list order.
    for (const MemberCategory& category : categories_)
        if (std::any_of(codes.cbegin(), codes.cend(),
                        [&category](const QString& code) { return category.matches(code); }))
            ticked << category.code;
    // ticked holds each matching category's code once, in list order, however often or in whatever
    // order the cell names it.
    return std::nullopt;
}

std::optional<int> MemberImport::earlierImport(const MemberRegistration& registration,
                                               const MemberDetails& e) const
{
    // An earlier import is a member with exactly the same name, ID number and cell number.
    const QString sql = QStringLiteral("SELECT VIPNo FROM ") + registration.family().members +
                        QStringLiteral(" WHERE Name = ") + sqlQuote(e.name) +
                        QStringLiteral(" AND IDNo = ") + sqlQuote(e.idNo) +
                        QStringLiteral(" AND CellNo = ") + sqlQuote(e.cellNo);
    try {
        QSqlQuery query = mainConnection().openOwned(sql);
        while (DbConnection::nextRow(query)) {
            const int vipNo = query.value(0).toInt();
            // A member this run registered makes the row a duplicate within the file.
            if (!firstNumberOfRun_ || vipNo < *firstNumberOfRun_) return vipNo;
        }
    } catch (const DriverError&) {
        // The registration's own checks read the same table and report the failure.
    }
    // No earlier import is found when the read fails, too.
    return std::nullopt;
}

MemberImport::RowOutcome MemberImport::importRow(const CsvRecord& record, QString& reason)
{
    // A record the reader could not parse is refused with the reader's own message.
    if (!record.error.isEmpty()) {
        reason = record.error;
        return RowOutcome::Refused;
    }
    if (record.fields.size() != headerSize_) {
        reason = QStringLiteral("%1 fields where the header has %2")
                     .arg(record.fields.size())
                     .arg(headerSize_);
        return RowOutcome::Refused;
    }
    MemberDetails entry;
    QStringList ticked;
    if (const auto problem = entryProblem(record.fields, entry, ticked)) {
        reason = *problem;
        return RowOutcome::Refused;
    }

    // Every row the file holds is meant to be saved: there is nobody to ask. Its member was
    // welcomed where they joined, so the text message is not sent.
    MemberRegistration registration(1, 0, context_);
    // The program is recorded in place of a workstation user's window.
    registration.setProgram(QStringLiteral("orvqrm-admin import-members"));
    // stores_ is shared by the rows of one chunk. When the connection is no longer in a chunk,
    // after an undone one, it is cleared so nothing from the undone rows is reused.
    if (!mainConnection().inChunk()) stores_.reset();
    registration.keepStoresIn(&stores_);
    // NeedsConfirmation is the status of a row that passed every check and waits only for the
    // save.
    SaveResult result = registration.checkForSave(entry);
    // A member of an earlier run holds this cell number, so its row never passes the checks:
    // only a row that does not is looked for among them.
    if (result.status != SaveStatus::NeedsConfirmation) {
        // Only a row the checks turned down is looked for among earlier imports. The reports its
        // check raised are dropped, so the reason names the earlier member alone.
        if (const std::optional<int> earlier = earlierImport(registration, entry)) {
            ui_.takeReports();
            reason = QStringLiteral("already imported (member %1)").arg(*earlier);
            return RowOutcome::AlreadyImported;
        }
    }
    // Nobody can be asked, so a row that passed is saved with its ticked categories at once.
    if (result.status == SaveStatus::NeedsConfirmation)
        result = registration.saveChecked(entry, ticked);
    // Taken after every row, so one row's messages never end up in the next row's reason.
    QStringList shown = ui_.takeReports();
    if (result.status == SaveStatus::Saved) {
        // Set once, by the first row saved in this run.
        if (!firstNumberOfRun_) firstNumberOfRun_ = registration.vipNo();
        return RowOutcome::Imported;
    }
    // The check's own message comes first, then whatever the user interface reported; a generic
    // reason covers the case of neither.
    if (!result.check.message.isEmpty()) shown.prepend(result.check.message);
    if (shown.isEmpty()) shown << QStringLiteral("the member was not saved");
    reason = shown.join(QStringLiteral("; "));
    return RowOutcome::Refused;
}

bool MemberImport::beginChunk()
{
    // Each chunk starts with empty stores, matching the reset importRow does when a chunk has been
    // undone.
    stores_.reset();
    try {
        mainConnection().beginChunk();
        return true;
    } catch (const DriverError& error) {
        // The failure ends the run through fileError_, with the rows of earlier chunks committed.
        fileError_ = QStringLiteral("Cannot begin writing: ") + error.message();
        return false;
    }
}

bool MemberImport::commitChunk(qint64 lastLine)
{
    DbConnection& connection = mainConnection();
    QString failure;
    // On an engine whose batch is rolled back alone, a connection that has left the chunk means a
    // failing row undid it all. The commit is skipped and the chunk counts as failed.
    if (connection.engine().rollsBackBatchAlone() && !connection.inChunk()) {
        failure = QStringLiteral("a row could not be undone alone, so the chunk was undone");
    } else {
        try {
            connection.commitChunk();
        } catch (const DriverError& error) {
            failure = error.message();
        }
    }
    const qint64 first = chunkFirstLine_;
    const qint64 imported = chunkImported_;
    // The counters are reset whether or not the commit worked; chunkRows_ at zero makes run begin
    // a new chunk at its next row.
    chunkRows_ = chunkImported_ = 0;
    if (failure.isEmpty()) return true;
    // Only the lost chunk's imported rows are taken back; its refused and already-imported counts
    // stay.
    summary_.imported -= imported;
    fileError_ = QStringLiteral(
                     "lines %1-%2: the rows were not saved (%3); the rows before them "
                     "stand and running the import again registers the rest")
                     .arg(first)
                     .arg(lastLine)
                     .arg(failure);
    return false;
}

void MemberImport::reportProgress(const CsvReader& reader, const QIODevice& csv, qint64 line)
{
    // At least 1 ms, so the rate never divides by zero: 2500 rows after 2.0 s give 1250 rows/s.
    const double seconds = std::max<qint64>(1, sinceStart_.elapsed()) / 1000.0;
    const qint64 perSecond = qRound64(summary_.rows / seconds);
    report_ << "progress: line " << line << ", " << summary_.rows << " rows read, "
            << summary_.imported << " imported, " << summary_.alreadyImported
            << " already imported, " << summary_.refused << " refused, " << perSecond << " rows/s";
    // The time left from the share of the file behind the rows read so far (not the device's
    // position: it reads ahead, a small file whole at once).
    const qint64 size = csv.size();
    const qint64 done = reader.bytesTaken();
    // After 10 s with 1 MB of a 4 MB file taken, the estimate is 10 × 3 / 1 = 30 s left. A size of
    // 0, as from a sequential device, or a count past the size shows no estimate.
    if (size > 0 && done > 0 && done <= size)
        report_ << ", about " << qRound64(seconds * double(size - done) / double(done))
                << " s left";
    report_ << '\n';
    report_.flush();
}

bool MemberImport::run(QIODevice& csv)
{
    // The categories are loaded through a registration of their own. Any report it raised means
    // the list could not be read, and the run stops before the file is touched.
    categories_ = MemberRegistration(1, 0, context_).Load_VIPCategory();
    if (const QStringList shown = ui_.takeReports(); !shown.isEmpty()) {
        fileError_ =
            QStringLiteral("Cannot read the category list: ") + shown.join(QLatin1Char(' '));
        return false;
    }
    CsvReader reader(csv);
    CsvRecord record;
    // No first record means an empty file, or a reader that stopped on an over-long record or a
    // read failure. stoppedEarly tells these apart and sets the message.
    if (!reader.next(record)) {
        if (!stoppedEarly(reader, csv, 0))
            fileError_ = QStringLiteral("The file is empty: it needs a header line");
        return false;
    }
    if (!readHeader(record)) return false;

    sinceStart_.start();
    QElapsedTimer sinceProgress;
    sinceProgress.start();
    QElapsedTimer sinceChunk;
    while (reader.next(record)) {
        // A chunk is begun at its first row, so a file holding only a header begins none.
        if (chunkRows_ == 0) {
            if (!beginChunk()) return false;
            chunkFirstLine_ = record.line;
            sinceChunk.start();
        }
        ++summary_.rows;
        ++chunkRows_;
        QString reason;
        switch (importRow(record, reason)) {
            case RowOutcome::Imported:
                ++summary_.imported;
                ++chunkImported_;
                break;
            case RowOutcome::AlreadyImported:
                ++summary_.alreadyImported;
                report_ << record.where() << ": " << reason << '\n';
                break;
            case RowOutcome::Refused:
                ++summary_.refused;
                report_ << record.where() << ": " << reason << '\n';
                break;
        }
        // A chunk ends after the row that reaches the count or the time. A failed commit ends the
        // run, leaving the earlier chunks saved.
        if ((chunkRows_ >= ChunkRows || sinceChunk.elapsed() >= ChunkMs) &&
            !commitChunk(record.line))
            return false;
        if (sinceProgress.elapsed() >= ProgressIntervalMs) {
            reportProgress(reader, csv, record.line);
            sinceProgress.restart();
        }
    }
    // The last, partial chunk is committed with the last record read as its end line.
    if (chunkRows_ > 0 && !commitChunk(record.line)) return false;
    report_.flush();
    // The loop also ends when the reader stops on an over-long record or a read failure; those
    // count as an unusable run, unlike the end of the file.
    return !stoppedEarly(reader, csv, record.line);
}

bool MemberImport::stoppedEarly(const CsvReader& reader, const QIODevice& csv, qint64 lastLine)
{
    // tooLongLine is the line of the over-long record, 0 when there was none.
    if (reader.tooLongLine() > 0) {
        fileError_ = QStringLiteral(
                         "line %1: the record is longer than 64 KiB (%2 bytes); the "
                         "rest of the file is not read")
                         .arg(reader.tooLongLine())
                         .arg(CsvReader::maxRecordBytes);
        return true;
    }
    if (reader.readFailed()) {
        fileError_ = QStringLiteral("Reading the file failed after line ") +
                     QString::number(lastLine) + QStringLiteral(": ") + csv.errorString();
        return true;
    }
    return false;
}
