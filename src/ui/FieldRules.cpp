#include "ui/FieldRules.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QValidator>

namespace {

// Accepts everything and turns it into upper case; the field takes the changed text.
class UpperCaseValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

class HashMaskStyle final : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter) return '#';
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

void makeUpperCaseField(QLineEdit& field, int maxLength)
{
    field.setValidator(new UpperCaseValidator(&field));
    if (maxLength > 0) field.setMaxLength(maxLength);
}

void maskWithHashes(QLineEdit& field)
{
    auto* style = new HashMaskStyle;
    style->setParent(&field);  // the field does not own its style
    field.setStyle(style);
    field.setEchoMode(QLineEdit::Password);
}
