/*
 * Turns the object picked in the combo box about its centre and writes the new vertices straight
 * into the shared experiment scene. takeSelectedObject records the pivot and each vertex's offset
 * from it; hsbRotationChange computes positions from those offsets, and restoreShape adds them
 * back to the pivot. The crossing test runs when the user picks another object or presses Done, so
 * a shape may lie across others while the bar moves. SuppressEvents keeps the handlers quiet while
 * the code itself sets the bar or the combo.
 */
#include "rotation.h"

#include "geometry.h"
#include "scenewindows.h"

#include "dialogframe.h"
#include "dialogs.h"
#include "helpers.h"
#include "numbers.h"
#include "programicon.h"
#include "scrollbarkeys.h"
#include "twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace raybench {
namespace {

// Degrees to radians with pi taken as 3.14159.
constexpr double kRadiansPerDegree = 0.017453277777777776;

// A computed coordinate, rounded and kept within the coordinates a file can hold.
int16_t coordinate(double v)
{
    // The clamp comes before the cast, so int16_t cannot overflow: 40000 ends as 32766. A result
    // that is not finite becomes 0, because a NaN would pass through the clamp unchanged.
    const double r = frame::RoundHalfEven(v);
    if (!std::isfinite(r)) return 0;
    return static_cast<int16_t>(std::clamp(r, -32768.0, 32766.0));
}

void redraw() { RedrawScene(ExperimenterWindow()); }

}  // namespace

Rotation::Rotation(int16_t preselected, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Rotation"));
    setWindowTitle(QStringLiteral("Rotation"));
    frame::SetDialogFrame(this, frame::ControlBox::None);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    frame::SetDesignedOuterSize(this, 3204, 1956);
    setFixedSize(size());

    lblObject = new QLabel(QStringLiteral("Object:"), this);
    lblObject->setObjectName(QStringLiteral("lblObject"));
    frame::PlaceTwips(lblObject, 120, 150, 735, 255);

    cmbObject = new QComboBox(this);
    cmbObject->setObjectName(QStringLiteral("cmbObject"));
    frame::PlaceTwips(cmbObject, 900, 90, 2085, 315);

    lblRotation = new QLabel(QStringLiteral("Rotation (degrees):"), this);
    lblRotation->setObjectName(QStringLiteral("lblRotation"));
    frame::PlaceTwips(lblRotation, 120, 555, 1695, 255);

    lblRotationAngle = new QLabel(QStringLiteral("0"), this);
    lblRotationAngle->setObjectName(QStringLiteral("lblRotationAngle"));
    frame::PlaceTwips(lblRotationAngle, 1860, 555, 1125, 255);

    hsbRotation = new frame::ValueScrollBar(Qt::Horizontal, this);
    hsbRotation->setObjectName(QStringLiteral("hsbRotation"));
    // Both ends are full turns. hsbRotationChange sends the bar back to 0 there, so the user can
    // go on turning in the same direction.
    hsbRotation->setRange(-360, 360);
    hsbRotation->setSingleStep(1);
    hsbRotation->setPageStep(5);
    hsbRotation->setValue(0);
    // A tab stop, as the dialog's other controls: its keys turn the object as the mouse does.
    frame::PlaceTwips(hsbRotation, 120, 855, 2865, 255);

    cmdDone = new QPushButton(QStringLiteral("&Done"), this);
    cmdDone->setObjectName(QStringLiteral("cmdDone"));
    frame::PlaceTwips(cmdDone, 120, 1170, 1350, 330);

    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    frame::PlaceTwips(cmdHelp, 1635, 1170, 1350, 330);

    // Load.
    setWindowIcon(frame::ProgramIcon());
    frame::MoveTwips(this, 2268, 2556);
    const ExperimentSceneRecord& scene = ExperimentScene();
    for (int i = 1; i <= scene.ObjectCount; ++i) cmbObject->addItem(QStringLiteral("Number %1").arg(i));
    // Objects count from 1 and combo entries from 0, so object 3 is entry 2. An empty scene
    // selects entry -1, which makes CurrentObject 0.
    const int16_t first = scene.valid(preselected) ? preselected : int16_t(1);
    // The first selection only sets the dialog up; it asks nothing.
    SuppressEvents = true;
    cmbObject->setCurrentIndex(scene.ObjectCount > 0 ? first - 1 : -1);
    SuppressEvents = false;
    takeSelectedObject();
    frame::SetHelpContext(this, 13);

    // Connected only after the first selection, so filling the combo and choosing its entry call
    // no handler.
    connect(cmbObject, &QComboBox::currentIndexChanged, this, [this] { cmbObjectClick(); });
    connect(hsbRotation, &QScrollBar::valueChanged, this, &Rotation::hsbRotationChange);
    connect(cmdDone, &QPushButton::clicked, this, &Rotation::cmdDoneClick);
    connect(cmdHelp, &QPushButton::clicked, this, [] { frame::ShowHelp(frame::HELP_CONTEXT, 13); });
}

