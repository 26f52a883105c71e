/*
 * Passes one operation through the input dialog by way of shared state: caption and help context
 * go in, and the typed vectors, or "Cancel" in that same DialogResult, come back.
 */
#include "twovectoroperations.h"

#include "appinfo.h"
#include "dialogs.h"
#include "input2vectors.h"
#include "shell.h"
#include "state.h"

namespace arrowlab {

void RunTwoVectorOperation(TwoVectorOperation op)
{
    ProgramState& s = state();
    s.DialogResult = OperationCaption(op);
    s.DialogHelpContext = OperationHelpContext(op);
    HideToolBox();
    ShowInput2Vectors();
    ShowToolBox();
    if (IsText(s.DialogResult, QStringLiteral("Cancel"))) return;
    const OperationMessage message = TwoVectorResult(op, s.VectorA, s.VectorB);
    frame::MsgBox(message.text, message.style, frame::AppInfo().AppName);
}

}  // namespace arrowlab
