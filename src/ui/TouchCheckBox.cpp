/*
 * Makes the check box finger-sized. It installs a style it owns that draws a BoxSize-square box,
 * and sets a RowHeight minimum height.
 */
#include "ui/TouchCheckBox.h"

#include "ui/LargeIndicatorStyle.h"

TouchCheckBox::TouchCheckBox(const QString& objectName, const QString& caption, QWidget* parent)
    : QCheckBox(caption, parent)
{
    setObjectName(objectName);
    auto* style = new LargeIndicatorStyle(BoxSize);
    style->setParent(this);
    setStyle(style);
    setMinimumHeight(RowHeight);
}
