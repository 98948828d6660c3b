#pragma once

#include <QBuffer>

// The last picture loaded by sld_LoadSmallImage, open for reading at its start.
QBuffer& SmallImageStream();
