#pragma once

#include <QElapsedTimer>
#include <QIcon>
#include <QPointer>
#include <QWidget>

class QPushButton;

// A touch keyboard in the QWERTY layout. A key press reaches the focused field of the window
// it is attached to as an ordinary key press, so that field's own rules (upper case, length
// limits, validators, Enter and Tab handling) apply exactly as for a real keyboard. The keys
// never take the focus, so the field keeps it between presses. Letters come in lower case
// unless Shift is on; the field decides whether they stay so. As on a phone, Shift acts on the
// next character only, and two taps in quick succession lock it until it is tapped again.
// Beside letters and digits it has the signs names and addresses need (' / & # ( ) - @ , .);
// its accents key shows accented letters in the letters' places until it is pressed again.
//
//   auto* keyboard = new OnScreenKeyboard(window);   // types into window's focused field
//   layout->addWidget(keyboard);                     // then show or hide it as wanted
class OnScreenKeyboard : public QWidget {
    Q_OBJECT
public:
    // Keys are at least this many pixels square: large enough for a finger.
    static constexpr int MinimumKeySize = 48;

    // Attached to the parent's window; without a parent, to the window it ends up in.
    explicit OnScreenKeyboard(QWidget* parent = nullptr);

    // Types into the focused field of `window` instead.
    void attachTo(QWidget* window);

    // The picture of a keyboard, for the button that shows and hides it.
    static QIcon toggleIcon();

    bool shiftOn() const { return shift_ != ShiftState::Off; }
    bool shiftLocked() const { return shift_ == ShiftState::Locked; }
    bool accentsShown() const { return accents_; }

private:
    QPushButton* makeKey(const QString& label, const QString& name, int stretch);
    void press(int key, const QString& text);
    void pressLetter(QChar letter);
    enum ShiftState { Off, Once, Locked };
    void tapShift();
    void setShift(ShiftState state);
    void toggleAccents();
    QWidget* target() const;

    QPointer<QWidget> window_;
    QPushButton* shiftKey_ = nullptr;
    QPushButton* accentsKey_ = nullptr;
    QList<QPushButton*> letterKeys_;  // in the order of their places, row by row
    ShiftState shift_ = Off;
    QElapsedTimer lastShiftTap_;
    bool accents_ = false;
};
