/*
 * Loads the image data stored under xImageCode for the session's company into the shared
 * SmallImageStream buffer and returns true. The buffer is left open read-only at position 0. With
 * no row, it returns false and leaves the buffer as it was. A driver error is reported and also
 * gives false.
 */
#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/DbError.h"
#include "data/ReportError.h"
#include "data/TgData.h"
#include "services/LookupStatements.h"
#include "services/SmallImageStream.h"
#include "services/SysLoadData.h"

bool sld_LoadSmallImage(const QString& xImageCode)
{
    DbConnection& main = dataModules().main().Orvella;
    const QString queryName = QStringLiteral("qryImages");
    bool loaded = false;
    try {
        QSqlQuery& query = main.open(
            queryName, LookupStatements::smallImage(main.dialect(), session().CO, xImageCode));
        if (query.next()) {
            QBuffer& stream = SmallImageStream();
            // QBuffer refuses setData while it is open, so the buffer is closed before its
            // contents are replaced.
            stream.close();
            stream.setData(query.value(QStringLiteral("ImageData")).toByteArray());
            stream.open(QIODevice::ReadOnly);
            stream.seek(0);
            loaded = true;
        }
    } catch (const DriverError& error) {
        sfg_ReportError(QStringLiteral("999999"),
                        QStringLiteral("SQL Error on Table: SysRepImages :-\r") + error.message(),
                        QStringLiteral("SysLoadData"), QStringLiteral("sld_LoadSmallImage"));
        loaded = false;
    }
    main.closeQuery(queryName);
    return loaded;
}
