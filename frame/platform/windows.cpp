#include "windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QList>
#include <QMetaObject>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace frame::platform {

// lrint rounds halves to even in the default rounding mode: 22.5 twips give 1.5 and so 2 pixels,
// 37.5 give 2.5 and also 2.
int TwipsToPixelsX(double twips) { return static_cast<int>(std::lrint(twips / TwipsPerPixelX)); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lrint(twips / TwipsPerPixelY)); }

namespace {
// Null without a screen; the metrics then fall back to 800 by 600.
QScreen* screen() { return QGuiApplication::primaryScreen(); }
}  // namespace

int ScreenWidthPixels() { return screen() ? screen()->geometry().width() : 800; }
int ScreenHeightPixels() { return screen() ? screen()->geometry().height() : 600; }
int UsableScreenWidthPixels() { return screen() ? screen()->availableGeometry().width() : 800; }
int UsableScreenHeightPixels() { return screen() ? screen()->availableGeometry().height() : 600; }

void SetTopmost(QWidget* window)
{
    if (!window) return;
    const bool visible = window->isVisible();
    const QRect geometry = window->geometry();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setGeometry(geometry);
    if (visible) window->show();  // changing the flags hides a shown window
}

void ShowPaintedNow(QWidget* window, int maxMs)
{
    if (!window) return;
    window->show();
    QElapsedTimer clock;
    clock.start();
    const QWindow* handle = window->windowHandle();
    while (handle && !handle->isExposed() && clock.elapsed() < maxMs) {
        // A timer wakes the blocked dispatcher when nothing else arrives in time.
        QTimer wake;
        wake.setSingleShot(true);
        wake.start(10);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    window->repaint();
    QGuiApplication::sync();  // the window system has drawn it before the caller blocks
}

void BringToFront(QWidget* window)
{
    if (!window) return;
    window->raise();
    window->activateWindow();
}

QWidget* SetOwner(QWidget* window, QWidget* owner)
{
    if (!window) return nullptr;
    QWidget* previous = window->parentWidget();
    const bool visible = window->isVisible();
    const QPoint place = window->pos();
    Qt::WindowFlags flags = window->windowFlags();
    // A plain child widget would be embedded in its new owner; the window flag keeps it top-level.
    if ((flags & Qt::WindowType_Mask) == Qt::Widget) flags |= Qt::Window;
    window->setParent(owner, flags);
    window->move(place);
    if (visible) window->show();
    return previous;
}

namespace {

// Watches a box and the windows it belongs to, so that a box the program waits for is not
// left minimised while they are not: nobody could see or answer it then.
class WaitingBoxGuard final : public QObject {
public:
    explicit WaitingBoxGuard(QWidget* box) : QObject(box), box_(box) {}

    // Follows the box's present native window and its owners; called at every declaration.
    void watch()
    {
        for (const QMetaObject::Connection& c : connections_) disconnect(c);
        connections_.clear();
        // Queued: the widget learns of its new state only after the window's signal.
        for (QWindow* w = box_->windowHandle(); w; w = w->transientParent())
            connections_ << connect(w, &QWindow::windowStateChanged, this, &WaitingBoxGuard::check, Qt::QueuedConnection);
    }

private:
    void check()
    {
        QWindow* window = box_->windowHandle();
        if (!window || !box_->isVisible() || !box_->isModal() || !(window->windowStates() & Qt::WindowMinimized)) return;
        // Minimised with an owner (some window managers take the owners along): it comes
        // back when they do.
        for (QWindow* w = window->transientParent(); w; w = w->transientParent())
            if (w->windowStates() & Qt::WindowMinimized) return;
        box_->setWindowState(box_->windowState() & ~Qt::WindowMinimized);
        box_->show();
        BringToFront(box_);
    }

    QWidget* box_;
    QList<QMetaObject::Connection> connections_;
};

}  // namespace

void DeclareBoxWindow(QWidget* window, QWidget* owner)
{
    if (!window || !window->windowHandle()) return;
    QWindow* handle = window->windowHandle();
    if (!window->parentWidget() && owner && owner != window && owner->windowHandle())
        handle->setTransientParent(owner->windowHandle());
    WaitingBoxGuard* guard = nullptr;
    for (QObject* child : window->children())
        if (auto* g = dynamic_cast<WaitingBoxGuard*>(child)) guard = g;
    if (!guard) guard = new WaitingBoxGuard(window);
    guard->watch();
}

int CaptionWidthPixels(const QString& caption)
{
    // Window managers write captions in a bold face of about the size of the program's
    // text; beside the caption sit the window's icon and up to three buttons, each about
    // as wide as the title bar is high, the spaces between them and around the caption, and
    // the frame's margins. Narrower, a window manager shortens the caption ("To... ox").
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + 4 * bar + 40;
}

namespace {
ScreenPointer current = ScreenPointer::Default;
}

void SetScreenPointer(ScreenPointer pointer)
{
    // Recorded before the check, so CurrentScreenPointer answers even without a GUI.
    current = pointer;
    // A command-line tool has no pointer to change.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (pointer == ScreenPointer::Default) {
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor cursor(Qt::WaitCursor);
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

ScreenPointer CurrentScreenPointer() { return current; }

}  // namespace frame::platform
