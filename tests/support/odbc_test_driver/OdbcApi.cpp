// The ODBC entry points of the scripted test driver: just enough of the API for Qt's QODBC
// plugin (through the unixODBC driver manager) to connect, execute, fetch, move on to further
// results and end transactions. The answers come from Session and Script. Entry points never
// call each other (the driver manager exports the same names): shared work goes through the
// functions in the anonymous namespace.
#include <sql.h>
#include <sqlext.h>

#include <QString>
#include <cstring>
#include <vector>

#include "Script.h"
#include "Session.h"

using odbctest::DiagRecord;
using odbctest::Result;
using odbctest::Session;

namespace {

// Base of every handle kind. Most operations clear diags on entry, so the records describe the
// latest call; fail appends a record and returns SQL_ERROR so callers can return it directly.
struct Handle {
    std::vector<DiagRecord> diags;
    SQLRETURN fail(const QString& state, const QString& message, int native = 0)
    {
        diags.push_back({state, native, message});
        return SQL_ERROR;
    }
};

// Holds only diagnostics: environment attributes are accepted without being stored.
struct Environment : Handle {};

struct Statement;

// Owns the Session that answers the SQL, and lists its live statements so executeDirect can see
// whether another one still has results pending. SQLAllocHandle adds a statement; freeing it
// removes it.
struct Connection : Handle {
    bool connected = false;
    Session session;
    std::vector<Statement*> statements;
};

// Holds every result of its last command at once: current indexes the result being read, row is
// the cursor within it, and dataColumn with dataOffset track how much of one column SQLGetData has
// handed out.
struct Statement : Handle {
    Connection* connection = nullptr;
    std::vector<Result> results;
    size_t current = 0;
    long row = -1;  // current row of a row set; rows.size() once fetched to the end
    // The column SQLGetData last read, 1-based, 0 for none; together with dataOffset at -1 it
    // marks a value handed out in full, so a further read of that column answers SQL_NO_DATA.
    SQLUSMALLINT dataColumn = 0;
    qsizetype dataOffset = 0;  // bytes of the column's value already handed out

    // Null once current runs past the last result, as after close, when the result list is empty.
    const Result* result() const { return current < results.size() ? &results[current] : nullptr; }
    // Results not yet read to the end: SQL Server without MARS refuses another command meanwhile.
    bool busy() const
    {
        // No results means nothing pending; a result after the current one always counts, and the
        // current one counts while it has columns and the cursor has not reached rows.size().
        // Example: one row set of 3 rows is busy after two fetches (row 1) and no longer after the
        // fourth fetch sets row to 3. Results without columns never keep it busy.
        if (results.empty()) return false;
        if (current + 1 < results.size()) return true;
        const Result* r = result();
        return r && !r->columns.isEmpty() && row < long(r->rows.size());
    }
    void close()
    {
        // Makes busy() false. dataOffset is left as it is: dataColumn 0 never equals a 1-based
        // column, so getData resets the offset on its next read.
        results.clear();
        current = 0;
        row = -1;
        dataColumn = 0;
    }
};

// Reported as SQL_DRIVER_NAME by getInfo.
const QString DriverName = QStringLiteral("liborvqrm_test_odbc.so");

// A text argument; a terminating NUL counted in its length is not part of it.
QString withoutNul(QString text)
{
    while (text.endsWith(QChar(0))) text.chop(1);
    return text;
}

// Narrow text is read as UTF-8; SQL_NTS means NUL-terminated, any other length counts bytes.
QString text(const SQLCHAR* chars, SQLINTEGER length)
{
    if (!chars) return {};
    const char* data = reinterpret_cast<const char*>(chars);
    return withoutNul(
        QString::fromUtf8(data, length == SQL_NTS ? qsizetype(std::strlen(data)) : length));
}

// With SQL_NTS the UTF-16 units are counted up to the terminating zero; any other length is taken
// as a count of units.
QString text(const SQLWCHAR* chars, SQLINTEGER length)
{
    if (!chars) return {};
    qsizetype size = length;
    if (length == SQL_NTS)
        for (size = 0; chars[size]; ++size) {
        }
    return withoutNul(QString::fromUtf16(reinterpret_cast<const char16_t*>(chars), size));
}

// Copies a text into a caller's buffer of `bufferBytes` bytes, NUL-terminated and cut to fit;
// the full length goes to *length, in bytes or in characters.
SQLRETURN putText(const QString& value, bool wide, SQLPOINTER buffer, SQLLEN bufferBytes,
                  SQLLEN* length, bool lengthInBytes)
{
    // Wide text is copied as raw UTF-16 units, narrow text as UTF-8, so unit is the size of one
    // code unit and of the terminator.
    const QByteArray bytes =
        wide ? QByteArray(reinterpret_cast<const char*>(value.utf16()), value.size() * 2)
             : value.toUtf8();
    const int unit = wide ? 2 : 1;
    // The full length is reported even when the buffer is too small, which lets a caller size a
    // second buffer.
    if (length) *length = lengthInBytes ? bytes.size() : bytes.size() / unit;
    // A missing buffer, or one too small for even the terminator, receives nothing; any non-empty
    // text then counts as truncated.
    if (!buffer || bufferBytes < unit) return bytes.isEmpty() ? SQL_SUCCESS : SQL_SUCCESS_WITH_INFO;
    // Room is kept for one terminator unit: a wide 10-byte buffer takes (10 / 2 - 1) * 2 = 8
    // bytes, four UTF-16 units, then the 2-byte zero.
    const qsizetype fits = std::min<qsizetype>(bytes.size(), (bufferBytes / unit - 1) * unit);
    std::memcpy(buffer, bytes.constData(), fits);
    std::memset(static_cast<char*>(buffer) + fits, 0, unit);
    return fits < bytes.size() ? SQL_SUCCESS_WITH_INFO : SQL_SUCCESS;
}

// The same as putText for callers whose length field is an SQLSMALLINT; the full length is
// converted to that type.
SQLRETURN putShortText(const QString& value, bool wide, SQLPOINTER buffer, SQLLEN bufferBytes,
                       SQLSMALLINT* length, bool lengthInBytes)
{
    SQLLEN full = 0;
    const SQLRETURN r = putText(value, wide, buffer, bufferBytes, &full, lengthInBytes);
    if (length) *length = SQLSMALLINT(full);
    return r;
}

// Handles are the driver's own objects, so the cast holds only when the caller passes a handle of
// the matching kind.
template <typename T>
T* as(SQLHANDLE handle)
{
    return static_cast<T*>(handle);
}

// ---- column description ----

bool isInteger(const QVariant& value)
{
    // Int and LongLong always count; a Double counts when it has no fraction and lies strictly
    // between -9e15 and 9e15, so 42.0 counts and 42.5 does not.
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) return true;
    if (value.typeId() != QMetaType::Double) return false;
    const double d = value.toDouble();
    return d == double(qint64(d)) && d < 9e15 && d > -9e15;
}

