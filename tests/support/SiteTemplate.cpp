/*
 * Builds one embedded site with the site builder on first use and copies its files into each
 * test's folder, so the schema work runs once per test program.
 */
#include "support/SiteTemplate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "site/SiteBuilder.h"

namespace {

const QString& templateFolder()
{
    // Both statics live until the program exits, so the built site outlasts every test; a builder
    // failure throws out of the first call.
    static QTemporaryDir dir;
    static const QString folder = [] {
        const QString path = dir.filePath(QStringLiteral("site"));
        SiteBuilder builder;
        if (!builder.create(path)) throw std::runtime_error(builder.errorText().toStdString());
        return path;
    }();
    return folder;
}

}  // namespace

void copyTemplateSite(const QString& folder)
{
    const QDir source(templateFolder());
    QDir().mkpath(folder);
    for (const QString& name : source.entryList(QDir::Files)) {
        const QString target = QDir(folder).filePath(name);
        // An earlier copy is removed first, since QFile::copy does not overwrite an existing file.
        QFile::remove(target);
        if (!QFile::copy(source.filePath(name), target))
            throw std::runtime_error("cannot copy the template site to " + folder.toStdString());
    }
}
