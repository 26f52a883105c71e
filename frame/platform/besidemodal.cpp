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

}  // namespace

bool ShowBesideModalBox(QWidget* window)
{
    if (!window) return false;
    QWidget* box = QApplication::activeModalWidget();
    if (!box || box == window || box->isAncestorOf(window) || window->isAncestorOf(box)) {
        window->show();
        return false;
    }
    window->winId();  // the platform window exists from here on
    const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window->size());
    // Place the frame, so the title bar of a decorated window stays clear of the box too.
    const QMargins frame(window->geometry().left() - window->frameGeometry().left(),
                         window->geometry().top() - window->frameGeometry().top(),
                         window->frameGeometry().right() - window->geometry().right(),
                         window->frameGeometry().bottom() - window->geometry().bottom());
    const QRect place = besideBox(box->frameGeometry(), window->size().grownBy(frame), area);
    window->setGeometry(place.marginsRemoved(frame));
    window->show();
    // The box's modality spares the windows that belong to the box.
    if (QWindow* handle = window->windowHandle()) handle->setTransientParent(box->windowHandle());
    if (!box->findChild<QObject*>(kBoxWatchName, Qt::FindDirectChildrenOnly)) new BoxWatch(window, box);
    return true;
}

}  // namespace frame::platform
