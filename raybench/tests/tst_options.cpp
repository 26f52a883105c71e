// The six settings, RAYBENCH.INI and the Options dialog.

#include "appinfo.h"
#include "frame_testing.h"
#include "helpers.h"
#include "inifile.h"
#include "options.h"
#include "raybench.h"
#include "raybenchoptions.h"
#include "state.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace raybench;
using frame::testing::TempProgramFolder;

namespace {

// The order matters: noFileFirstOKWritesAllSix pairs each key with a value by index, so a key
// moved here must be moved in that list too.
const QStringList kAllKeys{"Save Options", "Show Toolbar", "Save Info", "Run Slow", "Show Welcome",
                           "Ask to Use Default Game"};

// Reads straight from the file, past the settings in memory. The default "<missing>" is text the
// tests never store, so an absent key is told from a stored value, even "0".
QString stored(const QString& key)
{
    return frame::ReadIniString(QStringLiteral("Raybench"), key, QStringLiteral("<missing>"), settingsFilePath());
}

// The field order is what brace lists such as Values{0, 0, 1, 1, 1, 1} rely on, and it differs
// from the order of kAllKeys. The raw 16-bit numbers are kept, not on/off, so that 1 and 2 compare
// as different.
struct Values {
    int16_t RunSlow, SaveExInfo, ShowToolbar, SaveOptions, ShowWelcome, AskDefaultGame;
};

Values valuesOf(const RaybenchOptions& o)
{
    return {o.RunSlow, o.SaveExInfo, o.ShowToolbar, o.SaveOptions, o.ShowWelcome, o.AskDefaultGame};
}

bool operator==(const Values& a, const Values& b)
{
    return a.RunSlow == b.RunSlow && a.SaveExInfo == b.SaveExInfo && a.ShowToolbar == b.ShowToolbar &&
           a.SaveOptions == b.SaveOptions && a.ShowWelcome == b.ShowWelcome && a.AskDefaultGame == b.AskDefaultGame;
}

// QCOMPARE calls this to print both sides when they differ. It frees the text with delete[], which
// is why the buffer comes from QTest::toString.
char* toString(const Values& v)
{
    return QTest::toString(QStringLiteral("RunSlow %1 SaveExInfo %2 ShowToolbar %3 SaveOptions %4 ShowWelcome %5 "
                                          "AskDefaultGame %6")
                               .arg(v.RunSlow)
                               .arg(v.SaveExInfo)
                               .arg(v.ShowToolbar)
                               .arg(v.SaveOptions)
                               .arg(v.ShowWelcome)
                               .arg(v.AskDefaultGame));
}

}  // namespace

class TestOptions : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so a
    // RAYBENCH.INI written by one row is gone for the next.
    void init()
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Raybench);
        folder = std::make_unique<TempProgramFolder>();
    }
    void cleanup()
    {
        // Dropped here rather than at the next init(), so the folder doesn't outlive the test that
        // used it.
        folder.reset();
        frame::ResetFrameState();
    }

    void noFileGivesTheDefaults();
    void noFileFirstOKWritesAllSix();
    void writeSets_data();
    void writeSets();
    void storedValuesAsTheirReadersTakeThem_data();
    void storedValuesAsTheirReadersTakeThem();
    void dialogLayout();
    void escapeDoesNotClose();
    void f1OpensItsTopic();
    void opensFromItsMenuItem();

private:
    std::unique_ptr<TempProgramFolder> folder;
};

void TestOptions::noFileGivesTheDefaults()
{
    readRaybenchOptions();
    // Running slow and saving info start off, the other four on. The box checks below repeat this
    // through the dialog.
    QCOMPARE(valuesOf(state().Options), (Values{0, 0, 1, 1, 1, 1}));
    Options dlg;
    QVERIFY(!dlg.chkRunSlow->isChecked());
    QVERIFY(!dlg.chkSaveExInfo->isChecked());
    QVERIFY(dlg.chkShowToolbar->isChecked());
    QVERIFY(dlg.chkSaveOptions->isChecked());
    QVERIFY(dlg.chkShowWelcome->isChecked());
    QVERIFY(dlg.chkAskDefaultGame->isChecked());
}

