// The windows of the frame's boxes and dialogs: dialogs of the window that waits for them,
// of a fixed size, without minimise or maximise buttons, a close button only where the box
// can be cancelled, wide enough for their caption, never left minimised while the window
// that waits for them shows; the input box selects its default.

#include "appinfo.h"
#include "colordialog.h"
#include "dialogframe.h"
#include "dialogs.h"
#include "frmabout.h"
#include "msgboxex.h"
#include "platform/helpengine.h"
#include "platform/windows.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace frame;

namespace {

enum class Box { MessageOK, MessageYesNo, MessageYesNoCancel, Extended, Input, Colour, About, OpenFile };

// Opens the box modally; returns when it has been closed.
void openBox(Box which, const QString& title, QWidget* owner)
{
    switch (which) {
    case Box::MessageOK: MsgBox(QStringLiteral("Light beam left workspace!!"), vbInformation, title); break;
    case Box::MessageYesNo: MsgBox(QStringLiteral("Delete it?"), vbYesNo | vbQuestion, title); break;
    case Box::MessageYesNoCancel: MsgBox(QStringLiteral("Save it?"), vbYesNoCancel | vbQuestion, title); break;
    case Box::Extended:
        ShowMessageBoxEx(QStringLiteral("Enter number of iterations:"), title, true, QStringLiteral("1"), 2,
                         QStringLiteral("OK"), QStringLiteral("Cancel"));
        break;
    case Box::Input: InputBox(QStringLiteral("Your name:"), title, QStringLiteral("Ada")); break;
    case Box::Colour: ShowColorDialog(ColorDialogCall{title, 0, 0}); break;
    case Box::About: ShowAboutBox(owner); break;
    case Box::OpenFile: {
        FileDialogCall call;
        call.title = title;
        dialogs().openFileName(call);
        break;
    }
    }
}

// Runs f on the modal box once it is open, then closes it; reports when none opened.
void whileOpen(std::function<void(QDialog*)> f, bool* opened)
{
    *opened = false;
    QTimer::singleShot(0, [f, opened] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        *opened = true;
        QPointer<QDialog> guard(box);
        f(box);
        if (guard && guard->isVisible()) guard->done(0);
    });
}

}  // namespace

Q_DECLARE_METATYPE(Box)

class TestBoxWindows : public QObject {
    Q_OBJECT

