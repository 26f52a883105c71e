#pragma once
// A window opened while a modal box waits, such as the help opened from the box's Help
// button or by F1 in it. Without this the box's modality would block the window until the
// box closes (no clicks, keys, scrolling or wheel) and it could cover the box.

class QWidget;

namespace frame::platform {

// Shows the window. While a modal box is open (QApplication::activeModalWidget()), the
// window is made a companion of that box, so the box's modality does not block it. A
// window that was not open yet, or would cover the box, is placed beside the box on the
// box's screen (right of it, else left, else below or above; narrowed to the room there
// is when none fits); an open one stays where it is. When the box closes the window stays
// open and belongs to its usual owner again. Returns true when a box was open.
bool ShowBesideModalBox(QWidget* window);

// For a window already open when a modal box opens (the box blocks it): makes it a
// companion of the box as above, moved beside the box only when it covers it. Returns
// true when it did.
bool KeepBesideModalBox(QWidget* window);

}  // namespace frame::platform
