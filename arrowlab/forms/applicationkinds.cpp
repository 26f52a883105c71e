/*
 * Routes a window's numbered messages to the handler chosen by its Kind and holds the steps those
 * handlers share. Tool box captions take two steps: SetKindCaptions stores them on the window, and
 * UpdateToolBoxCaptions later compares them with the program state and copies them there when they
 * differ. AxisPropertiesButton and KindGraphPopup work as a pair through AxisPropertiesPending:
 * the first sets it and asks for the graph popup, the second clears it and opens Window Properties
 * instead of the menu.
 */
#include "applicationkinds.h"

#include "helpers.h"
#include "kinds3d.h"
#include "motionkinds.h"
#include "pmenu.h"
#include "state.h"
#include "vectorwindow.h"

#include <QMenu>

namespace arrowlab {

void SendKindMessage(VectorWindow& w, int16_t message)
{
    switch (w.Kind) {
    case 1:
        Addition2DKind(w, message);
        break;
    case 2:
        Addition3DKind(w, message);
        break;
    case 3: Acceleration2DKind(w, message); break;
    case 4: Acceleration3DKind(w, message); break;
    case 5: ProjectileMotionKind(w, message); break;
    case 6: CrossProductsKind(w, message); break;
    case 7: ForcesKind(w, message); break;
    default:
        break;
    }
}

bool KindComputesVector(const VectorWindow& w, int n)
{
    // Vector numbers count from 1 while the list counts from 0, hence n - 1 below. Kinds 3 and 4
    // reach the default, so their vectors count as the user's own.
    if (n < 1 || n > w.VectorCount()) return false;
    const int16_t cls = w.VectorList[static_cast<std::size_t>(n - 1)].Class;
    switch (w.Kind) {
    case 1:
    case 2: return cls == ClassResultant;
    case 5: return cls == ClassInitialAcceleration;
    case 6: return cls == ClassCrossProduct;
    case 7: return cls == ClassResultant || cls == ClassInitialAcceleration;
    default: return false;
    }
}

QList<int> VectorsInReachOrder(const VectorWindow& w)
{
    QList<int> own;
    QList<int> computed;
    // With vectors 1 and 2 the user's own and 3 a Resultant in kind 1, own becomes 2, 1 and
    // computed becomes 3, giving 2, 1, 3.
    for (int n = w.VectorCount(); n >= 1; --n) (KindComputesVector(w, n) ? computed : own) << n;
    return own + computed;
}

void SetKindCaptions(VectorWindow& w, const QStringList& captions)
{
    w.KindCaptions = captions;
    w.KindCaptionCount = static_cast<int16_t>(captions.size());
}

bool UpdateToolBoxCaptions(VectorWindow& w)
{
    ProgramState& s = state();
    if (s.ToolBoxCommandCount == w.KindCaptionCount && s.ToolBoxCommands == w.KindCaptions) return true;
    // SetToolBoxCommands: the tool box rebuilds its buttons from these at its next tick.
    s.ToolBoxCommands = w.KindCaptions.mid(0, w.KindCaptionCount);
    s.ToolBoxCommandCount = w.KindCaptionCount;
    return false;
}

void SetAllowedClasses(std::initializer_list<int> classes)
{
    DynamicArray& allowed = state().AllowedClasses;
    allowed.Redim(VectorClassCount);
    for (int c : classes) allowed.set(c, TrueValue());
}

void AxisPropertiesButton(VectorWindow& w)
{
    w.AxisPropertiesPending = 4;
    w.ShowGraphPopup(0.0f, 0.0f);
}

void AxisRecalculateButtons(VectorWindow& w)
{
    const int button = w.MessageArg1.toInt();
    if (button == 1) AxisPropertiesButton(w);
    if (button == 2) w.SendApplicationMessage(MsgRecalculate);
}

void KindGraphPopup(VectorWindow& w)
{
    if (w.AxisPropertiesPending == 4) {
        // Cleared before the dialog opens, so the next request brings the menu again.
        w.AxisPropertiesPending = 0;
        w.ShowWindowProperties();
        return;
    }
    Popups().Exec(Popups().mnuGraphProperties, w.GlobalPosition(w.MessageArg1.toFloat(), w.MessageArg2.toFloat()));
}

void ShowVectorPopupAt(VectorWindow& w)
{
    Popups().Exec(Popups().mnuVectorProp, w.GlobalPosition(w.MessageArg1.toFloat(), w.MessageArg2.toFloat()));
}

void AdditionVectorPopup(VectorWindow& w, bool resultantDeletable)
{
    const int n = w.MessageArg3.toInt();
    const bool resultant = n >= 1 && n <= w.VectorCount() && w.Vector(n).Class == ClassResultant;
    state().DialogResult = resultant ? FalseValue() : TrueValue();
    QAction* del = Popups().mnuVectorDelete;
    const bool withheld = resultant && !resultantDeletable;
    // The Delete action belongs to the shared menu, so it is enabled again once the popup closes;
    // otherwise it would stay off for other vectors.
    if (withheld) del->setEnabled(false);
    ShowVectorPopupAt(w);
    if (withheld) del->setEnabled(true);
    state().DialogResult = FalseValue();
}

}  // namespace arrowlab
