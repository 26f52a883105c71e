// The main menu's operations on two typed-in vectors: the results and refusals, and
// the way from the menu item through Enter Vectors to the message.

#include "arrowlabfixture.h"
#include "input2vectors.h"
#include "platform/windows.h"
#include "twips.h"
#include "vectoroperations.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include <limits>

using namespace arrowlab;
using arrowlab::testing::OnNextModal;
using arrowlab::testing::ShellFixture;
using vecmath::FreeVector;

// Both types travel through the test tables as QVariants, which needs these declarations at global
// scope before the first addColumn that names them.
Q_DECLARE_METATYPE(arrowlab::TwoVectorOperation)
Q_DECLARE_METATYPE(vecmath::FreeVector)

namespace {

// The length is a stored member beside the three components and does not follow them by itself. It
// starts at 0 here, so without UpdateLength even <3,4,0> would carry a length of 0.
FreeVector typed(float x, float y, float z)
{
    FreeVector v{x, y, z, 0.0f};
    vecmath::UpdateLength(v);
    return v;
}

// Compared as a whole with the message, so any change to the program's wording has to be repeated
// here letter for letter.
const QString kAngleRefusal = QStringLiteral(
    "You can't find the angle between two vectors when one of both of the vectors have a magnitude of 0!!");
const QString kAlongRefusal =
    QStringLiteral("You can't find the component of a vector along a vector with a magnitude of 0!!");
// Comes with the information icon, unlike the two refusals above, which come with the exclamation
// icon.
const QString kTooLarge = QStringLiteral("The result is too large to be shown.");

}  // namespace

