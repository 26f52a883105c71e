/*
 * Shows one vector as starting point, ending point and components, and keeps the three in step
 * while the user types. The vector comes from SelectedVector in the program state and goes back
 * there only on OK, though a new vector's record is cleared as the dialog opens. Editing a
 * component moves the ending point; editing a point recomputes the components. Two pieces of
 * bookkeeping hold this together: busy_ silences the change handlers while code fills the fields,
 * and derived_ remembers which fields were worked out and not typed, which decides the message
 * when a value is too large.
 */
#include "vectorprop.h"

#include "appinfo.h"
#include "dialogparts.h"
#include "dialogvalues.h"
#include "helpers.h"
#include "numbers.h"
#include "shell.h"
#include "shellvalues.h"
#include "state.h"
#include "twips.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace arrowlab {
namespace {

using namespace dialogparts;

// The sums, the range checks and the stored values all read the fields through this, so they see
// the same number for the same text.
double val(const QLineEdit* box) { return frame::Val(box->text()); }

// Components 3, 4, 0 give 5. For 1E200, 0, 0 the square overflows to infinity, and hypot still
// gives 1E200.
double magnitudeOf(double dx, double dy, double dz)
{
    const double m = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Squares beyond the Double range: the length without them.
    return std::isfinite(m) ? m : std::hypot(dx, dy, dz);
}

// The class named name, or 0 when none is.
int16_t classNamed(const QString& name)
{
    // Class numbers start at 1, which leaves 0 free for no match; if two classes shared a name,
    // the lower number would win.
    const ProgramState& s = state();
    for (int c = 1; c <= VectorClassCount; ++c)
        if (s.VectorClassNames[static_cast<size_t>(c)] == name) return static_cast<int16_t>(c);
    return 0;
}

// The first class the kind allows, or class 1 when it allows none.
int16_t firstAllowedClass()
{
    const DynamicArray& allowed = state().AllowedClasses;
    // The allowed list may be shorter or longer than the table of classes, so the loop stops at
    // the smaller bound.
    for (int c = 1; c <= std::min(allowed.UBound(), VectorClassCount); ++c)
        if (IsTrueValue(allowed.value(c))) return static_cast<int16_t>(c);
    return 1;
}

}  // namespace

