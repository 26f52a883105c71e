/*
 * Gives the forms small operations on windows, controls, list boxes and help. The sizing functions
 * work in twips or pixels and resize by the difference between the wanted and the current client
 * size. The list functions copy the texts out, reorder them and rebuild the list. F1 is caught by
 * one application-wide event filter, which looks for a help context stored as a dynamic property
 * on the widget or its parents and passes it to ShowHelp.
 */
#include "helpers.h"

#include "appinfo.h"
#include "platform/windows.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QWidget>

#include <cstdlib>

namespace frame {

using namespace platform;

// Hiding also disables, and ShowControl undoes both. The earlier enabled state is not remembered,
// so a control that was disabled before comes back enabled.
void HideControl(QWidget* control)
{
    if (!control) return;
    control->setEnabled(false);
    control->setVisible(false);
}

void ShowControl(QWidget* control)
{
    if (!control) return;
    control->setEnabled(true);
    control->setVisible(true);
}

void HideControl(QAction* item)
{
    if (!item) return;
    item->setEnabled(false);
    item->setVisible(false);
}

void ShowControl(QAction* item)
{
    if (!item) return;
    item->setEnabled(true);
    item->setVisible(true);
}

QWidget* SetWindowOwner(QWidget* window, QWidget* owner) { return SetOwner(window, owner); }

void MakeTopmost(QWidget* window) { SetTopmost(window); }

void CenterForm(QWidget* form)
{
    if (!form) return;
    // The frame's size is used because move places a window by the corner of its frame. A 400
    // pixel wide form on a 1920 pixel screen goes to left 760.
    const QSize outer = form->frameGeometry().size();
    const int left = (ScreenWidthPixels() - outer.width()) / 2;
    const int top = (ScreenHeightPixels() - outer.height()) / 2;
    form->move(left, top);
}

// The form must not be null here, unlike in the setters, which test it first.
int ClientHeight(const QWidget* form, ScaleMode scale)
{
    return scale == ScaleMode::Pixels ? form->height() : PixelsToTwipsY(form->height());
}

int ClientWidth(const QWidget* form, ScaleMode scale)
{
    return scale == ScaleMode::Pixels ? form->width() : PixelsToTwipsX(form->width());
}

void SetClientHeight(QWidget* form, int16_t h, ScaleMode scale)
{
    if (!form) return;
    const int client = ClientHeight(form, scale);
    const int tolerance = scale == ScaleMode::Pixels ? 2 : 2 * TwipsPerPixelY;
    if (std::abs(client - h) <= tolerance) return;
    // Only the difference is converted. At 15 twips to a pixel, going from 2000 to 2600 twips adds
    // 600 / 15 = 40 pixels.
    const int deltaPixels = scale == ScaleMode::Pixels ? h - client : TwipsToPixelsY(h - client);
    form->resize(form->width(), form->height() + deltaPixels);
}

void SetClientWidth(QWidget* form, int16_t w, ScaleMode scale)
{
    if (!form) return;
    const int client = ClientWidth(form, scale);
    const int tolerance = scale == ScaleMode::Pixels ? 2 : 2 * TwipsPerPixelX;
    if (std::abs(client - w) <= tolerance) return;
    const int deltaPixels = scale == ScaleMode::Pixels ? w - client : TwipsToPixelsX(w - client);
    form->resize(form->width() + deltaPixels, form->height());
}

namespace {
// The items are created anew from their texts, so icons, check states and item data do not survive
// a move.
void refill(QListWidget* list, const QStringList& texts, int select)
{
    list->clear();
    list->addItems(texts);
    list->setCurrentRow(select);
}

QStringList textsOf(const QListWidget* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    return texts;
}
}  // namespace

void ListMoveUp(QListWidget* list)
{
    if (!list || list->currentRow() < 0) return;
    QStringList t = textsOf(list);
    const int i = list->currentRow();
    const int n = static_cast<int>(t.size());
    if (i > 0) {
        t.swapItemsAt(i, i - 1);
        refill(list, t, i - 1);
    } else {
        // The first entry wraps to the end and the selection follows it: A B C with A selected
        // becomes B C A with row 2 selected.
        t.append(t.takeFirst());
        refill(list, t, n - 1);
    }
}

void ListMoveDown(QListWidget* list)
{
    if (!list || list->currentRow() < 0) return;
    QStringList t = textsOf(list);
    const int i = list->currentRow();
    const int n = static_cast<int>(t.size());
    if (i < n - 1) {
        t.swapItemsAt(i, i + 1);
        refill(list, t, i + 1);
    } else {
        // The mirror case: A B C with C selected becomes C A B with row 0 selected.
        t.prepend(t.takeLast());
        refill(list, t, 0);
    }
}

void ShowHelp(int32_t command, uint32_t data)
{
    helpEngine().winHelp(frameState().MainForm.data(), frameState().HelpFile, command, data);
}

namespace {
const char* const kHelpContextProperty = "HelpContextID";

class HelpKeyFilter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sees the events of every object in the application's main thread, so it lets
        // everything but a plain F1 press through.
        if (event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        // A key press reaches the focus widget first; answering it there stops it.
        auto* start = qobject_cast<QWidget*>(watched);
        // Objects that are not widgets, such as the native window object, are passed over; the
        // press is answered when it reaches a widget.
        if (!start) return false;
        // The nearest non-zero context wins, so a control's own topic comes before its form's. A
        // dialog with a parent carries the search on into that parent.
        for (QWidget* w = start; w; w = w->parentWidget()) {
            const int context = HelpContextOf(w);
            if (context != 0) {
                ShowHelp(HELP_CONTEXT, static_cast<uint32_t>(context));
                return true;
            }
            if (w->isWindow() && !w->parentWidget()) break;
        }
        // Without a context F1 opens the index; with no help file set either, the key goes on to
        // the widget.
        if (!frameState().HelpFile.isEmpty()) {
            ShowHelp(HELP_INDEX, 0);
            return true;
        }
        return false;
    }
};
}  // namespace

void SetHelpContext(QWidget* widget, int context)
{
    if (widget) widget->setProperty(kHelpContextProperty, context);
}

int HelpContextOf(const QWidget* widget)
{
    // An unset property converts to 0, so 0 means no context.
    return widget ? widget->property(kHelpContextProperty).toInt() : 0;
}

void InstallHelpKey()
{
    static HelpKeyFilter* filter = nullptr;
    // A second call does nothing, which keeps the filter from being installed twice. Without an
    // application object nothing is recorded, so a later call can still install it.
    if (filter || !qApp) return;
    filter = new HelpKeyFilter(qApp);
    qApp->installEventFilter(filter);
}

}  // namespace frame
