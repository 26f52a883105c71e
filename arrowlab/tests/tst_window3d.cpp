// The 3D vector window of the addition kind on the real window: loading, the Resultant,
// the axes' near and far halves, the vector popup and the graph popup with Change
// Viewpoint, the hover text and the tool box buttons.

#include "arrowlabfixture.h"
#include "chviewpoint.h"
#include "frmapply3d.h"
#include "movevector.h"
#include "scalarm.h"
#include "shellvalues.h"
#include "vectorprop.h"
#include "windowprop.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>

#include <cmath>
#include <set>

using namespace arrowlab;
using arrowlab::testing::OnNextModal;
using arrowlab::testing::ShellFixture;

// Needed by coordinateLabels, whose data table carries whole records: addColumn and QFETCH work
// with types known to the meta type system.
Q_DECLARE_METATYPE(arrowlab::VectorRecord)

namespace {

constexpr frame::ColorRef kBlack = frame::RGB(0, 0, 0);
// The two far-half colours that axesNearAndFar expects: light grey on a white window, and the
// darker grey where the background is itself 192 and light grey could not be seen.
constexpr frame::ColorRef kLightGrey = frame::RGB(192, 192, 192);
constexpr frame::ColorRef kGrey = frame::RGB(128, 128, 128);

// A new 3D window of the kind, as New Application opens it.
frmApply3d* open3D(ShellFixture& f, int kind = 2)
{
    // The kind is handed over counted from zero, as an int16_t in a QVariant: kind 2 is stored as
    // 1, and the first test reads it back as 2. It is stored before the window is built, so it is
    // in place for construction, showing and activation alike.
    state().DialogResult = QVariant::fromValue<int16_t>(static_cast<int16_t>(kind - 1));
    auto* w = new frmApply3d;
    QMdiSubWindow* sub = f.main->mdiArea()->addSubWindow(w);
    // The sub window owns the window inside it and deletes both on closing, so the returned
    // pointer is good only until then and no test deletes it.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    f.main->mdiArea()->setActiveSubWindow(sub);
    return w;
}

// Builds a record whose tip equals its components. The tail is left at the record's default, which
// vectorPopup expects to be the origin. For (4, 8, 8) the length is sqrt(16 + 64 + 64) = 12.
VectorRecord fromOrigin(float x, float y, float z, int16_t cls = ClassNormal)
{
    VectorRecord v;
    v.X = v.TipX = x;
    v.Y = v.TipY = y;
    v.Z = v.TipZ = z;
    v.Length = std::sqrt(x * x + y * y + z * z);
    v.Class = cls;
    return v;
}

// What a popup showed and which of its items could be chosen.
struct PopupSeen {
    QString menu;
    bool viewpointItem = false;
    bool deleteEnabled = false;
    // Starts at the opposite of what changeViewpoint expects, so a popup that never opened cannot
    // pass for one with the item disabled.
    bool moveAxisEnabled = true;
};

// Answers the next popup menu: records it, closes it and chooses the item (none for an
// empty name). A disabled item, as in the real menu, does nothing.
void chooseFromNextPopup(const QString& item, PopupSeen* seen = nullptr)
{
    // Must be called before the event that opens the menu. The menu runs its own event loop inside
    // the press or key handler, and the zero timer fires there; that is why the tests can read the
    // result directly after the press. What seen points to has to live until then.
    QTimer::singleShot(0, [item, seen] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no menu open the answer is dropped and seen keeps its starting values; the tests
        // notice by the empty menu name.
        if (!menu) return;
        PMenu& m = Popups();
        if (seen) {
            // Read while the menu is still open. The items are shared between popups and get their
            // usual state back afterwards: resultantCannotBeDeleted finds Delete enabled again,
            // and changeViewpoint finds its item hidden.
            seen->menu = menu->objectName();
            seen->viewpointItem = m.mnuChViewPoint->isVisible() && m.mnuChViewPoint->isEnabled();
            seen->deleteEnabled = m.mnuVectorDelete->isEnabled();
            seen->moveAxisEnabled = m.mnuShowMAxis->isEnabled();
        }
        menu->close();
        if (item.isEmpty()) return;
        // findChild follows object parents, not the entries of a menu. An action that is not below
        // the popup object itself is therefore looked for in the three menus one after the other.
        QAction* a = m.findChild<QAction*>(item);
        if (!a) a = m.mnuVectorProp->findChild<QAction*>(item);
        if (!a) a = m.mnuGraphProperties->findChild<QAction*>(item);
        if (!a) a = m.mnuGraphPropOptions->findChild<QAction*>(item);
        // A failure here returns from the timer function alone, which keeps the null action from
        // being triggered; the test is marked as failed but runs on.
        QVERIFY2(a, qPrintable(item));
        a->trigger();
    });
}

