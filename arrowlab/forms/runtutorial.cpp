#include "runtutorial.h"

#include "tmainmenu.h"
#include "tutorial.h"
#include "tutorialpage.h"

#include "appinfo.h"
#include "arrowlab.h"
#include "dialogs.h"
#include "inifile.h"
#include "platform/process.h"
#include "platform/windows.h"
#include "scrambler.h"
#include "shell.h"
#include "state.h"

#include <QAction>
#include <QPointer>

#include <memory>

namespace arrowlab {

namespace {

// Both menu items that start a run are off while one lasts, so no second run (and no
// second wait loop under the first) can begin.
void enableTutorialItems(bool enabled)
{
    QWidget* main = MainWindow();
    if (!main) return;
    for (const char* name : {"mnuArrowlabTutorial", "mnuHelpTutorial"})
        if (auto* item = main->findChild<QAction*>(QString::fromLatin1(name))) item->setEnabled(enabled);
}

bool screenWarningRefused()
{
    // The warning speaks of 640 x 480 and 800 x 600 displays: wider screens are scaled
    // without a question.
    if (frame::platform::ScreenWidthPixels() >= 1024) return false;
    const int answer = frame::MsgBox(
        QStringLiteral("Arrowlab Tutorial has detected that you are using a 640 x 480 or a 800 x 600 display "
                       "driver. Arrowlab Tutorial HIGHLY suggests that you use a 1024 x 768 display driver. If "
                       "you continue, you will not be able to see the pictures very well. The bitmaps were "
                       "created for a 1024 x 768 display driver. Continue?"),
        frame::vbYesNo | frame::vbCritical | frame::vbDefaultButton2, frame::AppInfo().AppName);
    return answer != frame::vbYes;
}

bool dialogAnsweredTrue() { return state().DialogResult.toInt() == vbTrue; }

}  // namespace

void RunTutorial()
{
    TutorialState& t = Tutorial();
    if (t.Running) return;

    MeasureScreen(frame::platform::ScreenWidthPixels(), frame::platform::ScreenHeightPixels());
    if (screenWarningRefused()) return;

    const QString program = frame::platform::AppPath();
    const QString dataFile = frame::platform::ResolvePath(program, QStringLiteral("TUTORIAL/TUTORIAL.DAT"));
    t.TutorialDataCopy = frame::MakeTempFile(QStringLiteral("tmp"));

    frame::frameState().FrameMode = frame::FrameValidating;
    const int16_t valid = frame::ValidateDataFile(dataFile, frame::AppInfo().AppValidation,
                                                  QStringLiteral("Arrowlab - Tutorial"),
                                                  QStringLiteral("Arrowlab Tutorial Data File"));
    frame::frameState().FrameMode = frame::FrameRunning;
    if (valid != 0) {
        frame::RemoveFile(t.TutorialDataCopy);
        t.TutorialDataCopy.clear();
        return;
    }

    t.Running = true;
    enableTutorialItems(false);
    QPointer<T> pages;
    // A copy that cannot be decoded would show blank pages as if all were well.
    if (frame::DecodeFileCopy(dataFile, t.TutorialDataCopy, QStringLiteral("Reading Tutorial Data File..."))) {
        frame::MsgBox(dataFile + QStringLiteral(" is corrupt. You may have to re-run this application's setup program."),
                      frame::vbCritical, frame::AppInfo().AppName);
    } else {
        HideToolBox();
        ClearTutorialChosen();
        t.TutorialQuit = 0;
        while (t.TutorialQuit != -1) {
            state().DialogResult = FalseValue();
            {
                TMainMenu chooser(MainWindow());
                chooser.exec();
            }
            if (!dialogAnsweredTrue()) break;
            if (!pages) pages = new T(MainWindow());
            pages->show();
            pages->raise();
            // The chooser hands the focus back to the main window; the pages' keys need it.
            pages->activateWindow();
            t.TutorialGoBack = 0;
            PlayChosenLessons(*pages);
        }
    }

    // Clean-up.
    ClearTutorialChosen();
    frame::RemoveFile(t.TutorialDataCopy);
    t.TutorialDataCopy.clear();
    delete pages.data();
    ShowToolBox();
    FocusMainWindow();
    frame::RemoveFile(program + QStringLiteral("/*.tmp"));
    enableTutorialItems(true);
    t.TutorialQuit = 0;
    t.Running = false;
}

}  // namespace arrowlab
