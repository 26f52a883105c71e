/*
 * Lets the user move single vertices of an experiment object, and refuses a move that would make
 * the outline cross another object or itself. The chosen object number picks the outline shown in
 * the list, and a double-click on a row asks for a new X and Y. The two edges that would then meet
 * at the vertex are tested against the scene before anything is stored. An accepted move goes
 * straight into the shared experiment scene, followed by derived data, list and picture, so
 * closing the dialog has nothing left to commit.
 */
#include "editvertices.h"

#include "geometry.h"
#include "scene.h"
#include "scenewindows.h"
#include "state.h"

#include "dialogframe.h"
#include "dialogs.h"
#include "helpers.h"
#include "msgboxex.h"
#include "numbers.h"
#include "programicon.h"
#include "twips.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace raybench {
namespace {

const QString kTitle = QStringLiteral("Raybench");
// The largest coordinate a vertex may be given.
constexpr double kMaxCoordinate = 32666.0;

void redraw() { RedrawScene(ExperimenterWindow()); }

}  // namespace

// Tests one new edge, from the moved vertex j at (x1,y1) to a neighbour at (x2,y2). Returns -1 if
// it crosses another object, -2 if it crosses the object's own outline, and 0 otherwise. Other
// objects are tested first, so -1 hides a crossing with itself. ExcludedObject stays set after the
// return.
int16_t EditedEdgeCrosses(int16_t object, int j, int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    // Other objects: the crossing test of a moved object, skipping this one.
    state().ExcludedObject = object;
    if (SegmentCrossesObjects(x1, y1, x2, y2)) return -1;
    const ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(object)) return 0;
    const SceneObject& o = scene.at(object);
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    // Its own edges, but for the two that meet at vertex j and are being replaced: the
    // edge k runs from vertex k to vertex k + 1, the edge n closes the outline.
    const int before = j == 1 ? n : j - 1;
    // With n = 4 and j = 1, edges 1 and 4 are skipped and 2 and 3 tested. Edge 3 ends at vertex 4,
    // where one of the new edges ends too, so ProperCrossing must not count a shared end point, or
    // every move would be refused.
    for (int k = 1; k <= n; ++k) {
        if (k == j || k == before) continue;
        const int next = k == n ? 1 : k + 1;
        if (ProperCrossing(x1, y1, x2, y2, o.X[size_t(k)], o.Y[size_t(k)], o.X[size_t(next)], o.Y[size_t(next)]))
            return -2;
    }
    return 0;
}

EditVertices::EditVertices(int16_t preselected, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("EditVertices"));
    setWindowTitle(QStringLiteral("Edit Vertices..."));
    frame::SetDialogFrame(this, frame::ControlBox::None);
    frame::SetDesignedOuterSize(this, 3204, 3456);
    setFixedSize(size());

    lblObject = new QLabel(QStringLiteral("Object:"), this);
    lblObject->setObjectName(QStringLiteral("lblObject"));
    frame::PlaceTwips(lblObject, 120, 150, 735, 255);

    cmbObjectNumbers = new QComboBox(this);
    cmbObjectNumbers->setObjectName(QStringLiteral("cmbObjectNumbers"));
    frame::PlaceTwips(cmbObjectNumbers, 900, 90, 2085, 315);

    lblVertices = new QLabel(QStringLiteral("Vertices (Double-click to change):"), this);
    lblVertices->setObjectName(QStringLiteral("lblVertices"));
    frame::PlaceTwips(lblVertices, 120, 555, 2865, 255);

    lstVertices = new QListWidget(this);
    lstVertices->setObjectName(QStringLiteral("lstVertices"));
    QPalette listPalette = lstVertices->palette();
    listPalette.setColor(QPalette::Base, Qt::white);
    lstVertices->setPalette(listPalette);
    frame::PlaceTwips(lstVertices, 120, 855, 2865, 1620);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    frame::PlaceTwips(cmdOK, 120, 2610, 1350, 330);

    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    frame::PlaceTwips(cmdHelp, 1635, 2610, 1350, 330);

    // Load.
    setWindowIcon(frame::ProgramIcon());
    frame::MoveTwips(this, 2868, 1656);
    const ExperimentSceneRecord& scene = ExperimentScene();
    CurrentObject = scene.valid(preselected) ? preselected : int16_t(1);
    for (int i = 1; i <= scene.ObjectCount; ++i) cmbObjectNumbers->addItem(QStringLiteral("Number %1").arg(i));
    cmbObjectNumbers->setCurrentIndex(scene.ObjectCount > 0 ? CurrentObject - 1 : -1);
    // Called by hand because the signal is connected only further down; the list is thus filled
    // once. In an empty scene the index is -1, which turns CurrentObject from 1 into 0.
    cmbObjectNumbersChange();
    frame::SetHelpContext(this, 13);

    connect(cmbObjectNumbers, &QComboBox::currentIndexChanged, this, [this] { cmbObjectNumbersChange(); });
    connect(lstVertices, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { EditVertex(lstVertices->row(item) + 1); });
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdHelp, &QPushButton::clicked, this, [] { frame::ShowHelp(frame::HELP_CONTEXT, 13); });
}

