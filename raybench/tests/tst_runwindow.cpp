// The Run Window and the run loop: the Go prompt, Step, Stop, Help, Esc, the clearing
// question and the outline refresh, Run Slow, the run log, and a waiting loop's CPU.

#include "tst_experimenter_fixture.h"

#include "expfile.h"
#include "helpers.h"
#include "inifile.h"
#include "platform/process.h"
#include "platform/windows.h"

#include <QFile>

#include <sys/resource.h>

using namespace rbtest;
using frame::testing::MsgBoxExAnswer;

namespace {

// Presses the Run Window's buttons and checks what follows in the shared editor state, the
// recorded dialogs, the status text, the drawn pixels and the log file. Tests of the buttons alone
// enable them directly and read the request left in state(), since no run loop is there to take
// it. Tests of a run first queue their later steps as nested whenWaiting and whenRunning callbacks
// and then place the ray, because the loop turns inside the second click. Answers to dialogs must
// be queued before the press that opens them. A run has to end by Stop, by unloading the window or
// by the ray leaving, or that click would not return.
const QString kLog = QStringLiteral("Running Experiment");
const QString kRange = QStringLiteral("You must specify a number between 1 and 32666!!");
const QString kLeft = QStringLiteral("Light beam left workspace!!");
const QString kClear = QStringLiteral("Do you want to clear the workspace of the red light rays?");

QString logValue(const QString& file, const QString& key)
{
    frame::FlushIniFile(file);
    return frame::ReadIniString(kLog, key, QStringLiteral("<none>"), file);
}

// Adds the user and system time of the whole process, all its threads included. The microseconds
// of both parts are summed before the division, so no carry is needed: 1 s + 0 s with 600000 +
// 700000 microseconds gives 1 + 1.3 = 2.3 s.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

// Qt Test finds the tests by their private slots. A slot whose name ends in _data fills the table
// for the slot of the same name without the ending, which then runs once for each row.
class TestRunWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each row of a table, not just around each test
    // function, so the seven rows of goPrompt get seven set-ups.
    void init() { f.setUp(); }
    void cleanup() { f.tearDown(); }

    void windowAsDesigned();
    void goPrompt_data();
    void goPrompt();
    void goHelpAndHelpButton();
    void stepAndHint();
    void mnemonicsPressTheButtons_data();
    void mnemonicsPressTheButtons();
    void wholeRunLogged();
    void rayLeavesWorkspace_data();
    void rayLeavesWorkspace();
    void escEndsTheBatchOnly();
    void stopDuringBatchEndsAfterIt();
    void stopBeforeTheRayDoesNotEndTheNextRun();
    void closingRunWindowWhileWaitingEndsTheRun();
    void clearingQuestionAndOutlines();
    void saveDialogCancelled();
    void runSlowWaitsBetweenSteps_data();
    void runSlowWaitsBetweenSteps();
    void waitingUsesNoCpu();

private:
    // A box with a border mirror and a glass triangle; the ray bounces for ever.
    void boxScene()
    {
        f.addBorder();
        f.addObject({{200, 60}, {280, 60}, {240, 130}}, 1.5f, QStringLiteral("Transparent Triangle"));
    }
    // Places the ray by two clicks; the run loop runs inside the second click until the
    // run ends.
    void placeRay(QPoint a = {40, 40}, QPoint b = {70, 52})
    {
        // Callbacks for the run must be queued before this call: code after it runs only when the
        // run is over. Locals of the test captured by reference stay valid for the same reason, as
        // the callbacks fire while the test is still inside this call.
        f.click(a.x(), a.y());
        f.click(b.x(), b.y());
    }
    // The count goes to the front of the queue because the prompt for it comes before the one for
    // the log's description. With "A run" already queued, pressing Go for 10 gives the order "10",
    // "A run". A test must therefore set its other answers before this call, as assigning them
    // later would replace the list.
    void pressGo(const QString& count)
    {
        f.dialogs->msgBoxExAnswers.prepend(MsgBoxExAnswer{1, count});
        f.clickButton(f.go()->cmdGo);
    }

    Fixture f;
};

