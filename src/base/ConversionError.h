#pragma once

#include <QString>
#include <stdexcept>

// A text that should hold a date (or number) does not convert. Raised by sfg_ServerDate and so
// by the audit stamp texts when the server date could not be read. A failed read has been
// reported to the user by then, a read that gave no usable date has not: a caller that refuses
// what the user asked for on it says why.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(QString message)
        : std::runtime_error(message.toStdString()), message_(std::move(message))
    {
    }
    const QString& message() const { return message_; }

private:
    QString message_;
};
