#include "ui/OnScreenKeyboard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// One key: what it shows, its object name ("kbKey_" + name), the key it sends with its text,
// and its share of the row's width. Letter keys send the letter in the case Shift gives.
struct KeyDefinition {
    const char* label;
    const char* name;
    int key;
    const char* text;
    int stretch;
};

constexpr int Letter = -1;  // `key` of a letter key: computed from the label
constexpr int Shift = -2;   // the Shift key sends nothing itself
constexpr int Accents =
    -3;  // shows the accented letters in the letters' places, or takes them away

// The accented letters in the places of Q to P, A to L and Z to M.
const char16_t* const accentedLetters =
    u"\u00c1\u00c0\u00c2\u00c4\u00c3\u00c5\u00c9\u00c8\u00ca\u00cb"
    u"\u00cd\u00cc\u00ce\u00cf\u00d3\u00d2\u00d4\u00d6\u00d5"
    u"\u00d8\u00da\u00d9\u00db\u00dc\u00c7\u00d1";

// Beside letters and digits, the characters names and addresses need: O'Brien, 12/3,
// Smith & Sons, Unit #4, (Pty).
const QList<QList<KeyDefinition>>& layoutRows()
{
    static const QList<QList<KeyDefinition>> rows = [] {
        QList<QList<KeyDefinition>> r(4);
        static const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
        for (int i = 0; i < 10; ++i)
            r[0].append({digits[i], digits[i], i == 9 ? Qt::Key_0 : Qt::Key_1 + i, digits[i], 2});
        r[0].append({"'", "Apostrophe", Qt::Key_Apostrophe, "'", 2});
        r[0].append({"/", "Slash", Qt::Key_Slash, "/", 2});
        r[0].append({"Back", "Backspace", Qt::Key_Backspace, "", 3});
        static const char* const letters[] = {"Q", "W", "E", "R", "T", "Y", "U", "I", "O",
                                              "P", "A", "S", "D", "F", "G", "H", "J", "K",
                                              "L", "Z", "X", "C", "V", "B", "N", "M"};
        for (int i = 0; i < 10; ++i) r[1].append({letters[i], letters[i], Letter, "", 2});
        r[1].append({"-", "Minus", Qt::Key_Minus, "-", 2});
        r[1].append({"@", "At", Qt::Key_At, "@", 2});
        r[1].append({"&&", "Ampersand", Qt::Key_Ampersand, "&", 2});
        r[2].append({"Tab", "Tab", Qt::Key_Tab, "\t", 3});
        for (int i = 10; i < 19; ++i) r[2].append({letters[i], letters[i], Letter, "", 2});
        r[2].append({"#", "Hash", Qt::Key_NumberSign, "#", 2});
        r[2].append({"\xc3\xa0\xc3\xa9", "Accents", Accents, "", 2});
        r[2].append({"Enter", "Enter", Qt::Key_Return, "\r", 4});
        r[3].append({"Shift", "Shift", Shift, "", 3});
        for (int i = 19; i < 26; ++i) r[3].append({letters[i], letters[i], Letter, "", 2});
        r[3].append({"(", "ParenLeft", Qt::Key_ParenLeft, "(", 2});
        r[3].append({")", "ParenRight", Qt::Key_ParenRight, ")", 2});
        r[3].append({",", "Comma", Qt::Key_Comma, ",", 2});
        r[3].append({".", "Dot", Qt::Key_Period, ".", 2});
        r[3].append({"Space", "Space", Qt::Key_Space, " ", 4});
        return r;
    }();
    return rows;
}

// What a screen reader says for the keys whose caption is a sign or a picture.
QString spokenName(const QString& name)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("Apostrophe"), QStringLiteral("Apostrophe")},
        {QStringLiteral("Slash"), QStringLiteral("Slash")},
        {QStringLiteral("Minus"), QStringLiteral("Minus")},
        {QStringLiteral("At"), QStringLiteral("At sign")},
        {QStringLiteral("Ampersand"), QStringLiteral("Ampersand")},
        {QStringLiteral("Hash"), QStringLiteral("Hash")},
        {QStringLiteral("Accents"), QStringLiteral("Accented letters")},
        {QStringLiteral("ParenLeft"), QStringLiteral("Opening bracket")},
        {QStringLiteral("ParenRight"), QStringLiteral("Closing bracket")},
        {QStringLiteral("Comma"), QStringLiteral("Comma")},
        {QStringLiteral("Dot"), QStringLiteral("Full stop")},
    };
    return names.value(name);
}

}  // namespace