void TestRunWindow::windowAsDesigned()
{
    f.addObject({{200, 60}, {280, 60}, {240, 130}}, 1.5f);
    RunExperimentCommand();
    GoWindow* go = f.go();
    QVERIFY(go);
    QMdiSubWindow* sub = go->subWindow();
    QCOMPARE(sub->windowTitle(), QStringLiteral("Run Window"));
    QCOMPARE(sub->pos(), QPoint(frame::platform::TwipsToPixelsX(7950), 0));
    QVERIFY(!(sub->windowFlags() & Qt::WindowCloseButtonHint));
    QVERIFY(!(sub->windowFlags() & Qt::WindowMinMaxButtonsHint));
    // Equal minimum and maximum sizes mean that the user can't resize the window.
    QCOMPARE(sub->minimumSize(), sub->maximumSize());
    QCOMPARE(frame::HelpContextOf(go), 12);
    const QList<QPushButton*> buttons{go->cmdGo, go->cmdStep, go->cmdStop, go->cmdHelp};
    const QStringList names{"cmdGo", "cmdStep", "cmdStop", "cmdHelp"};
    const QStringList captions{"&Go", "&Step", "S&top", "&Help"};
    // Starts at -1 so that a first button at y = 0 still passes the check for being lower.
    int top = -1;
    for (int i = 0; i < 4; ++i) {
        QPushButton* b = buttons[i];
        QCOMPARE(b->objectName(), names[i]);
        QCOMPARE(b->text(), captions[i]);
        QCOMPARE(b->size(), QSize(frame::platform::TwipsToPixelsX(1600), frame::platform::TwipsToPixelsY(400)));
        QVERIFY(b->isVisible());
        // Whole inside the window and below the one before.
        QVERIFY(go->rect().contains(b->geometry()));
        // The button's own geometry is relative to its parent, so its corner is mapped into the
        // subwindow first. This fails when the frame is too small for the content, which the check
        // against the content's own rectangle would not notice.
        QVERIFY(sub->rect().contains(QRect(b->mapTo(sub, QPoint(0, 0)), b->size())));
        QVERIFY(b->y() > top);
        // bottom() is the last row inside the button (y + height - 1), so buttons may touch but
        // not overlap: one at y = 10 with a height of 27 ends at 36, and the next may start at 37.
        top = b->geometry().bottom();
    }
    // No ray has been placed yet, so there is nothing to run. Tests that need Go or Step without a
    // ray call EnableRunButtons themselves.
    QVERIFY(!go->cmdGo->isEnabled());
    QVERIFY(!go->cmdStep->isEnabled());
    QVERIFY(go->cmdStop->isEnabled() && go->cmdHelp->isEnabled());

    // Stop unloads it: drawing buttons back, idle again.
    f.clickButton(go->cmdStop);
    QVERIFY(!f.go());
    // The Stop request stays at -1 here because no loop is waiting to take it.
    QCOMPARE(state().RunRequest, int16_t(-1));
    QCOMPARE(state().EditorMode, int16_t(0));
    for (int i = 3; i <= 7; ++i) QVERIFY(f.toolbar()->ButtonEnabled(i));
}

void TestRunWindow::goPrompt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");  // 0: refused
    QTest::newRow("1") << "1" << 1;
    QTest::newRow("32666") << "32666" << 32666;
    // A half goes to the even neighbour, so 2.5 gives 2, where rounding halves up would give 3.
    QTest::newRow("2.5 rounds to even") << "2.5" << 2;
    QTest::newRow("leading number") << "12abc" << 12;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("32667") << "32667" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestRunWindow::goPrompt()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    f.addObject({{200, 60}, {280, 60}, {240, 130}}, 1.5f);
    RunExperimentCommand();
    // With the buttons enabled but no ray placed, no run loop takes the request, so RunRequest and
    // the count can be read after the click.
    f.go()->EnableRunButtons();
    // No row expects 7, so finding it again after a refused entry shows that the count was not
    // touched.
    state().RunIterationCount = 7;
    // The second answer, Cancel, is for the refused rows, where the prompt comes up again. An
    // accepted row asks once and leaves it unused.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, text}, MsgBoxExAnswer{2, {}}};
    f.clickButton(f.go()->cmdGo);
    const frame::MsgBoxExRequestRecord& r = f.dialogs->msgBoxExRequests.first();
    QCOMPARE(r.Prompt, QStringLiteral("Enter number of iterations:"));
    QCOMPARE(r.Title, QStringLiteral("Number of Iterations"));
    QCOMPARE(r.InputText, QStringLiteral("1"));
    QCOMPARE(r.ButtonCount, int16_t(3));
    QCOMPARE(r.Button1Caption + r.Button2Caption + r.Button3Caption, QStringLiteral("OKCancelHelp"));
    if (count) {
        QCOMPARE(f.dialogs->msgBoxExRequests.size(), 1);
        QCOMPARE(state().RunRequest, int16_t(1));
        QCOMPARE(state().RunIterationCount, int16_t(count));
    } else {
        // Refused and asked again; the Cancel then makes no request.
        QCOMPARE(f.dialogs->messages.size(), 1);
        QCOMPARE(f.dialogs->messages[0].prompt, kRange);
        QCOMPARE(f.dialogs->messages[0].style, int(frame::vbInformation | frame::vbSystemModal));
        QCOMPARE(f.dialogs->msgBoxExRequests.size(), 2);
        QCOMPARE(state().RunRequest, int16_t(0));
        QCOMPARE(state().RunIterationCount, int16_t(7));
    }
}

