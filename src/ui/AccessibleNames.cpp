/*
 * Gives widgets the names screen readers announce, taken from a label's text or given directly for
 * picture-only buttons.
 */
#include "ui/AccessibleNames.h"

#include <QAbstractButton>
#include <QLabel>

void nameByLabel(QLabel& label, QWidget& field)
{
    label.setBuddy(&field);
    // A label's "&&" shows one "&"; a single "&" marks its shortcut letter.
    QString name = label.text();
    // For example "Save && &Close" becomes "Save & Close": each doubled ampersand is parked as
    // \x01, the shortcut marks are dropped, and then \x01 is put back as "&".
    name.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&'));
    field.setAccessibleName(name.replace(QLatin1Char('\x01'), QLatin1Char('&')));
}

void nameIconButton(QAbstractButton& button, const QString& name)
{
    button.setAccessibleName(name);
    button.setToolTip(name);
}
