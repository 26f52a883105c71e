#include "maximisedwindow.h"

#include "restoredwindow.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace frame {

namespace {

constexpr Qt::WindowStates NotNormal = Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen;

QMargins frameOf(const QWidget* window)
{
    const QWindow* handle = window->windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

}  // namespace

MaximisedMainWindow::MaximisedMainWindow(QWidget* window, std::function<bool()> userRestored)
    : QObject(window), window_(window), userRestored_(std::move(userRestored))
{
    if (window) window->installEventFilter(this);
}

bool MaximisedMainWindow::screenSized() const
{
    // Its frame as wide or as high as the usable area: maximised, or on its way there or back.
    const QWidget* w = window_;
    const QScreen* screen = w ? w->screen() : nullptr;
    if (!screen) return false;
    const QSize outer = w->geometry().marginsAdded(frameOf(w)).size();
    const QRect area = screen->availableGeometry();
    return outer.width() >= area.width() || outer.height() >= area.height();
}

void MaximisedMainWindow::Maximise()
{
    QWidget* w = window_;
    if (!w) return;
    const Qt::WindowStates was = w->windowState();
    if (!(was & Qt::WindowMaximized)) {
        // Until the window system shows it maximised, its events (the normal geometry given
        // here, a restore still on its way) are this change's own.
        pending_ = Pending::Maximised;
        if (QScreen* screen = w->screen()) {
            const QRect area = screen->availableGeometry();
            const QRect normal = RestoredGeometry(w->isVisible() ? w->geometry() : area, frameOf(w), area);
            if (normal != w->geometry()) w->setGeometry(normal);
        }
    }
    w->setWindowState((was & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void MaximisedMainWindow::keepNormal()
{
    // The window manager tells the new state before or after it gives the restored
    // geometry and frame: the window is fitted on each of them until one fits.
    pending_ = Pending::Fitted;
    fit();
}

void MaximisedMainWindow::fit()
{
    QWidget* w = window_;
    QScreen* screen = w ? w->screen() : nullptr;
    if (!screen) {
        pending_ = Pending::None;
        return;
    }
    const QRect fitted = RestoredGeometry(w->geometry(), frameOf(w), screen->availableGeometry());
    if (fitted != w->geometry())
        w->setGeometry(fitted);
    else
        pending_ = Pending::None;
}

void MaximisedMainWindow::takeAreaWithoutManager()
{
    // Shown maximised without a frame round it, the window has no window manager to give
    // it the usable area: it takes it itself.
    QWidget* w = window_;
    if (!w || QGuiApplication::platformName() != QLatin1String("xcb")) return;
    if ((w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) != Qt::WindowMaximized) return;
    QScreen* screen = w->screen();
    if (!screen || !frameOf(w).isNull() || w->geometry() == screen->availableGeometry()) return;
    w->setGeometry(screen->availableGeometry());
}

bool MaximisedMainWindow::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* w = window_;
    if (!w) return false;
    if (watched != w) {
        if (watched == w->windowHandle() && event->type() == QEvent::Expose) takeAreaWithoutManager();
        return false;
    }
    const QEvent::Type type = event->type();
    if (type == QEvent::Show) {
        if (QWindow* handle = w->windowHandle()) handle->installEventFilter(this);
        return false;
    }
    if (type != QEvent::WindowStateChange && type != QEvent::Resize && type != QEvent::Move) return false;
    // The question's own events: the window it covers may move and repaint under it.
    if (asking_) return false;

    const Qt::WindowStates state = w->windowState();
    const bool normal = !(state & NotNormal);
    if (!(state & Qt::WindowMinimized)) {
        // Coming back from minimised to maximised, the window may pass through the states
        // the window manager gives it on the way: until the window system has shown it
        // maximised again (an event after this one), they are not the user's.
        if (type == QEvent::WindowStateChange && maximisedBeforeMinimised_ &&
            (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized)) {
            pending_ = Pending::Maximised;
            return false;
        }
        maximisedBeforeMinimised_ = state & Qt::WindowMaximized;
    }
    if (pending_ == Pending::Maximised) {
        if ((state & (Qt::WindowMaximized | Qt::WindowMinimized)) == Qt::WindowMaximized && screenSized())
            pending_ = Pending::None;
        return false;
    }
    if (pending_ == Pending::Fitted) {
        if (normal) {
            fit();
            return false;
        }
        pending_ = Pending::None;
    }
    if (!normal || !w->isVisible() || type == QEvent::Move) return false;

    const bool restored =
        type == QEvent::WindowStateChange && (static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMaximized);
    if (!userRestored_) {
        if (restored) keepNormal();
        return false;
    }
    // Some window managers give a window its maximised size before they tell the state:
    // a normal window of the screen's size is being maximised, not made normal. A window
    // that is not on the screen (minimised, on its way back) was not made normal by the
    // user, and a box shown for it would wait unseen.
    if (type == QEvent::Resize && screenSized()) return false;
    if (!w->windowHandle() || !w->windowHandle()->isExposed()) return false;
    asking_ = true;
    const bool keep = userRestored_();
    asking_ = false;
    if (!window_) return false;
    if (keep)
        keepNormal();
    else
        Maximise();
    return false;
}

}  // namespace frame
