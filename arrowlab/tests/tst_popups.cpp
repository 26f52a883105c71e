// The popups of the 2D window and their round trips through the real dialogs: the
// vector popup (Properties, Delete, Move, Scalar Multiple), the graph popup (Window
// Properties, the check marks, Add New Vector), Axis Properties from the tool box, and
// Select Application.

#include "arrowlabfixture.h"
#include "dialogparts.h"
#include "movevector.h"
#include "scalarm.h"
#include "selectapp.h"
#include "toolbox.h"
#include "vectorlist.h"
#include "vectorprop.h"
#include "windowprop.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>

using namespace arrowlab;
using arrowlab::testing::messageMismatch;
using arrowlab::testing::mouse;
using arrowlab::testing::ShellFixture;
using arrowlab::testing::whenMenuOpens;
using arrowlab::testing::whenModal;

namespace {

// A right press and release at (x, y), as the user opens a popup.
void rightClick(frmApply2d& w, float x, float y)
{
    // The third and fourth arguments differ on purpose: in Qt a press lists its own button among
    // those held down, while a release no longer does.
    mouse(w, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, x, y);
    mouse(w, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, x, y);
}

// A window with the vector (20, 10) to (23, 14) as vector 2; the Resultant, vector 1,
// lies apart from it at the origin.
frmApply2d* windowWithOneVector(ShellFixture& f)
{
    // The vector's components are (3, 4) and its length is 5, so results stay whole numbers. Its
    // midpoint is (21.5, 12), the place the tests press.
    frmApply2d* w = f.open2D(1);
    CreateVector(w->VectorList, 20, 10, 23, 14, ClassNormal);
    // The paint brings the Resultant up to date, here to (0, 0) to (3, 4). Without it the checks
    // on vector 1 would read values from before the vector was added.
    w->Paint();
    return w;
}

}  // namespace