void TestRunWindow::goHelpAndHelpButton()
{
    f.addObject({{200, 60}, {280, 60}, {240, 130}}, 1.5f);
    RunExperimentCommand();
    f.go()->EnableRunButtons();
    // Button 3 is the prompt's Help. It opens the help and asks again, so a second answer, Cancel,
    // is needed to get out of the prompt.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{3, {}}, MsgBoxExAnswer{2, {}}};
    f.clickButton(f.go()->cmdGo);
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), 2);
    QCOMPARE(state().RunRequest, int16_t(0));
    f.clickButton(f.go()->cmdHelp);
    // One call comes from the prompt's Help and one from the window's own Help button, both for
    // the same help context as the window.
    QCOMPARE(f.help->calls.size(), 2);
    for (const auto& call : f.help->calls) {
        QCOMPARE(call.command, int32_t(frame::HELP_CONTEXT));
        QCOMPARE(call.data, uint32_t(12));
    }
}

void TestRunWindow::stepAndHint()
{
    f.addObject({{200, 60}, {280, 60}, {240, 130}}, 1.5f);
    RunExperimentCommand();
    GoWindow* go = f.go();
    go->EnableRunButtons();
    f.clickButton(go->cmdStep);
    QCOMPARE(state().RunRequest, int16_t(1));
    QCOMPARE(state().RunIterationCount, int16_t(1));

    // Sends the move straight to the widget, so the real pointer plays no part. sendEvent returns
    // after the event is handled, so the status text can be checked at once.
    auto moveOver = [](QWidget* w) {
        QMouseEvent e(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    const QString hint = QStringLiteral(" This window allows you to run your experiments.");
    // While EditorMode is 3 the hint must not replace the status text; with 0, further down, it
    // does.
    state().EditorMode = 3;
    f.main->lblStatus->setText(QStringLiteral("x"));
    moveOver(go);
    QCOMPARE(f.status(), QStringLiteral("x"));
    state().EditorMode = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{go, go->cmdGo, go->cmdStop, go->cmdHelp}) {
        // Reset for each widget. Otherwise the hint left by the one before would let a widget that
        // sets nothing pass.
        f.main->lblStatus->setText(QStringLiteral("x"));
        moveOver(w);
        QCOMPARE(f.status(), hint);
    }
    f.main->lblStatus->setText(QStringLiteral("x"));
    // Step is the one button that leaves the status text as it is.
    moveOver(go->cmdStep);
    QCOMPARE(f.status(), QStringLiteral("x"));
}

void TestRunWindow::mnemonicsPressTheButtons_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("prompts");  // Go prompts asked
    QTest::addColumn<int>("count");    // the request's count
    QTest::addColumn<bool>("onAButton");  // else on the window, as the ray's placing leaves it
    QTest::newRow("Alt+G: Go") << int(Qt::Key_G) << 1 << 3 << true;
    QTest::newRow("Alt+G once the ray is placed") << int(Qt::Key_G) << 1 << 3 << false;
    QTest::newRow("Alt+S: Step") << int(Qt::Key_S) << 0 << 1 << true;
}

