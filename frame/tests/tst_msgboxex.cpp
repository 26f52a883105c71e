// The extended message and input box: its layout in twips, its keys and the text it
// hands back, and the scripted seam that later forms' tests answer it through.

#include "dialogs.h"
#include "frame_testing.h"
#include "frmmsgboxex.h"
#include "helpers.h"
#include "msgboxex.h"
#include "twips.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace frame;

namespace {

// Drives the extended box in three ways: built from a request record and measured, opened modally
// with keys and clicks sent from a timer, and answered by a script without a window. The button
// pressed and the current request are shared state, read through MsgBoxExButton() and
// MsgBoxExRequest(), and outlast the box. A modal call blocks until the box closes, so whatever
// acts on the box must be queued with whileOpen before the call, and results are checked after it
// returns. The plain InputBox is tested both scripted and real.
const QString kLongPrompt = QStringLiteral(
    "Enter the index of refraction of the object you just drawn (0 = Mirror, 1-32767 = Transparent Object). "
    "The value is read by its leading number, and a value outside the range is refused with a message.");

// Fills in three captions and the text "1" whatever the arguments, so the layout test can show
// that ButtonCount and ShowInput decide what appears, not an empty caption or text.
MsgBoxExRequestRecord request(const QString& prompt, bool input, int16_t buttons)
{
    MsgBoxExRequestRecord r;
    r.Prompt = prompt;
    r.Title = QStringLiteral("Title");
    r.ShowInput = input ? -1 : 0;
    r.InputText = QStringLiteral("1");
    r.ButtonCount = buttons;
    r.Button1Caption = QStringLiteral("&OK");
    r.Button2Caption = QStringLiteral("&Cancel");
    r.Button3Caption = QStringLiteral("&Help");
    return r;
}

// The active modal widget comes first. The fallback to a visible top-level box lets whileOpen tell
// a box that is open but not modal from no box at all.
frmMsgBoxEx* openBox()
{
    if (auto* box = qobject_cast<frmMsgBoxEx*>(QApplication::activeModalWidget())) return box;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<frmMsgBoxEx*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Runs f on the box once its modal loop runs. Should f leave the box open (a failed
// check inside it), the box is closed by its first button so that the test cannot hang.
void whileOpen(std::function<void(frmMsgBoxEx*)> f)
{
    // A zero timer fires once an event loop runs, so whileOpen returns at once and must precede
    // the blocking call. f is copied because the parameter is gone by then; locals it captures by
    // reference are still alive, as the test is waiting inside the call.
    QTimer::singleShot(0, [f] {
        frmMsgBoxEx* box = openBox();
        if (!box) {
            QTest::qFail("no extended box is open", __FILE__, __LINE__);
            return;
        }
        // f may end the box. QPointer turns null if the box is deleted meanwhile, so the last
        // check does not touch a dead object.
        QPointer<frmMsgBoxEx> guard(box);
        if (box == QApplication::activeModalWidget())
            f(box);
        else
            QTest::qFail("the extended box is not the modal window", __FILE__, __LINE__);
        // Clicks a button because the box ignores close(), as escapeAndCloseDoNothing checks. The
        // not-modal failure above uses qFail, which does not return as QFAIL would, so this line
        // is still reached.
        if (guard && guard->isVisible()) guard->cmd1->click();
    });
}

int centreTwips(const QWidget* w) { return LeftTwips(w) + WidthTwips(w) / 2; }

}  // namespace

class TestMsgBoxEx : public QObject {
    Q_OBJECT
private slots:
    void init();

    void layout_data();
    void layout();
    void longPromptWrapsAndGrowsTheBox();
    void fieldTakesDefaultAndMask();

    void enterPressesButtonOne();
    void escapeAndCloseDoNothing();
    void textFollowsTypingWhateverButton();
    void enterWithoutInput();
    void msgBoxExCopiesTheTextBack();

    void scriptedAnswersAndRecords();
    void scriptedHookRunsWhileOpen();
    void inputBoxSeam();
    void realInputBox();
};

// QtTest calls this before each test function and each data row. Zero is no button number, so a
// button left by an earlier box cannot satisfy a later check. The shared request is not cleared.
void TestMsgBoxEx::init() { MsgBoxExButton() = 0; }

void TestMsgBoxEx::layout_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<bool>("input");
    QTest::addColumn<int>("count");
    // The number of buttons that must appear: count held to the range 1 to 3, so 5 gives 3 and 0
    // gives 1.
    QTest::addColumn<int>("shown");
    QTest::newRow("one line, one button") << QStringLiteral("Light beam left workspace!!") << false << 1 << 1;
    QTest::newRow("input, two buttons") << QStringLiteral("Enter number of iterations:") << true << 2 << 2;
    QTest::newRow("input, three buttons") << QStringLiteral("Enter number of iterations:") << true << 3 << 3;
    QTest::newRow("long prompt, input, one button") << kLongPrompt << true << 1 << 1;
    QTest::newRow("long prompt, two buttons") << kLongPrompt << false << 2 << 2;
    QTest::newRow("count above three") << QStringLiteral("Sure?") << false << 5 << 3;
    // A box without buttons could never be closed: it gets its first button.
    QTest::newRow("count zero") << QStringLiteral("Sure?") << false << 0 << 1;
}

void TestMsgBoxEx::layout()
{
    QFETCH(QString, prompt);
    QFETCH(bool, input);
    QFETCH(int, count);
    QFETCH(int, shown);
    // The record must outlive the box, which writes the field's text into it while the user types;
    // declared first, it is destroyed last.
    MsgBoxExRequestRecord r = request(prompt, input, static_cast<int16_t>(count));
    frmMsgBoxEx box(r);

    QCOMPARE(box.windowTitle(), QStringLiteral("Title"));
    QCOMPARE(LeftTwips(box.lblPrompt), 300);
    QCOMPARE(TopTwips(box.lblPrompt), 300);
    QCOMPARE(WidthTwips(box.lblPrompt), 4500);
    QCOMPARE(box.lblPrompt->text(), prompt);
    const int promptBottom = TopTwips(box.lblPrompt) + HeightTwips(box.lblPrompt);

    // The field 200 twips below the prompt, the buttons 400 below the field's top;
    // without the field the buttons are 200 below the prompt. Places are whole pixels,
    // so a place may be off by less than one pixel (15 twips).
    int buttonTop = promptBottom + 200;
    // The box is not shown in this test, so isVisible() would be false for its children in any
    // case; isHidden() tells whether the child itself was hidden.
    QCOMPARE(!box.txtInput->isHidden(), input);
    QCOMPARE(box.txtInput->isEnabled(), input);
    if (input) {
        QVERIFY(std::abs(TopTwips(box.txtInput) - (promptBottom + 200)) < 15);
        QCOMPARE(LeftTwips(box.txtInput), 300);
        QCOMPARE(WidthTwips(box.txtInput), 4500);
        buttonTop = TopTwips(box.txtInput) + 400;
    }
    QPushButton* buttons[] = {box.cmd1, box.cmd2, box.cmd3};
    const QString captions[] = {QStringLiteral("&OK"), QStringLiteral("&Cancel"), QStringLiteral("&Help")};
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = buttons[i];
        // Buttons beyond the count must be disabled as well as hidden, yet they keep the common
        // row and size: place, width and height are checked for all three, the caption just for
        // shown ones.
        QCOMPARE(!b->isHidden(), i < shown);
        QCOMPARE(b->isEnabled(), i < shown);
        if (i < shown) QCOMPARE(b->text(), captions[i]);
        QVERIFY2(std::abs(TopTwips(b) - buttonTop) <= 15, qPrintable(QString::number(TopTwips(b))));
        QCOMPARE(WidthTwips(b), 1200);
        QCOMPARE(HeightTwips(b), 360);
    }
    QVERIFY(box.cmd1->isDefault());

