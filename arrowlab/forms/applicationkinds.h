#pragma once
// The application kinds: what a vector window is for. A window talks to its kind only
// through the numbered messages (vectorwindow.h) and its message arguments; each kind
// is one handler taking the window and the message number.

#include <QStringList>

#include <cstdint>
#include <initializer_list>

namespace arrowlab {

class VectorWindow;

// Calls the handler of the window's kind; another kind number does nothing.
void SendKindMessage(VectorWindow& w, int16_t message);

// The kinds.
void Addition2DKind(VectorWindow& w, int16_t message);

// Vector n is one the kind works out itself (the Resultant, the net force and the
// acceleration from the forces, the cross product) or keeps fixed (the projectile's
// acceleration), rather than one the user edits or deletes.
bool KindComputesVector(const VectorWindow& w, int n);
// The vector numbers in the order a press under the pointer tries them: first those the
// user may edit or delete, then the computed ones; within each, the one drawn last (on
// top) first. A computed vector lying on the user's own then never takes its clicks.
QList<int> VectorsInReachOrder(const VectorWindow& w);

// ---- What every kind shares ----
// Message 5's tool box captions and help context.
void SetKindCaptions(VectorWindow& w, const QStringList& captions);
// Message 6: the tool box shows the kind's captions (nothing when it already does).
// Returns true when the captions were already shown.
bool UpdateToolBoxCaptions(VectorWindow& w);
// Message 7: only the given classes may be chosen.
void SetAllowedClasses(std::initializer_list<int> classes);
// Tool box button 1: Window Properties in place of the graph popup.
void AxisPropertiesButton(VectorWindow& w);
// Message 4 for the captions "Axis Properties" and "Re-Calculate": button 1 as above,
// button 2 recalculates.
void AxisRecalculateButtons(VectorWindow& w);
// Message 3: Window Properties after Axis Properties, else the graph popup at the click.
void KindGraphPopup(VectorWindow& w);
// Message 2's popup at the click.
void ShowVectorPopupAt(VectorWindow& w);
// Message 2 of the addition kinds: the popup at the click, with a Resultant shown
// read-only (DialogResult False while it is up). Where deleting it would only make the next
// paint create it again, the Delete item can be withheld.
void AdditionVectorPopup(VectorWindow& w, bool resultantDeletable);

}  // namespace arrowlab
