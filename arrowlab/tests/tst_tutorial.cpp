// The built-in tutorial on the real windows: the shipped data file, navigation through
// the chooser and the page window with scripted buttons, the missing-picture end and the
// clean-up after every way a run ends.

#include "arrowlabfixture.h"

#include "runtutorial.h"
#include "tmainmenu.h"
#include "tutorial.h"
#include "tutorialpage.h"

#include "dialogs.h"
#include "inifile.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "scrambler.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

#include <cmath>
#include <functional>

using namespace arrowlab;
using arrowlab::testing::ShellFixture;

namespace {

const QString kDataSection = QStringLiteral("Arrowlab - Tutorial");
const QString kFileID = QStringLiteral("Arrowlab Tutorial Data File");

// The program folder of a test with the staged TUTORIAL folder copied into it.
struct TutorialFixture : ShellFixture {
    TutorialFixture()
    {
        ResetTutorialState();
        InitTutorialTitles();
        const QDir stage(QStringLiteral(SET_STAGE_DIR "/arrowlab/TUTORIAL"));
        QDir().mkpath(tutorialFolder());
        for (const QString& name : stage.entryList(QDir::Files))
            QFile::copy(stage.filePath(name), tutorialFolder() + QLatin1Char('/') + name);
        // Screens narrower than 1024 pixels are warned about first.
        warned = frame::platform::ScreenWidthPixels() < 1024;
        if (warned) dialogs.answers << frame::vbYes;
        ShowToolBox();
    }
    ~TutorialFixture() { ResetTutorialState(); }

    QString tutorialFolder() const { return folder.file(QStringLiteral("TUTORIAL")); }
    // The temporary files left in the program folder.
    QStringList tempFiles() const
    {
        return QDir(folder.path()).entryList({QStringLiteral("*.tmp"), QStringLiteral("*.TMP")}, QDir::Files);
    }

    bool warned = false;
};

T* pageWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Plays a run step by step while RunTutorial waits: each step waits (polling the event
// loop) until its window is up, then acts, and notes what it saw.
class Script : public QObject {
public:
    using Step = std::function<bool()>;  // true once it has acted

    void chooser(QList<int> check, bool run)
    {
        steps_.append([this, check, run] {
            auto* menu = qobject_cast<TMainMenu*>(QApplication::activeModalWidget());
            if (!menu) return false;
            QString seen;
            for (int i = 0; i < menu->chkTutorials.size(); ++i)
                if (menu->chkTutorials[i]->isChecked()) seen += QString::number(i + 1);
            log << QStringLiteral("menu:") + seen;
            for (int lesson : check) menu->chkTutorials[lesson - 1]->click();
            (run ? menu->cmdRun : menu->cmdQuit)->click();
            return true;
        });
    }

    void page(const QString& section, int button, std::function<void(T*)> look = {})
    {
        steps_.append([this, section, button, look] {
            T* t = pageWindow();
            if (!t || t->shownSection().isEmpty() || QApplication::activeModalWidget()) return false;
            log << t->shownSection();
            if (look) look(t);
            if (button == 0) t->close();
            else (button == 1 ? t->cmdPrevious : button == 2 ? t->cmdMainMenu : t->cmdNext)->click();
            return true;
        });
    }

    // Runs the tutorial to its end under the script.
    void run()
    {
        QTimer timer;
        QElapsedTimer clock;
        clock.start();
        connect(&timer, &QTimer::timeout, this, [this, &clock] {
            if (next_ < steps_.size() && steps_[next_]()) ++next_;
            // A step that never comes fails the test instead of hanging it: end the run.
            if (clock.elapsed() > 30000) {
                Tutorial().TutorialQuit = -1;
                if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
            }
        });
        timer.start(5);
        RunTutorial();
        timer.stop();
    }

    bool finished() const { return next_ == steps_.size(); }

    QStringList log;

private:
    QList<Step> steps_;
    int next_ = 0;
};

}  // namespace

class TestTutorial : public QObject {
    Q_OBJECT

private slots:
    void shippedDataFileValidatesAndEveryPageShows()
    {
        TutorialFixture f;
        const QString data = f.tutorialFolder() + QStringLiteral("/TUTORIAL.DAT");
        QCOMPARE(frame::ValidateDataFile(data, frame::AppInfo().AppValidation, kDataSection, kFileID), int16_t(0));
        QVERIFY(f.dialogs.messages.isEmpty() || f.warned);

        const QString plain = f.folder.file(QStringLiteral("PLAIN.TXT"));
        QVERIFY(!frame::DecodeFileCopy(data, plain, QString()));
        for (int lesson = 1; lesson <= TutorialCount; ++lesson) {
            for (const QString& section : TutorialPages(lesson)) {
                const TutorialPage page = ReadTutorialPage(section, plain, 1.0f);
                QVERIFY2(page.Texts.size() >= 3, qPrintable(section));
                // A stray ";" in a text shifts its fields: places leave the page, sizes grow.
                for (const TutorialText& t : page.Texts) {
                    const QString what = section + QLatin1Char(' ') + t.Text.left(30);
                    QVERIFY2(t.X >= 0 && t.X < TutorialPageWidth && t.Y >= 0 && t.Y < TutorialPageHeight,
                             qPrintable(what));
                    QVERIFY2(t.X + t.Width <= TutorialPageWidth, qPrintable(what));
                    QVERIFY2(t.Size >= 8 && t.Size <= 24, qPrintable(what));
                }
                QVERIFY2(!page.Pictures.empty(), qPrintable(section));
                for (const TutorialPicture& p : page.Pictures) {
                    const QString path = frame::platform::ResolvePath(f.tutorialFolder(), p.FileName);
                    QVERIFY2(!QImage(path).isNull(), qPrintable(section + QLatin1Char(' ') + p.FileName));
                    QVERIFY(p.Visible);
                }
            }
        }
    }

