#include "windows.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace frame::platform {

int TwipsToPixelsX(double twips) { return static_cast<int>(std::lrint(twips / TwipsPerPixelX)); }
int TwipsToPixelsY(double twips) { return static_cast<int>(std::lrint(twips / TwipsPerPixelY)); }

namespace {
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
    if ((flags & Qt::WindowType_Mask) == Qt::Widget) flags |= Qt::Window;
    window->setParent(owner, flags);
    window->move(place);
    if (visible) window->show();
    return previous;
}

void DeclareBoxWindow(QWidget* window)
{
    if (!window || !window->windowHandle()) return;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // openbox offers minimise to every dialog and maximise to every dialog it can resize;
    // it withholds both only from torn-off toolbars. The window type list therefore starts
    // with that type; the dialog type Qt puts behind it and the transient owner keep it a
    // box that stays above its owner and goes with it. Qt writes the type only when the
    // attribute changes and only to a native window that exists, so it is set afresh.
    window->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, false);
    window->setAttribute(Qt::WA_X11NetWmWindowTypeToolBar, true);
}

int CaptionWidthPixels(const QString& caption)
{
    // Window managers write captions in a bold face of about the size of the program's
    // text; beside the caption sit the window's icon and up to three buttons, each about
    // as wide as the title bar is high, and the frame's margins.
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = metrics.height() + 8;
    return metrics.horizontalAdvance(caption) + 4 * bar + 16;
}

namespace {
ScreenPointer current = ScreenPointer::Default;
}

void SetScreenPointer(ScreenPointer pointer)
{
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
