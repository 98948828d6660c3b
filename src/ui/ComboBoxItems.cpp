/*
 * Copies the combo box's item texts, in order, into a list and searches them with the list-based
 * overload, so the indexes match the combo box's own.
 */
#include "ui/ComboBoxItems.h"

#include <QComboBox>

#include "base/ComboItems.h"

int sfg_FindComboItem(const QString& xText, const QComboBox& combo, bool xCodeOnly)
{
    QStringList items;
    items.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i) items << combo.itemText(i);
    return sfg_FindComboItem(xText, items, xCodeOnly);
}