// The operations are checked twice: first by calling TwoVectorResult with ready-made vectors, then
// from the menu item through the real Enter Vectors dialog. In the second case the fixture records
// the message boxes in dialogs.messages, where the tests read them.
class TestTwoVectorOperations : public QObject {
    Q_OBJECT

private slots:
    void results_data()
    {
        QTest::addColumn<TwoVectorOperation>("op");
        QTest::addColumn<FreeVector>("a");
        QTest::addColumn<FreeVector>("b");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");
        const auto dot = TwoVectorOperation::DotProducts;
        const auto cross = TwoVectorOperation::CrossProducts;
        const auto along = TwoVectorOperation::ComponentsAlong;
        const auto angle = TwoVectorOperation::AngleBetween;
        const int info = frame::vbInformation;
        const int excl = frame::vbExclamation;
        // Worked by hand: the dot product is 0 + 9 - 4 = 5. The cross product is <3*(-2) - 2*3,
        // 2*0 - 1*(-2), 1*3 - 3*0> = <-12,2,3>. The cosine of the angle is 5 / sqrt(14 * 13),
        // about 0.3706, which gives 68.246 degrees.
        const FreeVector a = typed(1, 3, 2);
        const FreeVector b = typed(0, 3, -2);
        QTest::newRow("dot") << dot << a << b
                             << "The dot product of vector <1,3,2> and vector <0,3,-2> is 5." << info;
        QTest::newRow("cross") << cross << a << b
                               << "The cross product of vector <1,3,2> and vector <0,3,-2> is <-12,2,3>." << info;
        QTest::newRow("angle") << angle << a << b
                               << "The angle between vector <1,3,2> and vector <0,3,-2> is 68.246\u00B0." << info;
        QTest::newRow("along") << along << typed(3, 4, 0) << typed(1, 0, 0)
                               << "The component of vector <3,4,0> along vector <1,0,0> has a length of 3 units."
                               << info;
        QTest::newRow("right angle") << angle << typed(1, 0, 0) << typed(0, 1, 0)
                                     << "The angle between vector <1,0,0> and vector <0,1,0> is 90\u00B0." << info;
        QTest::newRow("45 degrees") << angle << typed(1, 1, 0) << typed(1, 0, 0)
                                    << "The angle between vector <1,1,0> and vector <1,0,0> is 45\u00B0." << info;
        // Float cosines of these parallel pairs land one and two steps below 1.
        QTest::newRow("parallel") << angle << typed(1, 1, 1) << typed(0.3f, 0.3f, 0.3f)
                                  << "The angle between vector <1,1,1> and vector <0.3,0.3,0.3> is 0\u00B0." << info;
        // Two float steps below 1 is about 0.99999988, whose arc cosine is 0.028 degrees. With
        // three decimals shown that would be visible, so a plain float cosine is not exact enough
        // for this row.
        QTest::newRow("parallel, two steps") << angle << typed(1, 2, 3) << typed(0.7f, 1.4f, 2.1f)
                                             << "The angle between vector <1,2,3> and vector <0.7,1.4,2.1> is 0\u00B0."
                                             << info;
        // The same demand at the other end, where the cosine is close to -1 and the text must say
        // exactly 180.
        QTest::newRow("opposite") << angle << typed(2, 3, 5) << typed(-0.2f, -0.3f, -0.5f)
                                  << "The angle between vector <2,3,5> and vector <-0.2,-0.3,-0.5> is 180\u00B0."
                                  << info;
        // A zero vector is refused only where its length would be a divisor. A dot product has no
        // division, so 0 is an ordinary result.
        QTest::newRow("zero vectors multiply") << dot << typed(0, 0, 0) << typed(1, 2, 3)
                                               << "The dot product of vector <0,0,0> and vector <1,2,3> is 0." << info;
        // Only B's length matters for this operation, whereas the angle is refused when either
        // vector is zero, as the next two rows show.
        QTest::newRow("along zero refused") << along << typed(3, 4, 0) << typed(0, 0, 0) << kAlongRefusal << excl;
        QTest::newRow("angle with zero A refused") << angle << typed(0, 0, 0) << typed(1, 0, 0) << kAngleRefusal
                                                   << excl;
        QTest::newRow("angle with zero B refused") << angle << typed(1, 0, 0) << typed(0, 0, 0) << kAngleRefusal
                                                   << excl;
        // Just under the largest Single, about 3.4e38. The vector itself fits, but its dot product
        // with itself is 9e76.
        const FreeVector huge = typed(3e38f, 0, 0);
        QTest::newRow("dot overflows") << dot << huge << huge << kTooLarge << info;
        // The only component that is not zero is Z, 1e30 * 1e30 = 1e60.
        QTest::newRow("cross overflows") << cross << typed(1e30f, 0, 0) << typed(0, 1e30f, 0) << kTooLarge << info;
        // The vectors are parallel, so the component equals A's own length, 3e38 * sqrt(2) or
        // about 4.24e38. The tiny B plays no part in the size of the result.
        QTest::newRow("along overflows") << along << typed(3e38f, 3e38f, 0) << typed(1e-10f, 1e-10f, 0) << kTooLarge << info;
        // The inputs fit, a Single dot product or length on the way does not.
        QTest::newRow("angle of long, nearly parallel vectors")
            << angle << typed(1e20f, 0, 0) << typed(1e20f, 1, 0)
            << "The angle between vector <100000000000000000000,0,0> and vector <100000000000000000000,1,0> is 0\u00B0."
            << info;
        // Its true length is about 4.24e38, so the stored one is infinity. Dividing by that would
        // make the cosine 0 and the angle 90 degrees; the expected 45 has to come from the
        // components.
        FreeVector longA{3e38f, 3e38f, 0, std::numeric_limits<float>::infinity()};  // as Enter Vectors marks it
        QTest::newRow("angle of a vector longer than a Single")
            << angle << longA << typed(1, 0, 0)
            << "The angle between vector <300000000000000000000000000000000000000,300000000000000000000000000000000000000,0>"
               " and vector <1,0,0> is 45\u00B0."
            << info;
        // The dot product on the way is 1e40, beyond a Single, but divided by B's length of 1e20
        // it comes back to 1e20.
        QTest::newRow("along a long vector") << along << typed(1e20f, 0, 0) << typed(1e20f, 1, 0)
                                             << "The component of vector <100000000000000000000,0,0> along vector "
                                                "<100000000000000000000,1,0> has a length of 100000000000000000000 units."
                                             << info;
        // B points halfway between X and Y, so the component is 3e38 / sqrt(2), about 2.1213e38,
        // which fits although B's stored length is infinite.
        QTest::newRow("along, B longer than a Single")
            << along << typed(0, 3e38f, 0) << longA
            << "The component of vector <0,300000000000000000000000000000000000000,0> along vector "
               "<300000000000000000000000000000000000000,300000000000000000000000000000000000000,0> has a length of "
               "212132040000000000000000000000000000000 units."
            << info;
        // The components fit although their length does not.
        QTest::newRow("cross fits, its length not")
            << cross << typed(3e19f, 0, 0) << typed(0, 1e19f, 1e19f)
            << "The cross product of vector <30000000000000000000,0,0> and vector "
               "<0,10000000000000000000,10000000000000000000> is "
               "<0,-300000000000000000000000000000000000000,300000000000000000000000000000000000000>."
            << info;
    }
    void results()
    {
        QFETCH(TwoVectorOperation, op);
        QFETCH(FreeVector, a);
        QFETCH(FreeVector, b);
        QFETCH(QString, text);
        QFETCH(int, icon);
        const OperationMessage m = TwoVectorResult(op, a, b);
        QCOMPARE(m.text, text);
        // The style is compared whole, so it has to be the icon value alone, with no button flags
        // added.
        QCOMPARE(m.style, icon);
    }

