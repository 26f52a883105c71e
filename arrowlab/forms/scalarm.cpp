/*
 * Asks for one factor and leaves it in ScalarFactor. OK stores the number and closes; Cancel, Esc
 * or the close box leave ScalarFactor alone, and done() writes 0 to DialogMode so that the opener
 * can tell. ShowScalarM runs the dialog modally over the main form.
 */
#include "scalarm.h"

#include "appinfo.h"
#include "dialogparts.h"
#include "helpers.h"
#include "numbers.h"
#include "shell.h"
#include "state.h"

#include <QLabel>
#include <QPushButton>

namespace arrowlab {

using namespace dialogparts;

ScalarM::ScalarM(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "ScalarM", tr("Scalar Multiple"), 3975, 1455);
    lblScalarM = Label(this, "lblScalarM", tr("Enter the number to multiply the vector by."), 120, 120, 2400, 435);
    lblFactor = Label(this, "lblFactor", tr("Factor:"), 120, 780, 720, 255);
    txtScalarM = Field(this, "txtScalarM", QStringLiteral("1"), 900, 750, 900);
    // Four characters include sign, point and exponent: "-2.5" and "1E-3" fit, while "12.34" can
    // be typed only as far as "12.3".
    txtScalarM->setMaxLength(4);
    cmdOK = Button(this, "cmdOK", tr("&OK"), 2640, 120);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), 2640, 600);
    connect(cmdOK, &QPushButton::clicked, this, &ScalarM::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    frame::SetHelpContext(this, 22);
    frame::CenterForm(this);
}

void ScalarM::cmdOKClick()
{
    // Four characters hold "1E40": a factor beyond a Single is refused by name.
    const double factor = frame::Val(txtScalarM->text());
    // A refusal returns with the dialog open and accepted_ still false, so cancelling afterwards
    // still clears DialogMode.
    if (!TypedValueFits(factor, tr("The factor"))) return;
    state().ScalarFactor = factor;
    accepted_ = true;
    accept();
}

void ScalarM::done(int result)
{
    if (!accepted_) state().DialogMode = QVariant::fromValue<int16_t>(0);
    QDialog::done(result);
}

void ShowScalarM()
{
    ScalarM dialog(frame::frameState().MainForm.data());
    dialog.exec();
}

}  // namespace arrowlab
