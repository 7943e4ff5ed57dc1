// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TImage.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent) { }

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
}

// Only a press of the left button arms a click; a later press of any other button disarms it
// again.
void TImage::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release inside the widget, so pressing, dragging out
    // and releasing outside reports nothing.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click && OnClick)
        OnClick();
}
