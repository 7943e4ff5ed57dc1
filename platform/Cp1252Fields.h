// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fields that hold only what Windows-1252 can store. Any other character
// (an arrow, CJK, an emoji) turns into '?' the moment it is typed or pasted,
// so the field shows exactly what a save will write and nothing is lost
// silently later.

class QComboBox;
class QPlainTextEdit;

void acceptCp1252Only(QPlainTextEdit* Memo);
// The combo box must be editable.
void acceptCp1252Only(QComboBox* Box);