// The widget position of a point in window units.
QPoint widgetPos(const frmApply3d& w, float x, float y)
{
    // ToClientPixel counts from the corner of the client area, while QTest mouse events count from
    // the corner of the widget, so the client area's offset is added.
    const QPointF p = w.ToClientPixel(x, y);
    return w.ClientRect().topLeft() + QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

// A point of vector n as drawn, well away from the origin where all vectors meet.
QPoint pointOn(const frmApply3d& w, int n)
{
    // Vectors are numbered from 1, as in Vector(n), but their pictures are stored from 0. The
    // pictures have to be current, so a test that changes VectorList paints before it asks for a
    // point. For a picture from (0, 0) to (10, 5) the point is (8, 4).
    const ProjectedArrow& p = w.Camera.ProjectedVectors[static_cast<std::size_t>(n - 1)];
    return widgetPos(w, p.StartX + 0.8f * (p.EndX - p.StartX), p.StartY + 0.8f * (p.EndY - p.StartY));
}

// The colours within a pixel of the points S + c d of an axis for c from c1 to c2.
std::set<frame::ColorRef> colorsAlong(const frmApply3d& w, const ProjectedArrow& axis, float c1, float c2)
{
    // The values c are multiples of the picture passed in. An axis picture spans one unit, so 16
    // to 19 means those coordinates on the axis and negative values lie on its other half. For the
    // picture of a whole vector, 0.3 means 30 percent of its length.
    std::set<frame::ColorRef> seen;
    const frame::Canvas& c = w.canvas();
    const float dx = axis.EndX - axis.StartX, dy = axis.EndY - axis.StartY;
    for (float t = c1; t <= c2; t += 0.05f) {
        const int px = int(std::lround(c.ToPixelX(axis.StartX + t * dx)));
        const int py = int(std::lround(c.ToPixelY(axis.StartY + t * dy)));
        // The drawn line may be rounded to a neighbouring pixel, so the 3 by 3 block around the
        // point is read. The result can then hold background as well, and callers ask whether a
        // colour occurs rather than compare the whole set.
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) seen.insert(c.PixelColor(px + i, py + j));
    }
    return seen;
}

// A NaN on either side fails the comparison, so it cannot pass as near.
bool near(float a, float b, float tolerance = 1e-4f) { return std::fabs(a - b) <= tolerance; }

// The status line is written with leading blanks, which the comparisons leave out.
QString statusText(const ShellFixture& f) { return f.main->lblStatus->text().trimmed(); }

}  // namespace

// Each test builds its own shell and window. Values in state() are set after the fixture and
// before the window opens if the window is to start with them. Writing to VectorList or to a flag
// draws nothing, so Paint follows before pixels or pictures are read. Answers to menus and dialogs
// are armed before the event that opens them, because that event does not return until they have
// closed.
class TestWindow3D : public QObject {
    Q_OBJECT

private slots:
    void newWindowOfTheAdditionKind()
    {
        ShellFixture f;
        // The Options defaults are for 2D windows only.
        state().DefaultWindowOptions = {0, 1, 1, 1, 1};
        frmApply3d* w = open3D(f);
        QCOMPARE(w->windowTitle(), QStringLiteral("Vectors - 3D"));
        QCOMPARE(w->Kind, int16_t(2));
        for (int flag : {AllowNewVector, AllowBodyMove, AllowEndDrag, AllowOriginMove, AllowVectorPopup, AllowGraphPopup,
                         ShowComponents})
            QVERIFY(w->Flag(flag));
        // With nearly the same defaults a 2D window sets TailsAtOrigin and ShowCoordinates, so
        // finding them off shows that the defaults were passed over. ShowComponents is expected on
        // here and could not tell the difference.
        for (int flag : {ShowCoordinates, TailsAtOrigin, ShowMoveButtons, Running}) QVERIFY(!w->Flag(flag));
        QCOMPARE(state().ActiveVectorWindow.data(), w);
        QCOMPARE(state().ActiveDimension, int16_t(3));
        QCOMPARE(frame::HelpContextOf(w), 10);
        QVERIFY(w->Camera.HasCamera());
        // The distance from the origin to the starting viewpoint (25, 25, 25): sqrt(1875), about
        // 43.3.
        QCOMPARE(w->Camera.ViewingDistance(), std::sqrt(3.0f * 625.0f));
        // The first paint made the Resultant, of length 0 at the origin.
        QCOMPARE(w->VectorCount(), 1);
        QCOMPARE(w->Vector(1).Class, ClassResultant);
        QCOMPARE(w->Vector(1).Length, 0.0f);
        // The tool box takes over the captions some time after the window opens, so the count is
        // polled first and the texts are read once the buttons exist.
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
        QCOMPARE(CurrentToolBox()->button(1)->text(), QStringLiteral("Axis Properties"));
        QCOMPARE(CurrentToolBox()->button(2)->text(), QStringLiteral("Re-Calculate"));
    }