// In the Run Window the buttons' mnemonics press them, also while the main window's menu
// bar holds a menu on the same letter (its Game menu, hidden until the Game window is
// active).
void TestRunWindow::mnemonicsPressTheButtons()
{
    QFETCH(int, key);
    QFETCH(int, prompts);
    QFETCH(int, count);
    QFETCH(bool, onAButton);
    f.addObject({{200, 60}, {280, 60}, {240, 130}}, 1.5f);
    RunExperimentCommand();
    GoWindow* go = f.go();
    go->EnableRunButtons();
    QVERIFY(QTest::qWaitForWindowActive(f.main.get()));
    // The Run Window is made the active subwindow and the focus is checked before the key is sent,
    // since the key has to arrive there for the test to mean anything.
    f.main->mdiArea()->setActiveSubWindow(go->subWindow());
    QWidget* focus = onAButton ? static_cast<QWidget*>(go->cmdStop) : go;
    focus->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), focus);
    // Used by the Go rows only. Step asks for nothing, so its row expects no prompt and a count of
    // 1, not 3.
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("3")}};
    QTest::keyClick(focus, Qt::Key(key), Qt::AltModifier);
    // A mnemonic presses its button as a click does, shown pressed for a moment first.
    QTRY_COMPARE(state().RunRequest, int16_t(1));
    QCOMPARE(f.dialogs->msgBoxExRequests.size(), prompts);
    QCOMPARE(state().RunIterationCount, int16_t(count));
}

void TestRunWindow::wholeRunLogged()
{
    // Objects drawn by the mouse, the ray placed by two clicks, Go with 10 iterations,
    // the run logged into a new experiment file.
    f.addBorder();
    f.beginTriangle();
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("1.5")}};
    f.click(200, 60);
    f.click(280, 60);
    f.click(240, 130);
    // The border counts as an object as well: border plus triangle makes 2.
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(2));
    state().Options.SaveExInfo = 1;
    const QString file = f.folder->file(QStringLiteral("run1.exp"));

    RunExperimentCommand();
    QCOMPARE(f.status(), QStringLiteral(" Draw your ray of light to begin running your experiment."));
    for (int i = 3; i <= 7; ++i) QVERIFY(!f.toolbar()->ButtonEnabled(i));
    QCOMPARE(f.ex->cursor().shape(), Qt::CrossCursor);

    bool waitedAfterBatch = false;
    // Fires when the loop first waits for a request, which is after the ray is placed. The inner
    // whenWaiting is queued after Go is pressed, so it belongs to the next wait, when the 10
    // iterations are done.
    f.whenWaiting([&] {
        QCOMPARE(f.status(), QStringLiteral(" Running Experiment..."));
        QCOMPARE(f.ex->cursor().shape(), Qt::ArrowCursor);
        f.dialogs->fileDialogAnswers = {file};
        f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("A run")}};  // the description
        f.dialogs->answers = {frame::vbNo};                                         // no game support
        pressGo(QStringLiteral("10"));
        f.whenWaiting([&] {
            // Back to waiting once the batch has run.
            waitedAfterBatch = f.go() != nullptr && f.ex->RunLogEntryCount == 10;
            // Ends the loop, which lets the second click in placeRay return. The entry count is
            // read before this, while the run is still open.
            f.clickButton(f.go()->cmdStop);
        });
    });
    placeRay();

    QVERIFY(waitedAfterBatch);
    QCOMPARE(f.dialogs->fileDialogs.size(), 1);
    const auto& dialog = f.dialogs->fileDialogs[0];
    QVERIFY(dialog.saveDialog);
    QCOMPARE(dialog.call.fileName, QStringLiteral("raybench1.exp"));
    QCOMPARE(dialog.call.initialDir, frame::platform::AppPath());
    QCOMPARE(dialog.call.flags, 2050);
    QCOMPARE(dialog.call.filter,
             QStringLiteral("Raybench File (*.exp, *.gam)|*.exp;*.gam|Experiment File (*.exp)|*.exp|Game File (*.gam)|*.gam|"
                            "Text File (*.txt)|*.txt|Document (*.doc)|*.doc|All Files (*.*)|*.*"));
    // The patterns in brackets are separated by semicolons in the call but by spaces for Qt. Each
    // pair of name and pattern becomes one filter, so the twelve parts give 6.
    QCOMPARE(frame::QtNameFilters(dialog.call.filter).first(), QStringLiteral("Raybench File (*.exp *.gam)"));
    QCOMPARE(frame::QtNameFilters(dialog.call.filter).size(), 6);

    QCOMPARE(f.ex->RunLogFile, file);
    QCOMPARE(logValue(file, QStringLiteral("REM")),
             QStringLiteral("******Everything below is information from the experiment. Do NOT modify."));
    QCOMPARE(logValue(file, QStringLiteral("NumberIterations")), QStringLiteral("10"));
    QCOMPARE(logValue(file, QStringLiteral("InitialLightRayX1")), QStringLiteral("40"));
    QCOMPARE(logValue(file, QStringLiteral("InitialLightRayY1")), QStringLiteral("40"));
    QCOMPARE(logValue(file, QStringLiteral("InitialLightRayX2")), QStringLiteral("70"));
    QCOMPARE(logValue(file, QStringLiteral("InitialLightRayY2")), QStringLiteral("52"));
    QCOMPARE(logValue(file, QStringLiteral("RunError")), QStringLiteral("0"));
    QCOMPARE(logValue(file, QStringLiteral("Start")), QStringLiteral("(40,40)"));
    for (int k = 1; k <= 10; ++k) QVERIFY2(logValue(file, QStringLiteral("To%1").arg(k)).startsWith('('), qPrintable(QString::number(k)));
    // Start holds the ray's first point and To1 to To10 one point per iteration, so an eleventh
    // key would mean a step too many.
    QCOMPARE(logValue(file, QStringLiteral("To11")), QStringLiteral("<none>"));
    QCOMPARE(frame::ReadIniString(QStringLiteral("Main"), QStringLiteral("Game"), {}, file), QStringLiteral("0"));
    QCOMPARE(frame::ReadIniString(QStringLiteral("Main"), QStringLiteral("ExDescription"), {}, file), QStringLiteral("A run"));

    // Stopped: idle again, the rays gone, and the file opens as an experiment.
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
    QVERIFY(!f.go());
    QCOMPARE(f.redPixels(), 0);
    ExperimentWindowSize size;
    // Reading the file back shows that the log section does not get in the way of the experiment
    // stored beside it.
    QVERIFY(ReadExperimentFile(file, size));
    QCOMPARE(ExperimentScene().ObjectCount, int16_t(2));
    QCOMPARE(size.WindowWidth, f.ex->OuterSizeTwips().width());
}

