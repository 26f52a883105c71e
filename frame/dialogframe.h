#pragma once
// The window of every box and dialog of the set: a dialog of the window that waits for it,
// of a fixed size (or sizable where a dialog is meant to be), with a close button only
// where the form has a control box, and no minimise or maximise button of its own; the
// window manager is told it is a dialog of its owner, and one minimised all the same is
// never left hidden while its owner waits for it.

class QWidget;

namespace frame {

enum class ControlBox { None, Shown };
enum class DialogSize { Fixed, Sizable };

// The window a box belongs to when its caller names none: the modal box that is open, else
// the program's active window (a tool window or the help window gives way to the window it
// belongs to), else the main window; nullptr when there is none of them.
QWidget* BoxOwner();

// What moves when a window is widened for its caption: nothing, or its contents along, so
// that they stay centred in the wider window.
enum class FitContents { Stay, Centred };

// Widens the window where its caption needs it (a fixed one keeps a fixed size, a sizable
// one gets that minimum width) and keeps it centred: one its caller placed grows about its
// centre; one not placed yet is centred on the window it belongs to (else on the screen) at
// the size it has now, and stays unplaced, so its showing still centres it. Call it again
// when a box sized itself as it was shown.
void FitCaption(QWidget* window, FitContents contents = FitContents::Stay);

// Gives the dialog its window: the flags for the control box and size, and at every
// showing: the owner (BoxOwner() when the dialog has no parent), a fixed size at the size
// it opens with, a width that shows its whole caption, and the window manager told that
// it is a box of its owner (DeclareBoxWindow). Call once where the dialog is built; a tool
// window keeps its type. A dialog that turns into a splash later is left alone then.
void SetDialogFrame(QWidget* dialog, ControlBox controlBox, DialogSize size = DialogSize::Fixed);

}  // namespace frame
