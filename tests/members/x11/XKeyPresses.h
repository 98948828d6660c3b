#pragma once

// Key presses that come from the X server, as a keyboard's do: each key is looked up in the
// server's keyboard map and sent to the window as an X KeyPress and KeyRelease, so that Qt's own
// keyboard handling (key map, text, focus, Tab between fields) turns them into what the window
// gets.
#include <xcb/xcb.h>

#include <QApplication>
#include <QKeyEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

class XKeyPresses {
public:
    // X key symbols of the keys a clerk uses besides digits and letters.
    static constexpr uint32_t Tab = 0xff09;
    static constexpr uint32_t Return = 0xff0d;
    static constexpr uint32_t BackSpace = 0xff08;

    XKeyPresses() : connection_(xcb_connect(nullptr, nullptr)) { readKeyMap(); }
    ~XKeyPresses() { xcb_disconnect(connection_); }
    XKeyPresses(const XKeyPresses&) = delete;
    XKeyPresses& operator=(const XKeyPresses&) = delete;

    bool ok() const { return !xcb_connection_has_error(connection_) && !keySyms_.empty(); }

    // Types `text` (characters of the unshifted keys: digits, small letters, / - . and blanks)
    // into the window that holds `widget`.
    void type(QWidget* widget, const QString& text)
    {
        for (const QChar c : text) press(widget, c.unicode());
    }

    // Presses and releases the key whose unshifted symbol is `keySym`; false when the map has
    // no such key or the program never got the key.
    bool press(QWidget* widget, uint32_t keySym)
    {
        const xcb_keycode_t code = keyCodeOf(keySym);
        if (code == 0) return false;
        const auto window = xcb_window_t(widget->window()->winId());
        // The press is handled before its release comes: once the program has the release,
        // what the key does has been done, however busy the machine.
        ReleaseWatch watch(code);
        send(window, XCB_KEY_PRESS, code);
        send(window, XCB_KEY_RELEASE, code);
        if (!QTest::qWaitFor([&] { return watch.seen; }, 10000)) return false;
        QCoreApplication::processEvents();  // and what it posted
        return true;
    }

private:
    class ReleaseWatch : public QObject {
    public:
        explicit ReleaseWatch(xcb_keycode_t code) : code_(code) { qApp->installEventFilter(this); }
        bool eventFilter(QObject* object, QEvent* event) override
        {
            if (event->type() == QEvent::KeyRelease &&
                static_cast<QKeyEvent*>(event)->nativeScanCode() == code_)
                seen = true;
            return QObject::eventFilter(object, event);
        }
        bool seen = false;

    private:
        quint32 code_;
    };

    void readKeyMap()
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        firstCode_ = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        root_ = xcb_setup_roots_iterator(setup).data->root;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> map(
            xcb_get_keyboard_mapping_reply(
                connection_, xcb_get_keyboard_mapping(connection_, firstCode_, uint8_t(count)),
                nullptr),
            &free);
        if (!map) return;
        perCode_ = map->keysyms_per_keycode;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map.get());
        keySyms_.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
    }

    xcb_keycode_t keyCodeOf(uint32_t keySym) const
    {
        for (size_t i = 0; perCode_ > 0 && i < keySyms_.size(); i += perCode_)
            if (keySyms_[i] == keySym) return xcb_keycode_t(firstCode_ + i / perCode_);
        return 0;
    }

    void send(xcb_window_t window, uint8_t type, xcb_keycode_t code)
    {
        xcb_key_press_event_t event;
        std::memset(&event, 0, sizeof event);
        event.response_type = type;
        event.detail = code;
        event.time = XCB_CURRENT_TIME;
        event.root = root_;
        event.event = window;
        event.child = XCB_NONE;
        event.same_screen = 1;
        xcb_send_event(
            connection_, 0, window,
            type == XCB_KEY_PRESS ? XCB_EVENT_MASK_KEY_PRESS : XCB_EVENT_MASK_KEY_RELEASE,
            reinterpret_cast<const char*>(&event));
        xcb_flush(connection_);
    }

    xcb_connection_t* connection_;
    xcb_window_t root_ = 0;
    xcb_keycode_t firstCode_ = 0;
    int perCode_ = 0;
    std::vector<xcb_keysym_t> keySyms_;
};