void TestOptions::noFileFirstOKWritesAllSix()
{
    readRaybenchOptions();
    {
        // No box is clicked before OK, so what gets written is the defaults themselves and not
        // only changed settings.
        Options dlg;
        dlg.show();
        QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
        QVERIFY(!dlg.isVisible());
    }
    // Parallel to kAllKeys: "Save Info" and "Run Slow", at indexes 2 and 3, are the two that are
    // "0".
    const QStringList expected{"1", "1", "0", "0", "1", "1"};
    for (int i = 0; i < kAllKeys.size(); ++i) QCOMPARE(stored(kAllKeys[i]), expected[i]);
}

// The way of closing and the "Save Options" box together decide which keys reach the file. The
// close box leaves out "Show Welcome" and "Ask to Use Default Game". With saving off only "Save
// Options" itself is written, so that the choice to stop saving lasts.
void TestOptions::writeSets_data()
{
    QTest::addColumn<bool>("byOK");
    QTest::addColumn<bool>("saveOptions");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("OK, saving on") << true << true << kAllKeys;
    QTest::newRow("close box, saving on")
        << false << true << QStringList{"Save Options", "Show Toolbar", "Save Info", "Run Slow"};
    QTest::newRow("OK, saving off") << true << false << QStringList{"Save Options"};
    QTest::newRow("close box, saving off") << false << false << QStringList{"Save Options"};
}

void TestOptions::writeSets()
{
    QFETCH(bool, byOK);
    QFETCH(bool, saveOptions);
    QFETCH(QStringList, written);

    // Stored with leading zeros, so that a key the dialog writes is told from one it left.
    folder->write(QStringLiteral("RAYBENCH.INI"), "[Raybench]\r\n"
                                                  "Save Options=01\r\n"
                                                  "Show Toolbar=01\r\n"
                                                  "Save Info=00\r\n"
                                                  "Run Slow=00\r\n"
                                                  "Show Welcome=01\r\n"
                                                  "Ask to Use Default Game=01\r\n");
    readRaybenchOptions();
    // "01" and "00" read as plain 1 and 0, so the zeros mark the text in the file without changing
    // a setting.
    QCOMPARE(valuesOf(state().Options), (Values{0, 0, 1, 1, 1, 1}));

    // The main window has to outlive the dialog's block below, because its toolbar is checked
    // after the dialog has closed.
    Raybench main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QVERIFY(main.picToolbar->isVisible());
    {
        Options dlg(&main);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dlg));
        // "Save Options" is left out of this loop since the row decides whether it is clicked.
        // Each click flips a box, taking 0, 0, 1, 1, 1, 1 to 1, 1, 0, 1, 0, 0 before that choice.
        for (QCheckBox* box : {dlg.chkRunSlow, dlg.chkSaveExInfo, dlg.chkShowToolbar, dlg.chkShowWelcome,
                               dlg.chkAskDefaultGame})
            QTest::mouseClick(box, Qt::LeftButton);
        if (!saveOptions) QTest::mouseClick(dlg.chkSaveOptions, Qt::LeftButton);
        // In force at once, but the strip waits for the dialog to close.
        QCOMPARE(valuesOf(state().Options), (Values{1, 1, 0, int16_t(saveOptions ? 1 : 0), 0, 0}));
        QVERIFY(main.picToolbar->isVisible());
        // Still the text with its leading zero: a click changes the setting in memory, and the
        // file is written only when the dialog closes.
        QCOMPARE(stored("Run Slow"), QStringLiteral("00"));

        if (byOK)
            QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
        else
            QVERIFY(dlg.close());
        QVERIFY(!dlg.isVisible());
    }
    QVERIFY(!main.picToolbar->isVisible());
    QVERIFY(!main.picToolbar->isEnabled());

    // What the dialog writes has no leading zero, so "1" here can't be mistaken for the "01" it
    // replaces.
    const QMap<QString, QString> now{{"Save Options", saveOptions ? "1" : "0"},
                                     {"Show Toolbar", "0"},
                                     {"Save Info", "1"},
                                     {"Run Slow", "1"},
                                     {"Show Welcome", "0"},
                                     {"Ask to Use Default Game", "0"}};
    const QMap<QString, QString> before{{"Save Options", "01"}, {"Show Toolbar", "01"},
                                        {"Save Info", "00"},    {"Run Slow", "00"},
                                        {"Show Welcome", "01"}, {"Ask to Use Default Game", "01"}};
    for (const QString& key : kAllKeys) {
        // With the close box and saving on, for example, "Show Welcome" is not in the written
        // list, so "01" must remain although the setting in memory is already 0.
        QCOMPARE(stored(key), written.contains(key) ? now[key] : before[key]);
    }

    // The next start reads back what was stored; what was not stored is as before.
    ResetState();
    // ResetState() has dropped the values in memory, so these can only come from the file.
    readRaybenchOptions();
    // Closing by the close box with saving on brings the last two settings back as 1, since their
    // new 0 was never stored. With saving off only SaveOptions differs from the first start.
    const Values next = saveOptions ? (byOK ? Values{1, 1, 0, 1, 0, 0} : Values{1, 1, 0, 1, 1, 1})
                                    : Values{0, 0, 1, 0, 1, 1};
    QCOMPARE(valuesOf(state().Options), next);
}

