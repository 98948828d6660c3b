#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QWidget>

// The child widget of that object name, or a test failure naming what is missing.
template <typename T>
T* namedChild(const QWidget* window, const char* name)
{
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    if (!found) ADD_FAILURE() << "no child " << name;
    return found;
}
