#include "input2vectors.h"

#include "appinfo.h"
#include "dialogframe.h"
#include "dialogparts.h"
#include "helpers.h"
#include "numbers.h"
#include "shell.h"
#include "state.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <limits>
#include <utility>

namespace arrowlab {
namespace {

using namespace dialogparts;

// The three fields as a vector; each has been checked to fit a Single.
vecmath::FreeVector typedVector(const QLineEdit* x, const QLineEdit* y, const QLineEdit* z)
{
    auto single = [](const QLineEdit* box) { return static_cast<float>(frame::Val(box->text())); };
    vecmath::FreeVector v{single(x), single(y), single(z), 0.0f};
    // A length beyond the Single range stays marked as such rather than reading as 0.
    if (vecmath::UpdateLength(v) != vecmath::MathStatus::Ok) v.Length = std::numeric_limits<float>::infinity();
    return v;
}

}  // namespace

Input2Vectors::Input2Vectors(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "Input2Vectors", tr("Enter Vectors"), 4500, 2235);
    auto vectorFrame = [this](QGroupBox*& fra, QLineEdit*& x, QLineEdit*& y, QLineEdit*& z, bool first, int left) {
        fra = Frame(this, first ? "fraV1" : "fraV2", first ? tr("Vector A") : tr("Vector B"), left, 120, 2040, 1440);
        Label(fra, first ? "lblV1X" : "lblV2X", tr("X:"), 120, 330, 360, 255);
        Label(fra, first ? "lblV1Y" : "lblV2Y", tr("Y:"), 120, 690, 360, 255);
        Label(fra, first ? "lblV1Z" : "lblV2Z", tr("Z:"), 120, 1050, 360, 255);
        x = Field(fra, first ? "txtV1X" : "txtV2X", QStringLiteral("0"), 480, 300, 1440);
        y = Field(fra, first ? "txtV1Y" : "txtV2Y", QStringLiteral("0"), 480, 660, 1440);
        z = Field(fra, first ? "txtV1Z" : "txtV2Z", QStringLiteral("0"), 480, 1020, 1440);
    };
    vectorFrame(fraV1, txtV1X, txtV1Y, txtV1Z, true, 120);
    vectorFrame(fraV2, txtV2X, txtV2Y, txtV2Z, false, 2340);
    cmdOK = Button(this, "cmdOK", tr("&OK"), 1020, 1740);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), 2340, 1740);
    connect(cmdOK, &QPushButton::clicked, this, &Input2Vectors::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Load.
    const ProgramState& s = state();
    frame::SetHelpContext(this, s.DialogHelpContext);
    setWindowTitle(s.DialogResult.toString());
    // The caption is long ("Find the component of vector A along vector B"): the dialog
    // grows to show it whole, its contents centred in it.
    frame::FitCaption(this, frame::FitContents::Centred);
    frame::CenterForm(this);
}

void Input2Vectors::cmdOKClick()
{
    // A number beyond a Single is refused, naming its field: the dialog stays open with
    // what was typed, and no operation runs on a vector other than the one typed.
    const std::pair<const QLineEdit*, const char*> fields[] = {
        {txtV1X, "Vector A's X"}, {txtV1Y, "Vector A's Y"}, {txtV1Z, "Vector A's Z"},
        {txtV2X, "Vector B's X"}, {txtV2Y, "Vector B's Y"}, {txtV2Z, "Vector B's Z"}};
    for (const auto& [box, name] : fields)
        if (!TypedValueFits(frame::Val(box->text()), tr(name))) return;
    ProgramState& s = state();
    s.DialogResult = QStringLiteral("OK");
    s.VectorA = typedVector(txtV1X, txtV1Y, txtV1Z);
    s.VectorB = typedVector(txtV2X, txtV2Y, txtV2Z);
    accepted_ = true;
    accept();
}

void Input2Vectors::done(int result)
{
    // Esc and the window's close button also end here through reject. VectorA and VectorB then
    // keep their earlier values.
    if (!accepted_) state().DialogResult = QStringLiteral("Cancel");
    QDialog::done(result);
}

void ShowInput2Vectors()
{
    Input2Vectors dialog(frame::frameState().MainForm.data());
    dialog.exec();
}

}  // namespace arrowlab
