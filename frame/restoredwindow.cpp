#include "restoredwindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace frame {

QRect FitFrameInside(const QRect& client, const QMargins& frame, const QRect& area)
{
    const QRect room = area.marginsRemoved(frame);
    const QSize size = client.size().boundedTo(room.size()).expandedTo(QSize(1, 1));
    const int left = std::max(room.left(), std::min(client.left(), room.left() + room.width() - size.width()));
    const int top = std::max(room.top(), std::min(client.top(), room.top() + room.height() - size.height()));
    return QRect(QPoint(left, top), size);
}

QRect RestoredGeometry(const QRect& client, const QMargins& frame, const QRect& area)
{
    QRect wanted = client;
    if (client.width() >= area.width() || client.height() >= area.height()) {
        wanted.setSize(QSize(area.width() * 3 / 4, area.height() * 3 / 4));
        wanted.moveCenter(area.center());
    }
    return FitFrameInside(wanted, frame, area);
}

namespace {

bool normal(const QWidget* window)
{
    return !(window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

void fit(QWidget* window)
{
    QScreen* screen = window->screen();
    if (!screen || !normal(window)) return;
    const QWindow* handle = window->windowHandle();
    const QMargins margins = handle ? handle->frameMargins() : QMargins();
    const QRect fitted = RestoredGeometry(window->geometry(), margins, screen->availableGeometry());
    if (fitted != window->geometry()) window->setGeometry(fitted);
}

}  // namespace

void FitRestoredMainWindow(QWidget* window)
{
    if (!window || !normal(window)) return;
    fit(window);
    // A window manager tells the new state before it has given the window its restored
    // geometry and frame, and reports the frame only once the window changes size: once
    // they are in, the window is fitted again.
    QPointer<QWidget> guarded(window);
    QMetaObject::invokeMethod(
        window,
        [guarded] {
            QGuiApplication::sync();
            if (guarded) fit(guarded);
        },
        Qt::QueuedConnection);
}

}  // namespace frame
