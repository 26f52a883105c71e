#pragma once
// Seams for tests: scripted dialogs, a controllable clock, a recorder for ending the
// program, a temporary program folder and runtime folder, and a recording help engine. Each installs itself
// when made and restores the real service when destroyed.

#include "appinfo.h"
#include "dialogs.h"
#include "msgboxex.h"
#include "platform/clock.h"
#include "platform/helpengine.h"
#include "platform/process.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <functional>
#include <optional>

namespace frame::testing {

// One scripted answer of the extended box: the button pressed and, when given, the text
// the field holds when it is pressed (otherwise the field keeps its default).
struct MsgBoxExAnswer {
    int16_t button = 1;
    std::optional<QString> text;
};

// Answers message boxes from a queue (the default button when it runs dry) and
// records every box asked for. onMessage, when set, runs while a box is "open".
// The extended box and the input box are answered and recorded the same way.
class ScriptedDialogs : public DialogProvider {
public:
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    int messageBox(const MessageBoxCall& call) override;
    // Records the request as shown, runs onMsgBoxEx (which may change the request, as
    // typing would), then applies the next answer (button 1 and the text unchanged
    // when the queue is dry) to InputText and Result.
    int16_t msgBoxEx(MsgBoxExRequestRecord& request) override;
    // Records the call, runs onInputBox, then answers the next entry (nullopt =
    // cancelled); the default text when the queue is dry.
    std::optional<QString> inputBox(const InputBoxCall& call) override;
    // Both file dialogs: record the call (saveDialog tells which), run onFileDialog,
    // then answer the next entry (nullopt = cancelled); cancelled when the queue is dry.
    std::optional<QString> saveFileName(const FileDialogCall& call) override;
    std::optional<QString> openFileName(const FileDialogCall& call) override;

    QList<MessageBoxCall> messages;
    QList<int> answers;
    std::function<void(const MessageBoxCall&)> onMessage;

    QList<MsgBoxExRequestRecord> msgBoxExRequests;
    QList<MsgBoxExAnswer> msgBoxExAnswers;
    std::function<void(MsgBoxExRequestRecord&)> onMsgBoxEx;

    QList<InputBoxCall> inputBoxes;
    QList<std::optional<QString>> inputBoxAnswers;
    std::function<void(const InputBoxCall&)> onInputBox;

    struct FileDialogRecord {
        FileDialogCall call;
        bool saveDialog = false;
    };
    QList<FileDialogRecord> fileDialogs;
    QList<std::optional<QString>> fileDialogAnswers;
    std::function<void(const FileDialogCall&, bool saveDialog)> onFileDialog;

private:
    std::optional<QString> fileDialog(const FileDialogCall& call, bool save);
};

// A clock that moves only when told to, or by the time a wait asks for.
class FakeClock : public platform::ClockSource {
public:
    explicit FakeClock(double start = 1000.0);
    ~FakeClock() override;

    double now() override { return time; }
    void waitForEvents(int maxMs) override;
    void sleep(int ms) override;
    void advance(double seconds) { time += seconds; }

    double time;
    int waits = 0;
    int sleeps = 0;
    double slept = 0.0;
};

// Records EndProgram instead of ending the test process.
class EndRecorder {
public:
    EndRecorder();
    ~EndRecorder();
    bool ended() const { return !codes.isEmpty(); }
    QList<int> codes;
};

// A fresh, empty folder that AppPath() points at while the object lives.
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    // Writes a file into the folder (bytes as given).
    QString write(const QString& name, const QByteArray& bytes) const;

private:
    QTemporaryDir dir_;
};

// A fresh, empty runtime folder (XDG_RUNTIME_DIR, where the single-instance locks go)
// while the object lives; the variable is as it was afterwards.
class TempRuntimeFolder {
public:
    TempRuntimeFolder();
    ~TempRuntimeFolder();
    QString path() const { return dir_.path(); }
    QStringList files() const;  // the files in it, hidden ones too

private:
    QTemporaryDir dir_;
    std::optional<QByteArray> previous_;
};

// Records the help engine's calls.
class RecordingHelpEngine : public platform::HelpEngine {
public:
    struct Call {
        QString file;
        int32_t command = 0;
        uint32_t data = 0;
    };
    RecordingHelpEngine();
    ~RecordingHelpEngine() override;
    bool winHelp(QWidget* owner, const QString& helpFile, int32_t command, uint32_t data) override;
    QList<Call> calls;
};

}  // namespace frame::testing