    // The client area ends 300 twips below the buttons (grown in steps of two pixels).
    const int below = ClientHeight(&box) - (TopTwips(box.cmd1) + HeightTwips(box.cmd1));
    // Two pixels are 30 twips, so the last growing step may overshoot 300 by that much; the 7 and
    // 8 allow for half a pixel of rounding. Values from 293 to 337 pass.
    QVERIFY2(below >= 300 - 7 && below < 300 + 30 + 8, qPrintable(QString::number(below)));

    // The designed width, whatever the prompt.
    const int width = ClientWidth(&box);
    QCOMPARE(width, platform::TwipsToPixelsX(5088 - DialogFrameWidthTwips) * 15);
    // One button is centred, two have their centres at one and two thirds of the width, and three
    // take fixed places. A centre may be off by 8 twips, about half a pixel.
    switch (shown) {
    case 1: QVERIFY(std::abs(centreTwips(box.cmd1) - width / 2) <= 8); break;
    case 2:
        QVERIFY(std::abs(centreTwips(box.cmd1) - width / 3) <= 8);
        QVERIFY(std::abs(centreTwips(box.cmd2) - 2 * width / 3) <= 8);
        break;
    default:
        // Steps of 1650 leave 450 twips between buttons 1200 wide, and the third ends at 3600 +
        // 1200 = 4800, the right edge of the prompt (300 + 4500).
        QCOMPARE(LeftTwips(box.cmd1), 300);
        QCOMPARE(LeftTwips(box.cmd2), 1950);
        QCOMPARE(LeftTwips(box.cmd3), 3600);
    }
}