void TestRunWindow::rayLeavesWorkspace_data()
{
    QTest::addColumn<bool>("logged");
    QTest::newRow("logged") << true;
    QTest::newRow("not logged") << false;
}

void TestRunWindow::rayLeavesWorkspace()
{
    QFETCH(bool, logged);
    // Through a glass block and out: two hits, then it leaves at iteration 3.
    f.addObject({{150, 20}, {250, 20}, {250, 140}, {150, 140}}, 1.5f, QStringLiteral("Transparent Quadrilateral"));
    state().Options.SaveExInfo = logged ? 1 : 0;
    const QString file = f.folder->file(QStringLiteral("left.exp"));
    const QString earlier = f.folder->write(QStringLiteral("earlier.exp"), "[Running Experiment]\r\nNumberIterations=5\r\n");
    // The name of an earlier log is still set when the run starts. Its count of 5 is checked at
    // the end in both rows, so neither a logged nor an unlogged batch may write to it.
    f.ex->RunLogFile = earlier;  // an earlier logged batch in this window
    f.dialogs->fileDialogAnswers = {file};
    f.dialogs->answers = {frame::vbNo};
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("desc")}};
    RunExperimentCommand();
    f.toolbar()->SetButtonEnabled(7, false);
    f.whenWaiting([&] { pressGo(QStringLiteral("50")); });
    placeRay({60, 80}, {80, 80});

    // The last message is taken because a logged run asks the game question first.
    QCOMPARE(f.dialogs->messages.last().prompt, kLeft);
    QCOMPARE(f.dialogs->messages.last().style, int(frame::vbInformation | frame::vbSystemModal));
    QCOMPARE(f.dialogs->messages.last().title, QStringLiteral("Raybench"));
    QVERIFY(!f.go());
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(state().RunIterationCount, int16_t(0));
    QCOMPARE(state().RunRequest, int16_t(0));
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
    for (int i = 3; i <= 7; ++i) QVERIFY(f.toolbar()->ButtonEnabled(i));
    QCOMPARE(f.redPixels(), 0);
    if (logged) {
        // The ray starts at (60,80) and runs level: step 1 hits the face at x = 150, step 2 the
        // one at x = 250, and step 3 finds nothing more. That third step is counted though it has
        // no point, so the log says 3 of the 50 asked for and has no To3.
        QCOMPARE(logValue(file, QStringLiteral("NumberIterations")), QStringLiteral("3"));
        QCOMPARE(logValue(file, QStringLiteral("To1")), QStringLiteral("(150,80)"));
        // Square to the face within the cosine's limit, so bent by a hair only.
        QVERIFY(logValue(file, QStringLiteral("To2")).startsWith(QStringLiteral("(250,80.")));
        QCOMPARE(logValue(file, QStringLiteral("To3")), QStringLiteral("<none>"));
    } else {
        QVERIFY(!QFile::exists(file));
        QVERIFY(f.dialogs->fileDialogs.isEmpty());
    }
    QCOMPARE(logValue(earlier, QStringLiteral("NumberIterations")), QStringLiteral("5"));
}

