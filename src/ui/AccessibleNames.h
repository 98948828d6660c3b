#pragma once

class QAbstractButton;
class QLabel;
class QString;
class QWidget;

// Names for screen readers and accessibility-based tools.

// The field is named by its label's text and becomes the label's buddy.
void nameByLabel(QLabel& label, QWidget& field);

// A button that shows only a picture: its name for screen readers, also shown as its tooltip.
void nameIconButton(QAbstractButton& button, const QString& name);
