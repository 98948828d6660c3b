#pragma once

#include <optional>

#include "data/ConnectionTarget.h"

class DbConnection;

// The settings a connection was last opened with (none before its first connect), so that a
// worker thread can open a connection of its own to the same database.
std::optional<ConnectionTarget> connectionTargetOf(const DbConnection& connection);
