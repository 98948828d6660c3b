#pragma once

class QWidget;

// Placement of a dialog on the screen it belongs to (the primary screen before it has one):
// centred, moved down or right by xOffset * 10 pixels when xOffset is above 0. The results are
// screen coordinates for QWidget::move.
int sfg_CentreTop(const QWidget& dialog, int xOffset);
int sfg_CentreLeft(const QWidget& dialog, int xOffset);
// Centres a dialog on its screen.
void centreOnScreen(QWidget& dialog);
