#pragma once

#include <QString>
#include <stdexcept>

// A text that should hold a date (or number) does not convert. Raised by sfg_ServerDate and so
// by the audit stamp texts when the server date could not be read; the failure has already been
// reported to the user by then, so callers catch it only to abandon their action.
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