// QDialog sends Escape and a window close here. Doing nothing keeps the dialog open, so neither
// can get round the crossing test in cmdDoneClick.
void Rotation::reject() {}

bool Rotation::askRevert()
{
    return frame::MsgBox(QStringLiteral("There cannot be any intersections. Revert back to original rotation?"),
                         frame::vbYesNo | frame::vbQuestion, QStringLiteral("Raybench")) == frame::vbYes;
}

// Undoes the rotation by adding the recorded offsets to the pivot: a vertex at 100 with the pivot
// at 40 was kept as 60 and comes back as 100. The scroll bar is left as it is; the callers then
// reset it or close the dialog.
void Rotation::restoreShape()
{
    ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(CurrentObject)) return;
    SceneObject& o = scene.at(CurrentObject);
    for (int i = 1; i <= std::min<int>(o.NumVertices, MaxVertices); ++i) {
        o.X[size_t(i)] = coordinate(double(VertexOffsetsX[size_t(i)]) + PivotX);
        o.Y[size_t(i)] = coordinate(double(VertexOffsetsY[size_t(i)]) + PivotY);
    }
}

void Rotation::takeSelectedObject()
{
    // CurrentObject still names the object being left. Without the guard, setting the bar to 0
    // would run hsbRotationChange on that object and take back the rotation the user gave it.
    SuppressEvents = true;
    hsbRotation->setValue(0);
    lblRotationAngle->setText(QStringLiteral("0"));
    SuppressEvents = false;

    CurrentObject = static_cast<int16_t>(cmbObject->currentIndex() + 1);
    const ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(CurrentObject)) return;
    const SceneObject& o = scene.at(CurrentObject);
    // The centre may have a fraction, the pivot has none. The same rounded pivot is subtracted
    // here and added later, so the rounding cancels out at 0 degrees.
    PivotX = coordinate(o.CenterX);
    PivotY = coordinate(o.CenterY);
    VertexOffsetsX.fill(0);
    VertexOffsetsY.fill(0);
    for (int i = 1; i <= std::min<int>(o.NumVertices, MaxVertices); ++i) {
        VertexOffsetsX[size_t(i)] = int32_t(o.X[size_t(i)]) - PivotX;
        VertexOffsetsY[size_t(i)] = int32_t(o.Y[size_t(i)]) - PivotY;
    }
}

void Rotation::cmbObjectClick()
{
    if (SuppressEvents) return;
    // The object being left must not cross another one.
    if (ObjectCrossesOthers(CurrentObject)) {
        if (askRevert()) {
            restoreShape();
            redraw();
        } else {
            // The combo already shows the new choice and goes back to the object being left.
            // Unguarded, that change would enter this handler again and repeat the question.
            SuppressEvents = true;
            cmbObject->setCurrentIndex(CurrentObject - 1);
            SuppressEvents = false;
        }
    }
    takeSelectedObject();
}

void Rotation::hsbRotationChange(int value)
{
    if (SuppressEvents) return;
    lblRotationAngle->setText(QString::number(value));
    ExperimentSceneRecord& scene = ExperimentScene();
    if (scene.valid(CurrentObject)) {
        // From the offsets every time, never from the previous step, so no error builds up.
        const double r = value * kRadiansPerDegree;
        const double c = std::cos(r);
        const double s = std::sin(r);
        SceneObject& o = scene.at(CurrentObject);
        for (int i = 1; i <= std::min<int>(o.NumVertices, MaxVertices); ++i) {
            const double offX = VertexOffsetsX[size_t(i)];
            const double offY = VertexOffsetsY[size_t(i)];
            // With offset (10, 0), pivot (50, 50) and 90 degrees, c is about 0 and s about 1,
            // which gives (50, 60).
            o.X[size_t(i)] = coordinate(offX * c - offY * s + PivotX);
            o.Y[size_t(i)] = coordinate(offX * s + offY * c + PivotY);
        }
    }
    // The vertices need no second computation: after a full turn they round to the same
    // coordinates as at 0.
    if (std::abs(value) == 360) {
        SuppressEvents = true;
        hsbRotation->setValue(0);
        lblRotationAngle->setText(QStringLiteral("0"));
        SuppressEvents = false;
    }
    redraw();
}

void Rotation::cmdDoneClick()
{
    // Only the current object is tested, as the others were tested when the user left them.
    // Answering No keeps the dialog open with the shape as it stands.
    if (ObjectCrossesOthers(CurrentObject)) {
        if (!askRevert()) return;
        restoreShape();
        redraw();
    }
    accept();
}

}  // namespace raybench
