// Window Properties and Change Viewpoint, driven through their controls with the
// exchange values the vector windows and the Options dialog fill.

#include "arrowlabfixture.h"
#include "chviewpoint.h"
#include "dialogparts.h"
#include "numbers.h"
#include "scriptedcolordialog.h"
#include "windowprop.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace arrowlab;
using arrowlab::testing::messageMismatch;
using arrowlab::testing::OnNextModal;
using arrowlab::testing::ShellFixture;

namespace {

// Gives a value of type double. fill2D stores float and int16_t instead, so the dialog is
// exercised with several numeric types behind the same boxes.
QVariant num(double v) { return QVariant(v); }

// WindowSettings as the 2D graph popup fills it: ranges, steps, white on black.
void fill2D()
{
    // A reference into the shared state, not a copy: the dialog reads this same array when it is
    // constructed, so a fill function has to run before the WindowProp is created.
    DynamicArray& w = state().WindowSettings;
    // The upper bound is 12 here, while an accepted OK leaves it at 15. Tests that start from this
    // fill can therefore tell from the bound alone whether the dialog has written anything.
    w.Redim(12);
    const double values[] = {-50, 50, 5, -30, 30, 5};
    // Slots count from 1 and the C array from 0, hence i - 1: slot 1 gets -50 (X minimum) and slot
    // 6 gets 5 (Y step).
    for (int i = 1; i <= 6; ++i) w.set(i, QVariant::fromValue<float>(float(values[i - 1])));
    // Slots 7 to 9 are the red, green and blue of the background, and 10 to 12 those of the axis.
    for (int i = 7; i <= 9; ++i) w.set(i, QVariant::fromValue<int16_t>(255));
    for (int i = 10; i <= 12; ++i) w.set(i, QVariant::fromValue<int16_t>(0));
    // The two flags together tell the dialog which caller it serves. Unrestricted opens the X and
    // Y boxes; restricted opens the three steps if PopupResult is true, and none of the nine range
    // boxes if it is false.
    state().EditRestricted = false;
    state().PopupResult = FalseValue();
}

// As the 3D graph popup fills it: steps and colours only.
void fill3D()
{
    DynamicArray& w = state().WindowSettings;
    // The ranges in slots 1, 2, 4, 5, 13 and 14 stay unset, and the dialog shows them as 0.
    w.Redim(15);
    w.set(3, num(2.5));
    w.set(6, num(4));
    // Gives 70, 80 and so on up to 120, a different number in each slot, so that a colour part
    // shown in or written to the wrong place is noticed.
    for (int i = 7; i <= 12; ++i) w.set(i, QVariant::fromValue<int16_t>(int16_t(i * 10)));
    w.set(15, num(7));
    state().EditRestricted = true;
    state().PopupResult = TrueValue();
}

// As Options fills it: the colours alone.
void fillOptions()
{
    DynamicArray& w = state().WindowSettings;
    w.Redim(15);
    for (int i = 7; i <= 12; ++i) w.set(i, QVariant::fromValue<int16_t>(int16_t(i)));
    state().EditRestricted = true;
    state().PopupResult = FalseValue();
}

// Shows the dialog, types the text into its box and presses OK.
void typeThenOK(QDialog& d, const QString& box, const QString& text)
{
    // Shown first, so that a later isVisible() check tells a dialog closed by OK from one that
    // stayed open after a refusal.
    d.show();
    // The box is found by its object name, so the names in the data tables must match those the
    // dialogs give their children; findChild returns null for an unknown name, and this line would
    // dereference it.
    d.findChild<QLineEdit*>(box)->setText(text);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
}

// Declared in each test before the state is filled and before the dialog is built. Being the
// earlier local, it is destroyed after the dialog, so the shell and the scripted colour chooser
// outlast the window that uses them.
struct DialogFixture {
    ShellFixture shell{false};
    frame::testing::ScriptedColorDialog colors;
};

}  // namespace

