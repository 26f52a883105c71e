// The Options dialog: the default window options, the class colours with their working
// copy, the colour section, Save (also Esc), OK and Cancel, and the default background
// and axis colours through Window Properties.

#include "arrowlabfixture.h"
#include "dialogparts.h"
#include "frmoptions.h"
#include "inifile.h"
#include "scriptedcolordialog.h"
#include "settings.h"
#include "twips.h"
#include "windowprop.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace arrowlab;
using arrowlab::testing::OnNextModal;
using arrowlab::testing::ShellFixture;

// The macro has to stand at global scope, outside the anonymous namespace below, which is why the
// type is written with its full name.
Q_DECLARE_METATYPE(arrowlab::ColorTriple)

namespace {

// Selects a class through the list's current item, with no mouse event, so it also works while the
// colour section is folded away. A failed QVERIFY in here returns only from this helper; the
// calling test carries on.
void pick(frmOptions& d, const QString& name)
{
    const QList<QListWidgetItem*> found = d.lstColor->findItems(name, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    d.lstColor->setCurrentItem(found.first());
}

// A left click on the class's row, as the mouse gives it.
void click(frmOptions& d, const QString& name)
{
    const QList<QListWidgetItem*> found = d.lstColor->findItems(name, Qt::MatchExactly);
    QVERIFY(found.size() == 1);
    d.lstColor->scrollToItem(found.first());
    const QRect row = d.lstColor->visualItemRect(found.first());
    // A list row can be scrolled or laid out outside the viewport, where the click would hit
    // nothing. Tests that use this helper therefore unfold the colour section first.
    QVERIFY(d.lstColor->viewport()->rect().contains(row.center()));
    QTest::mouseClick(d.lstColor->viewport(), Qt::LeftButton, {}, row.center());
}

QStringList fields(const frmOptions& d) { return {d.txtColorR->text(), d.txtColorG->text(), d.txtColorB->text()}; }

// The casts are needed because brace initialisation refuses to narrow int to int16_t.
ColorTriple rgb(int r, int g, int b) { return ColorTriple{int16_t(r), int16_t(g), int16_t(b)}; }

// Reads the settings file itself, not state(). The "<missing>" default tells a key that was never
// written from one written with an unexpected value.
QString stored(const QString& section, const QString& key)
{
    return frame::ReadIniString(section, key, QStringLiteral("<missing>"), SettingsFile());
}

}  // namespace

// QTest runs the private slots as tests, with init() and cleanup() around each one. The tests
// drive a real frmOptions and then compare three places: the dialog's working colours, state() and
// the settings file. ClassColorTable and workingColors() are indexed by class, not by list row:
// Normal is 1, Resultant 2, Initial Velocity 3, Force 9 and Cross Product 10.
class TestOptions : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, so what one test leaves in state() is
    // followed by a new fixture and a new ReadSettings(). The false asks for a fixture without the
    // main window.
    void init()
    {
        shell = std::make_unique<ShellFixture>(false);
        ReadSettings();
    }
    void cleanup() { shell.reset(); }

    void opensWithTheSettings()
    {
        // Entries 1 to 4 belong to chkPVector, chkShowComp, chkShowCoord and chkShowMAxis. The
        // alternating values make a box tied to its neighbour's entry show the wrong state.
        state().DefaultWindowOptions = {0, 1, 0, 1, 0};
        frmOptions d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Options"));
        QCOMPARE(frame::HelpContextOf(&d), 16);
        QVERIFY(d.chkPVector->isChecked());
        QVERIFY(!d.chkShowComp->isChecked());
        QVERIFY(d.chkShowCoord->isChecked());
        QVERIFY(!d.chkShowMAxis->isChecked());
        QStringList names;
        for (int i = 0; i < d.lstColor->count(); ++i) names << d.lstColor->item(i)->text();
        // The rows are in alphabetical order, which differs from the table order: Cross Product is
        // row 0 but table entry 10.
        QCOMPARE(names, (QStringList{"Cross Product", "Force", "Friction", "Inclined Plane", "Initial Acceleration",
                                     "Initial Position", "Initial Velocity", "Normal", "Resultant", "Weight"}));
        // Nothing is selected yet, so there is no class the colour fields could edit.
        QVERIFY(!d.fraColors->isEnabled());
        QCOMPARE(d.cmdChDefColors->text(), QStringLiteral("Change &Default Colors>>"));
        QCOMPARE(frame::HeightTwips(&d), 2400);
    }

