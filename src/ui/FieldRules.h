#pragma once

class QLineEdit;

// Rules of the suite's entry fields. They hold for every way text enters the field: typing,
// the on-screen keyboard and pasting.

// Letters turn into upper case as they are entered; maxLength > 0 limits the length.
void makeUpperCaseField(QLineEdit& field, int maxLength = 0);
// The entry is shown as "#" characters.
void maskWithHashes(QLineEdit& field);
