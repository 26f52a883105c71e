/*
 * Lets the user type a three-part coordinate and passes the outcome through the program state. The
 * constructor and Undo fill the fields from DialogValues, OK writes the typed texts back, and
 * Reset reports itself without storing anything. A caller therefore sets DialogValues 1 to 3
 * before opening the dialog and reads PopupResult afterwards.
 */
#include "chviewpoint.h"

#include "appinfo.h"
#include "dialogparts.h"
#include "helpers.h"
#include "numbers.h"
#include "shell.h"
#include "shellvalues.h"
#include "state.h"
#include "twips.h"

#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <utility>

namespace arrowlab {
namespace {

using namespace dialogparts;

QString formatted(const QVariant& v)
{
    // A Single is formatted as a Single: widened to a double, 0.1 would become 0.10000000149.
    if (v.typeId() == QMetaType::Float) return FormatValue(v.toFloat());
    return FormatValue(v.toDouble());
}

}  // namespace

ChViewPoint::ChViewPoint(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "ChViewPoint", tr("Change Viewpoint"), 4335, 2055);
    lblChViewPoint = Label(this, "lblChViewPoint", tr("Set the point in space from which you will view from."), 120,
                           120, 2760, 435);
    Label(this, "lblX", tr("X Coordinate:"), 120, 750, 1320, 255);
    Label(this, "lblY", tr("Y Coordinate:"), 120, 1110, 1320, 255);
    Label(this, "lblZ", tr("Z Coordinate:"), 120, 1470, 1320, 255);
    txtX = SelectingField(this, "txtX", QString(), 1500, 720, 1200);
    txtY = SelectingField(this, "txtY", QString(), 1500, 1080, 1200);
    txtZ = SelectingField(this, "txtZ", QString(), 1500, 1440, 1200);
    for (QLineEdit* box : {txtX, txtY, txtZ}) {
        box->setMaxLength(6);
        connect(box, &QLineEdit::textChanged, this, &ChViewPoint::fieldsChanged);
    }
    cmdOK = Button(this, "cmdOK", tr("&OK"), 3000, 120);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), 3000, 600);
    cmdReset = Button(this, "cmdReset", tr("&Reset"), 3000, 1080);
    cmdUndo = Button(this, "cmdUndo", tr("&Undo"), 3000, 1560);
    connect(cmdOK, &QPushButton::clicked, this, [this] { finish(QStringLiteral("OK")); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdReset, &QPushButton::clicked, this, [this] { finish(QStringLiteral("Reset")); });
    connect(cmdUndo, &QPushButton::clicked, this, &ChViewPoint::ShowViewpointValues);

    // Load: at its design place, not centred.
    frame::SetHelpContext(this, 29);
    ShowViewpointValues();
    move(frame::platform::TwipsToPixelsX(2400), frame::platform::TwipsToPixelsY(2400));
}

void ChViewPoint::ShowViewpointValues()
{
    const DynamicArray& values = state().DialogValues;
    txtX->setText(formatted(values.value(1)));
    txtY->setText(formatted(values.value(2)));
    txtZ->setText(formatted(values.value(3)));
    // Called directly because setText sends no textChanged when the text stays the same, and OK
    // must still get its state.
    fieldsChanged();
}

void ChViewPoint::fieldsChanged()
{
    // The 3D window cannot place its camera with X = 0, so OK waits for another X.
    if (cmdOK) cmdOK->setEnabled(std::fabs(frame::Val(txtX->text())) > 1000.0 / 3.402823e38);
}

void ChViewPoint::finish(const QString& outcome)
{
    ProgramState& s = state();
    if (outcome == QStringLiteral("OK")) {
        // A coordinate beyond a Single is refused by name: the dialog stays open with
        // what was typed, and the view is not changed.
        const std::pair<const QLineEdit*, const char*> fields[] = {
            {txtX, "The X coordinate"}, {txtY, "The Y coordinate"}, {txtZ, "The Z coordinate"}};
        // The three texts are checked before the first one is stored, so a refusal leaves
        // DialogValues without a mix of old and new coordinates.
        for (const auto& [box, name] : fields)
            if (!TypedValueFits(frame::Val(box->text()), tr(name))) return;
        if (s.DialogValues.UBound() < 3) s.DialogValues.Redim(3);
        s.DialogValues.set(1, txtX->text());
        s.DialogValues.set(2, txtY->text());
        s.DialogValues.set(3, txtZ->text());
    }
    s.PopupResult = outcome;
    // Must be set before accept(), which calls done(); done() would otherwise replace the outcome
    // with "Cancel".
    accepted_ = true;
    accept();
}

void ChViewPoint::done(int result)
{
    // Cancel, Esc and the window's close button arrive here through reject() with accepted_ still
    // false.
    if (!accepted_) state().PopupResult = QStringLiteral("Cancel");
    QDialog::done(result);
}

void ShowChViewPoint()
{
    ChViewPoint dialog(frame::frameState().MainForm.data());
    dialog.exec();
}

}  // namespace arrowlab
