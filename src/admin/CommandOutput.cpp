/*
 * Sends a command's document down one of three routes, chosen in begin. A named file goes through
 * a WholeFileWriter. Otherwise, if the stream's device is a file with a descriptor, bytes are
 * written straight to that descriptor. Failing both, the text collects in a buffer and is copied
 * into the stream at finish. device, finish and errorText check the routes in the same order, so
 * begin must come first.
 */
#include "admin/CommandOutput.h"

#include <QFileDevice>
#include <QTextStream>

CommandOutput::CommandOutput(QTextStream& out, const QString& file) : out_(out), file_(file) {}

CommandOutput::~CommandOutput() = default;

bool CommandOutput::begin()
{
    if (!file_.isEmpty()) {
        whole_ = std::make_unique<WholeFileWriter>(file_);
        return whole_->begin();
    }
    // The stream is flushed first, so text it already holds comes before the document's bytes.
    out_.flush();
    if (auto* file = qobject_cast<QFileDevice*>(out_.device()); file && file->handle() >= 0) {
        // Past the stream's and the C library's buffers: a failure is seen where it happens.
        file->flush();
        standardOutput_ = std::make_unique<DescriptorWriter>(file->handle());
        return true;
    }
    return text_.open(QIODevice::WriteOnly);
}

QIODevice& CommandOutput::device()
{
    if (whole_) return *whole_;
    if (standardOutput_) return *standardOutput_;
    return text_;
}

bool CommandOutput::finish()
{
    if (whole_) return whole_->commit();
    if (standardOutput_) return standardOutput_->sync();
    // The buffered bytes are read back as UTF-8, and the stream's status decides the result.
    out_ << QString::fromUtf8(text_.data());
    out_.flush();
    return out_.status() == QTextStream::Ok;
}

QString CommandOutput::errorText() const
{
    if (whole_) return whole_->errorText();
    if (standardOutput_)
        return QStringLiteral("Cannot write to standard output: ") + standardOutput_->errorString();
    return QStringLiteral("Cannot write to standard output");
}
