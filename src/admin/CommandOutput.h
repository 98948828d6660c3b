#pragma once

#include <QBuffer>
#include <QString>
#include <memory>

#include "base/WholeFile.h"

class QTextStream;

// Where a command writes a document that holds members' data: the FILE it was given, written
// whole or not at all, or else its standard output, every write checked. A failure is the
// command's failure (exit 1 with the reason), never a short document reported as written.
class CommandOutput {
public:
    // `file` empty: standard output, that is `out`.
    CommandOutput(QTextStream& out, const QString& file);
    ~CommandOutput();

    // Ready to take the document; false with errorText (the FILE cannot be made).
    bool begin();
    QIODevice& device();
    // Puts the FILE in place, or sees the last byte through to standard output; false with
    // errorText. Nothing is left of a FILE that failed.
    bool finish();
    QString errorText() const;

private:
    QTextStream& out_;
    QString file_;
    std::unique_ptr<WholeFileWriter> whole_;
    std::unique_ptr<DescriptorWriter> standardOutput_;
    QBuffer text_;  // a stream on a string (the tests' own) gets the text at the end
};