OnScreenKeyboard::OnScreenKeyboard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("kbKeyboard"));
    setFocusPolicy(Qt::NoFocus);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(4, 4, 4, 4);
    rows->setSpacing(4);
    for (const QList<KeyDefinition>& definitions : layoutRows()) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        rows->addLayout(row);
        for (const KeyDefinition& definition : definitions) {
            QPushButton* key = makeKey(QString::fromUtf8(definition.label),
                                       QString::fromLatin1(definition.name), definition.stretch);
            row->addWidget(key);
            if (definition.key == Shift) {
                shiftKey_ = key;
                key->setCheckable(true);
                connect(key, &QPushButton::clicked, this, &OnScreenKeyboard::tapShift);
            } else if (definition.key == Accents) {
                accentsKey_ = key;
                key->setCheckable(true);
                key->setToolTip(key->accessibleName());
                connect(key, &QPushButton::clicked, this, &OnScreenKeyboard::toggleAccents);
            } else if (definition.key == Letter) {
                letterKeys_.append(key);
                connect(key, &QPushButton::clicked, this,
                        [this, key] { pressLetter(key->text().at(0)); });
            } else {
                const int code = definition.key;
                const QString text = QString::fromLatin1(definition.text);
                connect(key, &QPushButton::clicked, this,
                        [this, code, text] { press(code, text); });
            }
        }
    }
    if (parent) attachTo(parent->window());
}

QPushButton* OnScreenKeyboard::makeKey(const QString& label, const QString& name, int stretch)
{
    auto* key = new QPushButton(label, this);
    key->setObjectName(QStringLiteral("kbKey_") + name);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    key->setMinimumSize(MinimumKeySize, MinimumKeySize);
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QSizePolicy policy = key->sizePolicy();
    policy.setHorizontalStretch(stretch);
    key->setSizePolicy(policy);
    const QString spoken = spokenName(name);
    if (!spoken.isEmpty()) key->setAccessibleName(spoken);
    return key;
}

void OnScreenKeyboard::attachTo(QWidget* window) { window_ = window; }

QWidget* OnScreenKeyboard::target() const
{
    QWidget* window = window_ ? window_.data() : this->window();
    return window ? window->focusWidget() : nullptr;
}

void OnScreenKeyboard::press(int key, const QString& text)
{
    QWidget* field = target();
    if (!field) return;
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    if (QWidget* still = target()) QApplication::sendEvent(still, &up);
    // A Shift tapped once has done its work when a character was typed.
    if (shift_ == Once && !text.isEmpty()) setShift(Off);
}

void OnScreenKeyboard::pressLetter(QChar letter)
{
    const QChar typed = shift_ != Off ? letter.toUpper() : letter.toLower();
    // A letter's key code is its capital's code, for the accented Latin-1 letters too.
    press(letter.toUpper().unicode(), QString(typed));
}

void OnScreenKeyboard::tapShift()
{
    // The second tap of a double tap turns the Shift of the first into a lock.
    const bool doubleTap = shift_ == Once && lastShiftTap_.isValid() &&
                           lastShiftTap_.elapsed() <= QApplication::doubleClickInterval();
    lastShiftTap_.start();
    setShift(shift_ == Off ? Once : doubleTap ? Locked : Off);
}

void OnScreenKeyboard::setShift(ShiftState state)
{
    shift_ = state;
    shiftKey_->setChecked(shift_ != Off);
    // A locked Shift reads differently, for the eye and for a screen reader.
    shiftKey_->setText(shift_ == Locked ? QStringLiteral("SHIFT") : QStringLiteral("Shift"));
    shiftKey_->setAccessibleName(shift_ == Locked ? QStringLiteral("Shift locked")
                                                  : QStringLiteral("Shift"));
}

void OnScreenKeyboard::toggleAccents()
{
    accents_ = !accents_;
    accentsKey_->setChecked(accents_);
    for (qsizetype i = 0; i < letterKeys_.size(); ++i) {
        QPushButton* key = letterKeys_[i];
        // A letter key's object name ends in its plain letter.
        key->setText(accents_ ? QString(QChar(accentedLetters[i])) : key->objectName().right(1));
    }
}

QIcon OnScreenKeyboard::toggleIcon()
{
    QPixmap picture(48, 32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor(235, 235, 235));
    painter.drawRoundedRect(QRectF(1, 1, 46, 30), 4, 4);
    painter.setBrush(QColor(90, 90, 90));
    painter.setPen(Qt::NoPen);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 8; ++c) painter.drawRect(QRectF(5 + c * 5, 5 + r * 6, 3, 3.5));
    painter.drawRect(QRectF(12, 24, 24, 3));
    return QIcon(picture);
}
