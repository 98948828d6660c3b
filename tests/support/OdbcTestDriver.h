#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The scriptable ODBC test driver (tests/support/odbc_test_driver) registered for one test: a
// temporary odbcinst.ini names it, ODBCSYSINI points there and ORVQRM_ODBC_DRIVER selects it,
// so every SQL Server connection the test opens reaches it. It behaves as SQL Server without
// MARS: one result per statement, the error of a later statement of a text delivered when the
// client moves on to it, one pending result set per connection. The environment is restored
// when the object goes.
class OdbcTestDriver {
public:
    OdbcTestDriver();
    ~OdbcTestDriver();
    OdbcTestDriver(const OdbcTestDriver&) = delete;
    OdbcTestDriver& operator=(const OdbcTestDriver&) = delete;

    static QString name() { return QStringLiteral("orvQRM Test Server"); }

    // ---- the script; times < 0: every time ----
    void failStatement(const QString& containing, const QString& state, int native,
                       const QString& message, int times = -1);
    // Results of a statement: rowCount(n) and rowSet(...) entries, in the order sent.
    void answerStatement(const QString& containing, const QJsonArray& results, int times = -1);
    static QJsonObject rowCount(int rows);
    static QJsonObject rowSet(const QStringList& columns, const QList<QVariantList>& rows);
    void failCommit(const QString& message, int times = -1);
    void failRollback(const QString& message, int times = -1);
    void failConnect(const QString& message, int times = -1);

    // ---- what the driver received ----
    QList<QJsonObject> events(const QString& kind) const;
    QStringList executedTexts() const;
    // Statements made durable (committed, alone under autocommit or with their transaction).
    QStringList committed() const;
    QStringList connectionStrings() const;
    // Keys (upper case) and values of a connection string, read by the ODBC rules: a value in
    // braces may hold ";", and "}}" stands for "}".
    static QMap<QString, QString> attributes(const QString& connectionString);

private:
    void addRule(const QString& section, QJsonObject rule, int times);

    QTemporaryDir dir_;
    QJsonObject script_;
    QMap<QByteArray, QByteArray> savedEnvironment_;
};