// QDialog sends both Escape and a close request here, so the empty body keeps the dialog open; the
// OK button leaves through accept instead.
void EditVertices::reject() {}

void EditVertices::cmbObjectNumbersChange()
{
    CurrentObject = static_cast<int16_t>(cmbObjectNumbers->currentIndex() + 1);
    fillVertexList();
}

// Row r shows vertex r + 1, which the double-click handler relies on. Clearing comes first, so an
// invalid object leaves an empty list.
void EditVertices::fillVertexList()
{
    lstVertices->clear();
    const ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(CurrentObject)) return;
    const SceneObject& o = scene.at(CurrentObject);
    for (int i = 1; i <= std::min<int>(o.NumVertices, MaxVertices); ++i)
        lstVertices->addItem(QStringLiteral("(%1,%2)").arg(o.X[size_t(i)]).arg(o.Y[size_t(i)]));
}

// j counts from 1. Cancelling either box, a bad coordinate or a crossing leaves the vertex as it
// was.
void EditVertices::EditVertex(int j)
{
    if (!ExperimentScene().valid(CurrentObject)) return;
    if (j < 1 || j > std::min<int>(ExperimentScene().at(CurrentObject).NumVertices, MaxVertices)) return;

    const QString xText = frame::ShowMessageBoxEx(
        QStringLiteral("Enter the new X-coordinate of the vertice (Make sure it doesn't intersect with other vertices):"),
        QStringLiteral("Enter X-Coordinate"), true, QString(), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    if (frame::MsgBoxExButton() != 1) return;
    const QString yText = frame::ShowMessageBoxEx(
        QStringLiteral("Enter the new Y-coordinate of the vertice (Make sure it doesn't intersect with other vertices):"),
        QStringLiteral("Enter Y-Coordinate"), true, QString(), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    if (frame::MsgBoxExButton() != 1) return;

    const double x = frame::Val(xText);
    const double y = frame::Val(yText);
    // Written as a negated range test so that NaN is refused too. The limit applies before
    // rounding: 32666.4 and -0.4 both fail, and what passes fits an int16_t.
    if (!(x >= 0.0 && x <= kMaxCoordinate && y >= 0.0 && y <= kMaxCoordinate)) {
        frame::MsgBox(QStringLiteral("Invalid Coordinates!!"), frame::vbExclamation, kTitle);
        return;
    }
    // The list is not locked while the boxes are open.
    ExperimentSceneRecord& scene = ExperimentScene();
    if (!scene.valid(CurrentObject)) return;
    SceneObject& o = scene.at(CurrentObject);
    const int n = std::min<int>(o.NumVertices, MaxVertices);
    if (j > n) return;

    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    const auto xi = static_cast<int16_t>(frame::RoundHalfEven(x));
    const auto yi = static_cast<int16_t>(frame::RoundHalfEven(y));
    const int previous = j == 1 ? n : j - 1;
    const int next = j == n ? 1 : j + 1;
    const int16_t r1 = EditedEdgeCrosses(CurrentObject, j, xi, yi, o.X[size_t(previous)], o.Y[size_t(previous)]);
    const int16_t r2 = EditedEdgeCrosses(CurrentObject, j, xi, yi, o.X[size_t(next)], o.Y[size_t(next)]);
    if (r1 != 0 || r2 != 0) {
        // -1: another object is crossed; -2: the object itself.
        const QString otherObject = QStringLiteral("The object may not intersect any OTHER OBJECT and also itself!!");
        const QString both = QStringLiteral("The object may not intersect any OTHER OBJECT and also ITSELF!!");
        const QString itself = QStringLiteral("The object may not intersect any other object and also ITSELF!!");
        QString text;
        if (r1 != 0 && r2 != 0) {
            // Two crossings give 1 for -1 and -1, 2 for one of each, and 4 for -2 and -2. With a
            // single crossing the other result is 0, so the sum below is the code itself.
            const int product = r1 * r2;
            text = product == 1 ? otherObject : product == 2 ? both : itself;
        } else {
            text = (r1 + r2) == -1 ? otherObject : itself;
        }
        frame::MsgBox(text, frame::vbInformation, kTitle);
        return;
    }
    o.X[size_t(j)] = xi;
    o.Y[size_t(j)] = yi;
    // The pick circle and the ray step's filter follow the new vertices.
    ComputeCenterAndMaxWidth(o);
    // The refill deletes the item that was double-clicked, so nothing after it may use that item.
    fillVertexList();
    redraw();
}

}  // namespace raybench
