#pragma once

#include <QIODevice>
#include <QString>

// A device that writes straight to a file descriptor: no buffer in between, every write carried
// to its last byte or failed with the system's reason. Standard output goes through one, so a
// full disk or a closed pipe behind it is an error, not lost text.
class DescriptorWriter : public QIODevice {
public:
    // The descriptor stays the caller's; it is neither closed nor synced here.
    explicit DescriptorWriter(int descriptor = -1);

    bool isSequential() const override { return true; }
    // Flushed to the disk when the descriptor is a regular file (a pipe or a terminal has
    // nothing to flush). False with errorString.
    bool sync();

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;
    void setDescriptor(int descriptor)
    {
        descriptor_ = descriptor;
        writeFailed_ = false;
    }
    int descriptor() const { return descriptor_; }
    // A write failed since the descriptor was set: what follows it cannot make the file whole.
    bool writeFailed() const { return writeFailed_; }

private:
    int descriptor_;
    bool writeFailed_ = false;
};

// The one way a file a person gets is written (exports, data requests, backups, settings): a
// new file beside the target, created exclusively so that it cannot be a link planted there and
// owner-only (0600) whatever the umask; every write, the flush to disk and the close checked;
// renamed over the target only when whole. A target that is a symbolic link is replaced by the
// file, never written through. Until commit() succeeds the target stays as it was, and the new
// file is removed on any failure or when the writer goes away uncommitted.
class WholeFileWriter : public DescriptorWriter {
public:
    explicit WholeFileWriter(QString target);
    ~WholeFileWriter() override;
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    // Creates the new file beside the target. False with errorText (a target that is a folder,
    // a folder that cannot be written).
    bool begin();
    // Writes `bytes` whole; false with errorText (the new file is then removed).
    bool append(const QByteArray& bytes);
    // Flushes, closes and renames the new file over the target. False with errorText; the
    // target is then untouched and the new file gone.
    bool commit();
    // Removes the new file; the target stays as it was.
    void discard();

    const QString& target() const { return target_; }
    // "Cannot write TARGET: reason".
    QString errorText() const;

    // The whole of `bytes` as the file `target`; false with errorText in `error`.
    static bool writeWhole(const QString& target, const QByteArray& bytes, QString& error);

private:
    bool fail(const QString& reason);

    QString target_;
    QString partPath_;
    QString reason_;
};
