#pragma once

// The version of the till database schema that this program carries.
inline constexpr const char* ProgramSchemaVersion = "14.29.41";
