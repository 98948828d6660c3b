#include "site/MemberGenerator.h"

#include <sqlite3.h>

#include <QByteArray>
#include <array>

namespace {

const std::array<const char*, 24> surnames = {
    "Adams",  "Botha",   "Cele",    "Dlamini",    "Engel",   "Fourie", "Gumede",   "Hendricks",
    "Isaacs", "Jacobs",  "Khumalo", "Louw",       "Mokoena", "Naidoo", "Olivier",  "Pillay",
    "Qwabe",  "Rossouw", "Sithole", "Tshabalala", "Uys",     "Venter", "Williams", "Zulu"};
const std::array<const char*, 16> firstNames = {
    "Anele", "Busi",  "Charl",  "Dineo",  "Ettienne", "Fatima", "Gugu",   "Hannes",
    "Imran", "Johan", "Karabo", "Lerato", "Mandla",   "Nomsa",  "Pieter", "Thandi"};

// Multiplying by a number prime to 10^n and reducing modulo 10^n maps distinct numbers below
// 10^n to distinct numbers, scattered, so that prefixes are spread like real ones.
long long scatter(long long i, long long factor, long long modulus)
{
    return (i * factor) % modulus;
}

class Database {
public:
    explicit Database(const QString& file)
    {
        if (sqlite3_open_v2(file.toUtf8().constData(), &db_, SQLITE_OPEN_READWRITE, nullptr) !=
            SQLITE_OK)
            error_ = sqlite3_errmsg(db_);
    }
    ~Database()
    {
        sqlite3_finalize(statement_);
        sqlite3_close(db_);
    }
    bool ok() const { return error_.isEmpty(); }
    const QString& error() const { return error_; }
    bool exec(const char* sql)
    {
        if (ok() && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            error_ = sqlite3_errmsg(db_);
        return ok();
    }
    // Runs whatever state the database is in (ends a failed transaction).
    void execAnyway(const char* sql) { sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }
    bool prepare(const QByteArray& sql)
    {
        if (ok() && sqlite3_prepare_v2(db_, sql.constData(), -1, &statement_, nullptr) != SQLITE_OK)
            error_ = sqlite3_errmsg(db_);
        return ok();
    }
    void bind(int column, const QByteArray& text)
    {
        sqlite3_bind_text(statement_, column, text.constData(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT);
    }
    void bind(int column, long long number) { sqlite3_bind_int64(statement_, column, number); }
    bool step()
    {
        if (sqlite3_step(statement_) != SQLITE_DONE) error_ = sqlite3_errmsg(db_);
        sqlite3_reset(statement_);
        return ok();
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    QString error_;
};

}  // namespace

bool generateMembers(const QString& databaseFile, const MemberGeneration& g, QString* errorText)
{
    Database db(databaseFile);
    const QByteArray insert =
        "INSERT INTO " + g.memberTable.toUtf8() +
        " (CO, VIPNo, SourceBranch, VIPCardNo, Name, Title, CellNo, IDNo, Gender, Status, "
        "DateJoined, VIPCatCode, VIPPackCode, VIPGradeCode, DEBAccount, VendorCardNo, DTODate, "
        "DTOTime, DTOUser, DTOMacID) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, 'A', "
        "'2024/01/01', '', '', '', '', '', '2024/01/01', '08:00:00', 'GENERATOR', 'GENERATOR')";
    db.exec("PRAGMA synchronous = OFF");
    db.exec("BEGIN");
    db.prepare(insert);
    const QByteArray company = g.company.toUtf8();
    const QByteArray branch = g.branch.toUtf8();
    for (long long i = 0; db.ok() && i < g.count; ++i) {
        const long long vipNo = g.firstVipNo + i;
        const bool female = i % 2 == 1;
        const QByteArray name = QByteArray(surnames[static_cast<size_t>(scatter(i, 7, 24))]) + " " +
                                firstNames[static_cast<size_t>(scatter(i / 24, 5, 16))];
        db.bind(1, company);
        db.bind(2, vipNo);
        db.bind(3, branch);
        db.bind(
            4, "C" + QByteArray::number(scatter(vipNo, 7877, 1000000000LL)).rightJustified(9, '0'));
        db.bind(5, name);
        db.bind(6, QByteArray(female ? "Ms." : "Mr."));
        db.bind(
            7, "08" + QByteArray::number(scatter(vipNo, 7919, 100000000LL)).rightJustified(8, '0'));
        // An identity number starts with a birth date, yymmdd, then a scattered serial.
        const QByteArray birth = QByteArray::number(50 + i % 50) +
                                 QByteArray::number(1 + i / 50 % 12).rightJustified(2, '0') +
                                 QByteArray::number(1 + i / 600 % 28).rightJustified(2, '0');
        db.bind(
            8, birth + QByteArray::number(scatter(vipNo, 7919, 10000000LL)).rightJustified(7, '0'));
        db.bind(9, QByteArray(female ? "F" : "M"));
        db.step();
    }
    if (!db.exec("COMMIT")) db.execAnyway("ROLLBACK");
    db.execAnyway("PRAGMA synchronous = FULL");
    if (!db.ok()) *errorText = db.error();
    return db.ok();
}