// The type comes from the first non-null value in the column: integral values give SQL_INTEGER,
// other doubles SQL_DOUBLE, anything else SQL_WVARCHAR, as does a column with no rows or only
// nulls.
SQLSMALLINT columnType(const Result& result, int column)
{
    for (const QVariantList& row : result.rows) {
        const QVariant value = row.value(column);
        if (value.isNull()) continue;
        if (isInteger(value)) return SQL_INTEGER;
        if (value.typeId() == QMetaType::Double) return SQL_DOUBLE;
        return SQL_WVARCHAR;
    }
    return SQL_WVARCHAR;
}

SQLULEN columnSize(const Result& result, int column)
{
    // Numeric columns report a fixed size of 10; text columns the longest value in UTF-16 units,
    // at least 1, so values "ab" and "abcd" give 4.
    if (columnType(result, column) != SQL_WVARCHAR) return 10;
    SQLULEN size = 1;
    for (const QVariantList& row : result.rows)
        size = std::max<SQLULEN>(size, row.value(column).toString().size());
    return size;
}

SQLRETURN describeColumn(Statement* s, SQLUSMALLINT column, bool wide, SQLPOINTER name,
                         SQLSMALLINT nameChars, SQLSMALLINT* nameLength, SQLSMALLINT* type,
                         SQLULEN* size, SQLSMALLINT* digits, SQLSMALLINT* nullable)
{
    // Column numbers are 1-based, hence column - 1 to index the result's lists.
    s->diags.clear();
    const Result* r = s->result();
    if (!r || column < 1 || column > r->columns.size())
        return s->fail(QStringLiteral("07009"), QStringLiteral("Invalid descriptor index"));
    // The name buffer size arrives in characters and is turned into bytes for putText; the name's
    // length goes back in characters.
    putShortText(r->columns.at(column - 1), wide, name, nameChars * (wide ? 2 : 1), nameLength,
                 false);
    if (type) *type = columnType(*r, column - 1);
    if (size) *size = columnSize(*r, column - 1);
    if (digits) *digits = 0;
    if (nullable) *nullable = SQL_NULLABLE;
    return SQL_SUCCESS;
}

