#pragma once
// The window of every box and dialog of the set: a dialog of the window that waits for it,
// of a fixed size (or sizable where a dialog is meant to be), with a close button only
// where the form has a control box, and never a minimise or maximise button, so that it
// cannot be minimised away from its owner while the owner waits for it.

class QWidget;

namespace frame {

enum class ControlBox { None, Shown };
enum class DialogSize { Fixed, Sizable };

// The window a box belongs to when its caller names none: the modal box that is open, else
// the program's active window (a tool window or the help window gives way to the window it
// belongs to), else the main window; nullptr when there is none of them.
QWidget* BoxOwner();

// Widens the dialog about its centre where its caption needs it: a fixed dialog keeps a
// fixed size, a sizable one gets that minimum width. A dialog not placed yet is still
// centred on its owner as it shows, at its new width.
void FitCaption(QWidget* dialog);

// Gives the dialog its window: the flags for the control box and size, and at every
// showing: the owner (BoxOwner() when the dialog has no parent), a fixed size at the size
// it opens with, a width that shows its whole caption, and the window manager told that
// it is a box (no minimise or maximise). Call once where the dialog is built; a tool
// window keeps its type. A dialog that turns into a splash later is left alone then.
void SetDialogFrame(QWidget* dialog, ControlBox controlBox, DialogSize size = DialogSize::Fixed);

}  // namespace frame
