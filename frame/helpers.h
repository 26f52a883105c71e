#pragma once
// Window, control and help helpers shared by the programs.

#include "platform/helpengine.h"

#include <QString>

#include <cstdint>

class QAction;
class QListWidget;
class QWidget;

namespace frame {

using platform::HELP_CONTEXT;
using platform::HELP_CONTENTS;
using platform::HELP_FINDER;
using platform::HELP_HELPONHELP;
using platform::HELP_INDEX;
using platform::HELP_KEY;
using platform::HELP_QUIT;

// The scale a form measures its client area in.
enum class ScaleMode { Twips, Pixels };

void HideControl(QWidget* control);
void ShowControl(QWidget* control);
void HideControl(QAction* item);
void ShowControl(QAction* item);

// Returns the previous owner.
QWidget* SetWindowOwner(QWidget* window, QWidget* owner);
void MakeTopmost(QWidget* window);
// Centres the form on the whole screen; a form larger than the screen gets negative
// left and top.
void CenterForm(QWidget* form);
// Resizes the form so that its client height (width), in the given scale, is h (w);
// a form already within two pixels of it is left alone.
void SetClientHeight(QWidget* form, int16_t h, ScaleMode scale = ScaleMode::Twips);
void SetClientWidth(QWidget* form, int16_t w, ScaleMode scale = ScaleMode::Twips);
// Client size of a form in the given scale.
int ClientHeight(const QWidget* form, ScaleMode scale = ScaleMode::Twips);
int ClientWidth(const QWidget* form, ScaleMode scale = ScaleMode::Twips);

// Move the selected entry one place up (down), wrapping at the ends.
void ListMoveUp(QListWidget* list);
void ListMoveDown(QListWidget* list);

// Opens the program's help file (frameState().HelpFile) through the help engine.
void ShowHelp(int32_t command, uint32_t data);

// A window or control with a help context opens that topic when F1 is pressed in it.
void SetHelpContext(QWidget* widget, int context);
int HelpContextOf(const QWidget* widget);
// Installs the application-wide F1 handling; called once by the start-up sequence.
void InstallHelpKey();

}  // namespace frame
