#pragma once

#include "ui/QtUserInterface.h"

// The program's user interface: the standard dialogs and the supervisor overrides.
class ProgramUserInterface final : public QtUserInterface {
public:
    bool superOverride(const SessionWorkplace& place, const QString& modCode,
                       int accessNo) override;
    bool doubleSuperOverride(const SessionWorkplace& place, const QString& modCode,
                             int accessNo) override;
};