    void colourSectionToggles()
    {
        frmOptions d;
        d.show();
        const int frameTwips = frame::DialogFrameHeightTwips;
        // The first round starts from the caption with the "&" mnemonic, the second from the
        // caption without it, so toggling must work from either text.
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(d.cmdChDefColors, Qt::LeftButton);
            QCOMPARE(d.cmdChDefColors->text(), QStringLiteral("Change Default Colors<<"));
            // The expected heights include the window frame, while HeightTwips is compared after
            // adding it. The tolerance stays under 15 twips, one pixel at 96 dpi, to absorb
            // rounding to whole pixels.
            QVERIFY(std::abs(frame::HeightTwips(&d) + frameTwips - 4728) < 15);
            QVERIFY(d.lstColor->geometry().bottom() < d.height());
            QTest::mouseClick(d.cmdChDefColors, Qt::LeftButton);
            QCOMPARE(d.cmdChDefColors->text(), QStringLiteral("Change Default Colors>>"));
            QVERIFY(std::abs(frame::HeightTwips(&d) + frameTwips - 2838) < 15);
            // Folding does not hide the list; it only leaves it below the dialog's bottom edge.
            QVERIFY(d.lstColor->y() > d.height());
        }
    }

    void workingCopyKeepsAnEditUntilCancel()
    {
        // A copy by value, so the comparison after Cancel is against the old colours and not
        // against the table itself.
        const auto before = state().ClassColorTable;
        frmOptions d;
        d.show();
        pick(d, QStringLiteral("Resultant"));
        QVERIFY(d.fraColors->isEnabled());
        QCOMPARE(d.txtColorR->text(), QStringLiteral("255"));
        d.txtColorR->setText(QStringLiteral("128"));
        // The swatch follows the typing at once, without a change of selection.
        QCOMPARE(d.picColor->color(), frame::RGB(128, 0, 0));
        pick(d, QStringLiteral("Normal"));
        QCOMPARE(d.txtColorR->text(), QStringLiteral("0"));
        pick(d, QStringLiteral("Resultant"));
        QCOMPARE(d.txtColorR->text(), QStringLiteral("128"));
        // Stored as the fields' leading numbers, rounded halves to even.
        d.txtColorG->setText(QStringLiteral("12.5"));
        // 12.5 lies midway between 12 and 13 and goes to the even 12; rounding halves up would
        // give 13.
        QCOMPARE(d.workingColors()[2], rgb(128, 12, 0));
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(state().ClassColorTable, before);
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void mouseClicksFillTheFieldsWithTheClickedClass()
    {
        ProgramState& s = state();
        // Set before the dialog is built, so that its working copy starts from these colours.
        s.ClassColorTable[10] = rgb(255, 200, 255);  // Cross Product
        s.ClassColorTable[3] = rgb(0, 0, 255);       // Initial Velocity
        frmOptions d;
        d.show();
        QTest::mouseClick(d.cmdChDefColors, Qt::LeftButton);
        // The first click, into a list with nothing selected yet.
        click(d, QStringLiteral("Cross Product"));
        QVERIFY(d.fraColors->isEnabled());
        QCOMPARE(fields(d), (QStringList{"255", "200", "255"}));
        // A later click replaces all three numbers.
        click(d, QStringLiteral("Initial Velocity"));
        QCOMPARE(fields(d), (QStringList{"0", "0", "255"}));
        // What is typed goes to the class shown, with the parts it showed.
        d.txtColorG->setText(QStringLiteral("7"));
        // Going back shows that filling the fields for Initial Velocity, one after another, did
        // not write its numbers into Cross Product, which must still hold 255,200,255.
        click(d, QStringLiteral("Cross Product"));
        QCOMPARE(fields(d), (QStringList{"255", "200", "255"}));
        d.txtColorB->setText(QStringLiteral("0"));
        QTest::mouseClick(d.cmdSave, Qt::LeftButton);
        QCOMPARE(s.ClassColorTable[10], rgb(255, 200, 0));
        QCOMPARE(s.ClassColorTable[3], rgb(0, 7, 255));
        QCOMPARE(stored(QStringLiteral("Arrowlab - Default Colors"), QStringLiteral("Cross Product")),
                 QStringLiteral("255,200,0"));
        QCOMPARE(stored(QStringLiteral("Arrowlab - Default Colors"), QStringLiteral("Initial Velocity")),
                 QStringLiteral("0,7,255"));
    }

    void closeBoxDropsTheEdits()
    {
        const auto before = state().ClassColorTable;
        frmOptions d;
        d.show();
        d.chkPVector->setChecked(true);
        pick(d, QStringLiteral("Weight"));
        d.txtColorB->setText(QStringLiteral("7"));
        d.close();
        QCOMPARE(state().ClassColorTable, before);
        // Relies on the option being 0 after ReadSettings(), so a 1 here could only come from the
        // ticked box.
        QCOMPARE(state().DefaultWindowOptions[1], int16_t(0));
    }

    void okCommitsWithoutWriting()
    {
        frmOptions d;
        d.show();
        d.chkShowComp->setChecked(true);
        // This option starts at 1 and ShowComp at 0, so both boxes really change.
        d.chkShowMAxis->setChecked(false);
        pick(d, QStringLiteral("Force"));
        d.txtColorR->setText(QStringLiteral("1"));
        QTest::mouseClick(d.cmdOK, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        const ProgramState& s = state();
        QCOMPARE(s.DefaultWindowOptions[2], int16_t(1));
        QCOMPARE(s.DefaultWindowOptions[4], int16_t(0));
        // Only red was typed; green and blue keep Force's 0 and 255.
        QCOMPARE(s.ClassColorTable[9], rgb(1, 0, 255));
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    // Both rows run the same body, so the Esc key is held to the same results as the button.
    void saveWritesEveryKey_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Save") << false;
        QTest::newRow("Esc") << true;
    }
    void saveWritesEveryKey()
    {
        QFETCH(bool, escape);
        frmOptions d;
        d.show();
        d.chkShowCoord->setChecked(true);
        pick(d, QStringLiteral("Cross Product"));
        d.txtColorB->setText(QStringLiteral("99"));
        // A plain QDialog rejects on Esc, so the dialog has to handle the key itself for this row
        // to pass.
        if (escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.cmdSave, Qt::LeftButton);
        QVERIFY(!d.isVisible());
        QCOMPARE(state().ClassColorTable[10], rgb(255, 0, 99));
        const QString options = QStringLiteral("Arrowlab");
        const QString colors = QStringLiteral("Arrowlab - Default Colors");
        // Only ShowCoord and Cross Product were edited; the remaining keys must be written too,
        // with their current values. Options are stored as 0 or 1, colours as "r,g,b".
        QCOMPARE(stored(options, "PVector"), QStringLiteral("0"));
        QCOMPARE(stored(options, "ShowComp"), QStringLiteral("0"));
        QCOMPARE(stored(options, "ShowCoord"), QStringLiteral("1"));
        QCOMPARE(stored(options, "ShowMAxis"), QStringLiteral("1"));
        QCOMPARE(stored(colors, "Cross Product"), QStringLiteral("255,0,99"));
        QCOMPARE(stored(colors, "Normal"), QStringLiteral("0,0,0"));
        QCOMPARE(stored(colors, "BackColor"), QStringLiteral("255,255,255"));
        QCOMPARE(stored(colors, "AxisColor"), QStringLiteral("0,0,0"));
    }

    void changeSplitsTheChosenColour()
    {
        frame::testing::ScriptedColorDialog colors;
        frmOptions d;
        d.show();
        pick(d, QStringLiteral("Normal"));
        // The answers are used up in order: the button click gets the colour, the later double
        // click on the swatch gets nullopt, which stands for a cancelled dialog.
        colors.answers << frame::RGB(1, 2, 3) << std::nullopt;
        QTest::mouseClick(d.cmdColorCH, Qt::LeftButton);
        QCOMPARE(colors.calls[0].initialColor, frame::RGB(0, 0, 0));
        QCOMPARE(colors.calls[0].flags, 3);
        QCOMPARE(d.txtColorR->text(), QStringLiteral("1"));
        QCOMPARE(d.txtColorG->text(), QStringLiteral("2"));
        QCOMPARE(d.txtColorB->text(), QStringLiteral("3"));
        QCOMPARE(d.workingColors()[1], rgb(1, 2, 3));
        // Cancelled: the fields keep what they hold, also a part the colour cannot show;
        // the colour keeps that part as the swatch shows it, so it is drawn as previewed.
        d.txtColorR->setText(QStringLiteral("300"));
        QTest::mouseDClick(d.picColor, Qt::LeftButton);
        QCOMPARE(colors.calls.size(), 2);
        // The field's 300 is limited to 255 in the colour handed to the dialog, while the text
        // stays 300.
        QCOMPARE(colors.calls[1].initialColor, frame::RGB(255, 2, 3));
        QCOMPARE(d.txtColorR->text(), QStringLiteral("300"));
        QCOMPARE(d.workingColors()[1], rgb(255, 2, 3));
        d.txtColorG->setText(QStringLiteral("-5"));
        // The lower end is limited as well: -5 becomes 0.
        QCOMPARE(d.workingColors()[1], rgb(255, 0, 3));
    }

    void axisColorsTakeEffectAtOnce()
    {
        state().DefaultBackColor = rgb(10, 20, 30);
        frmOptions d;
        d.show();
        QStringList shown;
        bool stepsDisabled = false;
        // Installed before the click, because the click does not return until the modal window
        // closes. The values are collected here and compared afterwards: a failing QCOMPARE inside
        // the lambda would return before cmdOK is clicked and leave the window open.
        OnNextModal<WindowProp>([&](WindowProp* w) {
            for (QLineEdit* box : {w->txtXMin, w->txtBackColorR, w->txtBackColorG, w->txtBackColorB,
                                   w->txtAxisColorR, w->txtAxisColorG, w->txtAxisColorB})
                shown << box->text();
            stepsDisabled = !w->txtXStep->isEnabled() && !w->txtZStep->isEnabled() && !w->txtXMax->isEnabled();
            w->txtBackColorR->setText(QStringLiteral("255"));
            w->txtAxisColorR->setText(QStringLiteral("255"));
            QTest::mouseClick(w->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d.cmdChAxisColors, Qt::LeftButton);
        QCOMPARE(shown, (QStringList{"0", "10", "20", "30", "0", "0", "0"}));
        QVERIFY(stepsDisabled);
        const ProgramState& s = state();
        // Only the red part was typed, so 10,20,30 becomes 255,20,30.
        QCOMPARE(s.DefaultBackColor, rgb(255, 20, 30));
        QCOMPARE(s.DefaultAxisColor, rgb(255, 0, 0));
        // The edit restriction and the dialog result must be back at rest even though WindowProp
        // was left with OK.
        QVERIFY(!s.EditRestricted);
        QCOMPARE(s.DialogResult.toInt(), 0);
        // Cancel of Options does not take them back, nor does it write them.
        QTest::mouseClick(d.cmdCancel, Qt::LeftButton);
        QCOMPARE(s.DefaultBackColor, rgb(255, 20, 30));
        QCOMPARE(s.DefaultAxisColor, rgb(255, 0, 0));
        QVERIFY(!QFile::exists(SettingsFile()));
    }

    void axisColorsCancelledStayAsTheyWere()
    {
        state().DefaultAxisColor = rgb(1, 2, 3);
        frmOptions d;
        d.show();
        OnNextModal<WindowProp>([](WindowProp* w) {
            w->txtAxisColorR->setText(QStringLiteral("200"));
            w->close();
        });
        QTest::mouseClick(d.cmdChAxisColors, Qt::LeftButton);
        QCOMPARE(state().DefaultAxisColor, rgb(1, 2, 3));
        QCOMPARE(state().DialogResult.toInt(), 0);
    }

    void menuItemOpensItWithTheToolBoxHidden()
    {
        // Exists beside the fixture made by init() and is destroyed at the end of this test,
        // before cleanup() releases that one.
        ShellFixture f;  // with the main window
        auto* item = f.main->findChild<QAction*>(QStringLiteral("mnuArrowlabOptions"));
        QVERIFY(item && item->isEnabled());
        bool opened = false;
        bool toolBoxHidden = false;
        OnNextModal<frmOptions>(
            [&](frmOptions* d) {
                // Sampled while the dialog is open; having no tool box at all counts as hidden
                // here, but not in the check after it closes.
                toolBoxHidden = !CurrentToolBox() || !CurrentToolBox()->isVisible();
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            },
            &opened);
        item->trigger();
        // Checked first, so a dialog that never came up is not mistaken for a tool box that stayed
        // visible.
        QVERIFY(opened);
        QVERIFY(toolBoxHidden);
        QVERIFY(CurrentToolBox() && CurrentToolBox()->isVisible());
    }

private:
    std::unique_ptr<ShellFixture> shell;
};

// The .moc file has to be included below because the Q_OBJECT class is declared in this source
// file and not in a header.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
