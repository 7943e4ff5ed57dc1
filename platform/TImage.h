// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An image control: shows its bitmap and reports a click of the left button.

#include <QImage>
#include <QWidget>

#include <functional>

class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    QImage Picture;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};