void TestRunWindow::escEndsTheBatchOnly()
{
    boxScene();
    state().Options.SaveExInfo = 1;
    state().Options.RunSlow = 1;  // a batch long enough to press Esc in
    const QString file = f.folder->file(QStringLiteral("esc.exp"));
    f.dialogs->fileDialogAnswers = {file};
    f.dialogs->answers = {frame::vbNo};
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("desc")}};
    RunExperimentCommand();
    float startAfterEsc = 0.0f;
    bool stillOpen = false;
    int stepsAfterEsc = -1;
    f.whenWaiting([&] {
        pressGo(QStringLiteral("50"));
        f.whenRunning([&] {
            f.esc();  // seen after the current step
            f.whenWaiting([&] {
                stillOpen = f.go() != nullptr;
                stepsAfterEsc = f.ex->RunLogEntryCount;
                QCOMPARE(state().EditorMode, int16_t(0));
                // Kept to compare after the next Step: a different start shows that the ray moved
                // on from where Esc left it.
                startAfterEsc = ExperimentScene().RayStartX;
                // Logging off now: the next batch leaves the earlier log alone.
                state().Options.SaveExInfo = 0;
                f.clickButton(f.go()->cmdStep);
                f.whenRunning([&] {
                    f.esc();
                    f.whenWaiting([&] {
                        QVERIFY(ExperimentScene().RayStartX != startAfterEsc);  // the same ray went on
                        f.clickButton(f.go()->cmdStop);
                    });
                });
            });
        });
    });
    placeRay();
    QVERIFY(stillOpen);
    // Esc is seen only once the current step is done, so at least one step is logged, but the
    // batch must still end short of its 50.
    QVERIFY(stepsAfterEsc >= 1 && stepsAfterEsc < 50);
    // A batch ended by Esc is marked 1, where one that runs to its end has 0, and its iteration
    // count is the number of steps done, not the number asked for.
    QCOMPARE(logValue(file, QStringLiteral("RunError")), QStringLiteral("1"));
    QCOMPARE(logValue(file, QStringLiteral("NumberIterations")), QString::number(stepsAfterEsc));
    QCOMPARE(logValue(file, QStringLiteral("To%1").arg(stepsAfterEsc + 1)), QStringLiteral("<none>"));
    // Only the first batch asked for a file; the Step made with logging off did not.
    QCOMPARE(f.dialogs->fileDialogs.size(), 1);
    QVERIFY(!f.go());
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
}

void TestRunWindow::stopDuringBatchEndsAfterIt()
{
    boxScene();
    state().Options.SaveExInfo = 1;
    state().Options.RunSlow = 1;
    const QString file = f.folder->file(QStringLiteral("stop.exp"));
    f.dialogs->fileDialogAnswers = {file};
    f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("desc")}};
    f.dialogs->answers = {frame::vbNo};
    RunExperimentCommand();
    bool closedAtOnce = false;
    f.whenWaiting([&] {
        pressGo(QStringLiteral("4"));  // 2.4 s of slow steps
        f.whenRunning([&] {
            f.clickButton(f.go()->cmdStop);
            // The window goes at the click while fewer than 4 steps are logged, so the steps found
            // in the log afterwards were made without it.
            closedAtOnce = !f.go() && f.ex->RunLogEntryCount < 4;
        });
    });
    placeRay();
    QVERIFY(closedAtOnce);
    // The batch ran to its end; then the loop ended as a Stop.
    QCOMPARE(logValue(file, QStringLiteral("NumberIterations")), QStringLiteral("4"));
    QVERIFY(logValue(file, QStringLiteral("To4")).startsWith('('));
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.redPixels(), 0);
}

void TestRunWindow::stopBeforeTheRayDoesNotEndTheNextRun()
{
    boxScene();
    RunExperimentCommand();
    f.clickButton(f.go()->cmdStop);  // no run was waiting
    QCOMPARE(state().RunRequest, int16_t(-1));
    RunExperimentCommand();
    // Opening the Run Window again must clear the -1 left by the early Stop. If it stayed, the new
    // loop would take it as its own and end before the Step below could run.
    QCOMPARE(state().RunRequest, int16_t(0));
    state().Options.RunSlow = 1;
    QString stepText;
    f.whenWaiting([&] {
        f.clickButton(f.go()->cmdStep);
        f.whenRunning([&] {
            stepText = f.status();
            f.whenWaiting([&] { f.clickButton(f.go()->cmdStop); });
        });
    });
    placeRay();
    QCOMPARE(stepText, QStringLiteral(" Running Experiment... Press 'Esc' to Stop. Iteration #1 out of 1"));
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
}

