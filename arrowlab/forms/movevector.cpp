/*
 * Asks for a shift in X, Y and Z and hands it over through the shared program state.
 * ShowMoveVector runs the dialog modally over the main form. OK turns the typed text into a
 * FreeVector in VectorA, and every way out passes through done(), which writes 0 to DialogMode
 * unless OK went through. DialogMode is otherwise left as the opener set it.
 */
#include "movevector.h"

#include "appinfo.h"
#include "dialogparts.h"
#include "helpers.h"
#include "numbers.h"
#include "shell.h"
#include "state.h"
#include "twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <limits>

namespace arrowlab {

using namespace dialogparts;

MoveVector::MoveVector(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "MoveVector", tr("Move Vector"), 3975, 2040);
    lblMoveVector =
        Label(this, "lblMoveVector", tr("Enter the shift for the X, Y, and Z Coordinate."), 120, 120, 3735, 255);
    fraShift = Frame(this, "fraShift", tr("Shift"), 120, 480, 2280, 1440);
    Label(fraShift, "lblX", tr("X:"), 120, 330, 360, 255);
    Label(fraShift, "lblY", tr("Y:"), 120, 690, 360, 255);
    lblZ = Label(fraShift, "lblZ", tr("Z:"), 120, 1050, 360, 255);
    txtX = Field(fraShift, "txtX", QStringLiteral("0"), 480, 300, 1680);
    txtY = Field(fraShift, "txtY", QStringLiteral("0"), 480, 660, 1680);
    txtZ = Field(fraShift, "txtZ", QStringLiteral("0"), 480, 1020, 1680);
    EnableWithLabel(txtZ, lblZ, false);
    cmdOK = Button(this, "cmdOK", tr("&OK"), 2640, 600);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), 2640, 1080);
    connect(cmdOK, &QPushButton::clicked, this, &MoveVector::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load, at its design place on the screen.
    EnableWithLabel(txtZ, lblZ, state().ActiveDimension != 2);
    frame::SetHelpContext(this, 19);
    move(frame::platform::TwipsToPixelsX(996), frame::platform::TwipsToPixelsY(1524));
}

void MoveVector::cmdOKClick()
{
    ProgramState& s = state();
    const bool flat = s.ActiveDimension == 2;
    // A shift beyond the Single range is refused by its field's name: the dialog stays
    // open with what was typed.
    const double typed[3] = {frame::Val(txtX->text()), frame::Val(txtY->text()),
                             flat ? 0.0 : frame::Val(txtZ->text())};
    const char* names[3] = {"Shift's X", "Shift's Y", "Shift's Z"};
    // The check comes before the casts below, since casting a double outside float's range is
    // undefined. The first refused field returns with VectorA untouched and accepted_ still false,
    // so a later Cancel still counts as one.
    for (int i = 0; i < 3; ++i)
        if (!TypedValueFits(typed[i], tr(names[i]))) return;
    vecmath::FreeVector shift{static_cast<float>(typed[0]), static_cast<float>(typed[1]),
                              static_cast<float>(typed[2]), 0.0f};
    // Components that fit can still make a length that does not: (3E38, 3E38, 0) is about 4.24E38
    // long, past the Single maximum of about 3.4E38. Length is then held at that maximum and the
    // shift is still accepted.
    if (vecmath::UpdateLength(shift) != vecmath::MathStatus::Ok)
        shift.Length = std::numeric_limits<float>::max();
    s.VectorA = shift;
    // Must be set before accept(), which calls done() at once.
    accepted_ = true;
    accept();
}

void MoveVector::done(int result)
{
    if (!accepted_) state().DialogMode = QVariant::fromValue<int16_t>(0);
    QDialog::done(result);
}

void ShowMoveVector()
{
    MoveVector dialog(frame::frameState().MainForm.data());
    dialog.exec();
}

}  // namespace arrowlab
