#pragma once
// What arrowlab's GUI tests share: a fresh program state in a temporary program folder,
// scripted dialogs, a recording help engine, a recorder for the program's end and the
// main window up.

#include "appinfo.h"
#include "arrowlab.h"
#include "frame_testing.h"
#include "shell.h"
#include "state.h"
#include "toolbox.h"
#include "pmenu.h"
#include "helpers.h"
#include "platform/windows.h"

#include <QTimer>

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <functional>
#include <memory>

namespace arrowlab::testing {

struct ShellFixture {
    frame::testing::TempProgramFolder folder;
    frame::testing::ScriptedDialogs dialogs;
    frame::testing::RecordingHelpEngine help;
    frame::testing::EndRecorder ends;
    QPointer<Arrowlab> main;

    // withMain false leaves the window to the test (for start-up tests).
    explicit ShellFixture(bool withMain = true)
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Arrowlab);
        frame::frameState().HelpFile = folder.file(QStringLiteral("ARROWLAB.HLP"));
        if (withMain) {
            main = new Arrowlab;
            main->show();
        }
    }
    ~ShellFixture()
    {
        UnloadToolBox();
        delete main.data();
        UnloadPopups();
        ResetState();
        frame::ResetFrameState();
    }
    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;
};

// Runs act on the modal dialog of type T that the code under test opens next; act
// closes it. opened, when given, tells whether such a dialog came up; anything else
// that came up modal instead is closed, so the test does not hang.
template <typename T>
void OnNextModal(std::function<void(T*)> act, bool* opened = nullptr)
{
    QTimer::singleShot(0, [act, opened] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<T*>(modal);
        if (opened) *opened = dialog != nullptr;
        if (dialog)
            act(dialog);
        else if (modal)
            modal->close();
    });
}

}  // namespace arrowlab::testing