void TestRunWindow::closingRunWindowWhileWaitingEndsTheRun()
{
    boxScene();
    RunExperimentCommand();
    f.whenWaiting([&] { UnloadGoWindow(); });  // as New or Open do
    // Coming back from this call is itself part of the test: a loop still waiting for a request
    // would never let the click return.
    placeRay();
    // No request can come without the Run Window: the run ended, and a new ray starts afresh.
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
    QCOMPARE(state().EditorMode, int16_t(0));
    QCOMPARE(f.redPixels(), 0);
    RunExperimentCommand();
    f.whenWaiting([&] { f.clickButton(f.go()->cmdStop); });
    placeRay();
    QCOMPARE(f.ex->RayClickCount, int16_t(0));
}

void TestRunWindow::clearingQuestionAndOutlines()
{
    boxScene();
    // Which pixels are outlines.
    frame::Canvas outlines(f.ex->canvas().PixelSize(), SceneColors::Background);
    outlines.SetScaleMode(frame::vbPixels);
    DrawObjectOutlines(outlines, ExperimentScene());
    auto redOnOutlines = [&] {
        int n = 0;
        for (int y = 0; y < outlines.PixelHeight(); ++y)
            for (int x = 0; x < outlines.PixelWidth(); ++x)
                if (outlines.PixelColor(x, y) != SceneColors::Background && f.pixel(x, y) == SceneColors::Ray) ++n;
        return n;
    };
    int before120 = -1, after120 = -1;
    QString questionText;
    // Runs while the question is being asked, so it catches the status text of that very
    // iteration.
    f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
        if (call.prompt == kClear) questionText = f.status();
    };
    f.dialogs->answers = {frame::vbNo};
    RunExperimentCommand();
    f.whenWaiting([&] {
        pressGo(QStringLiteral("119"));
        f.whenWaiting([&] {
            before120 = redOnOutlines();
            f.ex->Redraw();
            // Iterations are counted from 1 again in each batch. The question comes at #240 of
            // this one, not after its 121st step, where both batches together would reach 119 +
            // 121 = 240.
            pressGo(QStringLiteral("250"));
            f.whenWaiting([&] {
                after120 = redOnOutlines();
                f.clickButton(f.go()->cmdStop);
            });
        });
    });
    placeRay();
    // One question, at 240, before that iteration's outlines; answered No.
    QCOMPARE(f.dialogs->messages.size(), 1);
    QCOMPARE(f.dialogs->messages[0].prompt, kClear);
    QCOMPARE(f.dialogs->messages[0].style, int(frame::vbYesNo | frame::vbQuestion));
    QCOMPARE(questionText, QStringLiteral(" Running Experiment... Press 'Esc' to Stop. Iteration #240 out of 250"));
    // 119 steps leave many hit points red on the outlines; the refresh at 240 repairs all
    // but those of the steps after it.
    qInfo("red outline pixels: %d after 119 steps, %d after 250", before120, after120);
    QVERIFY2(before120 > 50, qPrintable(QString::number(before120)));
    // With 90 red pixels before, at most 29 may be left. Only the ten steps from 241 to 250 come
    // after the refresh.
    QVERIFY2(after120 < before120 / 3, qPrintable(QStringLiteral("%1 %2").arg(before120).arg(after120)));
}

