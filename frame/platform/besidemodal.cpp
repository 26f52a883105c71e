#include "besidemodal.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace frame::platform {
namespace {

constexpr int kGap = 8;
constexpr int kNarrowest = 240;  // narrower than this a help page is no longer readable

// The usual owner's platform window: the one of the window's parent, if any.
QWindow* usualOwner(QWidget* window)
{
    QWidget* parent = window->parentWidget();
    return parent ? parent->window()->windowHandle() : nullptr;
}

const QString kBoxWatchName = QStringLiteral("BoxWatch");

// Gives the window back to its usual owner once the box has gone. Found again by its
// name: a class without its own meta-object would match any child of the box.
class BoxWatch final : public QObject {
public:
    BoxWatch(QWidget* window, QWidget* box) : QObject(box), window_(window)
    {
        setObjectName(kBoxWatchName);
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide) {
            if (window_ && window_->windowHandle()) window_->windowHandle()->setTransientParent(usualOwner(window_));
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

QRect besideBox(const QRect& box, QSize size, const QRect& screen)
{
    size = size.boundedTo(screen.size());
    const int roomRight = screen.right() - box.right() - kGap;
    const int roomLeft = box.left() - screen.left() - kGap;
    const int roomBelow = screen.bottom() - box.bottom() - kGap;
    const int roomAbove = box.top() - screen.top() - kGap;
    const int top = std::clamp(box.top(), screen.top(), screen.bottom() + 1 - size.height());
    const int left = std::clamp(box.left(), screen.left(), screen.right() + 1 - size.width());
    if (roomRight >= size.width()) return QRect(QPoint(box.right() + 1 + kGap, top), size);
    if (roomLeft >= size.width()) return QRect(QPoint(box.left() - kGap - size.width(), top), size);
    if (roomBelow >= size.height()) return QRect(QPoint(left, box.bottom() + 1 + kGap), size);
    if (roomAbove >= size.height()) return QRect(QPoint(left, box.top() - kGap - size.height()), size);
    // No side has the room: the wider side, the window narrowed to it.
    const int room = std::max(roomRight, roomLeft);
    if (room >= kNarrowest) {
        size.setWidth(room);
        const int x = roomRight >= roomLeft ? box.right() + 1 + kGap : box.left() - kGap - room;
        return QRect(QPoint(x, top), size);
    }
    // A box that fills the screen: beside it is nowhere; at least its top stays free.
    return QRect(QPoint(screen.right() + 1 - size.width(), screen.bottom() + 1 - size.height()), size);
}

// True when owner is child, or owns it through parents that may be other windows.
bool owns(const QWidget* owner, const QWidget* child)
{
    for (const QWidget* w = child; w; w = w->parentWidget())
        if (w == owner) return true;
    return false;
}

// The open box the window is to stay usable beside, if any. A box the window owns (one
// raised while the window was active) is left alone: made the box's companion, each
// would own the other, and the window system would walk that loop for ever.
QWidget* waitingBox(QWidget* window)
{
    QWidget* box = QApplication::activeModalWidget();
    if (!box || owns(box, window) || owns(window, box)) return nullptr;
    return box;
}

void placeBeside(QWidget* window, const QWidget* box)
{
    const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window->size());
    // Place the frame, so the title bar of a decorated window stays clear of the box too.
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const QRect place = besideBox(box->frameGeometry(), window->size().grownBy(frame), area);
    window->setGeometry(place.marginsRemoved(frame));
}

// The box's modality spares the windows that belong to the box.
void belongToBox(QWidget* window, QWidget* box)
{
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(box->windowHandle());
    if (!box->findChild<QObject*>(kBoxWatchName, Qt::FindDirectChildrenOnly)) new BoxWatch(window, box);
}

}  // namespace

bool ShowBesideModalBox(QWidget* window)
{
    if (!window) return false;
    QWidget* box = waitingBox(window);
    if (!box) {
        window->show();
        return false;
    }
    const bool open = window->isVisible();
    window->winId();  // the platform window exists from here on
    // An open window stays where the user put it unless it would cover the box.
    if (!open || window->frameGeometry().intersects(box->frameGeometry())) placeBeside(window, box);
    window->show();
    belongToBox(window, box);
    return true;
}

bool KeepBesideModalBox(QWidget* window)
{
    if (!window || !window->isVisible()) return false;
    QWidget* box = waitingBox(window);
    if (!box || !box->windowHandle()) return false;
    // Left where the user put it unless it would cover the box.
    if (window->frameGeometry().intersects(box->frameGeometry())) placeBeside(window, box);
    belongToBox(window, box);
    return true;
}

}  // namespace frame::platform
