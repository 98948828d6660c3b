// Test helper: draws N document numbers from the counter C01/B01/POS/POSVPM of a SQLite site
// file and prints one number a line. Exit code 1 when a draw gave no number.
// Usage: draw_doc_numbers <database file> <count>
#include <QCoreApplication>
#include <QTextStream>

#include "base/SessionState.h"
#include "data/DataModules.h"
#include "data/TgData.h"
#include "services/lookups/SysLoadData.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) return 2;
    resetSession();
    DataModules modules;
    modules.main().Orvella.connect({QStringLiteral("SQLITE"), {}, args[1], {}, {}});
    QTextStream out(stdout);
    const int count = args[2].toInt();
    for (int i = 0; i < count; ++i) {
        QString number;
        sg_GenerateDocNo(QStringLiteral("C01"), QStringLiteral("B01"), QStringLiteral("POS"),
                         number, QStringLiteral("POSVPM"));
        if (number == QLatin1String("0")) return 1;
        out << number << '\n';
    }
    return 0;
}
