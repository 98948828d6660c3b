#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>

#include "members/ui/TfrmQRM100.h"
#include "support/MemberSite.h"
#include "support/NamedChild.h"
#include "support/ScriptedUserInterface.h"

// The registration window on a member site, opened as the menu opens it, with its children
// found by name.
class RegistrationWindowFixture : public ::testing::Test {
protected:
    void open(int function, int recId = 0)
    {
        window.xFunction = function;
        window.xRecID = recId;
        window.show();
    }
    template <typename T>
    T* child(const char* name) const
    {
        return namedChild<T>(&window, name);
    }
    QLineEdit* field(const char* name) const { return child<QLineEdit>(name); }

    MemberSite site;
    ScriptedUserInterface ui;
    TfrmQRM100 window;
};
