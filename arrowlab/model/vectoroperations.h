#pragma once
// The four operations on two typed-in vectors of the main menu, and the message each
// shows for its result.

#include "vecmath.h"

#include <QString>

#include <cstdint>

namespace arrowlab {

enum class TwoVectorOperation { DotProducts, CrossProducts, ComponentsAlong, AngleBetween };

// The caption of the Enter Vectors dialog and its help context.
QString OperationCaption(TwoVectorOperation op);
int32_t OperationHelpContext(TwoVectorOperation op);

struct OperationMessage {
    QString text;
    int style = 0;  // the message box's icon: information for a result, exclamation for a refusal
};

// The information that a result does not fit a Single: nothing is changed or shown.
QString TooLargeToShowText();

// The message for A and B (their Lengths as set by the dialog). Zero vectors are
// refused where the result has no meaning; a result beyond the Single range is reported
// as too large to be shown.
OperationMessage TwoVectorResult(TwoVectorOperation op, const vecmath::FreeVector& a, const vecmath::FreeVector& b);

}  // namespace arrowlab
