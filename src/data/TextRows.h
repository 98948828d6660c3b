#pragma once

#include <QByteArrayView>
#include <QList>
#include <QStringList>
#include <functional>

// One row of a statement read as UTF-8 texts, for readers of whole tables (exports) that only
// pass the values on: the statement's column names and the row's values, a NULL as empty. The
// values are good only until the reader returns.
struct TextRow {
    QStringList names;
    QList<QByteArrayView> values;

    // The column's place, or -1.
    qsizetype column(const QString& name) const { return names.indexOf(name); }
};

// Called for every row in turn; returns false to stop reading.
using TextRowReader = std::function<bool(const TextRow&)>;