// "held" is the number kept in memory and "on" is how its reader and its check box take it. For
// "Show Toolbar" and "Show Welcome" a 2 counts as on; for the other four it counts as off, or, for
// "Save Info", the tested -1 does.
void TestOptions::storedValuesAsTheirReadersTakeThem_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("held");
    QTest::addColumn<bool>("on");
    QTest::newRow("Run Slow 2 is off") << "Run Slow" << QByteArray("2") << 2 << false;
    QTest::newRow("Run Slow 1 is on") << "Run Slow" << QByteArray("1") << 1 << true;
    QTest::newRow("Save Info -1 is off") << "Save Info" << QByteArray("-1") << -1 << false;
    QTest::newRow("Show Toolbar 2 is on") << "Show Toolbar" << QByteArray("2") << 2 << true;
    QTest::newRow("Show Toolbar 0 is off") << "Show Toolbar" << QByteArray("0") << 0 << false;
    // Text that is no number gives 0, not the default 1 that a missing key gets.
    QTest::newRow("Show Toolbar text is off") << "Show Toolbar" << QByteArray("yes") << 0 << false;
    QTest::newRow("Show Welcome 2 is on") << "Show Welcome" << QByteArray("2") << 2 << true;
    QTest::newRow("Ask Default Game 2 is off") << "Ask to Use Default Game" << QByteArray("2") << 2 << false;
    QTest::newRow("Save Options 2 is off") << "Save Options" << QByteArray("2") << 2 << false;
    // Out-of-range numbers stop at the 16-bit limits instead of wrapping: 70000 is held as 32767,
    // where wrapping would give 4464.
    QTest::newRow("Run Slow above 16 bits") << "Run Slow" << QByteArray("70000") << 32767 << false;
    QTest::newRow("Show Toolbar above 16 bits") << "Show Toolbar" << QByteArray("70000") << 32767 << true;
    QTest::newRow("Show Toolbar below 16 bits") << "Show Toolbar" << QByteArray("-70000") << -32768 << true;
}

// The file holds just the row's key, so the other five take their defaults. "Save Options" is
// therefore on in every row but its own.
void TestOptions::storedValuesAsTheirReadersTakeThem()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(int, held);
    QFETCH(bool, on);
    folder->write(QStringLiteral("RAYBENCH.INI"), "[Raybench]\r\n" + key.toLatin1() + "=" + value + "\r\n");
    readRaybenchOptions();

    const RaybenchOptions& o = state().Options;
    // "key" picks the entry for the row and "box" is the object name by which findChild finds the
    // check box, so both must match their spelling elsewhere exactly.
    struct Setting {
        const char* key;
        int16_t value;
        bool on;
        const char* box;
    };
    const Setting settings[] = {
        {"Run Slow", o.RunSlow, o.runSlowOn(), "chkRunSlow"},
        {"Save Info", o.SaveExInfo, o.saveExInfoOn(), "chkSaveExInfo"},
        {"Show Toolbar", o.ShowToolbar, o.showToolbarOn(), "chkShowToolbar"},
        {"Save Options", o.SaveOptions, o.saveOptionsOn(), "chkSaveOptions"},
        {"Show Welcome", o.ShowWelcome, o.showWelcomeOn(), "chkShowWelcome"},
        {"Ask to Use Default Game", o.AskDefaultGame, o.askDefaultGameOn(), "chkAskDefaultGame"},
    };
    Raybench main;
    Options dlg(&main);
    for (const Setting& s : settings) {
        if (key != QLatin1String(s.key)) continue;
        QCOMPARE(int(s.value), held);
        QCOMPARE(s.on, on);
        QCOMPARE(dlg.findChild<QCheckBox*>(QLatin1String(s.box))->isChecked(), on);
    }
    // Enabled rather than visible is checked because the main window is never shown here, and a
    // child of a hidden window is not visible either way.
    if (key == QLatin1String("Show Toolbar")) QCOMPARE(main.picToolbar->isEnabled(), on);

    // Kept as stored until its box is clicked; only "Save Options" counts for writing.
    dlg.show();
    QTest::mouseClick(dlg.cmdOK, Qt::LeftButton);
    // A 2 means saving is off, so OK writes no other key, and "Run Slow", which was never in the
    // file, stays missing.
    if (key == QLatin1String("Save Options")) {
        QCOMPARE(stored("Save Options"), QStringLiteral("2"));
        QCOMPARE(stored("Run Slow"), QStringLiteral("<missing>"));
    } else {
        // The held number goes back, not the original text: "70000" is stored as "32767" and "yes"
        // as "0".
        QCOMPARE(stored(key), QString::number(held));
    }
}

