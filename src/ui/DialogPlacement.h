#pragma once

class QWidget;

// Placement of a dialog on the screen it belongs to (the primary screen before it has one):
// centred, moved down or right by xOffset * 10 pixels when xOffset is above 0. The results are
// screen coordinates for QWidget::move.
int sfg_CentreTop(const QWidget& dialog, int xOffset);
int sfg_CentreLeft(const QWidget& dialog, int xOffset);
// Moves a dialog to top = sfg_CentreTop(dialog, 0), left = sfg_CentreLeft(dialog, xLeftOffset);
// its window is created first so that the frame counts in its size.
void placeOnScreen(QWidget& dialog, int xLeftOffset = 0);
