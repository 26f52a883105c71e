#include "kinds3d.h"

#include "applicationkinds.h"
#include "frmapply3d.h"
#include "helpers.h"
#include "pmenu.h"
#include "resultant3d.h"
#include "state.h"

#include <QAction>

namespace arrowlab {

void Addition3DKind(VectorWindow& w, int16_t message)
{
    switch (message) {
    case MsgRecalculate:
        UpdateResultant3D(w.VectorList);
        // Under RecalcGuard (a Paint sent this) the repaint returns at once.
        if (auto* window = qobject_cast<frmApply3d*>(&w)) {
            window->Reproject();
            window->Paint();
        }
        break;
    case MsgVectorPopup: {
        // A Resultant is shown read-only and cannot be deleted: the next paint would only
        // make it again.
        const int n = w.MessageArg3.toInt();
        const bool resultant = n >= 1 && n <= w.VectorCount() && w.Vector(n).Class == ClassResultant;
        state().DialogResult = resultant ? FalseValue() : TrueValue();
        QAction* del = Popups().mnuVectorDelete;
        if (resultant) del->setEnabled(false);
        ShowVectorPopupAt(w);
        del->setEnabled(true);
        state().DialogResult = FalseValue();
        break;
    }
    case MsgGraphPopup:
        KindGraphPopup(w);
        break;
    case MsgToolBoxButton:
        AxisRecalculateButtons(w);
        break;
    case MsgInitialise:
        frame::SetHelpContext(&w, 10);
        for (int f : {AllowNewVector, AllowBodyMove, AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup,
                      ShowComponents})
            w.SetFlag(f, true);
        w.HintText = QStringLiteral("In this window, you can experiment with the addition of 3-dimensional vectors.");
        SetKindCaptions(w, {QStringLiteral("Axis Properties"), QStringLiteral("Re-Calculate")});
        break;
    case MsgActivated:
        UpdateToolBoxCaptions(w);
        break;
    case MsgAllowedClasses:
        SetAllowedClasses({ClassNormal});
        break;
    default:
        break;  // 9: nothing drawn on top
    }
}

}  // namespace arrowlab