SQLRETURN columnAttribute(Statement* s, SQLUSMALLINT column, SQLUSMALLINT field, bool wide,
                          SQLPOINTER chars, SQLSMALLINT bufferBytes, SQLSMALLINT* length,
                          SQLLEN* number)
{
    s->diags.clear();
    const Result* r = s->result();
    // Answered before the column check, since the count concerns the whole result and takes no
    // column; with no current result it is 0.
    if (field == SQL_DESC_COUNT) {
        if (number) *number = r ? r->columns.size() : 0;
        return SQL_SUCCESS;
    }
    if (!r || column < 1 || column > r->columns.size())
        return s->fail(QStringLiteral("07009"), QStringLiteral("Invalid descriptor index"));
    switch (field) {
        case SQL_DESC_NAME:
        case SQL_DESC_LABEL:
        case SQL_COLUMN_NAME:
            return putShortText(r->columns.at(column - 1), wide, chars, bufferBytes, length, true);
        // Table, schema, catalogue and type names are not part of a scripted result, so they come
        // back as empty text.
        case SQL_DESC_BASE_TABLE_NAME:
        case SQL_DESC_TABLE_NAME:
        case SQL_DESC_BASE_COLUMN_NAME:
        case SQL_DESC_TYPE_NAME:
        case SQL_DESC_SCHEMA_NAME:
        case SQL_DESC_CATALOG_NAME:
            return putShortText(QString(), wide, chars, bufferBytes, length, true);
        case SQL_DESC_TYPE:
        case SQL_DESC_CONCISE_TYPE:
            if (number) *number = columnType(*r, column - 1);
            return SQL_SUCCESS;
        case SQL_DESC_LENGTH:
        case SQL_DESC_OCTET_LENGTH:
        case SQL_DESC_DISPLAY_SIZE:
        case SQL_COLUMN_LENGTH:
            if (number) *number = SQLLEN(columnSize(*r, column - 1));
            return SQL_SUCCESS;
        case SQL_DESC_NULLABLE:
            if (number) *number = SQL_NULLABLE;
            return SQL_SUCCESS;
        default:
            if (number) *number = 0;  // unsigned, auto-increment, ...: no
            return SQL_SUCCESS;
    }
}

// ---- execution ----

SQLRETURN startResult(Statement* s)
{
    // Each result starts before its first row with no column read. A result scripted as an error
    // puts its record on the statement and fails; running past the last result gives SQL_NO_DATA.
    s->row = -1;
    s->dataColumn = 0;
    const Result* r = s->result();
    if (!r) return SQL_NO_DATA;
    if (r->isError) {
        s->diags.push_back(r->error);
        return SQL_ERROR;
    }
    return SQL_SUCCESS;
}

SQLRETURN executeDirect(Statement* s, const QString& sql)
{
    s->diags.clear();
    // Closing first discards this statement's own unread results, so only other statements on the
    // connection can make it busy.
    s->close();
    // Behaves like SQL Server without multiple active result sets: while another statement on the
    // same connection still has rows or further results pending, the command fails with HY000 and
    // the Session never sees it.
    for (const Statement* other : s->connection->statements)
        if (other != s && other->busy())
            return s->fail(QStringLiteral("HY000"),
                           QStringLiteral("Connection is busy with results for another command"));
    // The Session answers with all of the command's results at once; the statement then sits on
    // the first of them.
    s->results = s->connection->session.execute(sql);
    return startResult(s);
}

SQLRETURN moreResults(Statement* s)
{
    s->diags.clear();
    // On the last result the statement closes and reports SQL_NO_DATA, which frees the connection
    // for other statements; otherwise it moves on and starts the next result, which may itself be
    // a scripted error.
    if (s->current + 1 >= s->results.size()) {
        s->close();
        return SQL_NO_DATA;
    }
    ++s->current;
    return startResult(s);
}

SQLRETURN fetch(Statement* s)
{
    s->diags.clear();
    s->dataColumn = 0;
    const Result* r = s->result();
    // A result without columns carries only a row count and has no cursor.
    if (!r || r->columns.isEmpty())
        return s->fail(QStringLiteral("24000"), QStringLiteral("Invalid cursor state"));
    if (s->row + 1 < long(r->rows.size())) {
        ++s->row;
        return SQL_SUCCESS;
    }
    // Past the end the row is parked at rows.size(), which ends busy(); a scripted fetchError is
    // raised only then, after every row was handed out. With 2 rows, the third fetch returns that
    // error, or SQL_NO_DATA when none is scripted.
    s->row = long(r->rows.size());
    if (r->fetchError) {
        s->diags.push_back(*r->fetchError);
        return SQL_ERROR;
    }
    return SQL_NO_DATA;
}

