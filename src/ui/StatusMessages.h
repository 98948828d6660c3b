#pragma once

#include <QString>

class MessageStatusBar;
class QPainter;
class QRect;

// Coloured messages on a window's status bar. xPanel counts the message panels from 1 (panel 1,
// or panel 2 when panel 1 is a button panel); message panel n keeps its text and kind in the
// shared slots StatusText[n] and StatusKind[n] (n from 1 to 6).

// Shows xMessage of kind xKind ("Msg", "Info", "Error", "Warn", "Alert") on message panel xPanel.
void sfg_StatusMessage(const QString& xKind, const QString& xMessage, MessageStatusBar& bar,
                       int xPanel);
// Puts message panel xPanel back to its own text; the slot keeps its last message.
void sfg_StatusReset(MessageStatusBar& bar, int xPanel);
// Paints an owner-drawn message panel from its slot: the kind's fill, text colour and icon.
void sfg_DrawStatusPanel(MessageStatusBar& bar, QPainter& painter, int panel, const QRect& rect);
