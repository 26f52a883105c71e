#pragma once

#include "toolbar.h"  // the drawing buttons' states
// The commands of the main window's Experimenter menu. The toolbar repeats several of
// them. Every command does nothing while no Experimenter is open.

#include <cstdint>

namespace raybench {

class Raybench;
class Toolbar;

// The draw commands: set the drawing request and wait, letting events run, until the
// drawing in the Experimenter ends (a stored object, a cancelled index prompt, Esc).
void DrawMirrorCommand();
void DrawTriangleCommand();
void DrawQuadrilateralCommand();
// Asks the number of sides first (3 to 36).
void DrawPolygonCommand();
// A mirror along the edges of the drawing area, put under every object.
void InsertReflectiveBorderCommand();
// With objects: the ray placement (BeginRayPlacement); without: a message.
void RunExperimentCommand();
// The ray placement without the object test (toolbar's Run button): buttons 3 to 7
// disabled, EditorMode 3, crosshair in the Experimenter, the Run Window shown.
void BeginRayPlacement();
void MainRefractionIndexCommand();
// Object commands that ask for the object's number.
void SendToBackCommand();
void BringToFrontCommand();
void DeleteObjectCommand();
void RotateObjectCommand();
void EditVerticesCommand();
void ShiftObjectCommand();
void SetRefractionIndexCommand();

// The shift of object k from its x and y prompts on, with the crossing test that moves a
// refused object back (shared with the context menu).
void ShiftObjectPrompts(int16_t k);

// The main window and its toolbar, when they exist.
Raybench* MainForm();
Toolbar* ToolbarOfMain();

// Connects the Experimenter menu's items and the main window's Experimenter item.
void ConnectExperimentMenu(Raybench* window);

}  // namespace raybench
