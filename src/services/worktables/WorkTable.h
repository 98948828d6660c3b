#pragma once

#include <QList>
#include <QStringList>

// One hidden in-memory table: a caption row naming the columns and an ordered list of data
// rows of text cells. Numbers are kept as text.
class WorkTable {
public:
    // `emptyTestColumn` is the cell that decides whether the first data row is still empty.
    explicit WorkTable(QStringList captions, int emptyTestColumn = 0);

    const QStringList& captions() const { return captions_; }
    int columnCount() const { return static_cast<int>(captions_.size()); }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    const QStringList& row(int index) const { return rows_.at(index); }
    QString cell(int rowIndex, int column) const;
    void setCell(int rowIndex, int column, const QString& value);

    // Cuts the table to one empty data row.
    void reset();
    // Writes the values into the first data row while that row is empty (so a freshly reset
    // table keeps no blank row ahead of its entries); otherwise adds a row at the end.
    void append(const QStringList& values);

private:
    bool firstRowEmpty() const;
    QStringList fitted(const QStringList& values) const;

    QStringList captions_;
    int emptyTestColumn_;
    QList<QStringList> rows_;
};
