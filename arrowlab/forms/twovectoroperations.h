#pragma once
// The main menu's operations on two typed-in vectors.

#include "vectoroperations.h"

namespace arrowlab {

// Asks for A and B in Enter Vectors (the tool box hidden meanwhile) and shows the
// operation's result; nothing after Cancel.
void RunTwoVectorOperation(TwoVectorOperation op);

}  // namespace arrowlab
