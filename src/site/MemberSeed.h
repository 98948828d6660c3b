#pragma once

#include <QString>

struct SiteLayout;

// Rows that the suite's other programs keep and the member windows read, for a new embedded
// site: the member categories, the stores that receive members registered at head office, the
// member-number counter and the picture of the main window. One SQLite script.
QString memberSeedSql(const SiteLayout& layout);