    void fromTheMenuThroughEnterVectors_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("message");
        QTest::newRow("dot") << "mnuDotProduct" << "Take the dot product of vectors A and B" << 28
                             << "The dot product of vector <1,3,2> and vector <0,3,-2> is 5.";
        QTest::newRow("cross") << "mnuCrossProducts" << "Take the cross product of vectors A and B" << 27
                               << "The cross product of vector <1,3,2> and vector <0,3,-2> is <-12,2,3>.";
        // The dot product 5 divided by B's length sqrt(13) is 1.38675, shown as 1.387.
        QTest::newRow("along") << "mnuCompAlong" << "Find the component of vector A along vector B" << 26
                               << "The component of vector <1,3,2> along vector <0,3,-2> has a length of 1.387 units.";
        QTest::newRow("angle") << "mnuAngleBetween" << "Find the angle between the vectors A and B" << 25
                               << "The angle between vector <1,3,2> and vector <0,3,-2> is 68.246\u00B0.";
    }
    void fromTheMenuThroughEnterVectors()
    {
        QFETCH(QString, item);
        QFETCH(QString, caption);
        QFETCH(int, help);
        QFETCH(QString, message);
        ShellFixture f;
        auto* action = f.main->findChild<QAction*>(item);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        // Set once the dialog has come up. The starting values here and below, false, an empty
        // caption and -1, match no expected row, so a dialog that never opens cannot pass.
        bool opened = false;
        QString shownCaption;
        int shownHelp = -1;
        bool toolBoxHidden = false;
        // Has to be armed before the action is triggered: trigger() returns only after the dialog
        // is closed, so nothing after it could fill in the fields.
        OnNextModal<Input2Vectors>(
            [&](Input2Vectors* d) {
                shownCaption = d->windowTitle();
                shownHelp = frame::HelpContextOf(d);
                // No tool box at all counts as hidden too.
                toolBoxHidden = !CurrentToolBox() || !CurrentToolBox()->isVisible();
                // Leading numbers: "3abc" is 3; an empty field is 0.
                d->txtV1X->setText(QStringLiteral("1"));
                d->txtV1Y->setText(QStringLiteral("3abc"));
                // The leading blank is skipped, so this reads as 2.
                d->txtV1Z->setText(QStringLiteral(" 2"));
                d->txtV2X->setText(QString());
                d->txtV2Y->setText(QStringLiteral("3"));
                d->txtV2Z->setText(QStringLiteral("-2"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            },
            &opened);
        action->trigger();
        QVERIFY(opened);
        QCOMPARE(shownCaption, caption);
        QCOMPARE(shownHelp, help);
        QVERIFY(toolBoxHidden);
        QCOMPARE(f.dialogs.messages.size(), 1);
        QCOMPARE(f.dialogs.messages[0].prompt, message);
        QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbInformation));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Arrowlab"));
        // The typed B is <0,3,-2>, so its squared length is 0 + 9 + 4 = 13. The vector stays in
        // the global state after the operation, with its length filled in.
        QCOMPARE(state().VectorB.Length, std::sqrt(13.0f));
    }

    // Typed into the real dialog: the dot product of the two overflows a Single, the
    // angle and the component do not.
    void longVectorsThroughEnterVectors_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("result");
        // The vectors <1E20,0,0> and <1E20,1,0> differ by about 1e-20 radians, far below the three
        // decimals shown.
        QTest::newRow("angle") << "mnuAngleBetween" << " is 0\u00B0.";
        QTest::newRow("along") << "mnuCompAlong" << " has a length of 100000000000000000000 units.";
    }
    void longVectorsThroughEnterVectors()
    {
        QFETCH(QString, item);
        QFETCH(QString, result);
        ShellFixture f;
        // Only three of the six fields are filled; the others count as 0.
        OnNextModal<Input2Vectors>([](Input2Vectors* d) {
            d->txtV1X->setText(QStringLiteral("1E20"));
            d->txtV2X->setText(QStringLiteral("1E20"));
            d->txtV2Y->setText(QStringLiteral("1"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        f.main->findChild<QAction*>(item)->trigger();
        QCOMPARE(f.dialogs.messages.size(), 1);
        // Only the end of the message is compared, since the vectors are written out before it; on
        // failure the whole prompt is printed.
        QVERIFY2(f.dialogs.messages[0].prompt.endsWith(result), qPrintable(f.dialogs.messages[0].prompt));
        QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbInformation));
    }

    // A number beyond a Single is refused in Enter Vectors by its field's name, so no
    // operation runs on a vector other than the one typed; the dialog stays open with it,
    // and 3.4E38 typed in its place is taken as it stands.
    void beyondASingleInEnterVectors_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("result");  // how the operation's message for 3.4E38 there starts
        // The same field is refused for all four operations, which shows that the check belongs to
        // the dialog and not to one operation.
        QTest::newRow("dot, A's X") << "mnuDotProduct" << "txtV1X" << "1E40" << "Vector A's X is too large."
                                    << "The dot product of vector <340000000000000000000000000000000000000,0,0>";
        QTest::newRow("cross, A's X") << "mnuCrossProducts" << "txtV1X" << "1E40" << "Vector A's X is too large."
                                      << "The cross product of vector <340000000000000000000000000000000000000,0,0>";
        QTest::newRow("along, A's X") << "mnuCompAlong" << "txtV1X" << "1E40" << "Vector A's X is too large."
                                      << "The component of vector <340000000000000000000000000000000000000,0,0>";
        QTest::newRow("angle, A's X") << "mnuAngleBetween" << "txtV1X" << "1E40" << "Vector A's X is too large."
                                      << "The angle between vector <340000000000000000000000000000000000000,0,0>";
        // The size is judged without its sign. A stays <0,0,0>, which a dot product accepts, and
        // B's X is the 1 that the test types for every row.
        QTest::newRow("dot, B's Z negative") << "mnuDotProduct" << "txtV2Z" << "-1E39" << "Vector B's Z is too large."
                                             << "The dot product of vector <0,0,0> and vector <1,0,340000000000000000000000000000000000000>";
    }
    void beyondASingleInEnterVectors()
    {
        QFETCH(QString, item);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(QString, result);
        ShellFixture f;
        bool stayed = false;
        QString kept;
        OnNextModal<Input2Vectors>([&](Input2Vectors* d) {
            // Keeps B from being a zero vector. Otherwise the component and angle rows would end
            // in a refusal instead of the expected result.
            d->txtV2X->setText(QStringLiteral("1"));
            QLineEdit* box = d->findChild<QLineEdit*>(field);
            box->setText(text);
            // This first OK has to bring the refusal and leave the dialog open. Both clicks happen
            // in one visit to the dialog, so the state in between must be noted before the second
            // click.
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            stayed = d->isVisible();
            kept = box->text();
            // Still below the largest Single, about 3.4028e38, so this is accepted and the dialog
            // can close.
            box->setText(QStringLiteral("3.4E38"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        f.main->findChild<QAction*>(item)->trigger();
        QVERIFY(stayed);
        QCOMPARE(kept, text);
        // One message for the refused number and one for the result, in that order. A third would
        // mean that the operation had also run on the refused input.
        QCOMPARE(f.dialogs.messages.size(), 2);
        QCOMPARE(f.dialogs.messages[0].prompt, message);
        QCOMPARE(f.dialogs.messages[0].icon(), int(frame::vbInformation));
        QCOMPARE(f.dialogs.messages[0].title, QStringLiteral("Arrowlab"));
        QVERIFY2(f.dialogs.messages[1].prompt.startsWith(result), qPrintable(f.dialogs.messages[1].prompt));
        QCOMPARE(f.dialogs.messages[1].icon(), int(frame::vbInformation));
    }

    // A title bar holds the caption beside the icon and the window manager's buttons: the
    // dialog is as wide as that needs, its contents centred; a short caption keeps the
    // designed width.
    void enterVectorsIsWideEnoughForItsCaption_data()
    {
        QTest::addColumn<QString>("caption");
        for (auto op : {TwoVectorOperation::DotProducts, TwoVectorOperation::CrossProducts,
                        TwoVectorOperation::ComponentsAlong, TwoVectorOperation::AngleBetween})
            QTest::newRow(qPrintable(OperationCaption(op))) << OperationCaption(op);
        QTest::newRow("short") << "Enter Vectors";
    }
    void enterVectorsIsWideEnoughForItsCaption()
    {
        QFETCH(QString, caption);
        ShellFixture f;
        // DialogResult also carries the caption into the dialog, which takes it over while being
        // constructed. It therefore has to be set before the next line.
        state().DialogResult = caption;
        Input2Vectors d;
        QCOMPARE(d.windowTitle(), caption);
        const int needed = frame::platform::CaptionWidthPixels(caption);
        const int designed = frame::platform::TwipsToPixelsX(4500);
        // The window is never shown here, so the constructor alone must have settled the width:
        // the designed 4500 twips, or more when the caption needs it.
        QCOMPARE(d.width(), std::max(needed, designed));
        const int left = d.fraV1->geometry().left();
        // QRect::right() is the last pixel inside the rectangle, hence the -1. In a dialog 300
        // wide, a frame whose right() is 289 leaves a margin of 10. The two margins may differ by
        // up to two pixels.
        const int right = d.width() - 1 - d.fraV2->geometry().right();
        QVERIFY2(std::abs(left - right) <= 2, qPrintable(QStringLiteral("%1 and %2").arg(left).arg(right)));
        // The dialog's frames move when it is widened, and the Cancel button must still lie wholly
        // inside it.
        QVERIFY(d.rect().contains(d.cmdCancel->geometry()));
    }

    void cancelShowsNothing_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelShowsNothing()
    {
        QFETCH(bool, closeBox);
        ShellFixture f;
        OnNextModal<Input2Vectors>([closeBox](Input2Vectors* d) {
            // Something is typed first, so that leaving the dialog has input to discard.
            d->txtV1X->setText(QStringLiteral("5"));
            if (closeBox)
                d->close();
            else
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        f.main->findChild<QAction*>(QStringLiteral("mnuDotProduct"))->trigger();
        QVERIFY(f.dialogs.messages.isEmpty());
        // Both ways out leave the same text in DialogResult, so a caller need not tell the close
        // box from the Cancel button.
        QVERIFY(IsText(state().DialogResult, QStringLiteral("Cancel")));
    }
};

// Creates the QApplication that the main window and the dialogs need.
QTEST_MAIN(TestTwoVectorOperations)
#include "tst_twovectoroperations.moc"