VectorProp::VectorProp(QWidget* parent) : QDialog(parent)
{
    MakeFixedDialog(this, "VectorProp", tr("Vector Properties"), 6240, 3480);
    lblVectorProp = Label(this, "lblVectorProp", tr("Below are the properties of the currently selected vector."),
                          120, 120, 6000, 255);
    // Builds one group of X, Y and Z rows and stores the new widgets in the members whose
    // addresses are passed. The names array holds three field names and then three label names,
    // hence the i + 3. Rows are 360 twips apart, so the fields start at 300, 660 and 1020.
    auto pointFrame = [this](QGroupBox*& fra, const char* name, const QString& caption, int left,
                             std::array<QLineEdit**, 3> boxes, std::array<QLabel**, 3> labels,
                             std::array<const char*, 6> names) {
        fra = Frame(this, name, caption, left, 480, 1920, 1440);
        const char* axes[] = {"X:", "Y:", "Z:"};
        for (int i = 0; i < 3; ++i) {
            *labels[static_cast<size_t>(i)] = Label(fra, names[static_cast<size_t>(i) + 3], tr(axes[i]), 120,
                                                    330 + 360 * i, 360, 255);
            *boxes[static_cast<size_t>(i)] = Field(fra, names[static_cast<size_t>(i)], QStringLiteral("0"), 480,
                                                   300 + 360 * i, 1320);
        }
    };
    pointFrame(fraStartingPoint, "fraStartingPoint", tr("Starting Point"), 120, {&txtSP_X, &txtSP_Y, &txtSP_Z},
               {&lblSP_X, &lblSP_Y, &lblSP_Z}, {"txtSP_X", "txtSP_Y", "txtSP_Z", "lblSP_X", "lblSP_Y", "lblSP_Z"});
    pointFrame(fraEndingPoint, "fraEndingPoint", tr("Ending Point"), 2160, {&txtEP_X, &txtEP_Y, &txtEP_Z},
               {&lblEP_X, &lblEP_Y, &lblEP_Z}, {"txtEP_X", "txtEP_Y", "txtEP_Z", "lblEP_X", "lblEP_Y", "lblEP_Z"});
    pointFrame(fraVector, "fraVector", tr("Vector Components"), 4200, {&txtX, &txtY, &txtZ}, {&lblX, &lblY, &lblZ},
               {"txtX", "txtY", "txtZ", "lblX", "lblY", "lblZ"});
    // The Z rows start disabled; ShowVectorFields enables them according to the dimension.
    for (auto [box, label] : {std::pair{txtSP_Z, lblSP_Z}, {txtEP_Z, lblEP_Z}, {txtZ, lblZ}})
        EnableWithLabel(box, label, false);

    lblVectorClass = Label(this, "lblVectorClass", tr("Vector Class:"), 120, 2130, 1200, 255);
    cmbVectorClass = new QComboBox(this);
    cmbVectorClass->setObjectName(QStringLiteral("cmbVectorClass"));
    frame::PlaceTwips(cmbVectorClass, 1380, 2070, 2520, 315);
    // One line up to the buttons: a huge magnitude is a long row of digits.
    lblMagnitude = Label(this, "lblMagnitude", tr("Magnitude:"), 120, 2580, 4680, 255);
    lblMagnitude->setWordWrap(false);

    cmdOK = Button(this, "cmdOK", tr("&OK"), 4920, 2040);
    cmdOK->setDefault(true);
    cmdCancel = Button(this, "cmdCancel", tr("&Cancel"), 4920, 2520);
    cmdUndo = Button(this, "cmdUndo", tr("&Undo"), 4920, 3000);
    connect(cmdOK, &QPushButton::clicked, this, &VectorProp::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // Typing does not touch SelectedVector before OK, so filling the fields from it again is all
    // that Undo needs.
    connect(cmdUndo, &QPushButton::clicked, this, &VectorProp::ShowVectorFields);

    // The textChanged signal also fires for setText, so every handler connected here depends on
    // the busy_ test.
    connect(txtX, &QLineEdit::textChanged, this, [this] { componentChanged(txtSP_X, txtX, txtEP_X); });
    connect(txtY, &QLineEdit::textChanged, this, [this] { componentChanged(txtSP_Y, txtY, txtEP_Y); });
    connect(txtZ, &QLineEdit::textChanged, this, [this] { componentChanged(txtSP_Z, txtZ, txtEP_Z); });
    for (QLineEdit* point : {txtSP_X, txtSP_Y, txtSP_Z, txtEP_X, txtEP_Y, txtEP_Z})
        connect(point, &QLineEdit::textChanged, this, [this, point] {
            if (busy_) return;
            // A point typed by the user counts as typed again, even if a component edit had worked
            // it out before.
            derived_.remove(point);
            RecomputeFromPoints();
        });

    // Load. A new vector starts from a cleared record of a class it may have.
    ProgramState& s = state();
    // Must come before ShowVectorFields, which reads the record. The first allowed class is also
    // the first entry of the list, which is the one selected for a new vector.
    if (IsTrueValue(s.DialogMode)) {
        s.SelectedVector = VectorRecord{};
        s.SelectedVector.Class = firstAllowedClass();
    }
    frame::SetHelpContext(this, 20);
    frame::CenterForm(this);
    ShowVectorFields();
}

void VectorProp::ShowVectorFields()
{
    const ProgramState& s = state();
    const VectorRecord& v = s.SelectedVector;
    // Without this, setting the first point field would recompute the components from points only
    // partly filled in.
    busy_ = true;
    // Values loaded from the record count as typed until an edit works them out anew.
    derived_.clear();

    cmbVectorClass->clear();
    // An index into the combo box, not a class number: with classes 1 and 3 allowed, class 3 is at
    // index 1.
    int remembered = -1;
    for (int c = 1; c <= std::min(s.AllowedClasses.UBound(), VectorClassCount); ++c) {
        if (!IsTrueValue(s.AllowedClasses.value(c))) continue;
        if (c == v.Class) remembered = cmbVectorClass->count();
        cmbVectorClass->addItem(s.VectorClassNames[static_cast<size_t>(c)]);
    }

    if (!IsTrueValue(s.DialogMode)) {
        txtSP_X->setText(FormatValue(v.TailX));
        txtSP_Y->setText(FormatValue(v.TailY));
        txtSP_Z->setText(FormatValue(v.TailZ));
        txtEP_X->setText(FormatValue(v.TipX));
        txtEP_Y->setText(FormatValue(v.TipY));
        txtEP_Z->setText(FormatValue(v.TipZ));
        txtX->setText(FormatValue(v.X));
        txtY->setText(FormatValue(v.Y));
        txtZ->setText(FormatValue(v.Z));

        // DialogResult serves as input here: True allows editing, False shows the vector
        // read-only, and any other value leaves the enabled states alone. The Z rows are missing
        // from the list because the dimension decides about them below, but a disabled group box
        // disables them too.
        const bool mayEdit = IsTrueValue(s.DialogResult);
        if (mayEdit || IsFalseValue(s.DialogResult)) {
            for (QWidget* w : std::initializer_list<QWidget*>{
                     fraStartingPoint, fraEndingPoint, fraVector, txtSP_X, txtSP_Y, txtEP_X, txtEP_Y, txtX, txtY,
                     lblSP_X, lblSP_Y, lblEP_X, lblEP_Y, lblX, lblY, lblMagnitude})
                w->setEnabled(mayEdit);
        }
        // Takes the stored length and does not work it out from the components, so OK without an
        // edit writes the same length back.
        magnitude_ = v.Length;
        lblMagnitude->setText(tr("Magnitude: ") + frame::SingleToText(v.Length));

        if (remembered >= 0) {
            cmbVectorClass->setCurrentIndex(remembered);
        } else if (v.Class >= 1 && v.Class <= VectorClassCount) {
            // A class the kind does not offer is still shown as the vector's own.
            cmbVectorClass->addItem(s.VectorClassNames[static_cast<size_t>(v.Class)]);
            // The class was just appended, so it is the last entry.
            cmbVectorClass->setCurrentIndex(cmbVectorClass->count() - 1);
        }
        EnableWithLabel(cmbVectorClass, lblVectorClass, !s.EditRestricted);
    } else {
        lblVectorProp->setText(tr("Set the properties of the new vector."));
        setWindowTitle(tr("New Vector"));
        for (QLineEdit* box : {txtSP_X, txtSP_Y, txtSP_Z, txtEP_X, txtEP_Y, txtEP_Z, txtX, txtY, txtZ})
            box->setText(QStringLiteral("0"));
        magnitude_ = 0.0;
        lblMagnitude->setText(tr("Magnitude: 0"));
        if (cmbVectorClass->count() > 0) cmbVectorClass->setCurrentIndex(0);
    }

    // Every dimension other than 2 counts as three-dimensional.
    const bool threeD = s.ActiveDimension != 2;
    for (auto [box, label] : {std::pair{txtSP_Z, lblSP_Z}, {txtEP_Z, lblEP_Z}, {txtZ, lblZ}})
        EnableWithLabel(box, label, threeD);
    busy_ = false;
}

// Keeps the starting point fixed and moves the ending point: start 2 and component 3 give end 5.
void VectorProp::componentChanged(QLineEdit* start, QLineEdit* component, QLineEdit* end)
{
    if (busy_) return;
    // Setting the ending point would otherwise run RecomputeFromPoints, which rewrites the
    // component the user is still typing.
    busy_ = true;
    end->setText(DoubleToText(val(start) + val(component)));
    // The two fields swap roles: the ending point is now worked out and the component typed.
    derived_.insert(end);
    derived_.remove(component);
    showMagnitude(magnitudeOf(val(txtX), val(txtY), val(txtZ)));
    busy_ = false;
}

void VectorProp::RecomputeFromPoints()
{
    busy_ = true;
    // All three axes are redone whichever point field changed. Start (1, 1, 0) and end (4, 5, 0)
    // give components 3, 4, 0 and magnitude 5, taken from the differences themselves and not from
    // their formatted text.
    const double dx = val(txtEP_X) - val(txtSP_X);
    const double dy = val(txtEP_Y) - val(txtSP_Y);
    const double dz = val(txtEP_Z) - val(txtSP_Z);
    showMagnitude(magnitudeOf(dx, dy, dz));
    txtX->setText(FormatValue(dx));
    txtY->setText(FormatValue(dy));
    txtZ->setText(FormatValue(dz));
    // Only adds to the set: an ending point worked out earlier stays marked until the user types
    // in it.
    derived_.unite({txtX, txtY, txtZ});
    busy_ = false;
}

void VectorProp::showMagnitude(double m)
{
    // The full Double is kept for the range check and for the record; the label's text is for
    // display only.
    magnitude_ = m;
    // If this is wider than the label, 1.5E20 is shown as "1.5E+20". The replacement of the small
    // e works on the number alone, so the letters of the word before it stay as they are.
    QString text = tr("Magnitude: ") + FormatMagnitude(m);
    // Too many digits for the line: the same number in exponent form.
    if (lblMagnitude->fontMetrics().horizontalAdvance(text) > lblMagnitude->width())
        text = tr("Magnitude: ") + QString::number(m, 'g', 7).replace(QLatin1Char('e'), QLatin1Char('E'));
    lblMagnitude->setText(text);
}

void VectorProp::cmdOKClick()
{
    // A value beyond the Single range is refused and the dialog stays open with what was
    // typed: a typed one by its field's name, one worked out from typed values that fit
    // (and the magnitude) as a result too large to be shown. A field that cannot be
    // edited holds what the dialog showed; it is not checked.
    const std::pair<const QLineEdit*, const char*> fields[] = {
        {txtSP_X, "Starting Point's X"}, {txtSP_Y, "Starting Point's Y"}, {txtSP_Z, "Starting Point's Z"},
        {txtEP_X, "Ending Point's X"},   {txtEP_Y, "Ending Point's Y"},   {txtEP_Z, "Ending Point's Z"},
        {txtX, "Vector Components' X"},  {txtY, "Vector Components' Y"},  {txtZ, "Vector Components' Z"}};
    // Typed fields go first, so 1E39 typed as a component is reported by that field's name and not
    // through the ending point that it also makes too large. Leaving here closes nothing and
    // stores nothing.
    for (const auto& [box, name] : fields)
        if (box->isEnabled() && !derived_.contains(box) && !TypedValueFits(val(box), tr(name))) return;
    for (const auto& [box, name] : fields) {
        // Typed values that fit can still give a sum that does not: start 3E38 and component 3E38
        // make an end of 6E38, beyond a Single's limit of about 3.4E38.
        if (derived_.contains(box) && !vecmath::FitsSingle(val(box))) {
            ShowTooLargeToShow();
            return;
        }
    }
    // Needed even when every field fits: components 3E38, 3E38, 0 have a length of about 4.24E38.
    if (!vecmath::FitsSingle(magnitude_)) {
        ShowTooLargeToShow();
        return;
    }
    // Working on a copy keeps whatever this dialog does not edit, and the shared record changes in
    // one step at the end.
    VectorRecord edited = state().SelectedVector;
    auto single = [](const QLineEdit* box) { return ToSingleHeld(val(box)); };
    edited.TailX = single(txtSP_X);
    edited.TailY = single(txtSP_Y);
    edited.TailZ = single(txtSP_Z);
    edited.TipX = single(txtEP_X);
    edited.TipY = single(txtEP_Y);
    edited.TipZ = single(txtEP_Z);
    edited.X = single(txtX);
    edited.Y = single(txtY);
    edited.Z = single(txtZ);
    // The check above has made sure that this narrowing stays in range.
    edited.Length = static_cast<float>(magnitude_);
    // A name that matches no class leaves the record's class as it was.
    if (const int16_t c = classNamed(cmbVectorClass->currentText()); c != 0) edited.Class = c;
    state().SelectedVector = edited;
    // Must be set before accept(), which calls done(), where the flag is read.
    accepted_ = true;
    accept();
}

void VectorProp::done(int result)
{
    // OK, Cancel, Escape and the close box all end in done(), so one test covers every way out.
    // After a request for a new vector, DialogMode is still True only if OK went through.
    if (!accepted_) state().DialogMode = FalseValue();
    QDialog::done(result);
}

void ShowVectorProp()
{
    VectorProp dialog(frame::frameState().MainForm.data());
    // Blocks until the dialog is closed; its outcome is left in the program state, not returned.
    dialog.exec();
}

}  // namespace arrowlab
