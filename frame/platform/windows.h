#pragma once
// Window placement and screen metrics. Sizes in twips follow the system the forms were
// designed on: 15 twips to a pixel in both directions.

class QString;
class QWidget;

namespace frame::platform {

constexpr int TwipsPerPixelX = 15;
constexpr int TwipsPerPixelY = 15;

// Whole twips to pixels and back (halves to even, as every conversion of the set).
int TwipsToPixelsX(double twips);
int TwipsToPixelsY(double twips);
inline int PixelsToTwipsX(int pixels) { return pixels * TwipsPerPixelX; }
inline int PixelsToTwipsY(int pixels) { return pixels * TwipsPerPixelY; }

// Size of the primary screen, and of its usable area (without task bars), in pixels.
int ScreenWidthPixels();
int ScreenHeightPixels();
int UsableScreenWidthPixels();
int UsableScreenHeightPixels();

// Keeps the window above all ordinary windows; place and size unchanged.
void SetTopmost(QWidget* window);

// Shows the window and does not return before the window system shows it painted: a
// window manager maps a window some time after it is shown, so events run until it is
// on the screen (at most maxMs), then it is painted and the drawing handed to the
// window system. For a window that must be seen while the program then blocks.
void ShowPaintedNow(QWidget* window, int maxMs = 1000);

// Puts the window in front of the others and asks the window manager to make it the
// active one, once it is on the screen. A window mapped while its program does not
// answer (it sleeps) may otherwise be left behind the window the user worked in, only
// demanding attention.
void BringToFront(QWidget* window);

// Makes owner the owner of the window (it stays in front of its owner) and returns the
// previous owner, to be given back later.
QWidget* SetOwner(QWidget* window, QWidget* owner);

// Tells the window manager that the window is a box of its owner: transient for the owner's
// window (the parent's, or the owner given for a window without a parent), of the type Qt
// gives it by its flags (a dialog, or a palette for a tool window). A box its program waits
// for (a modal one) is never hidden alone: minimised while its owner is not (a pager's
// request, a window manager's button), it comes back at once, in front; minimised with its
// owner, it comes back in front when the owner does. Call it once the window's native window
// exists and before it is mapped, from its show event; a window shown again after its native
// window was rebuilt needs the call again.
void DeclareBoxWindow(QWidget* window, QWidget* owner = nullptr);

// The outer width a window needs for its caption to show whole beside the window
// manager's icon and buttons.
int CaptionWidthPixels(const QString& caption);

enum class ScreenPointer { Default, Hourglass };
// Sets the program-wide mouse pointer. Setting replaces the pointer shown before; it
// never stacks, so one Default always restores the normal pointer.
void SetScreenPointer(ScreenPointer pointer);
ScreenPointer CurrentScreenPointer();

}  // namespace frame::platform
