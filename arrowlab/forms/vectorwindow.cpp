/*
 * Carries what vector windows share: coordinate conversion, activation and unloading, the vector
 * popup and the thinning of tick labels. Popup data travels through the program state: the pressed
 * vector is copied to SelectedVector, numbered messages let the window's kind act on it, and the
 * answer is read back from DialogMode, PopupResult and SelectedVector. That state is common to the
 * program, so values are set before the message that needs them and reset only after they have
 * been read.
 */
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
// One cache serves every window. Its rectangles hold only for the font in inkFont(), since the key
// is the text alone.
QHash<QString, QRect>& inks()
{
    static QHash<QString, QRect> known;
    return known;
}

// Where the digits of tick labels land, in pixels from the top-left corner of their text
// as the canvas prints it, in the canvas's font. Kept per label text from paint to paint:
// a paint asks for the same few labels again. Made once for a paint.
class LabelInks {
public:
    explicit LabelInks(const frame::Canvas& canvas) : canvas_(canvas)
    {
        // A rectangle measured in another font would be returned unnoticed, so a font change
        // empties the cache before the first lookup.
        if (inkFont() != canvas.Font()) {
            inks().clear();
            inkFont() = canvas.Font();
        }
    }

    QRect of(const QString& text) const
    {
        if (const auto found = inks().constFind(text); found != inks().constEnd()) return *found;
        const QFontMetrics metrics(canvas_.Font(), &canvas_.Image());
        // tightBoundingRect measures from the baseline, so its top is usually negative. Adding the
        // ascent counts from the top of the text instead: with an ascent of 12, a top of -9
        // becomes 3.
        const QRect ink = metrics.tightBoundingRect(text).translated(0, metrics.ascent());
        inks().insert(text, ink);
        return ink;
    }

private:
    const frame::Canvas& canvas_;
};

}  // namespace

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
    // Converting a huge or non-finite double to int is undefined, so such a point falls back to
    // the client area's top-left corner.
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
    // The active window and dimension are set before message 6, so its handler already finds them.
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
    // A refused close returns before unloadSteps, so the window keeps its state and its place as
    // active window.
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
    // A second run could clear the commands and cursor pane after another window has begun to use
    // them.
    if (unloaded_) return;
    unloaded_ = true;
    SetCursorPosition(0.0, 0.0);
    // Its hint, hover text or run time would otherwise outlive it.
    ClearStatusText();
    state().ToolBoxCommandCount = 0;
    state().ToolBoxCommands.clear();
    // Another window may have become active already; its pointer must stay.
    if (state().ActiveVectorWindow == this) state().ActiveVectorWindow = nullptr;
}

void VectorWindow::DeactivateSteps() { SetCursorPosition(0.0, 0.0); }

void VectorWindow::ShowVectorPopup(int i, float x, float y)
{
    vectorPopupOnPress_ = true;
    ProgramState& s = state();
    MessageArg1 = x;
    MessageArg2 = y;
    MessageArg3 = i;
    CurrentVector = static_cast<int16_t>(i);
    s.SelectedVector = Vector(i);
    SendApplicationMessage(MsgAllowedClasses);
    // Cleared before the popup message, because a True left from an earlier popup would delete
    // this vector.
    s.PopupResult = FalseValue();
    SetStatusText(QStringLiteral("You can view/change the vectors properties or delete it."));
    SendApplicationMessage(MsgVectorPopup);
    applyVectorPopup(i);
    // Reset last, since applyVectorPopup chooses its action by this value.
    s.DialogMode = 0;
}

void VectorWindow::applyVectorPopup(int i)
{
    ProgramState& s = state();
    // Checked after the message has run, as Vector() subtracts 1 and subscripts without a check.
    if (i < 1 || i > VectorCount()) return;
    VectorRecord& v = Vector(i);
    const QVariant mode = s.DialogMode;
    const bool numbered = !IsTrueValue(mode) && !IsFalseValue(mode);
    // A result that does not fit a Single is refused: the vector keeps its values.
    const auto apply = [&v](const std::optional<VectorRecord>& result) {
        if (result)
            v = *result;
        else
            ShowTooLargeToShow();
    };
    // Mode 3 shifts by VectorA: (2, 1, 5) moves a vector by (2, 1, 0) in a 2D window and by all
    // three parts in a 3D one.
    if (numbered && mode.toInt() == 3) {
        // A 2D window's vectors stay in their plane.
        apply(MovedVector(v, s.VectorA.X, s.VectorA.Y, Dimension() == 2 ? 0.0f : s.VectorA.Z));
    } else if (numbered && mode.toInt() == 4) {
        apply(ScaledVector(v, s.ScalarFactor));
    } else if (!IsTrueValue(s.PopupResult)) {
        // A popup that chose nothing also ends here and writes back SelectedVector as the handlers
        // left it.
        if (FitsSingle(s.SelectedVector)) v = s.SelectedVector;
    } else {
        // v refers into the list, so it must not be used after this call.
        DeleteVector(VectorList, i);
    }
}

QList<bool> VectorWindow::ThinLabels(const QList<TickLabel>& labels, QList<QRectF>& obstacles) const
{
    const frame::Canvas& c = canvas();
    const LabelInks labelInks(c);
    QList<QRectF> places;
    QList<int> numbers;
    for (const TickLabel& label : labels) {
        places << QRectF(labelInks.of(label.text).translated(int(std::nearbyint(c.ToPixelX(label.left))),
                                                              int(std::nearbyint(c.ToPixelY(label.top)))));
        numbers << label.number;
    }
    // places, numbers and written share the index of labels. The written places join the obstacles
    // only after this decision, or each label would collide with itself.
    const QList<bool> written = ThinTickLabels(places, numbers, obstacles);
    for (qsizetype i = 0; i < places.size(); ++i)
        if (written[i]) obstacles << places[i];
    return written;
}

void VectorWindow::PrintLabel(const TickLabel& label)
{
    frame::Canvas& c = canvas();
    c.SetCurrentX(static_cast<float>(label.left));
    c.SetCurrentY(static_cast<float>(label.top));
    c.Print(label.text);
}

}  // namespace arrowlab
