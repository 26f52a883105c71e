#include "dialogframe.h"

#include "appinfo.h"
#include "platform/helpengine.h"
#include "platform/windows.h"

#include <QApplication>
#include <QEvent>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace frame {
namespace {

bool isToolWindow(const QWidget* w) { return (w->windowFlags() & Qt::WindowType_Mask) == Qt::Tool; }

// Watches one dialog; a child of it, so it goes with the dialog.
class DialogFrameFilter final : public QObject {
public:
    explicit DialogFrameFilter(QWidget* dialog) : QObject(dialog), dialog_(dialog) { dialog->installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show && isBox()) prepare();
        return false;
    }

private:
    bool isBox() const
    {
        const Qt::WindowFlags type = dialog_->windowFlags() & Qt::WindowType_Mask;
        return dialog_->isWindow() && (type == Qt::Dialog || type == Qt::Tool);
    }

    void prepare()
    {
        // The native window exists now and is not mapped yet.
        QWidget* owner = dialog_->parentWidget() ? nullptr : BoxOwner();
        // Fixed as the flags SetDialogFrame gave it say, however often it was called.
        const bool fixed = dialog_->windowFlags() & Qt::MSWindowsFixedSizeDialogHint;
        if (fixed && dialog_->minimumSize() != dialog_->maximumSize()) dialog_->setFixedSize(dialog_->size());
        // Declared first: a box without a parent is centred on the owner it is given.
        platform::DeclareBoxWindow(dialog_, owner);
        FitCaption(dialog_);
    }

    QWidget* dialog_;
};

}  // namespace

QWidget* BoxOwner()
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner) owner = QApplication::activeWindow();
    // A tool window or the help window is no place for a box (the help window may be
    // closed while the box waits): the box belongs to the window they belong to.
    while (owner && (isToolWindow(owner) || qobject_cast<platform::HelpWindow*>(owner)))
        owner = owner->parentWidget() ? owner->parentWidget()->window() : nullptr;
    if (!owner) owner = frameState().MainForm.data();
    return owner;
}

void FitCaption(QWidget* window, FitContents contents)
{
    if (!window) return;
    const int grow = platform::CaptionWidthPixels(window->windowTitle()) - window->width();
    if (grow > 0) {
        if (window->minimumWidth() == window->maximumWidth())
            window->setFixedWidth(window->width() + grow);
        else
            window->setMinimumWidth(window->width() + grow);
        if (contents == FitContents::Centred) {
            for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (!child->isWindow()) child->move(child->x() + grow / 2, child->y());
        }
    }
    // Moving a window marks it placed by the program: one whose showing is yet to centre it
    // on its owner must stay unmarked, or it stays where it was made, at the screen's corner.
    if (window->testAttribute(Qt::WA_Moved)) {
        if (grow > 0) window->move(window->x() - grow / 2, window->y());
        return;
    }
    QRect around = window->screen()->availableGeometry();
    if (const QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr)
        around = owner->frameGeometry();
    else if (const QWindow* handle = window->windowHandle(); handle && handle->transientParent())
        around = handle->transientParent()->frameGeometry();
    QRect placed(QPoint(), window->frameGeometry().size());
    placed.moveCenter(around.center());
    // Whole on the screen, as a window manager would keep it.
    const QRect screen = window->screen()->availableGeometry();
    placed.moveLeft(std::max(screen.left(), std::min(placed.left(), screen.right() + 1 - placed.width())));
    placed.moveTop(std::max(screen.top(), std::min(placed.top(), screen.bottom() + 1 - placed.height())));
    window->move(placed.topLeft());
    window->setAttribute(Qt::WA_Moved, false);
}

void SetDialogFrame(QWidget* dialog, ControlBox controlBox, DialogSize size)
{
    if (!dialog) return;
    const Qt::WindowFlags type = isToolWindow(dialog) ? Qt::Tool : Qt::Dialog;
    Qt::WindowFlags flags = type | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (controlBox == ControlBox::Shown) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (size == DialogSize::Fixed) flags |= Qt::MSWindowsFixedSizeDialogHint;
    dialog->setWindowFlags(flags);
    const QObjectList& children = dialog->children();
    const bool watched = std::any_of(children.begin(), children.end(),
                                     [](const QObject* c) { return dynamic_cast<const DialogFrameFilter*>(c); });
    if (!watched) new DialogFrameFilter(dialog);
}

}  // namespace frame
