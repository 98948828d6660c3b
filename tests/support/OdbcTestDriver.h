#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// The scriptable ODBC test driver (tests/support/odbc_test_driver) selected for one test:
// ORVQRM_ODBC_DRIVER names its library, so every SQL Server connection the test opens reaches
// it. (unixODBC reads where its odbcinst.ini lies once per process, so a driver registered in a
// test's own odbcinst.ini would not be found once another test had opened an ODBC connection;
// the driver manager takes a library path in place of a registered name.) It behaves as SQL Server without
// MARS: one result per statement, the error of a later statement of a text delivered when the
// client moves on to it, one pending result set per connection. The environment is restored
// when the object goes.
class OdbcTestDriver {
public:
    OdbcTestDriver();
    ~OdbcTestDriver();
    OdbcTestDriver(const OdbcTestDriver&) = delete;
    OdbcTestDriver& operator=(const OdbcTestDriver&) = delete;

    // What a connection string names as its driver: the library's path.
    static QString name();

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