SQLRETURN getData(Statement* s, SQLUSMALLINT column, SQLSMALLINT targetType, SQLPOINTER target,
                  SQLLEN bufferBytes, SQLLEN* indicator)
{
    s->diags.clear();
    const Result* r = s->result();
    // Valid only on a fetched row: row is -1 before the first fetch and rows.size() after the
    // last.
    if (!r || s->row < 0 || s->row >= long(r->rows.size()))
        return s->fail(QStringLiteral("24000"), QStringLiteral("Invalid cursor state"));
    if (column < 1 || column > r->columns.size())
        return s->fail(QStringLiteral("07009"), QStringLiteral("Invalid descriptor index"));
    const QVariant value = r->rows[size_t(s->row)].value(column - 1);
    // A new column restarts at offset 0; rereading a column already handed out in full (offset -1)
    // gives SQL_NO_DATA, which ends a caller's loop of SQLGetData calls.
    if (s->dataColumn != column) {
        s->dataColumn = column;
        s->dataOffset = 0;
    } else if (s->dataOffset < 0) {
        return SQL_NO_DATA;  // handed out completely
    }
    // NULL is reported through the indicator alone and marks the column done.
    if (value.isNull()) {
        if (indicator) *indicator = SQL_NULL_DATA;
        s->dataOffset = -1;
        return SQL_SUCCESS;
    }
    switch (targetType) {
        case SQL_C_SLONG:
        case SQL_C_LONG:
        case SQL_C_ULONG:
            *static_cast<SQLINTEGER*>(target) = SQLINTEGER(value.toLongLong());
            if (indicator) *indicator = sizeof(SQLINTEGER);
            break;
        case SQL_C_SBIGINT:
        case SQL_C_UBIGINT:
            *static_cast<SQLBIGINT*>(target) = value.toLongLong();
            if (indicator) *indicator = sizeof(SQLBIGINT);
            break;
        case SQL_C_DOUBLE:
            *static_cast<SQLDOUBLE*>(target) = value.toDouble();
            if (indicator) *indicator = sizeof(SQLDOUBLE);
            break;
        case SQL_C_CHAR:
        case SQL_C_WCHAR:
        // SQL_C_DEFAULT is handed out as narrow text.
        case SQL_C_DEFAULT: {
            const bool wide = targetType == SQL_C_WCHAR;
            // Integral values, whole doubles included, are written without a decimal part: 42.0
            // becomes "42".
            const QString full =
                isInteger(value) ? QString::number(value.toLongLong()) : value.toString();
            // dataOffset counts the bytes already handed out; dividing by the unit size gives the
            // character where the rest begins.
            const QString rest = full.mid(s->dataOffset / (wide ? 2 : 1));
            SQLLEN length = 0;
            const SQLRETURN r = putText(rest, wide, target, bufferBytes, &length, true);
            if (indicator) *indicator = length;
            if (r == SQL_SUCCESS_WITH_INFO) {
                // On truncation the caller received bufferBytes less the terminator, so the offset
                // advances by that much. Example: wide, a 10-byte buffer and 6 units of text: 8
                // bytes go out, the indicator shows 12, the offset becomes 8, and the next call
                // starts at unit 4 with the last 2 units.
                s->dataOffset += bufferBytes - (wide ? 2 : 1);
                s->diags.push_back(
                    {QStringLiteral("01004"), 0, QStringLiteral("String data, right truncated")});
                return r;
            }
            break;
        }
        default:
            // Other C types are refused with HY003; nothing is written to the target.
            return s->fail(QStringLiteral("HY003"), QStringLiteral("Program type out of range"));
    }
    // A complete hand-out marks the column done, so a second read of it returns SQL_NO_DATA.
    s->dataOffset = -1;
    return SQL_SUCCESS;
}

// ---- information ----

SQLRETURN getInfo(Connection* c, SQLUSMALLINT type, bool wide, SQLPOINTER value,
                  SQLSMALLINT bufferBytes, SQLSMALLINT* length)
{
    c->diags.clear();
    // number, shortNumber and string write the answer in the width the information type calls for:
    // 32-bit, 16-bit, or text with its length in bytes.
    const auto number = [&](SQLUINTEGER n) {
        if (value) std::memcpy(value, &n, sizeof n);
        if (length) *length = sizeof n;
        return SQL_SUCCESS;
    };
    const auto shortNumber = [&](SQLUSMALLINT n) {
        if (value) std::memcpy(value, &n, sizeof n);
        if (length) *length = sizeof n;
        return SQL_SUCCESS;
    };
    const auto string = [&](const char* s) {
        return putShortText(QString::fromLatin1(s), wide, value, bufferBytes, length, true);
    };
    switch (type) {
        // The answers describe a SQL Server, so whatever the caller decides from the server's name
        // and version follows that case.
        case SQL_DBMS_NAME:
            return string("Microsoft SQL Server");
        case SQL_DBMS_VER:
            return string("16.00.0000");
        case SQL_DRIVER_NAME:
            return putShortText(DriverName, wide, value, bufferBytes, length, true);
        case SQL_DRIVER_VER:
            return string("01.00.0000");
        case SQL_DRIVER_ODBC_VER:
            return string("03.80");
        // Multiple result sets are announced, matching moreResults stepping through a command's
        // results.
        case SQL_MULT_RESULT_SETS:
            return string("Y");
        case SQL_IDENTIFIER_QUOTE_CHAR:
            return string("\"");
        case SQL_DATA_SOURCE_READ_ONLY:
        case SQL_NEED_LONG_DATA_LEN:
            return string("N");
        case SQL_BATCH_SUPPORT:
            return number(SQL_BS_SELECT_EXPLICIT | SQL_BS_ROW_COUNT_EXPLICIT | SQL_BS_SELECT_PROC |
                          SQL_BS_ROW_COUNT_PROC);
        case SQL_CONVERT_CHAR:
        case SQL_CONVERT_VARCHAR:
        case SQL_CONVERT_LONGVARCHAR:
            return number(SQL_CVT_CHAR | SQL_CVT_VARCHAR | SQL_CVT_WCHAR | SQL_CVT_WVARCHAR |
                          SQL_CVT_WLONGVARCHAR);
        case SQL_SCHEMA_USAGE:
        case SQL_CATALOG_USAGE:
        case SQL_GETDATA_EXTENSIONS:
            return number(0);
        case SQL_TXN_CAPABLE:
            // Transactions are offered on every statement kind, and commit or rollback closes
            // cursors.
            return shortNumber(SQL_TC_ALL);
        case SQL_IDENTIFIER_CASE:
            return shortNumber(SQL_IC_MIXED);
        case SQL_CURSOR_COMMIT_BEHAVIOR:
        case SQL_CURSOR_ROLLBACK_BEHAVIOR:
            return shortNumber(SQL_CB_CLOSE);
        case SQL_MAX_CONCURRENT_ACTIVITIES:
        case SQL_MAX_DRIVER_CONNECTIONS:
            // Under ODBC, 0 here means no fixed limit.
            return shortNumber(0);
        case SQL_ASYNC_MODE:
            return number(SQL_AM_NONE);
        // Any type not listed fails with HY096 and leaves the buffer untouched.
        default:
            return c->fail(QStringLiteral("HY096"),
                           QStringLiteral("Information type out of range"));
    }
}

