#pragma once

#include <QString>

// A complete embedded site (orvQRM.ini, common.db, orvella.db) made once per test program by the
// site builder, copied into `folder` for each test: the schema engine runs once, not per test.
void copyTemplateSite(const QString& folder);
