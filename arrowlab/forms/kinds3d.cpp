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
    case MsgVectorPopup:
        // Deleting the Resultant would only make the next paint create it again.
        AdditionVectorPopup(w, false);
        break;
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
