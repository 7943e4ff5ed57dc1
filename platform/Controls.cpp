// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Controls.h"

#include "platform/Cp1252.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLabel* makeLabel(QWidget* parent, const char* caption, int left, int top, bool bold)
{
    // The caption arrives as Windows-1252 bytes and is turned into a QString before Qt sees it.
    auto* label = new QLabel(fromCp1252(caption), parent);
    QFont font = label->font();
    font.setBold(bold);
    label->setFont(font);
    // The font is set before adjustSize so the label is sized to the bold or regular caption it
    // will actually show; sized first, a bold caption could be cut off.
    label->adjustSize();
    label->move(left, top);
    return label;
}

QLineEdit* makeEdit(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    auto* edit = new QLineEdit(fromCp1252(text), parent);
    edit->setGeometry(left, top, width, height);
    return edit;
}

QCheckBox* makeCheckBox(QWidget* parent, const char* caption, int left, int top, int width,
                        int height)
{
    auto* box = new QCheckBox(fromCp1252(caption), parent);
    // Right-to-left direction is what puts the caption on the left and the box on the right.
    box->setLayoutDirection(Qt::RightToLeft);
    box->setGeometry(left, top, width, height);
    return box;
}

QPushButton* makeButton(QWidget* parent, const char* caption, int left, int top, int width,
                        int height)
{
    auto* button = new QPushButton(fromCp1252(caption), parent);
    button->setGeometry(left, top, width, height);
    return button;
}

namespace {

// Sets the same name on the control and, for a combo box, on its popup list and on its line edit;
// a combo box that is not editable has no line edit, hence the check.
void nameForReader(QWidget* control, const QString& name)
{
    control->setAccessibleName(name);
    if (auto* box = qobject_cast<QComboBox*>(control)) {
        if (box->lineEdit())
            box->lineEdit()->setAccessibleName(name);
        box->view()->setAccessibleName(name);
    }
}

} // namespace

// The label's buddy too: a combo box is named by its text on Linux, its label
// reaches a screen reader as the relation "labelled by". None of the captions
// holds "&", so no mnemonic comes with it.
void nameControl(QWidget* control, QLabel* label)
{
    // The buddy relation lets a screen reader report the control as labelled by this label.
    label->setBuddy(control);
    // The name is the label's text at this moment; a later change of the caption does not carry
    // over.
    nameForReader(control, label->text());
}

void nameControl(QWidget* control, const char* name) { nameForReader(control, fromCp1252(name)); }

bool isEnterKey(const QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    // The type check above means this event is a key event.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Key_Return is the main keyboard's key and Key_Enter the keypad's; modifiers are not looked
    // at.
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
