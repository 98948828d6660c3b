#pragma once

#include <QString>

// The embedded site: a folder with orvQRM.ini, the Common database (common.db) and the company
// and till database (orvella.db), all on the SQLite engine, ready for the program to start in.
// The same code builds the tests' fixtures, so the demo and the tests cannot drift apart.
struct SiteLayout {
    QString iniFile = QStringLiteral("orvQRM.ini");
    QString commonDb = QStringLiteral("common.db");
    QString mainDb = QStringLiteral("orvella.db");
    QString serverName = QStringLiteral("QRMSVR");
    QString suite = QStringLiteral("ORVELLA");
    QString programName = QStringLiteral("orvQRM");
    QString programTitle = QStringLiteral("ORVELLA : VIP Web Registration");
    QString companyDisplayName = QStringLiteral("Orvella Demo Company");
    QString defaultCompany = QStringLiteral("01");
    QString defaultBranch = QStringLiteral("001");
    QString headOfficeBranch = QStringLiteral("001");
};

class SiteBuilder {
public:
    explicit SiteBuilder(SiteLayout layout = {});

    // Creates the folder and every file of the site, built in a folder beside it and put in
    // place whole: after a failure the folder is as it was. Refuses a folder that already holds
    // a site (nothing is overwritten). False with errorText on failure.
    bool create(const QString& folder);
    // Each step on its own, for fixtures that need part of a site.
    bool writeIni(const QString& folder);
    bool createCommonDatabase(const QString& file);
    bool createMainDatabase(const QString& file);

    const QString& errorText() const { return errorText_; }
    // The last create was refused before anything was written (a site already there, a
    // folder that cannot be made).
    bool refused() const { return refused_; }
    const SiteLayout& layout() const { return layout_; }

private:
    bool exec(const QString& file, const QString& sql);

    SiteLayout layout_;
    QString errorText_;
    bool refused_ = false;
};
