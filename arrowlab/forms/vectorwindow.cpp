#include "vectorwindow.h"

#include "appinfo.h"
#include "applicationkinds.h"
#include "commandqueue.h"
#include "dialogs.h"
#include "pmenu.h"
#include "shell.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QHash>
#include <QKeyEvent>
#include <QMdiSubWindow>

namespace arrowlab {

namespace {
QFont& inkFont()
{
    static QFont font;
    return font;
}
QHash<QString, QRect>& inks()
{
    static QHash<QString, QRect> known;
    return known;
}
}  // namespace

LabelInks::LabelInks(const frame::Canvas& canvas) : canvas_(canvas)
{
    if (inkFont() != canvas.Font()) {
        inks().clear();
        inkFont() = canvas.Font();
    }
}

QRect LabelInks::of(const QString& text) const
{
    if (const auto found = inks().constFind(text); found != inks().constEnd()) return *found;
    const QFontMetrics metrics(canvas_.Font(), &canvas_.Image());
    const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
    inks().insert(text, ink);
    return ink;
}

VectorWindow::VectorWindow(QWidget* parent) : frame::CanvasWidget(parent, frame::RGB(255, 255, 255)) {}

void VectorWindow::SendApplicationMessage(int16_t n)
{
    if (onMessage) onMessage(n);
    SendKindMessage(*this, n);
}

QPointF VectorWindow::ToUnits(QPointF p) const { return {canvas().FromPixelX(p.x()), canvas().FromPixelY(p.y())}; }

QPointF VectorWindow::ToClientPixel(float x, float y) const { return {canvas().ToPixelX(x), canvas().ToPixelY(y)}; }

QPoint VectorWindow::GlobalPosition(float x, float y) const
{
    const QPointF p = ToClientPixel(x, y);
    const QPoint client(drawablePixel(p.x(), p.y()) ? QPoint(int(std::lround(p.x())), int(std::lround(p.y()))) : QPoint());
    return mapToGlobal(client + ClientRect().topLeft());
}

void VectorWindow::DrainCommands() { DrainToolBoxCommands(*this, draining_); }

void VectorWindow::ShowWindowProperties()
{
    HideToolBox();
    Popups().runWindowProperties();
    ShowToolBox();
    FocusMainWindow();
    ProgramState& s = state();
    s.DialogResult = IsText(s.DialogResult, QStringLiteral("Cancel")) ? FalseValue() : TrueValue();
}

void VectorWindow::ActivateSteps()
{
    SetCursorPosition(0.0, 0.0);
    state().ActiveVectorWindow = this;
    state().ActiveDimension = Dimension();
    SendApplicationMessage(MsgActivated);
}

bool VectorWindow::QueryUnload()
{
    if (!Flag(Running)) return true;
    frame::MsgBox(QStringLiteral("Can't quit while running application."), frame::vbExclamation | frame::vbSystemModal,
                  frame::AppInfo().AppName);
    return false;
}

void VectorWindow::closeEvent(QCloseEvent* event)
{
    if (!frame::MayClose(this, *this)) {
        event->ignore();
        return;
    }
    event->accept();
    unloadSteps();
}

void VectorWindow::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    if (text == QLatin1String("P") || text == QLatin1String("p")) {
        Paint();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        ShowGraphPopup(0.0f, 0.0f);
        return;
    }
    frame::CanvasWidget::keyPressEvent(event);
}

void VectorWindow::unloadSteps()
{
    if (unloaded_) return;
    unloaded_ = true;
    SetCursorPosition(0.0, 0.0);
    // Its hint, hover text or run time would otherwise outlive it.
    ClearStatusText();
    state().ToolBoxCommandCount = 0;
    state().ToolBoxCommands.clear();
    if (state().ActiveVectorWindow == this) state().ActiveVectorWindow = nullptr;
}

void VectorWindow::DeactivateSteps() { SetCursorPosition(0.0, 0.0); }

}  // namespace arrowlab