void TestOptions::dialogLayout()
{
    Options dlg;
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Options..."));
    QCOMPARE(frame::HelpContextOf(&dlg), 15);
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(dlg.windowFlags() & Qt::WindowMaximizeButtonHint));
    const QList<QPair<QCheckBox*, QString>> boxes{
        {dlg.chkRunSlow, "Run Experiments Slow"},       {dlg.chkSaveExInfo, "Save Experiment Info"},
        {dlg.chkShowToolbar, "Show Toolbar"},           {dlg.chkSaveOptions, "Save Options"},
        {dlg.chkShowWelcome, "Show Welcome"},           {dlg.chkAskDefaultGame, "Ask to Use Default Game"}};
    for (int i = 0; i < boxes.size(); ++i) {
        QCheckBox* box = boxes[i].first;
        QCOMPARE(box->text(), boxes[i].second);
        QCOMPARE(box->x(), boxes[0].first->x());
        if (i > 0) {
            // 400 twips apart: 26 or 27 pixels.
            const int step = box->y() - boxes[i - 1].first->y();
            // At 15 twips to the pixel, 400 twips are 26.67 pixels, so the gap varies by one with
            // rounding.
            QVERIFY2(step == 26 || step == 27, qPrintable(QString::number(step)));
        }
    }
    QCOMPARE(dlg.cmdOK->text(), QStringLiteral("&OK"));
    QVERIFY(dlg.cmdOK->y() > dlg.chkAskDefaultGame->geometry().bottom());
    // One pixel of slack allows for halving odd widths in whole numbers.
    QVERIFY(qAbs(dlg.cmdOK->geometry().center().x() - dlg.width() / 2) <= 1);
    QVERIFY(dlg.cmdOK->geometry().bottom() < dlg.height());
}

void TestOptions::escapeDoesNotClose()
{
    Options dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    // Qt dialogs normally close on Escape, so this guards behaviour that is easily lost when key
    // handling changes.
    QTest::keyClick(&dlg, Qt::Key_Escape);
    QVERIFY(dlg.isVisible());
}

void TestOptions::f1OpensItsTopic()
{
    frame::testing::RecordingHelpEngine help;
    frame::InstallHelpKey();
    Options dlg;
    dlg.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dlg));
    dlg.activateWindow();
    dlg.chkSaveExInfo->setFocus();
    // The key goes to a check box, yet the topic must be 15, the dialog's own help context as
    // dialogLayout checks it.
    QTest::keyClick(dlg.chkSaveExInfo, Qt::Key_F1);
    QCOMPARE(help.calls.size(), 1);
    QCOMPARE(help.calls[0].command, 1);
    QCOMPARE(help.calls[0].data, 15u);
    QVERIFY(dlg.isVisible());
}

void TestOptions::opensFromItsMenuItem()
{
    Raybench main;
    main.show();
    bool seen = false;
    // Queued before the trigger because trigger() doesn't return while the modal dialog is open;
    // the timer fires inside the dialog's own event loop.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<Options*>(QApplication::activeModalWidget());
        seen = dlg && dlg->windowTitle() == QLatin1String("Options...");
        // Without a dialog "seen" stays false and the check after the trigger fails, instead of a
        // null pointer being used.
        if (!dlg) return;
        QTest::mouseClick(dlg->chkShowToolbar, Qt::LeftButton);
        // Ends the modal loop, which lets trigger() return and the checks below run.
        dlg->close();
    });
    main.findChild<QAction*>("mnuOptions")->trigger();
    QVERIFY(seen);
    QCOMPARE(state().Options.ShowToolbar, int16_t(0));
    QVERIFY(!main.picToolbar->isVisible());
}

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