    void chooser()
    {
        // Run needs a checked box; the arrow keys on a box scroll the list a row at a time
        // within its range; Run hands over the boxes, Quit says no.
        TutorialFixture f;
        Tutorial().TutorialChosen[3] = 1;
        TMainMenu menu;
        QVERIFY(menu.chkTutorials[2]->isChecked());
        QVERIFY(menu.cmdRun->isEnabled());
        menu.chkTutorials[2]->click();
        QVERIFY(!menu.cmdRun->isEnabled());

        QCOMPARE(menu.vsbTScroll->maximum(), 2);
        QCheckBox* box = menu.chkTutorials[0];
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(menu.picTScroll->y(), -30);
        QTest::keyClick(box, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(menu.vsbTScroll->value(), 1);
        QTest::keyClick(box, Qt::Key_2, Qt::KeypadModifier);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(menu.vsbTScroll->value(), 2);
        QCOMPARE(menu.picTScroll->y(), -60);
        QTest::keyClick(box, Qt::Key_8, Qt::KeypadModifier);
        QCOMPARE(menu.vsbTScroll->value(), 1);

        menu.chkTutorials[7]->click();
        menu.chkTutorials[1]->click();
        QVERIFY(menu.cmdRun->isEnabled());
        state().DialogResult = FalseValue();
        menu.cmdRun->click();
        QCOMPARE(state().DialogResult.toInt(), int(vbTrue));
        QCOMPARE(menu.result(), int(QDialog::Accepted));
        for (int i = 1; i <= TutorialCount; ++i) QCOMPARE(Tutorial().TutorialChosen[size_t(i)], int16_t(i == 2 || i == 8));

        TMainMenu again;
        again.cmdQuit->click();
        QCOMPARE(state().DialogResult.toInt(), int(vbFalse));
    }

    void lessonsTwoAndFive()
    {
        TutorialFixture f;
        Script s;
        s.chooser({2, 5}, true);
        s.page(QStringLiteral("T2S1"), 3);
        s.page(QStringLiteral("T5S1"), 1);
        s.page(QStringLiteral("T2S1"), 1);
        s.chooser({}, true);
        s.page(QStringLiteral("T2S1"), 3);
        s.page(QStringLiteral("T5S1"), 3);
        s.chooser({}, false);
        s.run();
        QVERIFY(s.finished());
        QCOMPARE(s.log, (QStringList{"menu:", "T2S1", "T5S1", "T2S1", "menu:25", "T2S1", "T5S1", "menu:25"}));
        // Quit: the decoded copy is gone, the tool box is back, the page window unloaded.
        QCOMPARE(f.tempFiles(), QStringList());
        QVERIFY(CurrentToolBox() && CurrentToolBox()->isVisible());
        QVERIFY(!pageWindow());
        QCOMPARE(Tutorial().TutorialChosen[2], int16_t(0));
    }

    // Each page is in front with the keyboard, also when the chooser came back in between, so
    // Alt+N and the other keys reach its buttons rather than the main window behind it.
    void pagesTakeTheKeyboard()
    {
        TutorialFixture f;
        Script s;
        QList<bool> active;
        auto look = [&](T* t) { active << QTest::qWaitFor([t] { return QApplication::activeWindow() == t; }, 200); };
        s.chooser({2}, true);
        s.page(QStringLiteral("T2S1"), 2, look);
        s.chooser({}, true);
        s.page(QStringLiteral("T2S1"), 2, look);
        s.chooser({}, false);
        s.run();
        QVERIFY(s.finished());
        QCOMPARE(active, (QList<bool>{true, true}));
    }

    void previousCrossesIntoTheLastPageOfTheLessonBefore()
    {
        TutorialFixture f;
        Script s;
        s.chooser({1, 3}, true);
        s.page(QStringLiteral("T1S1"), 3);
        s.page(QStringLiteral("T1S2"), 3);
        s.page(QStringLiteral("T3S1"), 1);
        s.page(QStringLiteral("T1S2"), 1);
        s.page(QStringLiteral("T1S1"), 2);
        s.chooser({}, false);
        s.run();
        QVERIFY(s.finished());
        QCOMPARE(s.log, (QStringList{"menu:", "T1S1", "T1S2", "T3S1", "T1S2", "T1S1", "menu:13"}));
    }

    void duringARun()
    {
        // The tool box is hidden and both menu items are off; a second start does nothing.
        TutorialFixture f;
        auto* item = f.main->findChild<QAction*>(QStringLiteral("mnuArrowlabTutorial"));
        auto* helpItem = f.main->findChild<QAction*>(QStringLiteral("mnuHelpTutorial"));
        QVERIFY(item && helpItem && item->isEnabled());
        bool hidden = false, itemsOff = false;
        Script s;
        s.chooser({8}, true);
        s.page(QStringLiteral("T8S1"), 2, [&](T*) {
            hidden = !CurrentToolBox()->isVisible();
            itemsOff = !item->isEnabled() && !helpItem->isEnabled();
            RunTutorial();
        });
        s.chooser({}, false);
        s.run();
        QVERIFY(s.finished());
        QVERIFY(hidden);
        QVERIFY(itemsOff);
        QCOMPARE(s.log, (QStringList{"menu:", "T8S1", "menu:8"}));
        QVERIFY(item->isEnabled() && helpItem->isEnabled());
    }

    void closingThePageWindowEndsTheRun()
    {
        TutorialFixture f;
        Script s;
        s.chooser({1}, true);
        s.page(QStringLiteral("T1S1"), 0);
        s.run();
        QVERIFY(s.finished());
        QCOMPARE(s.log, (QStringList{"menu:", "T1S1"}));
        QCOMPARE(f.tempFiles(), QStringList());
        QVERIFY(CurrentToolBox()->isVisible());
        QVERIFY(!pageWindow());
    }

    void pagesScaleTheirPicturesAndFonts()
    {
        // Texts with a width are labels at the scaled size; on the dot-product page only
        // the 4th picture follows the screen, the formula cards keep their size.
        TutorialFixture f;
        MeasureScreen(frame::platform::ScreenWidthPixels(), frame::platform::ScreenHeightPixels());
        const TutorialState expected = Tutorial();
        QList<QSize> sizes;
        QList<QSize> files;
        int labelSize = 0;
        Script s;
        s.chooser({7}, true);
        s.page(QStringLiteral("T7S1"), 2, [&](T* t) {
            for (const QPointer<QLabel>& p : t->pagePictures()) {
                sizes << p->size();
                files << p->pixmap().size();
            }
            labelSize = t->pageLabels().value(0)->font().pointSize();
        });
        s.chooser({}, false);
        s.run();
        QVERIFY(s.finished());
        QCOMPARE(sizes.size(), 4);
        for (int i = 0; i < 3; ++i) QCOMPARE(sizes[i], files[i]);
        QCOMPARE(sizes[3], QSize(qRound(files[3].width() / expected.WidthDivisor),
                                 qRound(files[3].height() / expected.HeightDivisor)));
        QCOMPARE(labelSize, int(std::floor(10 / expected.FontDivisor)));
    }

    void unusablePictureEndsTheRun_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("missing") << false;
        QTest::newRow("not a picture") << true;
    }

