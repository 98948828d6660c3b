#pragma once

#include <QString>
#include <QStringList>
#include <array>

// The session, in the parts that logic takes one at a time. The installation: the program and
// machine, the suite, module and services server, the session's name.
struct SessionInstallation {
    QString ExeFolder;  // ends with "/"
    QString ExeName;
    QString ExeTitle;
    QString TempFolder, SQLFolder, LogFolder, PDFFolder;
    QString MACAddress, VolumeSerial, PCName, WinUser, IPAddress;
    QString ProgramVersion;
    QString SystemVersion;
    QString Suite = "ORVELLA";
    QString ModuleCode = "VIP";
    int ModuleAccessNo = 1;
    QString ServerName = "QRMSVR";
    QString SessionID = "Default";
};

// The connections: the site's settings, the services row's defaults, the company database the
// log-in chose and the schema versions.
struct SessionConnections {
    QString CommonDBHost, CommonDBUser, CommonDBPswd, CommonDBName;
    QString LocalDBHost, LocalDBUser, LocalDBPswd, LocalDBName;
    QString CommonDBConnector = "SQLOLEDB.1";
    QString TillDBConnector = "SQLOLEDB.1";
    QString DBConnector = "SQLOLEDB.1";
    QString DBHost, DBName, DBUser, DBPswd;
    QString DBDisplayName;
    int DBSettingsRecID = 0;
    QString DBDefCO, DBDefBranch, DBDefHQBranch;
    QString ServiceDefCO, ServiceDefBranch;
    bool FullTextInstalled = false;

    // Schema versions
    QString TillDBVersion = "0.0.0";
    QString MainDBVersion = "0.0.0";
};

// The user signed on, with the rights and limits the user row grants.
struct SessionUser {
    QString UserCode = "QRMUSER";
    QString UserPassword, UserName, UserGroup;
    int UserID = 0;
    QString UserEMail, UserCellNo;
    QString DefaultPrinter, UseSession;
    QString DefWH, DefSalesRep, DefAccount, DefTillNo;
    QString Supervisor, SuperCardNo;
    QString AllowCash, AllowCheques, AllowCreditCards, AllowVouchers, AllowTransfers;
    QString AllowTenderType1, AllowTenderType2, AllowTenderType3, AllowTenderType4;
    QString TenderType1, TenderType2, TenderType3, TenderType4;
    QString TenderForm1, TenderForm2, TenderForm3, TenderForm4;
    double LimitCash = 0, LimitCreditCards = 0, LimitVouchers = 0, LimitTransfers = 0;
    double LimitTenderType1 = 0, LimitTenderType2 = 0, LimitTenderType3 = 0, LimitTenderType4 = 0;
    QString AllowViewCost, AllowViewProfit, ProfitCalcCost;
    QString PswdExp;
    int PswdExpDays = 0;
    QString PswdDate;
    QString COFTillNo, COFTillName;
};

// The workplace: company, branch and period, the sharing branches, the parameters the session
// keeps, currency, bank and the suite's programs.
struct SessionWorkplace {
    QString CO, Branch;
    QString COName, COBusAddress1, COBusAddress2, COBusAddress3, COBusAddress4;
    QString COPostAddress1, COPostAddress2, COPostAddress3, COPostAddress4;
    QString COPhone, COFax, COEMail, CORegNo, COVatNo, COWebSite;
    QString COBankName, COBranchName, COBranchCode, COAccNo, COAccName;
    QString BRName, ShortName, BRBusAddress1, BRBusAddress2, BRBusAddress3, BRBusAddress4;
    QString BRPostAddress1, BRPostAddress2, BRPostAddress3, BRPostAddress4;
    QString BRTel, BRFax, BREmail, BRWebSite, BRRegNo, BRVATNo;
    QString Online, BranchType, TradingBranch, BRStatusBarColor;
    QString BRBankName, BRBranchName, BRBranchCode, BRAccNo, BRAccName;
    QString BranchCategory;
    QString UserCompCO, UserCompBranch;
    QString CurrencyCode, CurrencyName, CurrencySymbol;
    int CurrencyNumCode = 0;
    QString COParam30;
    int COParam40 = 0;
    QString COParam80, COParam81, COParam82, COParam83, COParam84;
    QString GLGParam28;
    int GLGParam29 = 0, GLGParam30 = 0;
    int AP = 0;
    QString APFromDate, APToDate;
    QString STKCO, CRDCO, DEBCO, GLGCO, PURCO, VIPCO;
    QString STKBranch, CRDBranch, DEBBranch, GLGBranch, PURBranch, VIPBranch;
    QStringList VisProgs;
};

// What the start-up, the log-in and the branch choice build: the four parts as one value. The
// log-in returns it in its outcome and the shell hands it down as a const reference; a change
// of branch builds a new one. Field names are the suite's own so that queries and messages
// line up with them.
struct SessionContext : SessionInstallation, SessionConnections, SessionUser, SessionWorkplace {};

// The values of the operation in progress: the outcome of its last step, the shared work
// variables and status-bar slots.
struct OperationValues {
    // Outcome of the last operation (what failed comes back to the caller of each routine)
    QString LogInStatus;
    QString SchemaVersion;
    int PeriodError = 0;
    QString LogMessage;  // extra line for the next System Error dialog

    // Shared work variables and status-bar slots; index 0 is unused so that WorkText[1] is
    // the suite's WorkText1.
    std::array<QString, 16> WorkText;
    std::array<int, 13> WorkInt{};
    std::array<double, 13> WorkNum{};
    std::array<bool, 7> WorkFlag{};
    std::array<QString, 7> StatusText;
    std::array<QString, 7> StatusKind;
};

// The one process-wide record of session values, as the suite's routines name them. It is never
// persisted by itself.
struct SessionState : SessionContext, OperationValues {};

// The process-wide instance's context, for reading.
const SessionContext& sessionContext();
// The values of the operation in progress, to read and write.
OperationValues& operationValues();
// Replaces the context as a whole; nothing writes a field of it in place. The start-up, the
// log-in and the branch choice establish what they built (and a connection its connector).
void establishSessionContext(const SessionContext& context);

// Puts every field back to its first value (used at start-up and by tests).
void resetSession();

// Empties the work variables: "S" texts, "I" integers, "D" numbers, "B" flags, empty for all four.
void sfg_ClearWorkVars(const QString& xKind);