// Each test builds its own ShellFixture, so windows, popups and recorded messages start afresh.
// The pattern is to arm whenMenuOpens and whenModal first and click afterwards: popup and dialog
// run inside the click, and by the time rightClick returns the whole round trip is over and its
// results can be checked.
class TestPopups : public QObject {
    Q_OBJECT

private slots:
    void vectorPopupScalarMultiple()
    {
        ShellFixture f;
        frmApply2d* w = windowWithOneVector(f);
        QList<int16_t> messages;
        // Records the window's messages in the order they arrive, so the test can tell which popup
        // the right click led to.
        w->onMessage = [&](int16_t n) { messages << n; };
        // Starts at the failing value, so the check below also fails if the popup never opens and
        // the hook never runs.
        bool readOnly = true;
        // The hook looks at DialogResult while the popup is open, before the item is chosen. True
        // there means the vector may be edited; for a Resultant the delete test expects False.
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVPropScalarM"),
                      [&](QMenu*) { readOnly = !IsTrueValue(state().DialogResult); });
        whenModal<ScalarM>([](ScalarM* d) {
            d->txtScalarM->setText(QStringLiteral("-2"));
            d->cmdOK->click();
        });
        // The midpoint of the vector: (20 + 23) / 2 = 21.5 and (10 + 14) / 2 = 12. The Resultant
        // at the origin is far enough away not to be hit.
        rightClick(*w, 21.5f, 12.0f);
        QVERIFY(!readOnly);  // a Normal vector may be edited
        const VectorRecord& v = w->Vector(2);
        // Scaling keeps the tail and moves the tip: (3, 4) times -2 is (-6, -8), so the tip goes
        // to (20 - 6, 10 - 8) = (14, 2), and the length is the root of 36 + 64, which is 10,
        // positive although the factor is negative.
        QCOMPARE(v.X, -6.0f);
        QCOMPARE(v.Y, -8.0f);
        QCOMPARE(v.TipX, 14.0f);
        QCOMPARE(v.TipY, 2.0f);
        QCOMPARE(v.Length, 10.0f);
        QCOMPARE(v.TailX, 20.0f);
        // DialogMode must be back to False once the dialog has closed.
        QVERIFY(IsFalseValue(state().DialogMode));
        // The release that followed belongs to the vector popup: no graph popup.
        QVERIFY(messages.contains(MsgVectorPopup));
        QVERIFY(!messages.contains(MsgGraphPopup));
        // The Resultant followed at the paint.
        QCOMPARE(w->Vector(1).X, -6.0f);
    }

    void hugeResultsAreRefused_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QStringList>("typed");  // into the dialog's fields, in order
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("stays");  // the dialog stays open for a correction
        const QString tooLarge = QStringLiteral("The result is too large to be shown.");
        // 9E99 and 1E40 are valid as doubles but exceed the largest Single, about 3.4E38, so the
        // factor itself is refused and the dialog stays open.
        QTest::newRow("Scalar Multiple 9E99") << "mnuVPropScalarM" << QStringList{"9E99"}
                                              << "The factor is too large." << true;
        QTest::newRow("Scalar Multiple 1E40") << "mnuVPropScalarM" << QStringList{"1E40"}
                                              << "The factor is too large." << true;
        // The factor fits a Single, and so does 3 * 1E38, but 4 * 1E38 = 4E38 does not. The dialog
        // has already accepted the factor, so it closes and the result is refused.
        QTest::newRow("Scalar Multiple 1E38: the components") << "mnuVPropScalarM" << QStringList{"1E38"}
                                                              << tooLarge << false;
        // Both components fit, 2.4E38 and 3.2E38, but the length 5 * 8E37 = 4E38 does not. This
        // row fails if only the components are checked.
        QTest::newRow("Scalar Multiple 8E37: the length") << "mnuVPropScalarM" << QStringList{"8E37"} << tooLarge
                                                          << false;
        QTest::newRow("Move by 1E39") << "mnuVPropMove" << QStringList{"1E39", "0"} << "Shift's X is too large."
                                      << true;
        // A list of one entry is typed into the end point; a list of three goes to the components.
        QTest::newRow("Properties, end X 1E40") << "mnuVProperties" << QStringList{"1E40"}
                                                << "Ending Point's X is too large." << true;
        // The first entry is a placeholder that is never typed. It makes the list three long,
        // which sends entries 1 and 2 to the component fields.
        QTest::newRow("Properties, component X 1E40") << "mnuVProperties" << QStringList{"", "1E40", "0"}
                                                      << "Vector Components' X is too large." << true;
        // Each component fits a Single, but the length is about 4.24E38. Unlike Scalar Multiple,
        // Properties finds this while still open, so the message is the same but the dialog stays.
        QTest::newRow("Properties, components of a length beyond") << "mnuVProperties"
                                                                   << QStringList{"", "3E38", "3E38"} << tooLarge
                                                                   << true;
    }

    // A typed number beyond a Single is refused in its dialog by its field's name; a
    // result that does not fit a Single is refused too. Either way the vector keeps its
    // values and can still be reached with the mouse afterwards.
    void hugeResultsAreRefused()
    {
        QFETCH(QString, item);
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(bool, stays);
        ShellFixture f;
        frmApply2d* w = windowWithOneVector(f);
        // A copy, not a reference: it has to keep the old values while the window's own record
        // goes through the dialog.
        const VectorRecord before = w->Vector(2);
        whenMenuOpens(QStringLiteral("mnuVectorProp"), item);
        bool dialogStayed = false;
        // Just one of the three dialog handlers is armed, the one that matches the row's menu
        // item.
        if (item == QLatin1String("mnuVPropScalarM"))
            whenModal<ScalarM>([&](ScalarM* d) {
                d->txtScalarM->setText(typed[0]);
                d->cmdOK->click();
                // Still visible after OK means the input was refused in place. Cancel must then
                // close the dialog, or the modal loop would go on and rightClick would not return.
                dialogStayed = d->isVisible();
                if (dialogStayed) d->cmdCancel->click();
            });
        if (item == QLatin1String("mnuVPropMove"))
            whenModal<MoveVector>([&](MoveVector* d) {
                d->txtX->setText(typed[0]);
                d->txtY->setText(typed[1]);
                d->cmdOK->click();
                dialogStayed = d->isVisible();
                if (dialogStayed) d->cmdCancel->click();
            });
        if (item == QLatin1String("mnuVProperties"))
            whenModal<VectorProp>([&](VectorProp* d) {
                if (typed.size() == 1) {
                    d->txtEP_X->setText(typed[0]);
                } else {
                    d->txtX->setText(typed[1]);
                    d->txtY->setText(typed[2]);
                }
                d->cmdOK->click();
                dialogStayed = d->isVisible();
                if (dialogStayed) d->cmdCancel->click();
            });
        rightClick(*w, 21.5f, 12.0f);
        // messageMismatch gives an empty text when the message and its icon are as expected.
        // Comparing with an empty string, rather than testing a bool, prints the difference on
        // failure.
        QCOMPARE(messageMismatch(f.dialogs, message, frame::vbInformation), QString());
        QCOMPARE(dialogStayed, stays);
        const VectorRecord& v = w->Vector(2);
        // All seven numbers are compared, so a half-applied change shows too, such as new
        // components beside an old tip.
        QCOMPARE((QList<float>{v.X, v.Y, v.TailX, v.TailY, v.TipX, v.TipY, v.Length}),
                 (QList<float>{before.X, before.Y, before.TailX, before.TailY, before.TipX, before.TipY, before.Length}));
        // The Resultant of this one vector has X = 3 as well; a refused result must not have
        // reached it through a paint.
        QCOMPARE(w->Vector(1).X, 3.0f);  // the Resultant too
        // Still there for the next click.
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVectorDelete"));
        // The same point as before. The count falls from 2 to 1 only if the press still finds the
        // vector where it was.
        rightClick(*w, 21.5f, 12.0f);
        QCOMPARE(w->VectorCount(), 1);
    }

    void vectorPopupMove()
    {
        ShellFixture f;
        frmApply2d* w = windowWithOneVector(f);
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVPropMove"));
        whenModal<MoveVector>([](MoveVector* d) {
            QVERIFY(!d->txtZ->isEnabled());  // a 2D window
            d->txtX->setText(QStringLiteral("10"));
            d->txtY->setText(QStringLiteral("-3"));
            d->cmdOK->click();
        });
        rightClick(*w, 21.5f, 12.0f);
        const VectorRecord& v = w->Vector(2);
        // A move shifts tail and tip alike: (20, 10) and (23, 14) plus (10, -3) give (30, 7) and
        // (33, 11). The components stay (3, 4), which the check on X stands for.
        QCOMPARE(v.TailX, 30.0f);
        QCOMPARE(v.TailY, 7.0f);
        QCOMPARE(v.TipX, 33.0f);
        QCOMPARE(v.TipY, 11.0f);
        QCOMPARE(v.X, 3.0f);
    }

    void vectorPopupPropertiesAndCancel()
    {
        ShellFixture f;
        frmApply2d* w = windowWithOneVector(f);
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVProperties"));
        whenModal<VectorProp>([](VectorProp* d) {
            // The six fields describe one and the same vector: from (20, 0) to (26, 8), with
            // components (6, 8) and so length 10.
            d->txtSP_X->setText(QStringLiteral("20"));
            d->txtSP_Y->setText(QStringLiteral("0"));
            d->txtEP_X->setText(QStringLiteral("26"));
            d->txtEP_Y->setText(QStringLiteral("8"));
            d->txtX->setText(QStringLiteral("6"));
            d->txtY->setText(QStringLiteral("8"));
            d->cmdOK->click();
        });
        rightClick(*w, 21.5f, 12.0f);
        QCOMPARE(w->Vector(2).TipX, 26.0f);
        QCOMPARE(w->Vector(2).Length, 10.0f);

        // Cancelled: the vector keeps its values.
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVProperties"));
        whenModal<VectorProp>([](VectorProp* d) {
            d->txtEP_X->setText(QStringLiteral("40"));
            d->cmdCancel->click();
        });
        // The vector has moved, so the click goes to its new midpoint: (20 + 26) / 2 = 23 and (0 +
        // 8) / 2 = 4. The old point (21.5, 12) no longer lies on it.
        rightClick(*w, 23.0f, 4.0f);
        QCOMPARE(w->Vector(2).TipX, 26.0f);
    }

    void vectorPopupDeleteAndTheResultant()
    {
        ShellFixture f;
        frmApply2d* w = windowWithOneVector(f);
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVectorDelete"));
        rightClick(*w, 21.5f, 12.0f);
        // What is left is the Resultant of nothing, still in the list with length 0.
        QCOMPARE(w->VectorCount(), 1);
        QCOMPARE(w->Vector(1).Class, ClassResultant);
        QCOMPARE(w->Vector(1).Length, 0.0f);

        // A Resultant deleted comes back at the origin with the next paint.
        CreateVector(w->VectorList, 0, 0, 10, 0, ClassNormal);
        CreateVector(w->VectorList, 0, 0, 0, 10, ClassNormal);
        w->Paint();
        // Starts false here, the reverse of the Scalar Multiple test, because this time the hook
        // has to prove that the vector is read-only.
        bool readOnly = false;
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVectorDelete"),
                      [&](QMenu*) { readOnly = IsFalseValue(state().DialogResult); });
        // The two vectors run along the axes and sum to (10, 10), so (5, 5) is the middle of the
        // Resultant and on neither of the others.
        rightClick(*w, 5.0f, 5.0f);  // on the Resultant alone
        QVERIFY(readOnly);
        // The delete leaves two vectors, which move up to places 1 and 2, and the paint adds a new
        // Resultant at the end as number 3. Code must therefore find the Resultant by its Class
        // and not count on its being vector 1.
        QCOMPARE(w->VectorCount(), 3);
        QCOMPARE(w->Vector(3).Class, ClassResultant);
        QCOMPARE(w->Vector(3).TailX, 0.0f);
        QCOMPARE(w->Vector(3).X, 10.0f);
        QCOMPARE(w->Vector(3).Y, 10.0f);
    }

    // The Resultant of a single vector lies on it, and comes first in the list: the
    // press still reaches the user's own vector, with its own Properties, and its delete.
    void aSingleVectorOpensItsOwnProperties()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        CreateVector(w->VectorList, 0, 0, 20, 10, ClassNormal);
        w->Paint();
        QCOMPARE(w->Vector(1).Class, ClassResultant);
        QCOMPARE(w->Vector(1).X, 20.0f);
        // Hovering names the vector a press would reach.
        mouse(*w, QEvent::MouseMove, Qt::NoButton, Qt::NoButton, 10.0f, 5.0f);
        QVERIFY2(f.main->lblStatus->text().trimmed().startsWith(QStringLiteral("Normal Vector # 2:")),
                 qPrintable(f.main->lblStatus->text()));
        bool editable = false;
        QString title;
        whenMenuOpens(QStringLiteral("mnuVectorProp"), QStringLiteral("mnuVProperties"));
        whenModal<VectorProp>([&](VectorProp* d) {
            editable = d->txtEP_X->isEnabled();
            title = d->cmbVectorClass->currentText();
            d->txtEP_X->setText(QStringLiteral("30"));
            d->cmdOK->click();
        });
        rightClick(*w, 10.0f, 5.0f);
        QVERIFY(editable);
        QCOMPARE(title, QStringLiteral("Normal"));
        // CurrentVector holds the one-based number of the vector the press chose: 2, not the
        // Resultant's 1.
        QCOMPARE(w->CurrentVector, int16_t(2));
        QCOMPARE(w->Vector(2).TipX, 30.0f);
        QCOMPARE(w->Vector(1).X, 30.0f);  // the Resultant followed
        // A left drag on the shared tip moves the user's vector, not the Resultant's.
        arrowlab::testing::leftDrag(*w, 30.0f, 10.0f, 25.0f, 15.0f);
        QCOMPARE(w->Vector(2).TipX, 25.0f);
        QCOMPARE(w->Vector(2).TipY, 15.0f);
        QCOMPARE(w->Vector(1).X, 25.0f);
    }

    void graphPopupWindowProperties()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuWindowProperties"), [](QMenu* m) {
            // A 2D window has no view point to change, so the shared popup must hide that item
            // here.
            QVERIFY(!m->findChild<QAction*>(QStringLiteral("mnuChViewPoint"))->isVisible());
        });
        whenModal<WindowProp>([](WindowProp* d) {
            QCOMPARE(d->txtXMin->text(), QStringLiteral("-50"));
            d->txtXMin->setText(QStringLiteral("-10"));
            d->txtXMax->setText(QStringLiteral("10"));
            d->txtXStep->setText(QStringLiteral("2.5"));
            d->txtBackColorR->setText(QStringLiteral("0"));
            d->cmdOK->click();
        });
        // (-30, 20) is off both axes and away from any vector, so the right click opens the graph
        // popup and not the vector popup.
        rightClick(*w, -30.0f, 20.0f);
        QCOMPARE(w->XMin, -10.0);
        QCOMPARE(w->XMax, 10.0);
        QCOMPARE(w->XStep, 2.5f);
        // Only the red part was typed. Green and blue keep their 255 from the white background,
        // which gives (0, 255, 255).
        QCOMPARE(w->WindowBackColor, (ColorTriple{0, 255, 255}));
        QCOMPARE(w->canvas().Point(-5, 20), frame::RGB(0, 255, 255));

        // Cancelled: nothing taken back.
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuWindowProperties"));
        whenModal<WindowProp>([](WindowProp* d) {
            d->txtXMin->setText(QStringLiteral("-99"));
            d->cmdCancel->click();
        });
        // The range is now -10 to 10, so the earlier -30 would lie outside the picture; -5 is
        // inside it.
        rightClick(*w, -5.0f, 20.0f);
        QCOMPARE(w->XMin, -10.0);
    }

    // An axis part beyond 255 is refused where it is typed; 255 is drawn as it was
    // previewed, never wrapped into the next part.
    void axisColourIsDrawnAsPreviewed()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        bool refusedInPlace = false;
        frame::ColorRef previewed = 0;
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuWindowProperties"));
        whenModal<WindowProp>([&](WindowProp* d) {
            d->txtAxisColorR->setText(QStringLiteral("300"));
            d->cmdOK->click();
            // Both conditions count: the dialog is still open, and the typed 300 is still there to
            // be corrected, neither cleared nor clamped.
            refusedInPlace = d->isVisible() && d->txtAxisColorR->text() == QLatin1String("300");
            d->txtAxisColorR->setText(QStringLiteral("255"));
            // Read before the second OK, while the dialog is still open, to be compared later with
            // what the window really draws.
            previewed = d->picAxisColor->color();
            d->cmdOK->click();
        });
        rightClick(*w, -30.0f, 20.0f);
        QVERIFY(refusedInPlace);
        QCOMPARE(messageMismatch(f.dialogs,
                                 QStringLiteral("The Red, Green, and Blue parts of the axis color must be between 0 and 255!"),
                                 frame::vbExclamation),
                 QString());
        QCOMPARE(w->WindowAxisColor, (ColorTriple{255, 0, 0}));
        QCOMPARE(previewed, frame::RGB(255, 0, 0));
        // Both axes, read back from the window's picture.
        QCOMPARE(w->canvas().Point(20, 0), previewed);
        QCOMPARE(w->canvas().Point(0, -12), previewed);
        QCOMPARE(w->canvas().Point(-20, 20), frame::RGB(255, 255, 255));
    }

    // X Maximum 1E40 is refused where it is typed, and the window keeps its picture; a
    // range near the bound that is accepted is drawn right: axes, vectors and buttons.
    void hugeRangesAreRefusedOrDrawnRight()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        const frame::Canvas& c = w->canvas();
        bool refusedInPlace = false;
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuWindowProperties"));
        whenModal<WindowProp>([&](WindowProp* d) {
            // The minimum 10 is fine by itself. It is typed so that the later check for -50 to 50
            // also catches a range of which only the valid half was taken.
            d->txtXMin->setText(QStringLiteral("10"));
            d->txtXMax->setText(QStringLiteral("1E40"));
            d->cmdOK->click();
            refusedInPlace = d->isVisible();
            d->cmdCancel->click();
        });
        rightClick(*w, -30.0f, 20.0f);
        QVERIFY(refusedInPlace);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QVERIFY(f.dialogs.messages[0].prompt.startsWith(QStringLiteral("The window cannot draw these ranges.")));
        QCOMPARE((QList<double>{w->XMin, w->XMax}), (QList<double>{-50, 50}));
        QCOMPARE(c.Point(0, 20), frame::RGB(0, 0, 0));  // the y axis where it was

        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuWindowProperties"));
        whenModal<WindowProp>([&](WindowProp* d) {
            d->txtXMin->setText(QStringLiteral("-1E30"));
            d->txtXMax->setText(QStringLiteral("1E30"));
            d->cmdOK->click();
        });
        rightClick(*w, -30.0f, 20.0f);
        QCOMPARE((QList<double>{w->XMin, w->XMax}), (QList<double>{-1e30, 1e30}));
        // The end (5e29, 20) is halfway from 0 to the new maximum 1e30, while Y keeps its ordinary
        // range, so the two axes differ greatly in scale.
        AppendVector2D(w->VectorList, 0, 0, 5e29f, 20, ClassNormal);
        w->Paint();
        const int mid = w->canvas().PixelWidth() / 2;
        const int row = int(std::lround(c.ToPixelY(0)));
        // One pixel of play for rounding. With a range of -1e30 to 1e30, x = 0 belongs in the
        // middle of the canvas.
        QVERIFY(std::abs(int(std::lround(c.ToPixelX(0))) - mid) <= 1);
        // The y axis down the middle, the x axis across the whole width.
        QCOMPARE(c.PixelColor(mid, 10), frame::RGB(0, 0, 0));
        QCOMPARE(c.PixelColor(mid, w->canvas().PixelHeight() - 10), frame::RGB(0, 0, 0));
        QCOMPARE(c.PixelColor(30, row), frame::RGB(0, 0, 0));
        QCOMPARE(c.PixelColor(w->canvas().PixelWidth() - 30, row), frame::RGB(0, 0, 0));
        // The vector halfway to the right edge, a quarter of the way along at y = 5.
        QCOMPARE(c.Point(1.25e29, 5), frame::RGB(0, 0, 0));
        QCOMPARE(c.Point(1.25e29, 15), frame::RGB(255, 255, 255));
        // The move-axis buttons at the ends of the x axis.
        const QRect right = w->imgScrollAxis[0]->geometry();
        const QRect left = w->imgScrollAxis[1]->geometry();
        const QRect client = w->ClientRect();
        QVERIFY(std::abs(right.right() - client.right()) <= 1);
        QVERIFY(std::abs(left.left() - client.left()) <= 1);
        // row is counted within the canvas, whose top is the client area's top, so client.top() is
        // added before comparing with the button's position in the window.
        QVERIFY(std::abs(right.center().y() - (client.top() + row)) <= 1);
    }

    void graphPopupCheckMarks()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        CreateVector(w->VectorList, 2, 3, 5, 7, ClassNormal);
        bool moveAxisEnabled = false;
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuPositionV"), [&](QMenu* m) {
            // Has to be read while the popup is open: the item is enabled for this window as it
            // opens and is disabled again after the choice, as the check after the click shows.
            moveAxisEnabled = m->findChild<QAction*>(QStringLiteral("mnuShowMAxis"))->isEnabled();
        });
        rightClick(*w, -30.0f, 20.0f);
        QVERIFY(moveAxisEnabled);
        QVERIFY(!Popups().mnuShowMAxis->isEnabled());
        QVERIFY(w->Flag(TailsAtOrigin));
        // With the tails at the origin, (2, 3) to (5, 7) becomes (0, 0) to (3, 4): the components
        // are kept and only the position changes.
        QCOMPARE(w->Vector(2).TailX, 0.0f);
        QCOMPARE(w->Vector(2).TipX, 3.0f);
        QCOMPARE(w->Vector(2).TipY, 4.0f);

        // The buttons start out shown, so choosing the item once clears the flag, and the labels
        // must be hidden along with it.
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuShowMAxis"));
        rightClick(*w, -30.0f, 20.0f);
        QVERIFY(!w->Flag(ShowMoveButtons));
        for (QLabel* b : w->imgScrollAxis) QVERIFY(!b->isVisible());
    }

    void graphPopupAddNewVector()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        whenMenuOpens(QStringLiteral("mnuGraphProperties"), QStringLiteral("mnuAddNewVector"));
        whenModal<VectorProp>([](VectorProp* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("New Vector"));
            d->txtEP_X->setText(QStringLiteral("3"));
            d->txtEP_Y->setText(QStringLiteral("4"));
            d->txtX->setText(QStringLiteral("3"));
            d->txtY->setText(QStringLiteral("4"));
            d->cmdOK->click();
        });
        rightClick(*w, -30.0f, 20.0f);
        // The new vector and the Resultant. The new one takes place 2 because the Resultant is
        // already first in the list.
        QCOMPARE(w->VectorCount(), 2);
        QCOMPARE(w->Vector(2).TipX, 3.0f);
        QCOMPARE(w->Vector(2).Class, ClassNormal);
        QCOMPARE(w->Vector(1).X, 3.0f);  // the Resultant
        QVERIFY(IsFalseValue(state().DialogMode));
    }

    // The real popup, at the screen's right and bottom edges: it opens beside the pointer,
    // with no item under it that a second click could choose.
    void popupBesideThePointerAtTheEdges_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight");
        QTest::newRow("20 px from the right edge") << QPoint(20, 300);
        QTest::newRow("the bottom right corner") << QPoint(2, 2);
    }

    void popupBesideThePointerAtTheEdges()
    {
        QFETCH(QPoint, fromBottomRight);
        ShellFixture f;
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        // QRect::right() is left + width - 1, hence the + 1. In an area 1920 wide starting at 0,
        // right() is 1919, and 20 px from the edge gives x = 1900.
        const QPoint pointer(area.right() + 1 - fromBottomRight.x(), area.bottom() + 1 - fromBottomRight.y());
        QMenu* menu = Popups().mnuGraphProperties;
        bool looked = false;
        QRect shown;
        QAction* under = nullptr;
        // Exec blocks in its own event loop, so the look at the open menu is queued beforehand and
        // runs inside that loop. Its close() is also what ends Exec, with nothing chosen.
        QTimer::singleShot(0, menu, [&] {
            looked = menu->isVisible();
            shown = menu->geometry();
            under = menu->actionAt(menu->mapFromGlobal(pointer));
            menu->close();
        });
        QVERIFY(!Popups().Exec(menu, pointer));
        QVERIFY(looked);
        QVERIFY2(!under, qPrintable(under ? under->text() : QString()));
        // Stricter than the check for an action: the menu's border and its separators may not lie
        // under the pointer either.
        QVERIFY(!shown.contains(pointer));
        QVERIFY(area.contains(shown));
    }

    void axisPropertiesButton()
    {
        ShellFixture f;
        frmApply2d* w = f.open2D(1);
        QList<int16_t> messages;
        w->onMessage = [&](int16_t n) { messages << n; };
        bool popupOpened = false;
        whenModal<WindowProp>([&](WindowProp* d) {
            // Looked up while the dialog is open: the tool box button must lead straight to Axis
            // Properties without a popup showing on the way.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu*>(top) && top->isVisible()) popupOpened = true;
            d->txtYMax->setText(QStringLiteral("60"));
            d->cmdOK->click();
        });
        // Setting the Tag stands in for a click on tool box button 1. The window picks it up
        // later, not during the assignment, so the next check keeps the event loop running for up
        // to 1.5 seconds.
        w->Tag = QStringLiteral("TBCLICK:1;");
        QTRY_COMPARE_WITH_TIMEOUT(w->YMax, 60.0, 1500);
        QVERIFY(!popupOpened);
        QCOMPARE(w->AxisPropertiesPending, int16_t(0));
        // One click gives one button message. The graph popup's message still arrives, although no
        // menu was seen on the screen.
        QCOMPARE(messages.count(MsgToolBoxButton), 1);
        QVERIFY(messages.contains(MsgGraphPopup));
    }

    void selectApplication()
    {
        ShellFixture f;
        whenModal<SelectApp>([](SelectApp* d) {
            QCOMPARE(d->windowTitle(), QStringLiteral("Select Application"));
            QCOMPARE(d->lstApplications->count(), 7);
            QVERIFY(!d->cmdSelect->isEnabled());
            QVERIFY(d->cmdCancel->isDefault());
            QListWidgetItem* item = d->lstApplications->item(0);
            // Item rectangles are in the coordinates of the list's viewport, so the click has to
            // be sent there and not to the list itself.
            QTest::mouseClick(d->lstApplications->viewport(), Qt::LeftButton, {},
                              d->lstApplications->visualItemRect(item).center());
            QVERIFY(d->cmdSelect->isEnabled());
            // Choosing an item moves the default from Cancel to Select. That is why Return opens a
            // window here but cancels further down, where nothing is chosen.
            QVERIFY(d->cmdSelect->isDefault());
            QTest::keyClick(d, Qt::Key_Return);
        });
        f.main->findChild<QAction*>(QStringLiteral("mnuArrowlabNewApp"))->trigger();
        QCOMPARE(f.main->mdiArea()->subWindowList().size(), 1);
        auto* w = qobject_cast<frmApply2d*>(f.main->mdiArea()->subWindowList().first()->widget());
        QVERIFY(w);
        QCOMPARE(w->Kind, int16_t(1));
        QCOMPARE(w->windowTitle(), QStringLiteral("Vectors - 2D"));
        QCOMPARE(state().VectorWindowCount2D, int16_t(1));
        QVERIFY(CurrentToolBox()->isVisible());
        // The buttons are loaded after the window has opened, so the count is waited for and not
        // read at once.
        QTRY_COMPARE_WITH_TIMEOUT(CurrentToolBox()->LoadedButtonCount, int16_t(2), 300);
        QCOMPARE(CurrentToolBox()->button(1)->text(), QStringLiteral("Axis Properties"));

        // Enter with nothing chosen cancels: no window, the tool box shown again.
        whenModal<SelectApp>([](SelectApp* d) { QTest::keyClick(d, Qt::Key_Return); });
        f.main->findChild<QAction*>(QStringLiteral("mnuArrowlabNewApp"))->trigger();
        QCOMPARE(state().DialogResult.toInt(), -1);
        QCOMPARE(f.main->mdiArea()->subWindowList().size(), 1);
        QVERIFY(CurrentToolBox()->isVisible());

        // "Forces - 2D" opens a 2D window of kind 7.
        whenModal<SelectApp>([](SelectApp* d) {
            // Rows count from 0 and kinds from 1: row 0 gave kind 1 above, and row 6 is the last
            // of the seven and gives kind 7.
            QListWidgetItem* item = d->lstApplications->item(6);
            const QPoint at = d->lstApplications->visualItemRect(item).center();
            QTest::mouseClick(d->lstApplications->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(d->lstApplications->viewport(), Qt::LeftButton, {}, at);
            if (d->isVisible()) d->cmdCancel->click();  // the double click did not choose
        });
        f.main->findChild<QAction*>(QStringLiteral("mnuArrowlabNewApp"))->trigger();
        QCOMPARE(f.main->mdiArea()->subWindowList().size(), 2);
        QCOMPARE(state().VectorWindowCount2D, int16_t(2));
        auto* forces = qobject_cast<frmApply2d*>(f.main->mdiArea()->subWindowList().last()->widget());
        QVERIFY(forces);
        QCOMPARE(forces->Kind, int16_t(7));
        QCOMPARE(forces->windowTitle(), QStringLiteral("Forces - 2D"));
    }

    // New windows are placed at their full size, so each lands inside the workspace while it fits.
    void newWindowsStayInsideTheWorkspace()
    {
        ShellFixture f;
        QMdiArea* area = f.main->mdiArea();
        for (int n = 1; n <= 6; ++n) {
            whenModal<SelectApp>([n](SelectApp* d) {
                d->lstApplications->setCurrentRow(n % 2);  // 2D and 3D windows in turn
                // A disabled button ignores click(), so Select is enabled by hand after the row
                // has been set from code.
                d->cmdSelect->setEnabled(true);
                d->cmdSelect->click();
            });
            f.main->findChild<QAction*>(QStringLiteral("mnuArrowlabNewApp"))->trigger();
            QCOMPARE(area->subWindowList().size(), n);
            const QRect placed = area->subWindowList().last()->geometry();
            // There are 1440 twips to an inch, or 15 to a pixel at 96 dpi, so the window is
            // roughly 434 by 405 pixels. Going through the conversion keeps the check right at
            // other resolutions.
            QCOMPARE(placed.size(), QSize(frame::platform::TwipsToPixelsX(6504), frame::platform::TwipsToPixelsY(6072)));
            QVERIFY2(area->viewport()->rect().contains(placed),
                     qPrintable(QStringLiteral("window %1 at %2,%3 %4x%5 in %6x%7").arg(n).arg(placed.x()).arg(placed.y())
                                    .arg(placed.width()).arg(placed.height()).arg(area->viewport()->width())
                                    .arg(area->viewport()->height())));
            // The tool box floats over the workspace's top right corner: none of the
            // window, its title bar buttons above all, lies under it.
            const ToolBox* box = CurrentToolBox();
            QVERIFY(box && box->isVisible());
            // The tool box gives its frame in screen coordinates and the window in the viewport's,
            // so the box is mapped into the viewport before the two are compared.
            const QRect under(area->viewport()->mapFromGlobal(box->frameGeometry().topLeft()), box->frameGeometry().size());
            QVERIFY2(!placed.intersects(under), qPrintable(QStringLiteral("window %1 under the tool box").arg(n)));
        }
    }
};

// Creates the QApplication that the widgets need and runs the private slots. A slot ending in
// _data is not a test itself: it supplies the rows for the test of the same name.
QTEST_MAIN(TestPopups)
#include "tst_popups.moc"