SQLRETURN diagRecord(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT number, bool wide,
                     SQLPOINTER state, SQLINTEGER* native, SQLPOINTER message,
                     SQLSMALLINT messageChars, SQLSMALLINT* messageLength)
{
    // Every handle kind is read through the shared Handle base, so the handle type is not needed.
    if (!handle) return SQL_INVALID_HANDLE;
    Q_UNUSED(handleType);
    const Handle* h = static_cast<Handle*>(handle);
    // Records are numbered from 1; a number past the last gives SQL_NO_DATA, which ends a caller's
    // loop over the records.
    if (number < 1 || size_t(number) > h->diags.size()) return SQL_NO_DATA;
    const DiagRecord& d = h->diags[size_t(number - 1)];
    // The SQLSTATE buffer is taken as six characters: the five of the state and a terminator.
    putText(d.state, wide, state, 6 * (wide ? 2 : 1), nullptr, true);
    if (native) *native = d.native;
    // The message buffer size arrives in characters, and the message's length goes back in
    // characters.
    return putShortText(d.message, wide, message, messageChars * (wide ? 2 : 1), messageLength,
                        false);
}

SQLRETURN diagField(SQLHANDLE handle, SQLSMALLINT number, SQLSMALLINT field, bool wide,
                    SQLPOINTER value, SQLSMALLINT bufferBytes, SQLSMALLINT* length)
{
    if (!handle) return SQL_INVALID_HANDLE;
    const Handle* h = static_cast<Handle*>(handle);
    // The header fields (record count, return code, row counts) are answered for any record
    // number; the other fields need a valid one.
    const auto integer = [&](SQLINTEGER n) {
        if (value) std::memcpy(value, &n, sizeof n);
        return SQL_SUCCESS;
    };
    if (field == SQL_DIAG_NUMBER) return integer(SQLINTEGER(h->diags.size()));
    if (field == SQL_DIAG_RETURNCODE) {
        // The return code is derived: SQL_ERROR when any record is present, SQL_SUCCESS otherwise.
        const SQLRETURN code = h->diags.empty() ? SQL_SUCCESS : SQL_ERROR;
        if (value) std::memcpy(value, &code, sizeof code);
        return SQL_SUCCESS;
    }
    if (field == SQL_DIAG_CURSOR_ROW_COUNT || field == SQL_DIAG_ROW_COUNT) return integer(0);
    if (number < 1 || size_t(number) > h->diags.size()) return SQL_NO_DATA;
    const DiagRecord& d = h->diags[size_t(number - 1)];
    switch (field) {
    case SQL_DIAG_SQLSTATE:
        return putShortText(d.state, wide, value, bufferBytes, length, true);
    case SQL_DIAG_NATIVE:
        return integer(d.native);
    case SQL_DIAG_MESSAGE_TEXT:
        return putShortText(d.message, wide, value, bufferBytes, length, true);
    case SQL_DIAG_CLASS_ORIGIN:
    case SQL_DIAG_SUBCLASS_ORIGIN:
        return putShortText(QStringLiteral("ISO 9075"), wide, value, bufferBytes, length, true);
    case SQL_DIAG_ROW_NUMBER:
    case SQL_DIAG_COLUMN_NUMBER:
        return integer(SQL_NO_COLUMN_NUMBER);
    default:
        // Fields not listed come back as empty text.
        return putShortText(QString(), wide, value, bufferBytes, length, true);
    }
}

SQLRETURN driverConnect(Connection* c, const QString& in, bool wide, SQLPOINTER out,
                        SQLSMALLINT outChars, SQLSMALLINT* outLength)
{
    c->diags.clear();
    // The attempt is recorded with its connection string before any scripted rule applies, so a
    // refused attempt also appears in the record.
    odbctest::record({{"event", "connect"}, {"connection", in}});
    // A connect rule that holds an error fails the attempt with that error's state, message and
    // native code and leaves the connection unconnected; a rule without one lets it through.
    if (const auto rule = odbctest::Script::take(QStringLiteral("connect"), in)) {
        if (rule->contains(QStringLiteral("error"))) {
            const DiagRecord error = odbctest::Script::errorOf(*rule);
            return c->fail(error.state, error.message, error.native);
        }
    }
    c->connected = true;
    // Each successful connect starts a fresh Session, dropping whatever an earlier one on this
    // handle held.
    c->session = Session();
    // The completed connection string handed back is the input unchanged.
    putShortText(in, wide, out, outChars * (wide ? 2 : 1), outLength, false);
    return SQL_SUCCESS;
}

