#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Small reads of the main database shared by the windows. Each one reports its own database
// failure and then returns its neutral result; none raises an error to its caller.

// True when the statement returns at least one row. A failing statement is reported under
// the label and counts as a duplicate (true).
bool sld_CheckDuplicates(const QString& xSQL, const QString& xLabel);

// Draws the next number of a document counter into xNumber ("0" when none could be drawn). The
// result says which counter failed when the counter answered 0; it is empty otherwise (a
// failed read is reported).
QString sg_GenerateDocNo(const QString& xCO, const QString& xBranch, const QString& xModule,
                         QString& xNumber, const QString& xTxTp);

// The period xSteps periods before xAP (xSteps = 0: xAP itself when it exists) for the
// session's company, or 0 when there is none. A found period also fills WorkInt1 (period),
// WorkText1 (from), WorkText2 (to) and WorkText3 ("from - to").
int sld_GetPrevAP(int xAP, int xSteps);
// The same for the given company.
int sld_GetPrevAP(const QString& xCO, int xAP, int xSteps);

// The picture of that code of the session's company, as stored; none when there is none.
std::optional<QByteArray> sld_LoadSmallImage(const QString& xImageCode);

// A loyalty member's points balance; family code "GSM" (trimmed, case-sensitive) asks the
// head-office family, anything else the store family. 0 when there is none.
int sld_GetVIPPoints(int xVIPNo, const QString& xFamilyCode);
