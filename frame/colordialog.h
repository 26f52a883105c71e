#pragma once
// The common colour dialog. Forms ask for a colour through ShowColorDialog, so a test
// can install a provider that answers from a script and records what was asked.

#include "colors.h"

#include <QString>

#include <optional>

namespace frame {

// Flags of the colour dialog, with the values the programs pass.
enum ColorDialogFlags : int {
    cdlCCRGBInit = 1,        // start from the initial colour
    cdlCCFullOpen = 2,       // show the custom-colour part open
};

struct ColorDialogCall {
    QString title;
    ColorRef initialColor = 0;
    int flags = 0;
};

class ColorDialogProvider {
public:
    virtual ~ColorDialogProvider() = default;
    // The colour chosen, or nothing when the dialog was cancelled. The base class shows
    // the real dialog.
    virtual std::optional<ColorRef> chooseColor(const ColorDialogCall& call);
};

ColorDialogProvider& colorDialogs();
void setColorDialogProvider(ColorDialogProvider* provider);  // nullptr restores the real dialog

// A modal colour dialog; nothing when it was cancelled.
std::optional<ColorRef> ShowColorDialog(const ColorDialogCall& call);

}  // namespace frame
