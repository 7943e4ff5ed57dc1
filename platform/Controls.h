// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Controls placed the way a form designer places them: at a fixed place with
// a fixed size, captions as Windows-1252 literals.

class QCheckBox;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// A label sized to its caption, its top-left corner at (left, top).
QLabel* makeLabel(QWidget* parent, const char* caption, int left, int top, bool bold);
QLineEdit* makeEdit(QWidget* parent, const char* text, int left, int top, int width, int height);
// The caption stands left of the box.
QCheckBox* makeCheckBox(QWidget* parent, const char* caption, int left, int top, int width,
                        int height);
QPushButton* makeButton(QWidget* parent, const char* caption, int left, int top, int width,
                        int height);

// The name a screen reader says for a control: the text of the label beside
// it, or where none stands there, what the window shows next to it
// (Windows-1252). An editable combo box's field and list get it too; the
// label becomes the control's buddy.
void nameControl(QWidget* control, QLabel* label);
void nameControl(QWidget* control, const char* name);

// A key press of Enter (key code 13), whatever modifiers are held.
bool isEnterKey(const QEvent* event);
