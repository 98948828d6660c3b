#pragma once

#include <QSqlError>
#include <QString>
#include <stdexcept>

// An error raised by the database layer: the driver's own message and numeric code.
class DriverError : public std::runtime_error {
public:
    DriverError(QString message, int code)
        : std::runtime_error(message.toStdString()), message_(std::move(message)), code_(code)
    {
    }
    static DriverError from(const QSqlError& error);

    const QString& message() const { return message_; }
    int code() const { return code_; }

private:
    QString message_;
    int code_;
};

// Any other failure (bad settings, a driver that is not installed).
class ConnectionError : public std::runtime_error {
public:
    explicit ConnectionError(QString message)
        : std::runtime_error(message.toStdString()), message_(std::move(message))
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};