    QPointer<QMainWindow> main_;

private slots:
    void init()
    {
        main_ = new QMainWindow;
        main_->setWindowTitle(QStringLiteral("Main"));
        main_->resize(600, 400);
        main_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_));
        frameState().MainForm = main_.data();
    }

    void cleanup()
    {
        frameState().MainForm = nullptr;
        delete main_.data();
    }

    void frames_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<bool>("closeButton");
        QTest::addColumn<bool>("fixed");
        QTest::newRow("message box, OK") << Box::MessageOK << true << true;
        // Closing a Yes/No question would answer nothing.
        QTest::newRow("message box, Yes/No") << Box::MessageYesNo << false << true;
        QTest::newRow("message box, Yes/No/Cancel") << Box::MessageYesNoCancel << true << true;
        QTest::newRow("extended box") << Box::Extended << false << true;
        QTest::newRow("input box") << Box::Input << true << true;
        QTest::newRow("colour dialog") << Box::Colour << true << true;
        QTest::newRow("about box") << Box::About << false << true;
        QTest::newRow("file dialog") << Box::OpenFile << true << false;
    }

    void frames()
    {
        QFETCH(Box, box);
        QFETCH(bool, closeButton);
        QFETCH(bool, fixed);
        QWidget* owner = main_.data();
        bool opened = false;
        whileOpen(
            [&](QDialog* d) {
                const Qt::WindowFlags flags = d->windowFlags();
                QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
                QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
                QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
                QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeButton);
                QCOMPARE(d->parentWidget(), owner);
                QVERIFY(d->isModal());
                if (fixed) {
                    QCOMPARE(d->minimumSize(), d->size());
                    QCOMPARE(d->maximumSize(), d->size());
                } else {
                    QVERIFY(d->minimumSize() != d->maximumSize());
                }
            },
            &opened);
        openBox(box, QStringLiteral("Raybench"), owner);
        QVERIFY(opened);
    }

    // A dialog framed again is of the size the last call gives it.
    void lastFrameGivesTheSize_data()
    {
        QTest::addColumn<bool>("firstFixed");
        QTest::addColumn<bool>("thenFixed");
        QTest::newRow("fixed, then sizable") << true << false;
        QTest::newRow("sizable, then fixed") << false << true;
    }

    void lastFrameGivesTheSize()
    {
        QFETCH(bool, firstFixed);
        QFETCH(bool, thenFixed);
        const auto size = [](bool fixed) { return fixed ? DialogSize::Fixed : DialogSize::Sizable; };
        QDialog d(main_.data());
        d.resize(300, 200);
        SetDialogFrame(&d, ControlBox::Shown, size(firstFixed));
        SetDialogFrame(&d, ControlBox::Shown, size(thenFixed));
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QCOMPARE(d.minimumSize() == d.maximumSize(), thenFixed);
    }

    // The caption beside the window manager's buttons, and the text, both whole: a box
    // that sizes itself for a short text would cut its caption, and widening it while it
    // sizes itself cut the text.
    void messageBoxShowsCaptionAndTextWhole_data()
    {
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("title");
        QTest::newRow("short text") << QStringLiteral("Your time is up!!") << QStringLiteral("Raybench");
        QTest::newRow("long caption") << QStringLiteral("Sure?") << QStringLiteral("Raybench - Game Support Not Found!!");
        QTest::newRow("long text") << QStringLiteral("Raybench is unable to find a target that is not close to an object!! "
                                                     "You will have to select a new game file.")
                                   << QStringLiteral("Raybench");
    }

    void messageBoxShowsCaptionAndTextWhole()
    {
        QFETCH(QString, prompt);
        QFETCH(QString, title);
        // raybench's own text face, smaller than the default one.
        const QFont font = QApplication::font();
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        bool opened = false;
        whileOpen(
            [&](QDialog* d) {
                QVERIFY2(d->width() >= platform::CaptionWidthPixels(title), qPrintable(QString::number(d->width())));
                QCOMPARE(d->minimumSize(), d->maximumSize());
                auto* label = d->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
                QVERIFY(label);
                QCOMPARE(label->text(), prompt);
                // Laid out for the width the box has, with room for its text.
                QVERIFY(label->geometry().right() < d->width());
                QVERIFY(label->width() >= label->minimumSizeHint().width());
                if (!label->wordWrap()) QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(prompt));
            },
            &opened);
        MsgBox(prompt, vbInformation, title);
        QApplication::setFont(font);
        QVERIFY(opened);
    }

    // A box widened for its caption is still placed centred on the window it belongs to,
    // not moved off that place by the widening.
    void widenedBoxIsCentredOnItsOwner_data()
    {
        QTest::addColumn<Box>("box");
        QTest::newRow("message box") << Box::MessageOK;
        QTest::newRow("question") << Box::MessageYesNo;
        QTest::newRow("input box") << Box::Input;
    }

    void widenedBoxIsCentredOnItsOwner()
    {
        QFETCH(Box, box);
        const QString title = QStringLiteral("Enter the number of the object that you want to shift");
        bool opened = false;
        QRect shown;
        whileOpen([&](QDialog* d) { shown = d->geometry(); }, &opened);
        openBox(box, title, main_.data());
        QVERIFY(opened);
        QVERIFY2(shown.width() >= platform::CaptionWidthPixels(title), qPrintable(QString::number(shown.width())));
        const QPoint centre = main_->geometry().center();
        QVERIFY2(std::abs(shown.center().x() - centre.x()) <= 1 && std::abs(shown.center().y() - centre.y()) <= 1,
                 qPrintable(QStringLiteral("box %1,%2 %3x%4, owner's centre %5,%6")
                                .arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())
                                .arg(centre.x()).arg(centre.y())));
    }

    void extendedBoxIsWideEnoughForItsCaption()
    {
        const QString title = QStringLiteral("Enter the number of the object that you want to shift");
        bool opened = false;
        int width = 0;
        int okCentre = 0;
        whileOpen(
            [&](QDialog* d) {
                width = d->width();
                okCentre = d->findChild<QWidget*>(QStringLiteral("cmd1"))->geometry().center().x();
            },
            &opened);
        ShowMessageBoxEx(QStringLiteral("Object:"), title, true, QStringLiteral("1"), 1, QStringLiteral("OK"));
        QVERIFY(opened);
        QVERIFY2(width >= platform::CaptionWidthPixels(title), qPrintable(QString::number(width)));
        // The one button stays centred in the wider box.
        QVERIFY2(std::abs(okCentre - width / 2) <= 2, qPrintable(QString::number(okCentre)));
    }

    // The box belongs to the window that waits for it: the modal box that is open, the
    // active window, or the main window when no window of the program is active.
    void boxBelongsToTheWindowThatWaits()
    {
        // A box asked while another box is open belongs to that box.
        QDialog outer(main_.data());
        outer.setWindowTitle(QStringLiteral("Outer"));
        QWidget* innerOwner = nullptr;
        QTimer::singleShot(0, [&] {
            bool opened = false;
            whileOpen([&](QDialog* d) { innerOwner = d->parentWidget(); }, &opened);
            MsgBox(QStringLiteral("Inner"), vbOKOnly, QStringLiteral("Raybench"));
            outer.done(0);
        });
        outer.exec();
        QCOMPARE(innerOwner, &outer);

        // A tool window that is active gives way to the window it belongs to.
        auto* tool = new QWidget(main_.data(), Qt::Tool);
        tool->resize(100, 100);
        tool->show();
        tool->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(tool));
        QCOMPARE(BoxOwner(), main_.data());
        // So does the help window, which may be closed while the box waits.
        auto* help = new platform::HelpWindow(main_.data());
        help->show();
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(BoxOwner(), main_.data());
        help->setParent(nullptr, Qt::Window);
        help->show();
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(BoxOwner(), main_.data());
        delete help;

        // No window of the program active: the main window.
        tool->hide();
        main_->hide();
        QTRY_VERIFY(!QApplication::activeWindow());
        QCOMPARE(BoxOwner(), main_.data());
        bool opened = false;
        QWidget* owner = nullptr;
        whileOpen([&](QDialog* d) { owner = d->parentWidget(); }, &opened);
        MsgBox(QStringLiteral("Your time is up!!"), vbInformation, QStringLiteral("Raybench"));
        QVERIFY(opened);
        QCOMPARE(owner, main_.data());
    }

    // A box the program waits for is never left minimised while its owner shows: minimised
    // alone it comes back at once; minimised with its owner, it comes back with it.
    void waitingBoxIsNeverHiddenAlone_data()
    {
        QTest::addColumn<bool>("withOwner");
        QTest::newRow("alone") << false;
        QTest::newRow("with its owner") << true;
    }
    void waitingBoxIsNeverHiddenAlone()
    {
        QFETCH(bool, withOwner);
        bool opened = false;
        bool minimisedWhileOwnerWas = false;
        bool back = false;
        whileOpen(
            [&](QDialog* d) {
                if (withOwner) main_->showMinimized();
                d->showMinimized();
                QTest::qWait(200);
                minimisedWhileOwnerWas = withOwner && d->isMinimized();
                if (withOwner) main_->showNormal();
                back = QTest::qWaitFor([d] { return !d->isMinimized() && d->isVisible(); }, 2000);
            },
            &opened);
        MsgBox(QStringLiteral("Your time is up!!"), vbInformation, QStringLiteral("Raybench"));
        QVERIFY(opened);
        QCOMPARE(minimisedWhileOwnerWas, withOwner);
        QVERIFY(back);
    }

    void inputBoxSelectsItsDefault()
    {
        bool opened = false;
        whileOpen(
            [](QDialog* d) {
                auto* field = d->findChild<QLineEdit*>();
                QVERIFY(field);
                QTest::keyClicks(field, QStringLiteral("30"));
                static_cast<QInputDialog*>(d)->accept();
            },
            &opened);
        const QString text = InputBox(QStringLiteral("Enter number of iterations:"), QStringLiteral("Go"), QStringLiteral("1"));
        QVERIFY(opened);
        QCOMPARE(text, QStringLiteral("30"));
    }
};

QTEST_MAIN(TestBoxWindows)
#include "tst_boxwindows.moc"
