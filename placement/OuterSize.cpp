// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/OuterSize.h"

#include "placement/WindowManager.h"

#include <QEvent>
#include <QMargins>
#include <QSize>
#include <QWidget>
#include <QWindow>

namespace {

// Watches the window until it is shown, then its native window, which
// learns the frame when it is exposed.
class OuterSize : public QObject {
public:
    OuterSize(QWidget& window, QSize outer) : QObject(&window), window_(window), outer_(outer)
    {
        window_.resize(outer_);
        window_.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show && !watchingHandle_) {
            window_.windowHandle()->installEventFilter(this);
            watchingHandle_ = true;
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed()) {
            fit();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void fit()
    {
        const QMargins frame = window_.windowHandle()->frameMargins();
        // Weston's frames as the X server shows them hold an invisible shadow
        // around the title bar and borders: there the inside keeps the size.
        if (frame == fitted_ || isWestonWindowManager())
            return;
        fitted_ = frame;
        window_.resize(outer_.shrunkBy(frame));
    }

    QWidget& window_;
    const QSize outer_;
    bool watchingHandle_ = false;
    // The frame the size was last fitted to; none at first.
    QMargins fitted_;
};

} // namespace

void keepOuterSize(QWidget& window, QSize outer) { new OuterSize(window, outer); }