void TestRunWindow::saveDialogCancelled()
{
    boxScene();
    state().Options.SaveExInfo = 1;
    const QString file = f.folder->file(QStringLiteral("late.exp"));
    const QString question = QStringLiteral(
        "You must specify a filename when the 'Save Experiment Info' option is active. Do you want to cancel the running of "
        "the experiment? Click 'Yes' to Cancel or 'No' to specify a file name");
    RunExperimentCommand();
    int ranAfterYes = -1;
    f.whenWaiting([&] {
        // An empty answer stands for a cancelled file dialog. Yes to the question that follows
        // gives up the batch but not the run, so the loop waits for another request.
        f.dialogs->fileDialogAnswers = {std::nullopt};
        f.dialogs->answers = {frame::vbYes};
        pressGo(QStringLiteral("5"));
        f.whenWaiting([&] {
            // Back to waiting, nothing run or written.
            ranAfterYes = f.redPixels();
            // Two cancels, each answered with No, bring the dialog back until the third time gives
            // a file. The third No is for the game question.
            f.dialogs->fileDialogAnswers = {std::nullopt, std::nullopt, file};
            f.dialogs->answers = {frame::vbNo, frame::vbNo, frame::vbNo};
            f.dialogs->msgBoxExAnswers = {MsgBoxExAnswer{1, QStringLiteral("desc")}};
            pressGo(QStringLiteral("5"));
            f.whenWaiting([&] { f.clickButton(f.go()->cmdStop); });
        });
    });
    placeRay();
    QCOMPARE(ranAfterYes, 1 + 30);  // the ray's first dot and line only (70 - 40 pixels along x)
    // One dialog for the first Go and three for the second.
    QCOMPARE(f.dialogs->fileDialogs.size(), 4);
    QCOMPARE(f.dialogs->messages.size(), 4);  // three questions, then the game question
    QCOMPARE(f.dialogs->messages[0].prompt, question);
    QCOMPARE(f.dialogs->messages[0].style, int(frame::vbYesNo | frame::vbQuestion));
    QCOMPARE(logValue(file, QStringLiteral("NumberIterations")), QStringLiteral("5"));
}

void TestRunWindow::runSlowWaitsBetweenSteps_data()
{
    QTest::addColumn<int>("runSlow");
    QTest::newRow("slow") << 1;
    QTest::newRow("normal") << 0;
    // Only 1 switches the waits on; another non-zero value must not.
    QTest::newRow("2 counts as off") << 2;
}

void TestRunWindow::runSlowWaitsBetweenSteps()
{
    QFETCH(int, runSlow);
    // Times are read from this clock and not from the machine's, so the limits below can be tight
    // whatever the load.
    frame::testing::FakeClock clock;
    state().Options.RunSlow = static_cast<int16_t>(runSlow);
    f.addObject({{150, 20}, {250, 20}, {250, 140}, {150, 140}}, 1.5f, QStringLiteral("Transparent Quadrilateral"));
    double atGo = 0.0, atLeft = 0.0;
    f.dialogs->onMessage = [&](const frame::MessageBoxCall& call) {
        if (call.prompt == kLeft) atLeft = clock.time;
    };
    RunExperimentCommand();
    f.whenWaiting([&] {
        pressGo(QStringLiteral("10"));
        atGo = clock.time;
    });
    placeRay({60, 80}, {80, 80});
    // The Go came inside one wait of the loop (250 ms on this clock); then three steps.
    const double batch = atLeft - atGo - 0.250;
    if (runSlow == 1)
        QVERIFY2(std::abs(batch - 3 * 0.600) < 0.005, qPrintable(QString::number(batch)));
    else
        QVERIFY2(std::abs(batch) < 1e-9, qPrintable(QString::number(batch)));
}

void TestRunWindow::waitingUsesNoCpu()
{
    boxScene();
    RunExperimentCommand();
    double cpu = -1.0, wall = 0.0;
    QElapsedTimer timer;
    double cpuStart = 0.0;
    f.whenWaiting([&] {
        // Taken once the loop is waiting, so the cost of drawing the scene and opening the window
        // is left out.
        cpuStart = cpuSeconds();
        timer.start();
        // A precise timer: a coarse one may fire up to 5 % early on a loaded machine.
        QTimer::singleShot(2000, Qt::PreciseTimer, f.context.get(), [&] {
            cpu = cpuSeconds() - cpuStart;
            wall = static_cast<double>(timer.elapsed()) / 1000.0;
            // The callback only starts the timer and returns, so the loop waits as it would for a
            // user until this Stop ends the run.
            f.clickButton(f.go()->cmdStop);
        });
    });
    placeRay();
    qInfo("CPU while the Run Window waits: %.3f s in %.3f s", cpu, wall);
    QVERIFY(wall >= 1.9);
    // 0.1 s in about 2 s is 5 % of one processor, while a loop that keeps polling without a pause
    // would use nearly all of it. The start value of -1 makes the test fail if the timer never
    // fired.
    QVERIFY(cpu >= 0.0 && cpu < 0.1);
}

// Supplies main() with the application object that the widgets need. The .moc file is included
// after it because the Q_OBJECT class is declared in a .cpp file; without it the class's
// meta-object would be undefined when linking.
QTEST_MAIN(TestRunWindow)
#include "tst_runwindow.moc"
