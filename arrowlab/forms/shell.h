#pragma once
// The main window's services that the vector windows, the kinds and the dialogs call.
// Each does nothing while there is no main window (or no tool box).

#include <QString>

#include <cstdint>

class QObject;

namespace arrowlab {

class Arrowlab;

// The main window while it exists.
Arrowlab* MainWindow();

// Writes the status pane: two blanks and the text, where "Def" stands for the welcome
// text; a text already shown leaves the label alone.
void SetStatusText(const QString& text);
// The welcome text of the status pane.
QString WelcomeStatusText();
// Empties the status pane of a window's hint or hover text (the welcome text stays).
void ClearStatusText();
// The cursor-position pane: "  (x,y)" with both formatted "0.000".
void SetCursorPosition(double x, double y);

// The tool box palette: shown beside the vector windows, hidden while a modal dialog of
// the shell is open. ShowToolBox makes it on first use.
void ShowToolBox();
void HideToolBox();
void UnloadToolBox();
// Gives the main window the focus (after a modal dialog).
void FocusMainWindow();

// The extended message and input box: the typed text is returned and the pressed button
// (1 to 3) left in DialogValues element 1. The tool box is hidden while it is open.
QString MsgBoxExInput(const QString& prompt, const QString& title, int16_t showInput, const QString& inputText,
                      int16_t buttonCount, const QString& caption1, const QString& caption2 = {},
                      const QString& caption3 = {}, const QString& passwordChar = {});

// Tells the user that a result does not fit a Single (information icon); the caller
// keeps what it had.
void ShowTooLargeToShow();
// A typed number that a Single cannot hold is refused: the user is told which field
// holds it (information icon) and the answer is false. True when the number fits.
bool TypedValueFits(double value, const QString& field);

// The tool box press: appends "TBCLICK:i;" to the tag of the active vector window; a
// press with no open vector window is dropped.
void ToolBoxClick(int index);

}  // namespace arrowlab
