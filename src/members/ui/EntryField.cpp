#include "members/ui/EntryField.h"

#include <QValidator>

namespace {

// Line edits validate every edit by the user, never a text set by the program: the length the
// field last held is the allowance for a longer stored value.
class TypingLimit final : public QValidator {
public:
    TypingLimit(int limit, QLineEdit* field) : QValidator(field), limit_(limit)
    {
        connect(field, &QLineEdit::textChanged, this,
                [this](const QString& text) { heldLength_ = text.size(); });
    }

    State validate(QString& input, int& position) const override
    {
        Q_UNUSED(position);
        return input.size() <= limit_ || input.size() <= heldLength_ ? Acceptable : Invalid;
    }

private:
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
