/*
 * Maps a cursor name to a CursorState and applies it through the user interface.
 */
#include "base/Cursor.h"

#include <optional>

#include "base/UserInterface.h"

namespace {
std::optional<CursorState> cursorFor(const QString& state)
{
    const auto is = [&state](const char* name) {
        return state.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("RESET")) return CursorState::Reset;
    if (is("BUSY")) return CursorState::Busy;
    if (is("HAND")) return CursorState::Hand;
    if (is("SQL")) return CursorState::Sql;
    return std::nullopt;
}
}  // namespace

void sfg_Cursor(const QString& xState)
{
    // Events are processed even for an unknown name, which changes no cursor.
    if (const auto state = cursorFor(xState)) ui().setCursor(*state);
    ui().processEvents();
}
