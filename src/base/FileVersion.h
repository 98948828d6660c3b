#pragma once

// The four numbers of a program file's version.
struct FileVersion {
    int major = 0;
    int minor = 0;
    int release = 0;
    int build = 0;
};