SQLRETURN setConnectAttribute(Connection* c, SQLINTEGER attribute, SQLPOINTER value)
{
    c->diags.clear();
    // Only autocommit is acted on; any other attribute is accepted and ignored.
    if (attribute == SQL_ATTR_AUTOCOMMIT)
        c->session.setAutocommit(reinterpret_cast<SQLULEN>(value) == SQL_AUTOCOMMIT_ON);
    return SQL_SUCCESS;
}

SQLRETURN getConnectAttribute(Connection* c, SQLINTEGER attribute, SQLPOINTER value)
{
    c->diags.clear();
    SQLUINTEGER answer = 0;
    // Dead-connection checks follow the connected flag; any other attribute reads as 0.
    if (attribute == SQL_ATTR_CONNECTION_DEAD) answer = c->connected ? SQL_CD_FALSE : SQL_CD_TRUE;
    if (value) std::memcpy(value, &answer, sizeof answer);
    return SQL_SUCCESS;
}

SQLRETURN getStatementAttribute(Statement* s, SQLINTEGER attribute, SQLPOINTER value)
{
    s->diags.clear();
    switch (attribute) {
        // This driver has no descriptor handles, so asking for one fails with HYC00.
        case SQL_ATTR_APP_ROW_DESC:
        case SQL_ATTR_APP_PARAM_DESC:
        case SQL_ATTR_IMP_ROW_DESC:
        case SQL_ATTR_IMP_PARAM_DESC:
            return s->fail(QStringLiteral("HYC00"),
                           QStringLiteral("Descriptors are not supported"));
        case SQL_ATTR_CURSOR_SCROLLABLE: {
            const SQLULEN answer = SQL_NONSCROLLABLE;
            if (value) std::memcpy(value, &answer, sizeof answer);
            return SQL_SUCCESS;
        }
        case SQL_ATTR_ROW_NUMBER: {
            // Row numbers are 1-based: row -1 before the first fetch gives 0, the first row gives
            // 1.
            const SQLULEN answer = SQLULEN(s->row + 1);
            if (value) std::memcpy(value, &answer, sizeof answer);
            return SQL_SUCCESS;
        }
        default: {
            const SQLULEN answer = 0;
            if (value) std::memcpy(value, &answer, sizeof answer);
            return SQL_SUCCESS;
        }
    }
}

SQLRETURN endTransaction(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT completion)
{
    // Transactions live in the connection's Session, so ending one on an environment handle does
    // nothing and succeeds.
    if (handleType != SQL_HANDLE_DBC) return SQL_SUCCESS;
    Connection* c = as<Connection>(handle);
    c->diags.clear();
    DiagRecord error;
    // SQL_COMMIT commits and any other completion rolls back; a refusal by the Session becomes the
    // connection's diagnostic.
    if (!c->session.endTransaction(completion == SQL_COMMIT, &error))
        return c->fail(error.state, error.message, error.native);
    return SQL_SUCCESS;
}

SQLRETURN unsupported(Handle* h)
{
    h->diags.clear();
    return h->fail(QStringLiteral("IM001"),
                   QStringLiteral("Driver does not support this function"));
}

}  // namespace