    void unusablePictureEndsTheRun()
    {
        QFETCH(bool, present);
        TutorialFixture f;
        const QString picture = f.tutorialFolder() + QStringLiteral("/T4S1.PNG");
        QFile::remove(picture);
        if (present) {
            QFile file(picture);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("not a picture");
        }
        Script s;
        s.chooser({4, 5}, true);
        s.run();
        QVERIFY(s.finished());
        QCOMPARE(s.log, QStringList{"menu:"});
        const frame::MessageBoxCall& told = f.dialogs.messages.last();
        QVERIFY(told.prompt.startsWith(QStringLiteral("One or more of Arrowlab Tutorial files are missing or corrupt.")));
        QCOMPARE(told.icon(), int(frame::vbExclamation));
        QCOMPARE(told.title, frame::AppInfo().AppName);
        QCOMPARE(f.tempFiles(), QStringList());
        QVERIFY(CurrentToolBox()->isVisible());
        QVERIFY(!pageWindow());
    }

    void dataFileRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << QByteArray() << " is missing.";
        QTest::newRow("not ours") << QByteArray("[Arrowlab - Tutorial]\r\nAppID=x\r\n") << " is corrupt.";
    }

    void dataFileRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TutorialFixture f;
        const QString data = f.tutorialFolder() + QStringLiteral("/TUTORIAL.DAT");
        QFile::remove(data);
        if (!bytes.isEmpty()) {
            QFile file(data);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Script s;
        s.run();
        QCOMPARE(s.log, QStringList());
        QVERIFY(f.dialogs.messages.last().prompt.startsWith(data + message));
        QCOMPARE(f.tempFiles(), QStringList());
        QVERIFY(!Tutorial().Running);
    }

    void screenWarning()
    {
        // The warning is for screens narrower than 1024 pixels; No ends the run before
        // anything is decoded.
        TutorialFixture f;
        f.dialogs.answers.clear();
        f.dialogs.answers << frame::vbNo;
        Script s;
        if (f.warned) {
            s.run();
            QCOMPARE(f.dialogs.messages.size(), 1);
            const frame::MessageBoxCall& asked = f.dialogs.messages.first();
            QVERIFY(asked.prompt.contains(QStringLiteral("640 x 480 or a 800 x 600 display driver")));
            QCOMPARE(asked.style, int(frame::vbYesNo | frame::vbCritical | frame::vbDefaultButton2));
            QCOMPARE(s.log, QStringList());
            QCOMPARE(f.tempFiles(), QStringList());
        } else {
            s.chooser({}, false);
            s.run();
            QVERIFY(f.dialogs.messages.isEmpty());
            QCOMPARE(s.log, QStringList{"menu:"});
        }
    }
};

QTEST_MAIN(TestTutorial)
#include "tst_tutorial.moc"
