/*
 * Gives a scroll bar keyboard control through an event filter that turns key presses into slider
 * actions before the bar's own key handling sees them. UseScrollBarKeys attaches the filter to an
 * existing bar; ValueScrollBar attaches it to itself and draws its focus frame over the finished
 * bar.
 */
#include "scrollbarkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace frame {
namespace {

class ScrollBarKeys final : public QObject {
public:
    // The bar is both parent and watched object, so the filter is deleted with it and needs no
    // other owner.
    explicit ScrollBarKeys(QScrollBar* bar) : QObject(bar) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        auto* bar = qobject_cast<QScrollBar*>(watched);
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is masked out so that keypad arrows count too; a key with Shift, Ctrl or
        // Alt goes on to the bar.
        if (!bar || (key->modifiers() & ~Qt::KeypadModifier)) return false;
        QAbstractSlider::SliderAction action = QAbstractSlider::SliderNoAction;
        switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: action = QAbstractSlider::SliderSingleStepAdd; break;
        case Qt::Key_Left:
        case Qt::Key_Up: action = QAbstractSlider::SliderSingleStepSub; break;
        case Qt::Key_PageDown: action = QAbstractSlider::SliderPageStepAdd; break;
        case Qt::Key_PageUp: action = QAbstractSlider::SliderPageStepSub; break;
        case Qt::Key_Home: action = QAbstractSlider::SliderToMinimum; break;
        case Qt::Key_End: action = QAbstractSlider::SliderToMaximum; break;
        default: return false;
        }
        bar->triggerAction(action);
        return true;
    }
};

}  // namespace

void UseScrollBarKeys(QScrollBar* bar)
{
    if (!bar) return;
    bar->setFocusPolicy(Qt::StrongFocus);
    new ScrollBarKeys(bar);
}

ValueScrollBar::ValueScrollBar(Qt::Orientation orientation, QWidget* parent) : QScrollBar(orientation, parent)
{
    UseScrollBarKeys(this);
}

void ValueScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Set after initFrom, which puts the whole widget rectangle here.
    focus.rect = rect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

}  // namespace frame
