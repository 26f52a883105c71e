#pragma once
// The command timer of a vector window: the tool box presses that its tag collected,
// each sent to the window's kind as message 4.

namespace arrowlab {

class VectorWindow;

// Takes the tag and sends one message 4 per "TBCLICK:" item, the button number in
// MessageArg1. draining is the window's own guard: a timer tick that comes while the
// items run (a modal dialog of a button) does nothing, so each press is delivered once.
void DrainToolBoxCommands(VectorWindow& w, bool& draining);

}  // namespace arrowlab