void TestMsgBoxEx::longPromptWrapsAndGrowsTheBox()
{
    MsgBoxExRequestRecord shortRequest = request(QStringLiteral("Enter number of iterations:"), true, 2);
    MsgBoxExRequestRecord longRequest = request(kLongPrompt, true, 2);
    frmMsgBoxEx shortBox(shortRequest), longBox(longRequest);
    const int line = shortBox.lblPrompt->height();
    // Checks the premise first: unless the unwrapped text exceeds three label widths, the height
    // check below would say nothing about wrapping.
    QVERIFY(shortBox.lblPrompt->fontMetrics().horizontalAdvance(kLongPrompt) > 3 * longBox.lblPrompt->width());
    QVERIFY2(longBox.lblPrompt->height() >= 3 * line, qPrintable(QString::number(longBox.lblPrompt->height())));
    QCOMPARE(longBox.lblPrompt->width(), shortBox.lblPrompt->width());
    const int grown = longBox.lblPrompt->height() - line;
    QCOMPARE(longBox.txtInput->y() - shortBox.txtInput->y(), grown);
    QCOMPARE(longBox.cmd1->y() - shortBox.cmd1->y(), grown);
    // Field and buttons move down by exactly the prompt's growth, but the box height grows in
    // steps of two pixels, hence the slack of 2.
    QVERIFY(std::abs(longBox.height() - shortBox.height() - grown) <= 2);
    QCOMPARE(longBox.width(), shortBox.width());
}

void TestMsgBoxEx::fieldTakesDefaultAndMask()
{
    MsgBoxExRequestRecord r = request(QStringLiteral("Password:"), true, 2);
    r.InputText = QString();
    r.PasswordChar = QStringLiteral("*");
    frmMsgBoxEx box(r);
    box.show();
    QTest::keyClicks(box.txtInput, QStringLiteral("abc"));
    QCOMPARE(box.txtInput->displayText(), QStringLiteral("***"));
    // The record holds the typed text, not the mask, and is up to date although no button has been
    // pressed.
    QCOMPARE(r.InputText, QStringLiteral("abc"));

    // Another mask character shows as itself; without one the text is plain.
    MsgBoxExRequestRecord h = request(QStringLiteral("Password:"), true, 1);
    h.InputText = QStringLiteral("secret");
    h.PasswordChar = QStringLiteral("#");
    frmMsgBoxEx hashed(h);
    QCOMPARE(hashed.txtInput->displayText(), QStringLiteral("######"));
    QCOMPARE(hashed.txtInput->text(), QStringLiteral("secret"));
    MsgBoxExRequestRecord p = request(QStringLiteral("Name:"), true, 1);
    frmMsgBoxEx plain(p);
    QCOMPARE(plain.txtInput->displayText(), QStringLiteral("1"));
}