    void resultantOfTwoVectors()
    {
        ShellFixture f;
        frmApply3d* w = open3D(f);
        // Pushed behind the Resultant that the first paint made, so these are vectors 2 and 3 and
        // the sum stays vector 1: 1 + 4 = 5, 2 + 5 = 7, 3 + 6 = 9, with length sqrt(25 + 49 + 81).
        w->VectorList.push_back(fromOrigin(1, 2, 3));
        w->VectorList.push_back(fromOrigin(4, 5, 6));
        w->Paint();
        QCOMPARE(w->VectorCount(), 3);
        VectorRecord r = w->Vector(1);
        QCOMPARE(r.Class, ClassResultant);
        QCOMPARE(r.X, 5.0f);
        QCOMPARE(r.Y, 7.0f);
        QCOMPARE(r.Z, 9.0f);
        QCOMPARE(r.TipX, 5.0f);
        QCOMPARE(r.TipY, 7.0f);
        QCOMPARE(r.TipZ, 9.0f);
        QCOMPARE(r.Length, std::sqrt(155.0f));
        // Every vector has its picture, and the Resultant is drawn in its class colour.
        QCOMPARE(w->Camera.ProjectedVectors.size(), std::size_t(3));
        QCOMPARE(w->Camera.ProjectedVectors[0].ClipCode, int16_t(2));
        const ProjectedArrow& p = w->Camera.ProjectedVectors[0];
        const frame::ColorRef resultantColor = ColorFromTriple(state().ClassColorTable[ClassResultant]);
        // The picture runs from the origin to the Resultant's tip, so the sample starts at 30
        // percent of the arrow, away from its head and from the origin.
        QVERIFY(colorsAlong(*w, {0, 0, p.EndX, p.EndY, 2}, 0.3f, 0.35f).count(resultantColor));

        // A Resultant moved away from the origin keeps tip = tail + sum at Re-Calculate,
        // pressed in the tool box and sent by the window's command timer.
        VectorRecord& moved = w->Vector(1);
        // Only the tail is changed and nothing is painted, so the tip is still (5, 7, 9). The
        // recalculation has to bring it to (1 + 5, 1 + 7, 1 + 9) = (6, 8, 10) and leave the
        // components alone.
        moved.TailX = moved.TailY = moved.TailZ = 1.0f;
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
        CurrentToolBox()->button(2)->click();
        // The click only queues a command in the window's Tag; the timer carries it out later,
        // hence the wait on a value that the recalculation changes.
        QTRY_COMPARE_WITH_TIMEOUT(w->Vector(1).TipX, 6.0f, 1000);
        // r is a copy made before the move, so it has to be read again.
        r = w->Vector(1);
        QCOMPARE(r.X, 5.0f);
        QCOMPARE(r.TipY, 8.0f);
        QCOMPARE(r.TipZ, 10.0f);
        QCOMPARE(r.Length, std::sqrt(155.0f));
        // The queued command has been used up.
        QCOMPARE(w->Tag, QString());
    }

    void axesNearAndFar_data()
    {
        QTest::addColumn<float>("vx");
        QTest::addColumn<int>("back");
        QTest::addColumn<bool>("positiveNear");
        QTest::addColumn<frame::ColorRef>("farColor");
        QTest::newRow("default view") << 25.0f << 255 << true << kLightGrey;
        QTest::newRow("grey background") << 25.0f << 192 << true << kGrey;
        // From negative x the positive half of the x axis points away from the viewer, so the
        // halves swap colours.
        QTest::newRow("seen from negative x") << -25.0f << 255 << false << kLightGrey;
    }