// Each test follows one path: fill the shared state, build the dialog from it, act on its
// controls, then check the widgets, the recorded messages and the state. Qt Test pairs a slot with
// the one of the same name ending in _data and runs it once per row, so the fixture, state and
// dialog are set up afresh for each row.
class TestWindowProp : public QObject {
    Q_OBJECT

private slots:
    void fieldsShowTheCallersValues_data()
    {
        // An index for choosing the fill function: 0 is fill2D, 1 is fill3D and 2 is fillOptions.
        QTest::addColumn<int>("caller");
        QTest::addColumn<QStringList>("texts");      // XMin XMax XStep YMin YMax YStep ZMin ZMax ZStep
        QTest::addColumn<QString>("enabled");        // the same nine boxes, 1 = enabled
        // The last three texts do not come from the caller, whose array ends at slot 12: the
        // dialog shows -50, 50 and 5 for Z by itself and keeps those boxes disabled.
        QTest::newRow("2D graph popup") << 0 << QStringList{"-50", "50", "5", "-30", "30", "5", "-50", "50", "5"}
                                        << "111111000";
        // The pattern 001001001 opens the third box of each axis, which is its step.
        QTest::newRow("3D graph popup") << 1 << QStringList{"0", "0", "2.5", "0", "0", "4", "0", "0", "7"}
                                        << "001001001";
        QTest::newRow("Options") << 2 << QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "0"} << "000000000";
    }
    void fieldsShowTheCallersValues()
    {
        QFETCH(int, caller);
        QFETCH(QStringList, texts);
        QFETCH(QString, enabled);
        DialogFixture f;
        (caller == 0 ? fill2D : caller == 1 ? fill3D : fillOptions)();
        // Constructing the dialog is enough to fill and enable its boxes; the checks below run
        // without show().
        WindowProp d;
        // The order must match the texts and enabled columns, and the labels array below must keep
        // it too, since one index i runs through all four.
        const QLineEdit* boxes[] = {d.txtXMin, d.txtXMax, d.txtXStep, d.txtYMin, d.txtYMax,
                                    d.txtYStep, d.txtZMin, d.txtZMax, d.txtZStep};
        const QLabel* labels[] = {d.lblXMin, d.lblXMax, d.lblXStep, d.lblYMin, d.lblYMax,
                                  d.lblYStep, d.lblZMin, d.lblZMax, d.lblZStep};
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(boxes[i]->text(), texts[i]);
            QCOMPARE(boxes[i]->isEnabled(), enabled[i] == QLatin1Char('1'));
            QCOMPARE(labels[i]->isEnabled(), enabled[i] == QLatin1Char('1'));
        }
        // Colour boxes are always open, and their values are shown as they are.
        for (QLineEdit* c : {d.txtBackColorR, d.txtAxisColorB}) QVERIFY(c->isEnabled());
        // Slot 12 as each caller filled it: 0 from fill2D, 12 * 10 = 120 from fill3D and 12 from
        // fillOptions.
        const char* axisBlue[] = {"0", "120", "12"};
        QCOMPARE(d.txtAxisColorB->text(), QString::fromLatin1(axisBlue[caller]));
    }

    void changeSplitsTheChosenColour_data()
    {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("b");
        QTest::newRow("blue") << 0 << 0 << 255;
        QTest::newRow("red") << 255 << 0 << 0;
        QTest::newRow("green 10") << 0 << 10 << 0;
        QTest::newRow("black") << 0 << 0 << 0;
        // Three different non-zero parts, so a swap of any two channels shows; the rows with a
        // single non-zero part would miss a swap of the two zeros.
        QTest::newRow("1,2,3") << 1 << 2 << 3;
    }
    void changeSplitsTheChosenColour()
    {
        QFETCH(int, r);
        QFETCH(int, g);
        QFETCH(int, b);
        DialogFixture f;
        fill2D();
        WindowProp d;
        d.show();
        // The answer has to be queued before the click, because the colour chooser is asked while
        // the click is being handled.
        f.colors.answers << frame::RGB(r, g, b);
        QTest::mouseClick(d.cmdAxisColorCH, Qt::LeftButton);
        QCOMPARE(f.colors.calls.size(), 1);
        QCOMPARE(f.colors.calls[0].title, QStringLiteral("Select Axis Color"));
        // The chooser opens on the colour now in the boxes, which is black because fill2D sets
        // slots 10 to 12 to 0.
        QCOMPARE(f.colors.calls[0].initialColor, frame::RGB(0, 0, 0));
        QCOMPARE(f.colors.calls[0].flags, 3);
        QCOMPARE(d.txtAxisColorR->text(), QString::number(r));
        QCOMPARE(d.txtAxisColorG->text(), QString::number(g));
        QCOMPARE(d.txtAxisColorB->text(), QString::number(b));
        // The swatch must follow the three boxes, not just the texts change.
        QCOMPARE(d.picAxisColor->color(), frame::RGB(r, g, b));
    }

    void changeCancelledKeepsTheColourAndDoubleClickOpensIt()
    {
        // No answer is queued in this test, and the scripted chooser then acts as if the user had
        // cancelled.
        DialogFixture f;
        fill2D();
        WindowProp d;
        d.show();
        d.txtBackColorR->setText(QStringLiteral("300"));  // previews as 255
        // Previews as 12. Blue is left at the 255 from fill2D, which gives the expected colour
        // 255, 12, 255.
        d.txtBackColorG->setText(QStringLiteral("12.5"));
        QCOMPARE(d.picBackColor->color(), frame::RGB(255, 12, 255));
        // A double click on the swatch takes the same route as the Change button: one call, with
        // the title and the previewed colour.
        QTest::mouseDClick(d.picBackColor, Qt::LeftButton);
        QCOMPARE(f.colors.calls.size(), 1);
        QCOMPARE(f.colors.calls[0].title, QStringLiteral("Select Background Color"));
        QCOMPARE(f.colors.calls[0].initialColor, frame::RGB(255, 12, 255));
        // Cancelled: the initial colour is written back.
        QCOMPARE(d.txtBackColorR->text(), QStringLiteral("255"));
        // Even a cancelled choice rewrites the boxes from the previewed colour, so the typed 300
        // and 12.5 are replaced by 255 and 12.
        QCOMPARE(d.txtBackColorG->text(), QStringLiteral("12"));
    }

    // Each row changes one box of the fill2D values (X from -50 to 50, Y from -30 to 30, steps of
    // 5, white on black), so the message can be traced to that box alone.
    void okRefusesRangesStepsAndBackground_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // empty: accepted
        const QString ranges =
            QStringLiteral("Each maximum must be greater than its minimum, and each step must be greater than 0!");
        const QString back =
            QStringLiteral("The Red, Green, and Blue parts of the background color must be between 0 and 255!");
        // Equal ends are refused as well: the maximum must be strictly greater, and here both are
        // -50.
        QTest::newRow("X max equals min") << "txtXMax" << "-50" << ranges;
        QTest::newRow("Y max below min") << "txtYMax" << "-31" << ranges;
        QTest::newRow("X step 0") << "txtXStep" << "0" << ranges;
        QTest::newRow("Y step negative") << "txtYStep" << "-1" << ranges;
        // Text without a leading number reads as 0, so this fails the same test as a step of 0.
        QTest::newRow("step not a number") << "txtXStep" << "x" << ranges;
        QTest::newRow("small step") << "txtXStep" << "0.01" << "";
        QTest::newRow("Y step 2") << "txtYStep" << "2" << "";
        QTest::newRow("background red 256") << "txtBackColorR" << "256" << back;
        QTest::newRow("background blue -1") << "txtBackColorB" << "-1" << back;
        const QString axis =
            QStringLiteral("The Red, Green, and Blue parts of the axis color must be between 0 and 255!");
        QTest::newRow("axis red 300") << "txtAxisColorR" << "300" << axis;
        QTest::newRow("axis green -1") << "txtAxisColorG" << "-1" << axis;
        QTest::newRow("axis blue 256") << "txtAxisColorB" << "256" << axis;
        QTest::newRow("axis red 255") << "txtAxisColorR" << "255" << "";
        // Val reads the leading number and ignores the rest, so the range becomes -50 to 2 and is
        // accepted.
        QTest::newRow("2x read as 2") << "txtXMax" << "2x" << "";
        const QString undrawable = QStringLiteral(
            "The window cannot draw these ranges. Each minimum, maximum and step must lie between -1E+30 and 1E+30, "
            "and each range must be wider than a thousandth of its end farthest from 0.");
        // This passes the first test, as 1E40 is greater than -50, and is then stopped by the
        // limit on size, which has a message of its own.
        QTest::newRow("X max 1E40") << "txtXMax" << "1E40" << undrawable;
        QTest::newRow("Y min -1E31") << "txtYMin" << "-1E31" << undrawable;
        QTest::newRow("X step 1E40") << "txtXStep" << "1E40" << undrawable;
        // The limit itself is allowed: 1E30 is accepted where 1E40 is not.
        QTest::newRow("X max 1E30") << "txtXMax" << "1E30" << "";
        // -50 to -49.96: 0.04 wide at 50 from 0, less than a thousandth.
        QTest::newRow("X max too close to the min") << "txtXMax" << "-49.96" << undrawable;
        // The range is 0.1 wide and its farthest end is 50 from 0; a thousandth of that is 0.05,
        // so it is wide enough.
        QTest::newRow("X max a thousandth and more away") << "txtXMax" << "-49.9" << "";
    }
    void okRefusesRangesStepsAndBackground()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        DialogFixture f;
        fill2D();
        // Cleared beforehand, so that the text OK found afterwards must come from this dialog.
        state().DialogResult = FalseValue();
        WindowProp d;
        typeThenOK(d, box, text);
        if (message.isEmpty()) {
            QVERIFY(f.shell.dialogs.messages.isEmpty());
            QVERIFY(!d.isVisible());
            QVERIFY(IsText(state().DialogResult, QStringLiteral("OK")));
            // OK enlarges the caller's array from 12 to 15 slots, the last three holding the Z
            // values.
            QCOMPARE(state().WindowSettings.UBound(), 15);
            // The empty first entry shifts the names so that a position in the list equals the
            // slot number: txtXMax is at 2 and txtAxisColorB at 12. A further accepted row needs
            // its box in this list, or indexOf returns -1.
            int index = QStringList{"", "txtXMin", "txtXMax", "txtXStep", "txtYMin", "txtYMax", "txtYStep",
                                    "txtBackColorR", "txtBackColorG", "txtBackColorB", "txtAxisColorR",
                                    "txtAxisColorG", "txtAxisColorB"}
                            .indexOf(box);
            // The slot holds the number read from the text, not the text itself: for "2x" it must
            // give 2, whereas a QVariant holding that string would convert to 0.
            QCOMPARE(state().WindowSettings.value(index).toDouble(), frame::Val(text));
        } else {
            QCOMPARE(messageMismatch(f.shell.dialogs, message, frame::vbExclamation), QString());
            QVERIFY(d.isVisible());
            // A refused entry is left as typed for the user to correct.
            QCOMPARE(d.findChild<QLineEdit*>(box)->text(), text);
            QCOMPARE(state().WindowSettings.UBound(), 12);  // nothing written
        }
    }

    void okWritesAllFifteenCheckingOnlyColoursWhenRestricted()
    {
        DialogFixture f;
        fill3D();
        WindowProp d;
        d.show();
        // A step of 0 is refused after fill2D, but with EditRestricted set the range and step
        // tests are skipped.
        d.txtXStep->setText(QStringLiteral("0"));  // the 3D window judges its own steps
        d.txtBackColorR->setText(QStringLiteral("200"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QVERIFY(f.shell.dialogs.messages.isEmpty());
        const DynamicArray& w = state().WindowSettings;
        QCOMPARE(w.UBound(), 15);
        // Entry 0 is a filler, as slots count from 1. Slot 3 is the typed step 0, slot 7 the typed
        // red 200, and slots 6, 8 to 12 and 15 keep what fill3D gave; the unset ranges come back
        // as 0.
        const double expected[] = {0, 0, 0, 0, 0, 0, 4, 200, 80, 90, 100, 110, 120, 0, 0, 7};
        for (int i = 1; i <= 15; ++i) QCOMPARE(w.value(i).toDouble(), expected[i]);
    }

    // Every caller draws with the colours: a part beyond 0..255 is refused on each path,
    // and the dialog stays open with it.
    void coloursAreCheckedForEveryCaller_data()
    {
        QTest::addColumn<int>("caller");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("colour");  // the word of the message
        for (int caller = 0; caller < 3; ++caller) {
            const char* names[] = {"2D", "3D", "Options"};
            // Two rows for each of the three callers, six in all. The caller's name keeps the row
            // names distinct.
            QTest::addRow("%s, background 999", names[caller]) << caller << "txtBackColorR" << "background";
            QTest::addRow("%s, axis 300", names[caller]) << caller << "txtAxisColorG" << "axis";
        }
    }
    void coloursAreCheckedForEveryCaller()
    {
        QFETCH(int, caller);
        QFETCH(QString, box);
        QFETCH(QString, colour);
        DialogFixture f;
        (caller == 0 ? fill2D : caller == 1 ? fill3D : fillOptions)();
        // This is 12 after fill2D and 15 after the other two, so it is read here instead of being
        // a fixed number in the check below.
        const int bound = state().WindowSettings.UBound();
        WindowProp d;
        // The word for the message also selects the text typed: 300 for the axis and 999 for the
        // background, both above 255.
        typeThenOK(d, box, colour == QLatin1String("axis") ? QStringLiteral("300") : QStringLiteral("999"));
        const QString refusal =
            QStringLiteral("The Red, Green, and Blue parts of the %1 color must be between 0 and 255!").arg(colour);
        QCOMPARE(messageMismatch(f.shell.dialogs, refusal, frame::vbExclamation), QString());
        QVERIFY(d.isVisible());
        QCOMPARE(state().WindowSettings.UBound(), bound);  // nothing written
        // Back in range, accepted.
        typeThenOK(d, box, QStringLiteral("255"));
        // A refusal must not leave the dialog stuck: the same window accepts the corrected value
        // and closes.
        QVERIFY(!d.isVisible());
        QVERIFY(IsText(state().DialogResult, QStringLiteral("OK")));
    }

    void resetThenUndoBringsBackTheOpeningValues()
    {
        DialogFixture f;
        // The 3D values differ from the reset values in the boxes checked, so both Reset and Undo
        // have to change something visible.
        fill3D();
        WindowProp d;
        d.show();
        QTest::mouseClick(d.cmdReset, Qt::LeftButton);
        // Disabled boxes are reset too; the Z boxes are not.
        QCOMPARE(d.txtXMin->text(), QStringLiteral("-50"));
        // The reset values match what fill2D supplies: -50 to 50 in steps of 5 for X, white on
        // black.
        QCOMPARE(d.txtYStep->text(), QStringLiteral("5"));
        QCOMPARE(d.txtBackColorG->text(), QStringLiteral("255"));
        QCOMPARE(d.txtAxisColorR->text(), QStringLiteral("0"));
        QCOMPARE(d.txtZStep->text(), QStringLiteral("7"));
        QCOMPARE(d.picBackColor->color(), frame::RGB(255, 255, 255));
        QTest::mouseClick(d.cmdUndo, Qt::LeftButton);
        // Undo returns to the values the dialog opened with, not to the reset ones. X minimum had
        // no value from the caller, so it goes back to the 0 first shown.
        QCOMPARE(d.txtXMin->text(), QStringLiteral("0"));
        QCOMPARE(d.txtXStep->text(), QStringLiteral("2.5"));
        QCOMPARE(d.txtBackColorG->text(), QStringLiteral("80"));
        QCOMPARE(d.txtAxisColorR->text(), QStringLiteral("100"));
        QCOMPARE(d.picAxisColor->color(), frame::RGB(100, 110, 120));
    }

    void cancelAndCloseBoxLeaveCancel_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Cancel") << false;
        QTest::newRow("close box") << true;
    }
    void cancelAndCloseBoxLeaveCancel()
    {
        QFETCH(bool, closeBox);
        DialogFixture f;
        fill2D();
        state().DialogResult = FalseValue();
        // Registered before ShowWindowProp, because the action is meant for the next modal
        // WindowProp, which that call opens. closeBox is captured by value.
        OnNextModal<WindowProp>([closeBox](WindowProp* d) {
            // An edit that must be dropped: if it reached the state, slot 1 would be -1 instead of
            // -50.
            d->txtXMin->setText(QStringLiteral("-1"));
            if (closeBox)
                d->close();
            else
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        ShowWindowProp();
        // WindowProp reports through DialogResult, while ChViewPoint below uses PopupResult.
        QVERIFY(IsText(state().DialogResult, QStringLiteral("Cancel")));
        QCOMPARE(state().WindowSettings.UBound(), 12);
        QCOMPARE(state().WindowSettings.value(1).toDouble(), -50.0);
    }

    void helpContext()
    {
        DialogFixture f;
        fill2D();
        WindowProp d;
        QCOMPARE(frame::HelpContextOf(&d), 21);
        QCOMPARE(d.windowTitle(), QStringLiteral("Window Properties"));
        QVERIFY(d.cmdOK->isDefault());
    }

    // ---- Change Viewpoint ----

    void viewpointOpensWithTheCurrentPoint()
    {
        DialogFixture f;
        // Viewpoint values travel in DialogValues, not WindowSettings: slots 1, 2 and 3 are X, Y
        // and Z, and they must be filled before the dialog is built.
        DynamicArray& v = state().DialogValues;
        v.Redim(3);
        for (int i = 1; i <= 3; ++i) v.set(i, QVariant::fromValue<float>(25.0f));
        ChViewPoint d;
        QCOMPARE(d.txtX->text(), QStringLiteral("25"));
        QCOMPARE(d.txtY->text(), QStringLiteral("25"));
        QCOMPARE(d.txtZ->text(), QStringLiteral("25"));
        QVERIFY(d.cmdOK->isEnabled());
        QCOMPARE(frame::HelpContextOf(&d), 29);
        // QLineEdit cuts longer text even when it is set from code, so texts used for X in these
        // tests must fit; 3.4E38 has exactly six characters.
        QCOMPARE(d.txtX->maxLength(), 6);
    }

    void okWaitsForAnXOtherThanZero()
    {
        DialogFixture f;
        // Three slots with no values: X opens as 0, which is the case that disables OK.
        state().DialogValues.Redim(3);
        ChViewPoint d;
        d.show();
        QVERIFY(!d.cmdOK->isEnabled());  // opened at X = 0
        d.txtX->setText(QStringLiteral("0.5"));
        QVERIFY(d.cmdOK->isEnabled());
        d.txtX->setText(QStringLiteral("0"));
        QVERIFY(!d.cmdOK->isEnabled());
        d.txtY->setText(QStringLiteral("7"));  // Y and Z re-run the same X test
        QVERIFY(!d.cmdOK->isEnabled());
        // Reads as -3, so X counts as non-zero and OK becomes available. The test concerns X
        // alone, which is why "abc" in Z does not disable it again.
        d.txtX->setText(QStringLiteral("-3x"));
        d.txtZ->setText(QStringLiteral("abc"));
        QVERIFY(d.cmdOK->isEnabled());
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QVERIFY(IsText(state().PopupResult, QStringLiteral("OK")));
        // The texts as typed; the 3D window reads their numbers.
        QCOMPARE(state().DialogValues.value(1).toString(), QStringLiteral("-3x"));
        // Unlike WindowProp, which stores numbers, this dialog hands back the text of each box, so
        // a reader of these slots has to convert it.
        QCOMPARE(state().DialogValues.value(2).toString(), QStringLiteral("7"));
        QCOMPARE(state().DialogValues.value(3).toString(), QStringLiteral("abc"));
    }

    void viewpointOutcomes_data()
    {
        QTest::addColumn<QString>("button");  // empty: the close box
        QTest::addColumn<QString>("outcome");
        // Reset here ends the dialog and reports itself as the outcome, whereas Reset in
        // WindowProp refills the boxes and leaves the window open.
        QTest::newRow("Reset") << "cmdReset" << "Reset";
        QTest::newRow("Cancel") << "cmdCancel" << "Cancel";
        QTest::newRow("close box") << "" << "Cancel";
    }
    void viewpointOutcomes()
    {
        QFETCH(QString, button);
        QFETCH(QString, outcome);
        DialogFixture f;
        DynamicArray& v = state().DialogValues;
        v.Redim(3);
        for (int i = 1; i <= 3; ++i) v.set(i, QVariant::fromValue<float>(25.0f));
        // Preset to a value that matches none of the outcomes, so the dialog must have replaced
        // it.
        state().PopupResult = TrueValue();
        OnNextModal<ChViewPoint>([button](ChViewPoint* d) {
            // A valid, non-zero X that must not reach slot 1 by any of these three exits.
            d->txtX->setText(QStringLiteral("9"));
            if (button.isEmpty())
                d->close();
            else
                QTest::mouseClick(d->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        ShowChViewPoint();
        QVERIFY(IsText(state().PopupResult, outcome));
        QCOMPARE(state().DialogValues.value(1).toFloat(), 25.0f);  // only OK writes the point
    }

    // A coordinate beyond a Single is refused by name; the dialog stays open with it and
    // the point is not written.
    void viewpointBeyondASingleIsRefused_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");  // empty: accepted
        QTest::newRow("X 1E40") << "txtX" << "1E40" << "The X coordinate is too large.";
        QTest::newRow("Y -1E40") << "txtY" << "-1E40" << "The Y coordinate is too large.";
        QTest::newRow("Z 9E99") << "txtZ" << "9E99" << "The Z coordinate is too large.";
        // The largest Single is about 3.4028E38, so 3.4E38 still fits while 1E40 does not. The
        // negative limit has the same size.
        QTest::newRow("X 3.4E38") << "txtX" << "3.4E38" << "";
        QTest::newRow("Z -3.4E38") << "txtZ" << "-3.4E38" << "";
    }
    void viewpointBeyondASingleIsRefused()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, message);
        DialogFixture f;
        DynamicArray& v = state().DialogValues;
        v.Redim(3);
        // X starts at 25, so OK stays enabled in the rows that change Y or Z and the click reaches
        // the size check.
        for (int i = 1; i <= 3; ++i) v.set(i, QVariant::fromValue<float>(25.0f));
        state().PopupResult = TrueValue();
        ChViewPoint d;
        typeThenOK(d, box, text);
        if (message.isEmpty()) {
            QVERIFY(f.shell.dialogs.messages.isEmpty());
            QVERIFY(!d.isVisible());
            QVERIFY(IsText(state().PopupResult, QStringLiteral("OK")));
            return;
        }
        // The icon is vbInformation here, while the refusals in WindowProp use vbExclamation.
        QCOMPARE(messageMismatch(f.shell.dialogs, message, frame::vbInformation), QString());
        QVERIFY(d.isVisible());
        QCOMPARE(d.findChild<QLineEdit*>(box)->text(), text);
        // A refusal leaves the outcome as it was before the dialog opened; it is set when the
        // dialog ends.
        QVERIFY(IsTrueValue(state().PopupResult));
        for (int i = 1; i <= 3; ++i) QCOMPARE(state().DialogValues.value(i).toFloat(), 25.0f);
    }

    void viewpointUndo()
    {
        DialogFixture f;
        DynamicArray& v = state().DialogValues;
        v.Redim(3);
        v.set(1, 1.5);
        v.set(2, -2.0);
        v.set(3, 3.25);
        ChViewPoint d;
        // X at 0 disables OK, so the last check shows that Undo also runs the X test again,
        // besides restoring the texts.
        d.txtX->setText(QStringLiteral("0"));
        d.txtZ->setText(QStringLiteral("8"));
        QTest::mouseClick(d.cmdUndo, Qt::LeftButton);
        QCOMPARE(d.txtX->text(), QStringLiteral("1.5"));
        // Y was not edited and must come through Undo unchanged; the stored -2.0 is shown without
        // decimals.
        QCOMPARE(d.txtY->text(), QStringLiteral("-2"));
        QCOMPARE(d.txtZ->text(), QStringLiteral("3.25"));
        QVERIFY(d.cmdOK->isEnabled());
    }
};

// Creates the application object that widgets need and runs the slots. The moc file has to be
// included after the class because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestWindowProp)
#include "tst_windowprop.moc"
