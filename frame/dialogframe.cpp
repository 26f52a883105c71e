#include "dialogframe.h"

#include "appinfo.h"
#include "platform/helpengine.h"
#include "platform/windows.h"

#include <QApplication>
#include <QEvent>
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
        if (QWindow* window = dialog_->windowHandle(); window && !dialog_->parentWidget()) {
            QWidget* owner = BoxOwner();
            if (owner && owner != dialog_ && owner->windowHandle()) window->setTransientParent(owner->windowHandle());
        }
        // Fixed as the flags SetDialogFrame gave it say, however often it was called.
        const bool fixed = dialog_->windowFlags() & Qt::MSWindowsFixedSizeDialogHint;
        if (fixed && dialog_->minimumSize() != dialog_->maximumSize()) dialog_->setFixedSize(dialog_->size());
        FitCaption(dialog_);
        platform::DeclareBoxWindow(dialog_);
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

void FitCaption(QWidget* dialog)
{
    if (!dialog) return;
    const int needed = platform::CaptionWidthPixels(dialog->windowTitle());
    const int grow = needed - dialog->width();
    if (grow <= 0) return;
    // It grows about its centre, where it was placed. Moving it marks it placed by the
    // program: one whose showing is yet to centre it on its owner must stay unmarked, or
    // it stays where it was made, at the screen's corner.
    const bool placed = dialog->testAttribute(Qt::WA_Moved);
    dialog->move(dialog->x() - grow / 2, dialog->y());
    dialog->setAttribute(Qt::WA_Moved, placed);
    if (dialog->minimumWidth() == dialog->maximumWidth())
        dialog->setFixedWidth(needed);
    else
        dialog->setMinimumWidth(needed);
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
