#pragma once

#include <QDate>
#include <QString>

struct SiteLayout;

// What an embedded site needs so that a person can log in: the suite's parameter and access
// catalogues (Common database), and the tables and rows of the suite's other programs that the
// log-in reads (company database): users and groups with their companies, rights and report
// access, the company with a head office and two stores, accounting periods for a long span
// around `created`, cash-office tills, employees, banks, currencies and tax rates.
//
// Demo users (code / password): DEMO / DEMO1 (administrator), SUPER / SUPER1 and SUPER2 /
// SUPER21 (supervisors), CLERK / CLERK1 (needs a supervisor to enter the module).
QString securityCommonSeed(const SiteLayout& layout);
// The demo administrator's code and password, for the person who starts a new site.
QString demoLogInText();
QString securityMainSeed(const SiteLayout& layout, const QDate& created);
