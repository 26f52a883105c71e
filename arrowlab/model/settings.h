#pragma once
// ARROWLAB.INI: the default options of new vector windows, one colour per vector class
// and the default background and axis colours.

#include "state.h"

#include <QString>

namespace arrowlab {

// The settings file in the program folder.
QString SettingsFile();

// Fills DefaultWindowOptions, ClassColorTable, DefaultBackColor and DefaultAxisColor
// from the file; missing keys give the defaults. Needs the class names and built-in
// colours.
void ReadSettings();
// Writes all sixteen keys.
void WriteSettings();

// A colour text "r,g,b": each part its leading number rounded to the nearest whole
// number (halves to even) and held to 0..255, as the colour is shown and drawn; a missing
// part is 0.
ColorTriple ColorFromText(const QString& text);
QString ColorToText(const ColorTriple& c);

}  // namespace arrowlab
