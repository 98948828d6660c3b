#include "members/ui/EntryField.h"

#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QValidator>

namespace {

// A line edit runs its validator on the program's setText too, and keeps typing from undoing
// into a text it once found invalid; so a text the program set (nothing typed since) is always
// acceptable, and its length is the allowance for a longer stored value.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QLineEdit* field) : QValidator(field), field_(field), limit_(limit)
    {
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& text) { heldLength_ = text.size(); });
    }

    State validate(QString& input, int& position) const override
    {
        Q_UNUSED(position);
        if (!field_->isModified()) return Acceptable;
        return input.size() <= limit_ || input.size() <= heldLength_ ? Acceptable : Invalid;
    }

private:
    QLineEdit* field_;
    int limit_;
    qsizetype heldLength_ = 0;
};

}  // namespace

EntryField::EntryField(const QString& objectName, int typingLimit, QWidget* parent)
    : QLineEdit(parent), typingLimit_(typingLimit)
{
    setObjectName(objectName);
    setValidator(new TypingLimit(typingLimit, this));
}

void EntryField::showDigitsWhole(int count) { keepWhole(*this, QString(count, QLatin1Char('0'))); }

void keepWhole(QLineEdit& field, const QString& sample)
{
    // The line edit keeps 2 pixels beside its text, and the style draws its frame around that.
    constexpr int textMargin = 2;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    const QMargins margins = field.textMargins() + field.contentsMargins();
    const QFontMetrics metrics = field.fontMetrics();
    const int textWidth =
        metrics.horizontalAdvance(sample) + 2 * textMargin + margins.left() + margins.right() + 1;
    const QSize needed = field.style()->sizeFromContents(
        QStyle::CT_LineEdit, &option, QSize(textWidth, metrics.height()), &field);
    field.setMinimumWidth(needed.width());
}
