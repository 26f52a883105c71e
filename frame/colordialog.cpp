/*
 * Asks for a colour through the installed provider, or through a modal Qt dialog when there is
 * none, and passes colours in and out as ColorRef, converting only at the Qt dialog itself.
 */
#include "colordialog.h"

#include "dialogframe.h"

#include <QColorDialog>

namespace frame {
namespace {
// Not owned here: an installed provider must outlive its use, until another one or nullptr
// replaces it.
ColorDialogProvider* installed = nullptr;
}

std::optional<ColorRef> ColorDialogProvider::chooseColor(const ColorDialogCall& call)
{
    QColorDialog dialog(BoxOwner());
    dialog.setObjectName(QStringLiteral("ColorDialog"));
    SetDialogFrame(&dialog, ControlBox::Shown);
    dialog.setWindowTitle(call.title);
    // Qt's dialog always shows its custom colours; only the starting colour is a choice.
    if (call.flags & cdlCCRGBInit) dialog.setCurrentColor(ToQColor(call.initialColor));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return FromQColor(dialog.selectedColor());
}

ColorDialogProvider& colorDialogs()
{
    static ColorDialogProvider real;
    return installed ? *installed : real;
}

void setColorDialogProvider(ColorDialogProvider* provider) { installed = provider; }

std::optional<ColorRef> ShowColorDialog(const ColorDialogCall& call) { return colorDialogs().chooseColor(call); }

}  // namespace frame
