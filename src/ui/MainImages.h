#pragma once

#include "ui/ImageList.h"

// The shared image list of the status-bar message icons (indexes 28, 29, 49, 50, 72, 101),
// created on first use; needs the application object to exist.
const ImageList& MainImages();
