// The help window that stands in for the system's help engine.

#include "platform/helpengine.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace frame::platform;

namespace {
// A numeric anchor name is the topic's context number. "contents" isn't a number, so three
// headings give two topics, 1 and 17. Several tests look for words that occur in one place only,
// such as "crown glass" and "All topics.", so keep them unique when editing.
const char kHelp[] =
    "<html><head><title>Test Help</title></head><body>"
    "<h1><a name=\"contents\"></a>Contents</h1><p>All topics.</p>"
    "<h2><a name=\"1\"></a>Drawing objects</h2><p>Click the corners of a triangle.</p>"
    "<h2><a name=\"17\"></a>Indices of refraction</h2><p>Water 1.33, crown glass 1.52.</p>"
    "</body></html>";
}

class TestHelpEngine : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file;

private slots:
    void initTestCase()
    {
        file = dir.filePath(QStringLiteral("TEST.HLP"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kHelp);
    }

    void cleanup()
    {
        // The quit command has to work without an owner or a file name, since it is sent the same
        // way after every test.
        helpEngine().winHelp(nullptr, QString(), HELP_QUIT, 0);
        // An object given to deleteLater() goes only when its DeferredDelete event is delivered.
        // Sending those events now keeps a closed window from lingering into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(CurrentHelpWindow() == nullptr);
    }

    void parsesTopics()
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<HelpTopic> topics = ParseHelpTopics(QString::fromUtf8(f.readAll()));
        // The contents heading is left out, so index 1 is the topic with context 17.
        QCOMPARE(topics.size(), 2);
        QCOMPARE(topics[1].context, 17);
        QCOMPARE(topics[1].title, QStringLiteral("Indices of refraction"));
        // A topic's text includes the paragraph under its heading, which the finder's filter
        // relies on.
        QVERIFY(topics[1].text.contains(QStringLiteral("1.52")));
    }

    void contextOpensItsTopic()
    {
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_CONTEXT, 17));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Test Help"));
        QVERIFY(w->noteLabel()->isHidden());
        QVERIFY(w->browser()->toPlainText().contains(QStringLiteral("Indices of refraction")));
        QVERIFY(!w->showTopic(99));  // an unknown context shows the contents with a note
        QVERIFY(!w->noteLabel()->isHidden());
    }

    void finderListsAndFilters()
    {
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_FINDER, 0));
        HelpWindow* w = CurrentHelpWindow();
        QCOMPARE(w->topicList()->count(), 2);
        // "glass" occurs in the body of topic 17 but in neither title, so the filter has to search
        // the text as well.
        w->searchField()->setText(QStringLiteral("glass"));
        QCOMPARE(w->topicList()->count(), 1);
        QCOMPARE(w->topicList()->item(0)->text(), QStringLiteral("Indices of refraction"));
        // The window pointer from the first call is used again below, so this command must reuse
        // the open window instead of replacing it.
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_KEY, 0));
        QVERIFY(w->searchField()->isVisible());
    }

    void helpOnHelpAndContents()
    {
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_HELPONHELP, 0));
        // These words aren't in the test file, so the text comes from the engine; the contents
        // command must then bring the file's own text back.
        QVERIFY(CurrentHelpWindow()->browser()->toPlainText().contains(QStringLiteral("How to use Help")));
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_CONTENTS, 0));
        QVERIFY(CurrentHelpWindow()->browser()->toPlainText().contains(QStringLiteral("All topics.")));
    }

    void missingFileIsReportedInTheWindow()
    {
        const QString missing = dir.filePath(QStringLiteral("NONE.HLP"));
        // The call succeeds even though the file doesn't exist, because the window opens and tells
        // the user itself.
        QVERIFY(helpEngine().winHelp(nullptr, missing, HELP_CONTEXT, 17));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w->fileMissing());
        QVERIFY(w->browser()->toPlainText().contains(QStringLiteral("Cannot find the help file")));
        QVERIFY(w->browser()->toPlainText().contains(missing));
        // The finder must also cope with the missing file, showing an empty list.
        QVERIFY(helpEngine().winHelp(nullptr, missing, HELP_FINDER, 0));
        QCOMPARE(w->topicList()->count(), 0);
    }

    // The help opened from a program window that fills the screen leaves its menu bar
    // free, fits the usable area, and stays where the user moves it.
    void helpLeavesTheOwnersMenuBarFree()
    {
        QMainWindow owner;
        owner.menuBar()->addMenu(QStringLiteral("&File"));
        owner.menuBar()->addMenu(QStringLiteral("&Help"));
        const QRect area = owner.screen()->availableGeometry();
        owner.setGeometry(area);
        owner.show();
        // Positions are settled only once the window is really on screen, so the help must not be
        // placed before that.
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        QVERIFY(helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w && w->isVisible());
        // The menu bar's position is relative to its parent; it is mapped to screen coordinates to
        // be comparable with the help's frame.
        const QRect menuBar(owner.menuBar()->mapToGlobal(QPoint(0, 0)), owner.menuBar()->size());
        QVERIFY2(!w->frameGeometry().intersects(menuBar), "the help covers the menu bar");
        QVERIFY(area.contains(w->frameGeometry()));

        w->move(area.topLeft() + QPoint(40, 60));
        // Read back instead of assumed, as the window system may adjust the requested position.
        const QPoint moved = w->pos();
        // A second request with another topic must reuse the window and not place it anew.
        QVERIFY(helpEngine().winHelp(&owner, file, HELP_CONTEXT, 17));
        QCOMPARE(CurrentHelpWindow(), w);
        QCOMPARE(w->pos(), moved);
    }

    // Every topic asked for comes to the top of the window, the last ones of a file too,
    // in a window of its first size and in one the user made larger.
    void topicComesToTheTop_data()
    {
        QTest::addColumn<QString>("helpFile");
        QTest::addColumn<int>("context");
        QTest::addColumn<int>("height");  // 0: the size the window opens with
        QByteArray longFile = "<html><head><title>Long</title></head><body><h1><a name=\"contents\"></a>Contents</h1>";
        for (int i = 1; i <= 6; ++i) {
            longFile += "<h2><a name=\"" + QByteArray::number(i) + "\"></a>Topic " + QByteArray::number(i) + "</h2>";
            for (int p = 0; p < (i == 6 ? 1 : 8); ++p)
                longFile += "<p>Text of the topic, long enough to wrap over a line or two in the help window.</p>";
        }
        longFile += "</body></html>";
        const QString longPath = dir.filePath(QStringLiteral("LONG.HLP"));
        QFile f(longPath);
        if (f.open(QIODevice::WriteOnly)) f.write(longFile);
        f.close();
        QTest::newRow("short last topic") << longPath << 6 << 0;
        QTest::newRow("short last topic, tall window") << longPath << 5 << 900;
        QTest::newRow("a topic in the middle") << longPath << 3 << 0;
        // The programs' own help files, each of their topics.
        for (const char* name : {"raybench/RAYBENCH.HLP", "arrowlab/ARROWLAB.HLP", "orbitary/ORBITARY.HLP"}) {
            const QString path = QStringLiteral(SET_SOURCE_DIR "/content/") + QLatin1String(name);
            QFile help(path);
            if (!help.open(QIODevice::ReadOnly)) {
                QTest::newRow(name) << path << -1 << 0;  // a missing file fails the row
                continue;
            }
            for (const HelpTopic& t : ParseHelpTopics(QString::fromUtf8(help.readAll())))
                QTest::addRow("%s %d", name, t.context) << path << t.context << 0;
        }
    }

    void topicComesToTheTop()
    {
        QFETCH(QString, helpFile);
        QFETCH(int, context);
        QFETCH(int, height);
        QVERIFY2(context >= 0, qPrintable(helpFile));
        if (height) {
            QVERIFY(helpEngine().winHelp(nullptr, helpFile, HELP_INDEX, 0));
            CurrentHelpWindow()->resize(CurrentHelpWindow()->width(), height);
        }
        QVERIFY(helpEngine().winHelp(nullptr, helpFile, HELP_CONTEXT, uint32_t(context)));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QTextBrowser* b = w->browser();
        QString title;
        for (const HelpTopic& t : w->topics())
            if (t.context == context) title = t.title;
        QVERIFY(!title.isEmpty());
        // The line at the top of the page area is the topic's heading.
        const QTextBlock top = b->cursorForPosition(QPoint(8, 2)).block();
        QCOMPARE(top.text().simplified(), title);
        QVERIFY(w->noteLabel()->isHidden());
    }

    // Here 99 is the command, not a context; an unknown context still opens the contents, but an
    // unknown command returns false.
    void unknownCommandIsRefused() { QVERIFY(!helpEngine().winHelp(nullptr, file, 99, 0)); }

    void helpFromAWaitingBoxIsUsableBesideIt()
    {
        QWidget owner;
        owner.setGeometry(0, 0, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QDialog box(&owner);
        box.resize(300, 200);
        box.setModal(true);
        QLabel prompt(QStringLiteral("Waiting for an answer."), &box);  // a box has children

        // Results are collected here and checked after exec() returns. A failing QVERIFY inside
        // the lambda would leave only the lambda, and the box would wait for ever.
        struct Seen {
            bool boxWaits = false;
            bool besideBox = false;
            bool finderOpened = false;
            bool topicOpened = false;
        } seen;
        // The timer is set before exec() and fires inside the box's event loop, when the box is
        // already modal.
        QTimer::singleShot(0, &box, [&] {
            // Help asked for while the box waits, as its Help button or F1 does.
            helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1);
            HelpWindow* w = CurrentHelpWindow();
            // Rejecting ends exec(), so the flags stay false and the checks below fail instead of
            // the test hanging.
            if (!w) return box.reject();
            // The box must still be the active modal widget: opening the help may not end or
            // replace its wait.
            seen.boxWaits = QApplication::activeModalWidget() == &box && box.isVisible();
            seen.besideBox = !w->frameGeometry().intersects(box.frameGeometry()) &&
                             w->screen()->availableGeometry().contains(w->frameGeometry());
            // Clicks as the window system delivers them: a window blocked by the box's
            // modality never sees them.
            auto* topics = w->findChild<QPushButton*>(QStringLiteral("cmdTopics"));
            // The click goes to the native window, so the button's centre is converted to window
            // coordinates.
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, topics->mapTo(w, topics->rect().center()));
            seen.finderOpened = w->topicList()->isVisible();
            // The count is checked first because item(1) is null in a shorter list.
            if (seen.finderOpened && w->topicList()->count() == 2) {
                QListWidget* list = w->topicList();
                const QRect item = list->visualItemRect(list->item(1));
                const QPoint at = list->viewport()->mapTo(w, item.center());
                // The second entry is topic 17. The help was opened at topic 1, whose text has no
                // "crown glass", so finding it proves that the double click arrived.
                QTest::mouseDClick(w->windowHandle(), Qt::LeftButton, {}, at);
                seen.topicOpened = w->browser()->toPlainText().contains(QStringLiteral("crown glass"));
            }
            box.accept();
        });
        box.exec();

        QVERIFY(seen.boxWaits);
        QVERIFY(seen.besideBox);
        QVERIFY(seen.finderOpened);
        QVERIFY(seen.topicOpened);
        // The help stays open once the box has gone, and belongs to its owner again.
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w && w->isVisible());
        // While the box waited, the help could be attached to it; afterwards its native parent
        // must be the main window, or it would be tied to a box that is gone.
        QCOMPARE(w->windowHandle()->transientParent(), owner.windowHandle());
    }

    // Help open where the user put it stays there while two dialogs, one opened from the
    // other, ask for it in turn (their Help buttons): neither would be covered. A third
    // box that opens under it sends it beside that box, where the topic asked for comes
    // to the top.
    void helpKeepsItsPlaceOverTwoDialogs()
    {
        QWidget owner;
        owner.setGeometry(0, 0, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        w->setGeometry(10, 10, 330, 260);  // moved and sized by the user
        const QRect placed = w->geometry();

        struct Seen {
            QRect inFirst, inSecond;
            bool usableInSecond = false;
            bool besideThird = false;
            QString topInThird;
        } seen;
        QDialog first(&owner);
        first.setGeometry(380, 60, 300, 200);
        first.setModal(true);
        QLabel firstText(QStringLiteral("Rotation"), &first);
        QTimer::singleShot(0, &first, [&] {
            helpEngine().winHelp(&owner, file, HELP_CONTEXT, 17);
            seen.inFirst = w->geometry();
            QDialog second(&first);
            second.setGeometry(400, 300, 300, 150);
            second.setModal(true);
            QLabel secondText(QStringLiteral("Enter the new X-coordinate"), &second);
            QTimer::singleShot(0, &second, [&] {
                helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1);
                seen.inSecond = w->geometry();
                auto* topics = w->findChild<QPushButton*>(QStringLiteral("cmdTopics"));
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, topics->mapTo(w, topics->rect().center()));
                seen.usableInSecond = w->topicList()->isVisible();
                QDialog third(&second);
                third.setGeometry(placed.center().x() - 100, placed.center().y() - 60, 200, 120);
                third.setModal(true);
                QLabel thirdText(QStringLiteral("Invalid Coordinates!!"), &third);
                QTimer::singleShot(0, &third, [&] {
                    helpEngine().winHelp(&owner, file, HELP_CONTEXT, 17);
                    seen.besideThird = !w->frameGeometry().intersects(third.frameGeometry());
                    seen.topInThird = w->browser()->cursorForPosition(QPoint(8, 2)).block().text();
                    third.accept();
                });
                third.exec();
                second.accept();
            });
            second.exec();
            first.accept();
        });
        first.exec();

        QCOMPARE(seen.inFirst, placed);
        QCOMPARE(seen.inSecond, placed);
        QVERIFY(seen.usableInSecond);
        QVERIFY(seen.besideThird);
        QCOMPARE(seen.topInThird, QStringLiteral("Indices of refraction"));
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowHandle()->transientParent(), owner.windowHandle());
    }

    // A box whose Help button closes it, opens help and asks again: the help is already
    // open when the box comes back, and must stay usable beside it.
    void helpAlreadyOpenStaysUsableWhenABoxOpens()
    {
        QWidget owner;
        owner.setGeometry(0, 0, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w && w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w));

        QDialog box(&owner);
        // Half of 300 by 200 is subtracted from the help's centre, so the box is placed squarely
        // over the help. They end up side by side only if one of them is moved when the box opens.
        box.setGeometry(w->geometry().center().x() - 150, w->geometry().center().y() - 100, 300, 200);
        box.setModal(true);
        QLabel prompt(QStringLiteral("Enter a value."), &box);

        bool finderOpened = false;
        bool besideBox = false;
        // No winHelp() call is made in here: the open help has to adapt to the new box by itself.
        QTimer::singleShot(0, &box, [&] {
            besideBox = !w->frameGeometry().intersects(box.frameGeometry());
            auto* topics = w->findChild<QPushButton*>(QStringLiteral("cmdTopics"));
            QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, topics->mapTo(w, topics->rect().center()));
            finderOpened = w->topicList()->isVisible();
            box.accept();
        });
        box.exec();

        QVERIFY(finderOpened);
        QVERIFY(besideBox);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowHandle()->transientParent(), owner.windowHandle());
    }

    // A message box raised while the help is the active window belongs to the help (a
    // timer's "time is up", say). Making the help its companion would make each the
    // other's owner: the window system then loops for ever on the next click.
    void aBoxOwnedByTheHelpLeavesItsOwnerAlone()
    {
        QWidget owner;
        owner.setGeometry(0, 0, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(QTest::qWaitForWindowExposed(w));

        auto* box = new QDialog(w);
        // With this attribute exec() deletes the box before it returns, so the pointer must not be
        // used after that call. It is also why the box is on the heap.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setGeometry(w->geometry().center().x() - 80, w->geometry().center().y() - 40, 160, 80);
        box->setModal(true);
        bool ownersEnd = false;
        // The pointer is captured by value, while the result flag is captured by reference.
        QTimer::singleShot(0, box, [&, box] {
            // Up the owners from the box, a loop would never reach the top.
            int steps = 0;
            // The sound chain is box, help, owner and then null, which makes 3 steps. A loop would
            // run to the limit of 10 and leave the flag false, without hanging the test.
            for (QWindow* up = box->windowHandle(); up && steps < 10; up = up->transientParent()) ++steps;
            ownersEnd = steps < 10;
            box->accept();
        });
        box->exec();

        QVERIFY(ownersEnd);
        QCOMPARE(w->windowHandle()->transientParent(), owner.windowHandle());
    }

    // Help opened from a dialog that then asks something in a box of its own: usable
    // while the inner box waits, and again once only the dialog waits.
    void helpStaysUsableThroughABoxOpenedFromTheDialog()
    {
        QWidget owner;
        owner.setGeometry(0, 0, 700, 500);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QDialog dialog(&owner);
        dialog.setGeometry(20, 20, 300, 200);
        dialog.setModal(true);
        QLabel list(QStringLiteral("Vertices"), &dialog);

        // Returns true only if the topic list appears after the first click and is hidden again
        // after the second, so both clicks must have reached the help. It also leaves the help on
        // its contents, ready for another round.
        auto clickTopicsThenContents = [](HelpWindow* w) {
            auto click = [w](const char* name) {
                auto* button = w->findChild<QPushButton*>(QLatin1String(name));
                QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, button->mapTo(w, button->rect().center()));
            };
            click("cmdTopics");
            const bool finder = w->topicList()->isVisible();
            click("cmdContents");
            return finder && !w->topicList()->isVisible();
        };
        bool usableOverInner = false;
        bool usableAfterInner = false;
        // Two event loops are nested here: the dialog's, which runs this lambda, and that of the
        // inner box, which runs the timer set below.
        QTimer::singleShot(0, &dialog, [&] {
            helpEngine().winHelp(&owner, file, HELP_CONTEXT, 1);
            HelpWindow* w = CurrentHelpWindow();
            if (!w) return dialog.reject();
            QDialog inner(&dialog);
            inner.setGeometry(60, 60, 300, 150);
            inner.setModal(true);
            QLabel prompt(QStringLiteral("New X:"), &inner);
            // The inner box is now the modal one and blocks other windows, so help opened for the
            // dialog must move over to this box to receive clicks.
            QTimer::singleShot(0, &inner, [&] {
                usableOverInner = clickTopicsThenContents(w);
                inner.accept();
            });
            inner.exec();
            // The inner box has closed but the dialog still waits, so the help must have been
            // passed back to the dialog, not straight to the main window.
            usableAfterInner = clickTopicsThenContents(w);
            dialog.accept();
        });
        dialog.exec();

        QVERIFY(usableOverInner);
        QVERIFY(usableAfterInner);
    }
};

// These tests show widgets and run dialogs, so they need the full QApplication that this macro
// creates.
QTEST_MAIN(TestHelpEngine)
#include "tst_helpengine.moc"
