// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement/PlaceWindow.h"

#include "placement/WindowManager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

const char* const placementName = "westonPlacement";

// Watches the window's hiding, and its native window, which is exposed once
// the window is shown.
class WestonPlacement : public QObject {
public:
    explicit WestonPlacement(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(placementName);
        window_.installEventFilter(this);
    }

    QPoint place;
    // A place asked for before the window manager framed the window.
    bool placeFrameWhenExposed = false;

    // Makes the next showing map a new X window at the place.
    void prepare()
    {
        if (window_.windowHandle())
            window_.windowHandle()->destroy();
        // Given as the inside's place: Qt would add the frame it learned,
        // shadow included, and weston takes the X window's place for the
        // frame's. A window mapped at the screen's corner counts as one
        // without a place there: one pixel to the left, its border still shows.
        const QPoint mapped = place == QPoint(0, 0) ? QPoint(-1, 0) : place;
        window_.setGeometry(QRect(mapped, window_.size()));
        ++showing_;
        toldPlace_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Hide && isWestonWindowManager()) {
            prepare();
        } else if (watched == &window_ && event->type() == QEvent::Show && !watchingHandle_) {
            window_.windowHandle()->installEventFilter(this);
            watchingHandle_ = true;
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed() &&
                   std::exchange(placeFrameWhenExposed, false)) {
            const QMargins frame = window_.windowHandle()->frameMargins();
            window_.windowHandle()->setPosition(place + QPoint(frame.left(), frame.top()));
        } else if (watched == window_.windowHandle() && event->type() == QEvent::Expose &&
                   window_.windowHandle()->isExposed() && !toldPlace_) {
            // Once per showing under weston, once for all elsewhere.
            toldPlace_ = true;
            if (isWestonWindowManager()) {
                // The size Qt gave the window; the X server's answers to the
                // changes come later.
                size_ = window_.size();
                tellXServer(showing_, attempts, firstPause);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Weston tells the X server where it placed a window only when the window
    // next changes its size; until then Qt's popups and coordinates go by the
    // frame's first place, the screen's corner. So the window grows by a pixel
    // and shrinks back, again until weston has mapped the window and the
    // change counts, which may take it seconds; less and less often, not to
    // keep a busy weston busier.
    void tellXServer(int showing, int left, std::chrono::milliseconds pause)
    {
        if (showing != showing_ || left == 0 || !window_.isVisible() || frameLeftOrigin(window_))
            return;
        window_.resize(size_ + QSize(0, 1));
        QTimer::singleShot(pause, this, [this, showing, left, pause] {
            if (showing != showing_)
                return;
            window_.resize(size_);
            QTimer::singleShot(pause, this, [this, showing, left, pause] {
                tellXServer(showing, left - 1, std::min(2 * pause, lastPause));
            });
        });
    }

    // About seven seconds in all.
    static constexpr int attempts = 12;
    static constexpr std::chrono::milliseconds firstPause = 25ms;
    static constexpr std::chrono::milliseconds lastPause = 400ms;

    QWidget& window_;
    bool watchingHandle_ = false;
    // Counts the hidings: a showing's attempts end with it.
    int showing_ = 0;
    bool toldPlace_ = false;
    QSize size_;
};

WestonPlacement* placement(const QWidget& window)
{
    return static_cast<WestonPlacement*>(
        window.findChild<QObject*>(placementName, Qt::FindDirectChildrenOnly));
}

} // namespace

void placeWindow(QWidget& window, QPoint place)
{
    WestonPlacement* kept = placement(window);
    if (!kept)
        kept = new WestonPlacement(window);
    kept->place = place;
    if (!isWestonWindowManager()) {
        window.move(place);
        // Until the window manager has framed a window it has just been asked
        // to show, a move places the inside of the window there and the title
        // bar lands off the screen; so the frame's place is asked for again
        // once the window is shown, when the frame is known.
        kept->placeFrameWhenExposed = !window.windowHandle() || !window.windowHandle()->isExposed();
    } else if (window.isVisible()) {
        // Hidden, it is prepared for the showing.
        window.hide();
        window.show();
    } else {
        kept->prepare();
    }
}

void coverScreen(QWidget& window)
{
    window.setGeometry(QGuiApplication::primaryScreen()->geometry());
    if (isWestonWindowManager())
        window.setWindowState(window.windowState() | Qt::WindowFullScreen);
}

QPoint windowPlace(const QWidget& window)
{
    const WestonPlacement* kept = placement(window);
    return kept && isWestonWindowManager() ? kept->place : window.pos();
}
