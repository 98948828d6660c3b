#pragma once

#include <QDate>
#include <QStringList>

// What the registration window lets a person enter: its title and gender entries and how many
// characters each text field takes. Members registered by other means keep to the same.
namespace MemberEntry {

inline const QStringList titles{"Mr.", "Mrs", "Ms.", "Miss", "Dr.", "Prof."};
inline const QStringList genderEntries{"F - Female", "M - Male"};

inline constexpr int nameLength = 30;
inline constexpr int cardNoLength = 30;
inline constexpr int idNoLength = 20;
inline constexpr int cellNoLength = 10;
inline constexpr int addressLength = 50;
inline constexpr int postCodeLength = 10;
inline constexpr int telephoneLength = 20;
inline constexpr int emailLength = 100;

// The earliest birth date the window takes.
inline const QDate earliestBirthDate(1900, 1, 1);

}  // namespace MemberEntry