    void axesNearAndFar()
    {
        QFETCH(float, vx);
        QFETCH(int, back);
        QFETCH(bool, positiveNear);
        QFETCH(frame::ColorRef, farColor);
        ShellFixture f;
        frmApply3d* w = open3D(f);
        const auto b = static_cast<int16_t>(back);
        w->WindowBackColor = ColorTriple{b, b, b};
        w->Camera.ResetBasis();
        w->Camera.SetViewpoint(vx, 25, 25, w->VectorList);
        w->Paint();
        const ProjectedArrow& x = w->Camera.ProjectedAxisX;
        // The x axis runs toward the lower left (or the lower right from negative x), the
        // z axis straight up.
        if (vx > 0) QVERIFY(x.EndX < 0 && x.EndY < 0);
        QVERIFY(near(w->Camera.ProjectedAxisZ.EndX, 0) && w->Camera.ProjectedAxisZ.EndY > 0);
        // Sampled between the ticks of 15 and 20, clear of the other axes' labels.
        const std::set<frame::ColorRef> positive = colorsAlong(*w, x, 16.0f, 19.0f);
        // The lower bound comes first here too: the sampling counts upward and would read nothing
        // with -16 before -19.
        const std::set<frame::ColorRef> negative = colorsAlong(*w, x, -19.0f, -16.0f);
        const std::set<frame::ColorRef>& nearHalf = positiveNear ? positive : negative;
        const std::set<frame::ColorRef>& farHalf = positiveNear ? negative : positive;
        QVERIFY(nearHalf.count(kBlack));
        // The absence checks depend on a far colour that differs from the background, since the
        // sampled blocks take in background too. On the 192 grey window, light grey would turn up
        // beside both halves.
        QVERIFY(!nearHalf.count(farColor));
        QVERIFY(farHalf.count(farColor));
        QVERIFY(!farHalf.count(kBlack));
        // The y and z axes keep their near halves on the positive side.
        QVERIFY(colorsAlong(*w, w->Camera.ProjectedAxisZ, 6.0f, 9.0f).count(kBlack));
        // The viewpoint has z = 25 in each row, so the positive half of the z axis is the near one
        // whatever vx is.
        QVERIFY(!colorsAlong(*w, w->Camera.ProjectedAxisZ, -9.0f, -6.0f).count(kBlack));
    }

    void coordinateLabels_data()
    {
        QTest::addColumn<VectorRecord>("vector");
        QTest::newRow("in view: beyond the tip") << fromOrigin(10, 0, 0);
        // Lies on the line from the origin through the viewpoint (25, 25, 25), but beyond it at
        // 100 to 110, and so behind the viewer. The components stay (10, 10, 10), which is what
        // the label has to show.
        VectorRecord behind = fromOrigin(10, 10, 10);
        behind.TailX = behind.TailY = behind.TailZ = 100;
        behind.TipX = behind.TipY = behind.TipZ = 110;
        QTest::newRow("out of view: above the centre") << behind;
    }