// The typed 25 replaces the selected 1, and Return in the field must reach button 1. The result is
// then readable from both MsgBoxExButton() and the shared request.
void TestMsgBoxEx::enterPressesButtonOne()
{
    whileOpen([](frmMsgBoxEx* box) {
        box->txtInput->selectAll();
        QTest::keyClicks(box->txtInput, QStringLiteral("25"));
        QTest::keyClick(box->txtInput, Qt::Key_Return);
    });
    const QString text = ShowMessageBoxEx(QStringLiteral("Enter number of iterations:"),
                                          QStringLiteral("Number of Iterations"), true, QStringLiteral("1"), 3,
                                          QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Help"));
    QCOMPARE(text, QStringLiteral("25"));
    QCOMPARE(MsgBoxExButton(), int16_t(1));
    QCOMPARE(MsgBoxExRequest().Result, int16_t(1));
}

void TestMsgBoxEx::escapeAndCloseDoNothing()
{
    bool stayedOpen = false;
    whileOpen([&stayedOpen](frmMsgBoxEx* box) {
        QTest::keyClick(box->txtInput, Qt::Key_Escape);
        QTest::keyClick(box, Qt::Key_Escape);
        box->close();
        stayedOpen = box->isVisible() && QApplication::activeModalWidget() == box;
        // Button 3 sets this ending apart: had whileOpen closed the box instead, the result would
        // be 1.
        box->cmd3->click();
    });
    ShowMessageBoxEx(QStringLiteral("Go on?"), QStringLiteral("Raybench"), true, QString(), 3, QStringLiteral("OK"),
                     QStringLiteral("Cancel"), QStringLiteral("Help"));
    QVERIFY(stayedOpen);
    QCOMPARE(MsgBoxExButton(), int16_t(3));
}

// Closing with button 2, captioned Cancel, still hands the text back. The returned string does not
// tell whether the user cancelled; callers need MsgBoxExButton() for that.
void TestMsgBoxEx::textFollowsTypingWhateverButton()
{
    // The default is selected as the box opens: what is typed replaces it, and the field
    // is read on every change.
    QString seenWhileTyping;
    whileOpen([&seenWhileTyping](frmMsgBoxEx* box) {
        QTest::keyClicks(box->txtInput, QStringLiteral("1.5"));
        seenWhileTyping = MsgBoxExRequest().InputText;
        QTest::keyClick(box->txtInput, Qt::Key_End);
        QTest::keyClicks(box->txtInput, QStringLiteral("2"));
        box->cmd2->click();
    });
    const QString text = ShowMessageBoxEx(QStringLiteral("Index:"), QStringLiteral("Index"), true,
                                          QStringLiteral("1.33"), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"));
    QCOMPARE(seenWhileTyping, QStringLiteral("1.5"));
    QCOMPARE(text, QStringLiteral("1.52"));
    QCOMPARE(MsgBoxExButton(), int16_t(2));
}

void TestMsgBoxEx::enterWithoutInput()
{
    whileOpen([](frmMsgBoxEx* box) { QTest::keyClick(box, Qt::Key_Return); });
    const QString text = ShowMessageBoxEx(QStringLiteral("Delete it?"), QStringLiteral("Raybench"), false,
                                          QStringLiteral("kept"), 2, QStringLiteral("&Yes"), QStringLiteral("&No"));
    QCOMPARE(MsgBoxExButton(), int16_t(1));
    QCOMPARE(text, QStringLiteral("kept"));  // the hidden field still holds the default
}

void TestMsgBoxEx::msgBoxExCopiesTheTextBack()
{
    MsgBoxExRequestRecord mine = request(QStringLiteral("Mass:"), true, 2);
    whileOpen([](frmMsgBoxEx* box) {
        // When QCOMPARE fails it returns from the lambda before the click below; whileOpen then
        // presses button 1, so the test ends instead of waiting.
        QCOMPARE(box->lblPrompt->text(), QStringLiteral("Mass:"));
        box->txtInput->setText(QStringLiteral("12.5"));
        box->cmd2->click();
    });
    QCOMPARE(MsgBoxEx(mine), int16_t(2));
    QCOMPARE(mine.InputText, QStringLiteral("12.5"));
    QCOMPARE(mine.Prompt, QStringLiteral("Mass:"));
    QCOMPARE(MsgBoxExRequest().Prompt, QStringLiteral("Mass:"));
}

void TestMsgBoxEx::scriptedAnswersAndRecords()
{
    testing::ScriptedDialogs script;
    script.msgBoxExAnswers << testing::MsgBoxExAnswer{2, QStringLiteral("42")};
    QString text = ShowMessageBoxEx(QStringLiteral("Enter object number:"), QStringLiteral("Delete Object"), true,
                                    QStringLiteral("1"), 2, QStringLiteral("&OK"), QStringLiteral("&Cancel"),
                                    QString(), QStringLiteral("*"));
    QCOMPARE(text, QStringLiteral("42"));
    QCOMPARE(MsgBoxExButton(), int16_t(2));
    QCOMPARE(script.msgBoxExRequests.size(), 1);
    // This refers into the script's list, and the next box appends to that list, which can move
    // its elements. Use it before the next call and not after.
    const MsgBoxExRequestRecord& asked = script.msgBoxExRequests.first();
    QCOMPARE(asked.Prompt, QStringLiteral("Enter object number:"));
    QCOMPARE(asked.Title, QStringLiteral("Delete Object"));
    QCOMPARE(asked.ShowInput, int16_t(-1));
    QCOMPARE(asked.InputText, QStringLiteral("1"));  // as shown, before the answer
    QCOMPARE(asked.ButtonCount, int16_t(2));
    QCOMPARE(asked.Button2Caption, QStringLiteral("&Cancel"));
    QCOMPARE(asked.PasswordChar, QStringLiteral("*"));

    // A dry script presses button 1 and leaves the default text.
    text = ShowMessageBoxEx(QStringLiteral("Again:"), QStringLiteral("T"), true, QStringLiteral("7"), 1,
                            QStringLiteral("OK"));
    QCOMPARE(text, QStringLiteral("7"));
    QCOMPARE(MsgBoxExButton(), int16_t(1));

    // MsgBoxEx goes through the same seam.
    script.msgBoxExAnswers << testing::MsgBoxExAnswer{3, std::nullopt};
    MsgBoxExRequestRecord mine = request(QStringLiteral("Q"), false, 3);
    QCOMPARE(MsgBoxEx(mine), int16_t(3));
    // The dry script's box is recorded too: one answered, one dry and this one make three.
    QCOMPARE(script.msgBoxExRequests.size(), 3);
    QCOMPARE(script.msgBoxExRequests.last().Prompt, QStringLiteral("Q"));
}

void TestMsgBoxEx::scriptedHookRunsWhileOpen()
{
    testing::ScriptedDialogs script;
    int16_t buttonDuringBox = -1;
    // The hook gets the live record: what it writes to InputText is what the caller receives, here
    // "typed" in place of "d".
    script.onMsgBoxEx = [&buttonDuringBox](MsgBoxExRequestRecord& r) {
        buttonDuringBox = MsgBoxExButton();  // the caller has not gone on yet
        r.InputText = QStringLiteral("typed");
    };
    // A value no box here gives, so the hook can prove that the button is stored after it has run.
    // With no answer queued, button 1 then replaces the 9.
    MsgBoxExButton() = 9;
    const QString text = ShowMessageBoxEx(QStringLiteral("P"), QStringLiteral("T"), true, QStringLiteral("d"), 2,
                                          QStringLiteral("OK"), QStringLiteral("Cancel"));
    QCOMPARE(buttonDuringBox, int16_t(9));
    QCOMPARE(text, QStringLiteral("typed"));
    QCOMPARE(MsgBoxExButton(), int16_t(1));
}

void TestMsgBoxEx::inputBoxSeam()
{
    testing::ScriptedDialogs script;
    // Here nullopt stands for Cancel. Answers are used in order: the first call is cancelled, the
    // second gives "abc", and the third finds none left and gives back its default "x".
    script.inputBoxAnswers << std::nullopt << QStringLiteral("abc");
    bool cancelled = false;
    QCOMPARE(InputBox(QStringLiteral("Name:"), QStringLiteral("T"), QStringLiteral("x"), &cancelled), QString());
    QVERIFY(cancelled);
    QCOMPARE(InputBox(QStringLiteral("Name:"), QStringLiteral("T"), QStringLiteral("x"), &cancelled),
             QStringLiteral("abc"));
    QVERIFY(!cancelled);
    QCOMPARE(InputBox(QStringLiteral("Name:"), QStringLiteral("T"), QStringLiteral("x")), QStringLiteral("x"));
    QCOMPARE(script.inputBoxes.size(), 3);
    QCOMPARE(script.inputBoxes.first().prompt, QStringLiteral("Name:"));
    QCOMPARE(script.inputBoxes.first().defaultText, QStringLiteral("x"));
}

void TestMsgBoxEx::realInputBox()
{
    QString label;
    QTimer::singleShot(0, [&label] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            label = box->labelText();
            box->setTextValue(QStringLiteral("Ada"));
            box->accept();
        }
    });
    // Starts true so that the check below fails unless InputBox writes false.
    bool cancelled = true;
    QCOMPARE(InputBox(QStringLiteral("Your name:"), QStringLiteral("T"), QString(), &cancelled), QStringLiteral("Ada"));
    QCOMPARE(label, QStringLiteral("Your name:"));
    QVERIFY(!cancelled);
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) box->reject();
    });
    // Rejecting gives an empty string, not the default "d", so the caller needs cancelled to see
    // why the text is empty.
    QCOMPARE(InputBox(QStringLiteral("Your name:"), QString(), QStringLiteral("d"), &cancelled), QString());
    QVERIFY(cancelled);
}

QTEST_MAIN(TestMsgBoxEx)
#include "tst_msgboxex.moc"
