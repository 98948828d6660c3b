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
#include "base/TextHelpers.h"
#include "members/MemberEntryRules.h"

namespace {

constexpr qint64 ProgressIntervalMs = 1000;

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

QString MemberImport::value(const QStringList& fields, const QString& column) const
{
    const auto found = columns_.constFind(column.toLower());
    return found == columns_.constEnd() ? QString() : MemberCsv::unguardCell(fields.value(*found));
}

bool MemberImport::readHeader(const CsvRecord& header)
{
    if (!header.error.isEmpty()) {
        fileError_ = QStringLiteral("line %1: the header cannot be read: %2")
                         .arg(header.line)
                         .arg(header.error);
        return false;
    }
    const QStringList known = MemberCsv::entryColumns + MemberCsv::recordColumns +
                              QStringList{MemberCsv::categoriesColumn} + MemberCsv::consentColumns;
    for (qsizetype i = 0; i < header.fields.size(); ++i) {
        const QString name = trimBlanks(header.fields.at(i));
        if (!known.contains(name, Qt::CaseInsensitive)) {
            fileError_ = QStringLiteral("Unknown column in the header: \"%1\"").arg(name);
            return false;
        }
        if (columns_.contains(name.toLower())) {
            fileError_ = QStringLiteral("The header names the column %1 twice").arg(name);
            return false;
        }
        columns_.insert(name.toLower(), i);
    }
    for (const QString& required : MemberCsv::requiredColumns)
        if (!columns_.contains(required.toLower())) {
            fileError_ = QStringLiteral("The header lacks the column %1").arg(required);
            return false;
        }
    headerSize_ = header.fields.size();
    return true;
}

std::optional<QString> MemberImport::entryProblem(const QStringList& fields, MemberDetails& e,
                                                  QStringList& ticked) const
{
    // Every field of the window holds one line; the database would keep what it cannot show.
    for (const QString& column : MemberCsv::entryColumns) {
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

    if (!e.title.isEmpty() && !MemberEntry::titles.contains(e.title))
        return QStringLiteral("Title \"%1\" is not one of %2")
            .arg(e.title, MemberEntry::titles.join(QStringLiteral(", ")));
    if (!e.gender.isEmpty() && !genderCodes().contains(e.gender))
        return QStringLiteral("Gender \"%1\" is not one of %2")
            .arg(e.gender, genderCodes().join(QStringLiteral(", ")));
    for (const TextLimit& limit : textLimits)
        if ((e.*limit.field).size() > limit.length)
            return QStringLiteral("%1 is longer than %2 characters")
                .arg(QLatin1String(limit.column))
                .arg(limit.length);
    // The window shows only a date written in full (1990/01/05); 1990/1/5 would show blank.
    static const QRegularExpression fullDate(QStringLiteral("^[0-9]{4}/[0-9]{2}/[0-9]{2}$"));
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
        const QString given = trimBlanks(value(fields, column));
        if (!given.isEmpty() && given != QLatin1String("Y") && given != QLatin1String("N"))
            return QStringLiteral("%1 \"%2\" is not Y or N").arg(column, given);
    }
    e.consent.texts =
        trimBlanks(value(fields, MemberCsv::consentColumns.at(0))) == QLatin1String("Y");
    e.consent.email =
        trimBlanks(value(fields, MemberCsv::consentColumns.at(1))) == QLatin1String("Y");

    const QStringList codes =
        MemberCsv::splitCategories(value(fields, MemberCsv::categoriesColumn));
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
    return std::nullopt;
}

std::optional<QString> MemberImport::importRow(const CsvRecord& record)
{
    if (!record.error.isEmpty()) return record.error;
    if (record.fields.size() != headerSize_)
        return QStringLiteral("%1 fields where the header has %2")
            .arg(record.fields.size())
            .arg(headerSize_);
    MemberDetails entry;
    QStringList ticked;
    if (const auto problem = entryProblem(record.fields, entry, ticked)) return problem;

    // Every row the file holds is meant to be saved: there is nobody to ask. Its member was
    // welcomed where they joined, so the text message is not sent.
    MemberRegistration registration(1, 0, context_);
    registration.setProgram(QStringLiteral("orvqrm-admin import-members"));
    SaveResult result = registration.checkForSave(entry);
    if (result.status == SaveStatus::NeedsConfirmation)
        result = registration.saveChecked(entry, ticked);
    QStringList shown = ui_.takeReports();
    if (result.status == SaveStatus::Saved) return std::nullopt;
    if (!result.check.message.isEmpty()) shown.prepend(result.check.message);
    if (shown.isEmpty()) shown << QStringLiteral("the member was not saved");
    return shown.join(QStringLiteral("; "));
}

bool MemberImport::run(QIODevice& csv)
{
    categories_ = MemberRegistration(1, 0, context_).Load_VIPCategory();
    if (const QStringList shown = ui_.takeReports(); !shown.isEmpty()) {
        fileError_ =
            QStringLiteral("Cannot read the category list: ") + shown.join(QLatin1Char(' '));
        return false;
    }
    CsvReader reader(csv);
    CsvRecord record;
    if (!reader.next(record)) {
        if (!stoppedEarly(reader, csv, 0))
            fileError_ = QStringLiteral("The file is empty: it needs a header line");
        return false;
    }
    if (!readHeader(record)) return false;

    QElapsedTimer sinceProgress;
    sinceProgress.start();
    while (reader.next(record)) {
        ++summary_.rows;
        if (const auto reason = importRow(record)) {
            ++summary_.refused;
            report_ << record.where() << ": " << *reason << '\n';
        } else {
            ++summary_.imported;
        }
        if (sinceProgress.elapsed() >= ProgressIntervalMs) {
            report_ << "progress: line " << record.line << ", " << summary_.rows << " rows, "
                    << summary_.imported << " imported, " << summary_.refused << " refused\n";
            report_.flush();
            sinceProgress.restart();
        }
    }
    report_.flush();
    return !stoppedEarly(reader, csv, record.line);
}

bool MemberImport::stoppedEarly(const CsvReader& reader, const QIODevice& csv, qint64 lastLine)
{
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