    void coordinateLabels()
    {
        QFETCH(VectorRecord, vector);
        ShellFixture f;
        constexpr frame::ColorRef blue = frame::RGB(0, 0, 255);
        // A colour of its own for Normal vectors lets the label's pixels be told from the black
        // axes. It is set before the window opens and paints.
        state().ClassColorTable[ClassNormal] = ColorTriple{0, 0, 255};
        frmApply3d* w = open3D(f);
        w->VectorList.push_back(vector);
        // Components are on in a new 3D window; they are switched off so that the coordinates are
        // the one optional drawing left.
        w->SetFlag(ShowComponents, false);
        w->SetFlag(ShowCoordinates, true);
        w->Paint();
        const ProjectedArrow& p = w->Camera.ProjectedVectors[1];
        const frame::Canvas& c = w->canvas();
        // The label has a blank after each comma, unlike the hover text.
        const QString label = QLatin1Char('<') + FormatValue(vector.X) + ", " + FormatValue(vector.Y) + ", " +
                              FormatValue(vector.Z) + '>';
        // Where the label's top-left corner belongs, in window units.
        const float length = std::hypot(p.EndX - p.StartX, p.EndY - p.StartY);
        // One window unit past the tip in the arrow's direction: a picture from (0, 0) to (-6, -8)
        // has length 10 and puts the corner at (-6.6, -8.8).
        const double left = length > 0 ? p.EndX + (p.EndX - p.StartX) / length : p.EndX;
        // Without a direction the label stands above the point by its own height and five pixels.
        // Window units grow upward and the corner is the top one, so both are added, the pixels
        // first turned into units.
        const double top = length > 0 ? p.EndY + (p.EndY - p.StartY) / length
                                      : p.EndY + c.TextHeight(label) + 5.0 / w->PixelsPerUnitY;
        // 2 marks a vector drawn in full view, -1 one that is behind the viewer.
        QCOMPARE(p.ClipCode, int16_t(length > 0 ? 2 : -1));
        const QRect box(int(std::lround(c.ToPixelX(left))), int(std::lround(c.ToPixelY(top))),
                        int(std::lround(c.TextWidth(label) * w->PixelsPerUnitX)),
                        int(std::lround(c.TextHeight(label) * w->PixelsPerUnitY)));
        const auto inks = [&](const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) n += c.PixelColor(x, y) == blue;
            return n;
        };
        QVERIFY(inks(box) > 10);
        // It starts where it should: nothing of it before its left edge.
        QCOMPARE(inks(QRect(box.left() - 12, box.top(), 10, box.height())), 0);
        // All of that ink is the label's.
        w->SetFlag(ShowCoordinates, false);
        w->Paint();
        QCOMPARE(inks(box), 0);
    }

    // Steps with which counting ticks to the end of the range would not finish, or not in useful
    // time: a range of 10 already holds ten thousand million steps of 1e-9.
    void stepsThatGiveNoTicks_data()
    {
        QTest::addColumn<float>("step");
        QTest::newRow("zero") << 0.0f;
        QTest::newRow("negative") << -5.0f;
        QTest::newRow("tiny") << 1e-9f;
        QTest::newRow("not a number") << std::nanf("");
    }

    void stepsThatGiveNoTicks()
    {
        QFETCH(float, step);
        ShellFixture f;
        frmApply3d* w = open3D(f);
        w->XStep = w->YStep = w->ZStep = step;
        // Paints at once: the axes without ticks, and nothing stray.
        w->Paint();
        const ProjectedArrow& x = w->Camera.ProjectedAxisX;
        QVERIFY(colorsAlong(*w, x, 6.0f, 9.0f).count(kBlack));
        const frame::Canvas& c = w->canvas();
        // Where the tick of 5 stands with the default step, since the axis picture spans one unit.
        // The pixel read is a little off the axis line and shows the background when no tick is
        // drawn there.
        const QPointF tick = w->ToClientPixel(x.EndX * 5, x.EndY * 5);
        QCOMPARE(c.PixelColor(int(tick.x()) + 4, int(tick.y()) + 4), frame::RGB(255, 255, 255));
    }

    void changeViewpoint_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QList<float>>("viewpoint");
        QTest::addColumn<QString>("refusal");  // the message of an OK refused, then cancelled
        // Differs from the starting viewpoint (25, 25, 25), so Reset can be told from a dialog
        // that changed nothing.
        const QList<float> before{-20, 10, 30};
        QTest::newRow("OK") << "cmdOK" << QStringList{"10", "0", "0"} << QList<float>{10, 0, 0} << "";
        // One unreadable text discards the whole entry: the valid 10 in X is not taken either.
        QTest::newRow("OK with a text that is no number") << "cmdOK" << QStringList{"10", "abc", "0"} << before << "";
        // 1E40 is a readable number but beyond a Single, whose largest value is about 3.4E38, so
        // it is refused with a message.
        QTest::newRow("OK with X 1E40") << "cmdOK" << QStringList{"1E40", "0", "0"} << before
                                        << "The X coordinate is too large.";
        QTest::newRow("Cancel") << "cmdCancel" << QStringList{"10", "0", "0"} << before << "";
        QTest::newRow("Reset") << "cmdReset" << QStringList{} << QList<float>{25, 25, 25} << "";
    }

    void changeViewpoint()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, typed);
        QFETCH(QList<float>, viewpoint);
        QFETCH(QString, refusal);
        ShellFixture f;
        frmApply3d* w = open3D(f);
        w->VectorList.push_back(fromOrigin(1, 2, 3));
        w->Camera.SetViewpoint(-20, 10, 30, w->VectorList);
        w->Paint();

        PopupSeen seen;
        bool opened = false;
        QList<double> offered;
        // Both answers are armed before the key is pressed, since the key click returns only after
        // the popup and the dialog have closed.
        chooseFromNextPopup(QStringLiteral("mnuChViewPoint"), &seen);
        OnNextModal<ChViewPoint>(
            [&](ChViewPoint* d) {
                // Read before anything is typed, to show that the dialog starts with the camera's
                // present viewpoint.
                for (QLineEdit* e : {d->txtX, d->txtY, d->txtZ}) offered << e->text().toDouble();
                if (!typed.isEmpty()) {
                    d->txtX->setText(typed[0]);
                    d->txtY->setText(typed[1]);
                    d->txtZ->setText(typed[2]);
                }
                d->findChild<QPushButton*>(button)->click();
                // A refused OK leaves the dialog open; without this Cancel its event loop would
                // not end and the test would hang.
                if (d->isVisible()) d->cmdCancel->click();
            },
            &opened);
        // Enter opens the graph popup at the window's centre.
        QTest::keyClick(w, Qt::Key_Return);
        QCOMPARE(seen.menu, QStringLiteral("mnuGraphProperties"));
        QVERIFY(seen.viewpointItem);
        QVERIFY(!seen.moveAxisEnabled);
        QVERIFY(opened);
        QCOMPARE(offered, (QList<double>{-20, 10, 30}));
        // The graph popup also serves 2D windows, so the item added for this one must be gone
        // afterwards.
        QVERIFY(!Popups().mnuChViewPoint->isVisible());
        QCOMPARE(f.dialogs.messages.size(), refusal.isEmpty() ? 0 : 1);
        if (!refusal.isEmpty()) QCOMPARE(f.dialogs.messages[0].prompt, refusal);

        QCOMPARE(w->Camera.ViewpointX, viewpoint[0]);
        QCOMPARE(w->Camera.ViewpointY, viewpoint[1]);
        QCOMPARE(w->Camera.ViewpointZ, viewpoint[2]);
        // The popup's result and the editing restriction are shared state, and the next popup must
        // not find them still set.
        QCOMPARE(IsFalseValue(state().PopupResult), true);
        QVERIFY(!state().EditRestricted);
        // The vectors stay; their pictures follow the view.
        QCOMPARE(w->VectorCount(), 2);
        QCOMPARE(w->Camera.ProjectedVectors.size(), std::size_t(2));
        if (button == QLatin1String("cmdReset")) {
            // The camera of a new window: W = (1,1,1)/sqrt3, V = (-1,-1,2)/sqrt6.
            const float r3 = 1 / std::sqrt(3.0f), r6 = 1 / std::sqrt(6.0f);
            QVERIFY(near(w->Camera.BasisW.X, r3) && near(w->Camera.BasisW.Y, r3) && near(w->Camera.BasisW.Z, r3));
            // V is the z direction less its part along W: (0, 0, 1) - (1, 1, 1)/3 = (-1, -1, 2)/3,
            // which scaled to length 1 gives (-1, -1, 2)/sqrt6.
            QVERIFY(near(w->Camera.BasisV.X, -r6) && near(w->Camera.BasisV.Y, -r6) && near(w->Camera.BasisV.Z, 2 * r6));
        }
        // True for the accepted viewpoint (10, 0, 0) alone; the other rows end at -20 or 25.
        if (viewpoint[0] == 10.0f) {
            // Looking along the x axis: it points at the viewer and has no length.
            const ProjectedArrow& x = w->Camera.ProjectedAxisX;
            QCOMPARE(x.EndX, x.StartX);
            QCOMPARE(x.EndY, x.StartY);
        }
    }

    // The tail and components are those expected of vector 2 afterwards. The count includes the
    // Resultant, so it is 3 with both vectors and 2 after Delete, where the empty lists are not
    // read.
    void vectorPopup_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<float>>("tail");
        QTest::addColumn<QList<float>>("components");
        QTest::addColumn<int>("count");
        QTest::newRow("Scalar Multiple by 2") << "mnuVPropScalarM" << QList<float>{0, 0, 0} << QList<float>{8, 16, 16} << 3;
        QTest::newRow("Move by (1, 1, 1)") << "mnuVPropMove" << QList<float>{1, 1, 1} << QList<float>{4, 8, 8} << 3;
        QTest::newRow("Delete") << "mnuVectorDelete" << QList<float>{} << QList<float>{} << 2;
        QTest::newRow("Properties cancelled") << "mnuVProperties" << QList<float>{0, 0, 0} << QList<float>{4, 8, 8} << 3;
        QTest::newRow("closed") << "" << QList<float>{0, 0, 0} << QList<float>{4, 8, 8} << 3;
    }

    void vectorPopup()
    {
        QFETCH(QString, item);
        QFETCH(QList<float>, tail);
        QFETCH(QList<float>, components);
        QFETCH(int, count);
        ShellFixture f;
        frmApply3d* w = open3D(f);
        // Drawn well apart from each other and from their Resultant.
        w->VectorList.push_back(fromOrigin(4, 8, 8));
        w->VectorList.push_back(fromOrigin(0, 0, -20));
        w->Paint();
        int graphPopups = 0;
        QObject::connect(Popups().mnuGraphProperties, &QMenu::aboutToShow, [&] { ++graphPopups; });

        // The popup first, then the dialog its item opens; only that dialog is answered.
        PopupSeen seen;
        chooseFromNextPopup(item, &seen);
        if (item == QLatin1String("mnuVPropScalarM"))
            OnNextModal<ScalarM>([](ScalarM* d) {
                d->txtScalarM->setText(QStringLiteral("2"));
                d->cmdOK->click();
            });
        if (item == QLatin1String("mnuVPropMove"))
            OnNextModal<MoveVector>([](MoveVector* d) {
                d->txtX->setText(QStringLiteral("1"));
                d->txtY->setText(QStringLiteral("1"));
                d->txtZ->setText(QStringLiteral("1"));
                d->cmdOK->click();
            });
        if (item == QLatin1String("mnuVProperties")) OnNextModal<VectorProp>([](VectorProp* d) { d->reject(); });
        const QPoint at = pointOn(*w, 2);
        // Returns once the popup has closed and the chosen item has been carried out; the release
        // then arrives as an event of its own.
        QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseRelease(w, Qt::RightButton, {}, at);
        QCOMPARE(seen.menu, QStringLiteral("mnuVectorProp"));
        QCOMPARE(w->CurrentVector, int16_t(2));
        QVERIFY(seen.deleteEnabled);
        // The release of that press belongs to the vector popup.
        QCOMPARE(graphPopups, 0);
        QCOMPARE(w->VectorCount(), count);
        QCOMPARE(IsFalseValue(state().DialogMode), true);
        QCOMPARE(w->Camera.ProjectedVectors.size(), std::size_t(count));
        if (count == 2) {
            // The list closes up after the deletion, so the former vector 3 is now number 2.
            QCOMPARE(w->Vector(2).Z, -20.0f);
            return;
        }
        const VectorRecord& v = w->Vector(2);
        QCOMPARE((QList<float>{v.TailX, v.TailY, v.TailZ}), tail);
        QCOMPARE((QList<float>{v.X, v.Y, v.Z}), components);
        QCOMPARE((QList<float>{v.TipX, v.TipY, v.TipZ}), (QList<float>{tail[0] + components[0], tail[1] + components[1],
                                                                       tail[2] + components[2]}));
        // Scaling by 2 gives (8, 16, 16) with length 24, twice the 12 from before; moving leaves
        // it at 12.
        QCOMPARE(v.Length, std::sqrt(components[0] * components[0] + components[1] * components[1] +
                                     components[2] * components[2]));
    }

    // Factors that fit a Single (a larger one is refused by its dialog).
    void hugeScalarMultipleIsRefused_data()
    {
        // The products are what overflow: 4 times 9E37 is 3.6E38, just past the largest Single of
        // about 3.4E38, and 4 times 1E38 is 4E38.
        QTest::addColumn<QString>("factor");
        QTest::newRow("1E38") << "1E38";
        QTest::newRow("9E37") << "9E37";
    }

    // The vector keeps its values and can still be opened: nothing infinite is stored.
    void hugeScalarMultipleIsRefused()
    {
        QFETCH(QString, factor);
        ShellFixture f;
        frmApply3d* w = open3D(f);
        w->VectorList.push_back(fromOrigin(4, 8, 8));
        w->VectorList.push_back(fromOrigin(0, 0, -20));
        w->Paint();
        chooseFromNextPopup(QStringLiteral("mnuVPropScalarM"));
        OnNextModal<ScalarM>([factor](ScalarM* d) {
            d->txtScalarM->setText(factor);
            d->cmdOK->click();
        });
        const QPoint at = pointOn(*w, 2);
        QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseRelease(w, Qt::RightButton, {}, at);
        // Exactly one message: the dialog accepted the factor, and the result was refused.
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].prompt, QStringLiteral("The result is too large to be shown."));
        QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbInformation));
        const VectorRecord& v = w->Vector(2);
        QCOMPARE((QList<float>{v.X, v.Y, v.Z, v.TipX, v.TipY, v.TipZ, v.Length}), (QList<float>{4, 8, 8, 4, 8, 8, 12}));
        // The sum of the z components, 8 - 20.
        QCOMPARE(w->Vector(1).Z, -12.0f);  // the Resultant as before
        PopupSeen seen;
        // The empty name opens the popup and closes it again, which is enough to show that the
        // vector can still be hit.
        chooseFromNextPopup(QString(), &seen);
        QTest::mousePress(w, Qt::RightButton, {}, pointOn(*w, 2));
        QTest::mouseRelease(w, Qt::RightButton, {}, pointOn(*w, 2));
        QCOMPARE(seen.menu, QStringLiteral("mnuVectorProp"));
        QCOMPARE(w->CurrentVector, int16_t(2));
    }

    void resultantCannotBeDeleted()
    {
        ShellFixture f;
        frmApply3d* w = open3D(f);
        // Two vectors in different directions, so the Resultant (10, 0, 10) is drawn apart from
        // both and a press on it reaches nothing else.
        w->VectorList.push_back(fromOrigin(10, 0, 0));
        w->VectorList.push_back(fromOrigin(0, 0, 10));
        w->Paint();
        PopupSeen seen;
        chooseFromNextPopup(QStringLiteral("mnuVectorDelete"), &seen);
        const QPoint at = pointOn(*w, 1);
        QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseRelease(w, Qt::RightButton, {}, at);
        QCOMPARE(seen.menu, QStringLiteral("mnuVectorProp"));
        QCOMPARE(w->CurrentVector, int16_t(1));
        QVERIFY(!seen.deleteEnabled);
        QCOMPARE(w->VectorCount(), 3);
        // The item is shared, so it has to be enabled again for the next vector's popup.
        QVERIFY(Popups().mnuVectorDelete->isEnabled());
    }

    // A single vector's Resultant lies on it: the press reaches the vector itself.
    void aSingleVectorIsReachedBeforeItsResultant()
    {
        ShellFixture f;
        frmApply3d* w = open3D(f);
        w->VectorList.push_back(fromOrigin(10, 0, 0));
        w->Paint();
        QCOMPARE(w->Vector(1).Class, ClassResultant);
        PopupSeen seen;
        chooseFromNextPopup(QStringLiteral("mnuVectorDelete"), &seen);
        const QPoint at = pointOn(*w, 2);
        QTest::mousePress(w, Qt::RightButton, {}, at);
        QTest::mouseRelease(w, Qt::RightButton, {}, at);
        QVERIFY(seen.deleteEnabled);
        // The vector itself was deleted and the Resultant is left, which the class check confirms.
        QCOMPARE(w->VectorCount(), 1);
        QCOMPARE(w->Vector(1).Class, ClassResultant);
    }

    void graphPopupOptionsAndAxisProperties()
    {
        ShellFixture f;
        frmApply3d* w = open3D(f);
        // A right click off every vector: the graph popup, whose options become flags.
        PopupSeen seen;
        chooseFromNextPopup(QStringLiteral("mnuShowCoord"), &seen);
        // The window holds only a Resultant of length 0 at the origin, so this point is off every
        // vector.
        const QPoint empty = widgetPos(*w, 20, 20);
        QTest::mousePress(w, Qt::RightButton, {}, empty);
        QTest::mouseRelease(w, Qt::RightButton, {}, empty);
        QCOMPARE(seen.menu, QStringLiteral("mnuGraphProperties"));
        QVERIFY(w->Flag(ShowCoordinates));
        // Choosing one option leaves the other as it was.
        QVERIFY(w->Flag(ShowComponents));

        // Axis Properties: Window Properties with the ranges fixed; OK takes the steps
        // and colours.
        bool rangesFixed = false;
        OnNextModal<WindowProp>([&](WindowProp* d) {
            rangesFixed = !d->txtXMin->isEnabled() && !d->txtZMax->isEnabled() && d->txtZStep->isEnabled();
            d->txtZStep->setText(QStringLiteral("10"));
            d->txtBackColorG->setText(QStringLiteral("0"));
            d->cmdOK->click();
        });
        // Queues the press of button 1, Axis Properties, and drains it directly instead of waiting
        // for the timer. The call returns after the dialog has closed, so the results can be
        // checked at once.
        w->Tag = QStringLiteral("TBCLICK:1;");
        w->DrainCommands();
        QVERIFY(rangesFixed);
        QCOMPARE(w->ZStep, 10.0f);
        QCOMPARE(w->XStep, 5.0f);
        // Only the green part was typed, so white (255, 255, 255) becomes (255, 0, 255).
        QCOMPARE(w->WindowBackColor, (ColorTriple{255, 0, 255}));
        // A corner pixel away from the axes shows that the window was also repainted.
        QCOMPARE(w->canvas().PixelColor(2, 2), frame::RGB(255, 0, 255));
        QCOMPARE(w->Camera.ViewpointX, 25.0f);
    }

    void hoverText()
    {
        ShellFixture f;
        frmApply3d* w = open3D(f);
        w->VectorList.push_back(fromOrigin(4, 8, 8));
        // Shifts the tail and tip by 10 in z and keeps the components, so the text must take its
        // start, end and components from different fields.
        w->VectorList.back().TailZ = 10;
        w->VectorList.back().TipZ = 18;
        w->Paint();
        // Kept from before the first pointer move, to compare with at the end.
        const QString position = f.main->lblCurPos->text();
        QTest::mouseMove(w, pointOn(*w, 2));
        QTRY_COMPARE_WITH_TIMEOUT(statusText(f), QStringLiteral("Normal Vector # 2: <") + FormatValue(4.0f) + ',' + FormatValue(8.0f) + ',' +
                                                     FormatValue(8.0f) + "> -- Start: (" + FormatValue(0.0f) + ',' +
                                                     FormatValue(0.0f) + ',' + FormatValue(10.0f) + "), End: (" +
                                                     FormatValue(4.0f) + ',' + FormatValue(8.0f) + ',' + FormatValue(18.0f) + ')',
                                 500);
        QTest::mouseMove(w, widgetPos(*w, 20, 20));
        // Off the vectors the hint returns; it is trimmed because statusText trims its side as
        // well.
        QTRY_COMPARE_WITH_TIMEOUT(statusText(f), w->HintText.trimmed(), 500);
        // The pointer position is not shown for a 3D window.
        QCOMPARE(f.main->lblCurPos->text(), position);
    }
};

// Provides a QApplication, which the widgets, menus and timers here need; the arithmetic tests do
// without one.
QTEST_MAIN(TestWindow3D)
#include "tst_window3d.moc"
