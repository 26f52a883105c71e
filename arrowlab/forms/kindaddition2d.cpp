// Vector addition in the plane: the user draws vectors; the Resultant follows their sum.

#include "applicationkinds.h"
#include "helpers.h"
#include "state.h"
#include "vectorwindow.h"

namespace arrowlab {

void Addition2DKind(VectorWindow& w, int16_t message)
{
    switch (message) {
    case MsgRecalculate:
        UpdateResultant2D(w.VectorList);
        break;
    case MsgVectorPopup:
        AdditionVectorPopup(w, true);
        break;
    case MsgGraphPopup:
        KindGraphPopup(w);
        break;
    case MsgToolBoxButton:
        AxisRecalculateButtons(w);
        break;
    case MsgInitialise:
        frame::SetHelpContext(&w, 9);
        for (int f : {AllowNewVector, AllowBodyMove, AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup})
            w.SetFlag(f, true);
        w.HintText = QStringLiteral("In this window, you can experiment with the addition of vectors. Hold down the "
                                    "'Ctrl' key to draw a vector.");
        SetKindCaptions(w, {QStringLiteral("Axis Properties"), QStringLiteral("Re-Calculate")});
        break;
    case MsgActivated:
        UpdateToolBoxCaptions(w);
        break;
    case MsgAllowedClasses:
        SetAllowedClasses({ClassNormal});
        break;
    default:
        break;  // 8, 9, 10: every vector may be dragged, a new one keeps class 1
    }
}

}  // namespace arrowlab