extern "C" {

SQLRETURN SQL_API SQLAllocHandle(SQLSMALLINT type, SQLHANDLE input, SQLHANDLE* output)
{
    switch (type) {
        case SQL_HANDLE_ENV:
            *output = new Environment;
            return SQL_SUCCESS;
        case SQL_HANDLE_DBC:
            *output = new Connection;
            return SQL_SUCCESS;
        // Statements register with their connection, which executeDirect needs for its busy check;
        // input must be that connection's handle.
        case SQL_HANDLE_STMT: {
            auto* s = new Statement;
            s->connection = as<Connection>(input);
            s->connection->statements.push_back(s);
            *output = s;
            return SQL_SUCCESS;
        }
        default:
            // Descriptor handles and any other kind are refused.
            return SQL_ERROR;
    }
}

SQLRETURN SQL_API SQLFreeHandle(SQLSMALLINT type, SQLHANDLE handle)
{
    switch (type) {
        case SQL_HANDLE_ENV:
            delete as<Environment>(handle);
            break;
        case SQL_HANDLE_DBC:
            delete as<Connection>(handle);
            break;
        case SQL_HANDLE_STMT: {
            Statement* s = as<Statement>(handle);
            // The statement leaves its connection's list before it is deleted, so busy checks
            // never reach a freed statement.
            std::erase(s->connection->statements, s);
            delete s;
            break;
        }
        default:
            return SQL_ERROR;
    }
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    Statement* s = as<Statement>(statement);
    // SQL_DROP frees the statement as SQLFreeHandle does and SQL_CLOSE discards pending results;
    // any other option does nothing.
    if (option == SQL_DROP) {
        std::erase(s->connection->statements, s);
        delete s;
    } else if (option == SQL_CLOSE) {
        s->close();
    }
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLCloseCursor(SQLHSTMT statement)
{
    // Closing the cursor drops every further result too, not only the current row set.
    as<Statement>(statement)->close();
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLCancel(SQLHSTMT statement)
{
    // Cancelling is treated as closing and drops pending results.
    as<Statement>(statement)->close();
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER, SQLINTEGER) { return SQL_SUCCESS; }

// Answers ODBC 3 whatever attribute is asked for.
SQLRETURN SQL_API SQLGetEnvAttr(SQLHENV, SQLINTEGER, SQLPOINTER value, SQLINTEGER, SQLINTEGER*)
{
    const SQLUINTEGER answer = SQL_OV_ODBC3;
    if (value) std::memcpy(value, &answer, sizeof answer);
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDriverConnect(SQLHDBC connection, SQLHWND, SQLCHAR* in, SQLSMALLINT inLength,
                                   SQLCHAR* out, SQLSMALLINT outChars, SQLSMALLINT* outLength,
                                   SQLUSMALLINT)
{
    return driverConnect(as<Connection>(connection), text(in, inLength), false, out, outChars,
                         outLength);
}

SQLRETURN SQL_API SQLDriverConnectW(SQLHDBC connection, SQLHWND, SQLWCHAR* in, SQLSMALLINT inLength,
                                    SQLWCHAR* out, SQLSMALLINT outChars, SQLSMALLINT* outLength,
                                    SQLUSMALLINT)
{
    return driverConnect(as<Connection>(connection), text(in, inLength), true, out, outChars,
                         outLength);
}

SQLRETURN SQL_API SQLDisconnect(SQLHDBC connection)
{
    Connection* c = as<Connection>(connection);
    // Only a connected handle tells its Session to disconnect, so a second call skips the Session.
    if (c->connected) c->session.disconnect();
    c->connected = false;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                                    SQLINTEGER)
{
    return setConnectAttribute(as<Connection>(connection), attribute, value);
}

SQLRETURN SQL_API SQLSetConnectAttrW(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                                     SQLINTEGER)
{
    return setConnectAttribute(as<Connection>(connection), attribute, value);
}

SQLRETURN SQL_API SQLGetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                                    SQLINTEGER, SQLINTEGER*)
{
    return getConnectAttribute(as<Connection>(connection), attribute, value);
}

SQLRETURN SQL_API SQLGetConnectAttrW(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value,
                                     SQLINTEGER, SQLINTEGER*)
{
    return getConnectAttribute(as<Connection>(connection), attribute, value);
}

// Statement attributes are accepted and ignored; reading them back goes through
// getStatementAttribute.
SQLRETURN SQL_API SQLSetStmtAttr(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER)
{
    return SQL_SUCCESS;
}
SQLRETURN SQL_API SQLSetStmtAttrW(SQLHSTMT, SQLINTEGER, SQLPOINTER, SQLINTEGER)
{
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLGetStmtAttr(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value,
                                 SQLINTEGER, SQLINTEGER*)
{
    return getStatementAttribute(as<Statement>(statement), attribute, value);
}

SQLRETURN SQL_API SQLGetStmtAttrW(SQLHSTMT statement, SQLINTEGER attribute, SQLPOINTER value,
                                  SQLINTEGER, SQLINTEGER*)
{
    return getStatementAttribute(as<Statement>(statement), attribute, value);
}

SQLRETURN SQL_API SQLGetInfo(SQLHDBC connection, SQLUSMALLINT type, SQLPOINTER value,
                             SQLSMALLINT bufferBytes, SQLSMALLINT* length)
{
    return getInfo(as<Connection>(connection), type, false, value, bufferBytes, length);
}

SQLRETURN SQL_API SQLGetInfoW(SQLHDBC connection, SQLUSMALLINT type, SQLPOINTER value,
                              SQLSMALLINT bufferBytes, SQLSMALLINT* length)
{
    return getInfo(as<Connection>(connection), type, true, value, bufferBytes, length);
}

SQLRETURN SQL_API SQLExecDirect(SQLHSTMT statement, SQLCHAR* sql, SQLINTEGER length)
{
    // The length comes as the caller gave it: SQL_NTS, or a count of bytes here and of UTF-16
    // units in the wide form.
    return executeDirect(as<Statement>(statement), text(sql, length));
}

SQLRETURN SQL_API SQLExecDirectW(SQLHSTMT statement, SQLWCHAR* sql, SQLINTEGER length)
{
    return executeDirect(as<Statement>(statement), text(sql, length));
}

SQLRETURN SQL_API SQLMoreResults(SQLHSTMT statement)
{
    return moreResults(as<Statement>(statement));
}

SQLRETURN SQL_API SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* count)
{
    const Result* r = as<Statement>(statement)->result();
    *count = r ? SQLSMALLINT(r->columns.size()) : 0;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLRowCount(SQLHSTMT statement, SQLLEN* count)
{
    const Result* r = as<Statement>(statement)->result();
    *count = r && r->columns.isEmpty() ? r->rowCount : -1;
    return SQL_SUCCESS;
}

SQLRETURN SQL_API SQLDescribeCol(SQLHSTMT statement, SQLUSMALLINT column, SQLCHAR* name,
                                 SQLSMALLINT nameChars, SQLSMALLINT* nameLength, SQLSMALLINT* type,
                                 SQLULEN* size, SQLSMALLINT* digits, SQLSMALLINT* nullable)
{
    return describeColumn(as<Statement>(statement), column, false, name, nameChars, nameLength,
                          type, size, digits, nullable);
}

SQLRETURN SQL_API SQLDescribeColW(SQLHSTMT statement, SQLUSMALLINT column, SQLWCHAR* name,
                                  SQLSMALLINT nameChars, SQLSMALLINT* nameLength, SQLSMALLINT* type,
                                  SQLULEN* size, SQLSMALLINT* digits, SQLSMALLINT* nullable)
{
    return describeColumn(as<Statement>(statement), column, true, name, nameChars, nameLength, type,
                          size, digits, nullable);
}

SQLRETURN SQL_API SQLColAttribute(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field,
                                  SQLPOINTER chars, SQLSMALLINT bufferBytes, SQLSMALLINT* length,
                                  SQLLEN* number)
{
    return columnAttribute(as<Statement>(statement), column, field, false, chars, bufferBytes,
                           length, number);
}

SQLRETURN SQL_API SQLColAttributeW(SQLHSTMT statement, SQLUSMALLINT column, SQLUSMALLINT field,
                                   SQLPOINTER chars, SQLSMALLINT bufferBytes, SQLSMALLINT* length,
                                   SQLLEN* number)
{
    return columnAttribute(as<Statement>(statement), column, field, true, chars, bufferBytes,
                           length, number);
}

SQLRETURN SQL_API SQLFetch(SQLHSTMT statement) { return fetch(as<Statement>(statement)); }

SQLRETURN SQL_API SQLFetchScroll(SQLHSTMT statement, SQLSMALLINT orientation, SQLLEN)
{
    Statement* s = as<Statement>(statement);
    // Only forward fetching is offered, matching the non-scrollable cursor getStatementAttribute
    // reports.
    if (orientation != SQL_FETCH_NEXT)
        return s->fail(QStringLiteral("HY106"), QStringLiteral("Fetch type out of range"));
    return fetch(s);
}

SQLRETURN SQL_API SQLGetData(SQLHSTMT statement, SQLUSMALLINT column, SQLSMALLINT targetType,
                             SQLPOINTER target, SQLLEN bufferBytes, SQLLEN* indicator)
{
    return getData(as<Statement>(statement), column, targetType, target, bufferBytes, indicator);
}

SQLRETURN SQL_API SQLEndTran(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT completion)
{
    return endTransaction(handleType, handle, completion);
}

SQLRETURN SQL_API SQLGetDiagRec(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT number,
                                SQLCHAR* state, SQLINTEGER* native, SQLCHAR* message,
                                SQLSMALLINT messageChars, SQLSMALLINT* messageLength)
{
    return diagRecord(handleType, handle, number, false, state, native, message, messageChars,
                      messageLength);
}

SQLRETURN SQL_API SQLGetDiagRecW(SQLSMALLINT handleType, SQLHANDLE handle, SQLSMALLINT number,
                                 SQLWCHAR* state, SQLINTEGER* native, SQLWCHAR* message,
                                 SQLSMALLINT messageChars, SQLSMALLINT* messageLength)
{
    return diagRecord(handleType, handle, number, true, state, native, message, messageChars,
                      messageLength);
}

SQLRETURN SQL_API SQLGetDiagField(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT number,
                                  SQLSMALLINT field, SQLPOINTER value, SQLSMALLINT bufferBytes,
                                  SQLSMALLINT* length)
{
    return diagField(handle, number, field, false, value, bufferBytes, length);
}

SQLRETURN SQL_API SQLGetDiagFieldW(SQLSMALLINT, SQLHANDLE handle, SQLSMALLINT number,
                                   SQLSMALLINT field, SQLPOINTER value, SQLSMALLINT bufferBytes,
                                   SQLSMALLINT* length)
{
    return diagField(handle, number, field, true, value, bufferBytes, length);
}

// Catalogue functions Qt requires to exist; the tests never call them.
SQLRETURN SQL_API SQLTables(SQLHSTMT statement, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT,
                            SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT)
{
    // unsupported clears the statement's diagnostics and leaves a single IM001 record.
    return unsupported(as<Statement>(statement));
}

SQLRETURN SQL_API SQLTablesW(SQLHSTMT statement, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                             SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT)
{
    return unsupported(as<Statement>(statement));
}

SQLRETURN SQL_API SQLColumns(SQLHSTMT statement, SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT,
                             SQLCHAR*, SQLSMALLINT, SQLCHAR*, SQLSMALLINT)
{
    return unsupported(as<Statement>(statement));
}

SQLRETURN SQL_API SQLColumnsW(SQLHSTMT statement, SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT,
                              SQLWCHAR*, SQLSMALLINT, SQLWCHAR*, SQLSMALLINT)
{
    return unsupported(as<Statement>(statement));
}

}  // extern "C"
