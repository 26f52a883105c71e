#include "frame_testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace frame::testing {

ScriptedDialogs::ScriptedDialogs() { setDialogProvider(this); }
ScriptedDialogs::~ScriptedDialogs() { setDialogProvider(nullptr); }

int ScriptedDialogs::messageBox(const MessageBoxCall& call)
{
    messages << call;
    // Runs before the answer is taken, so the callback can still queue one; a box opened inside it
    // takes the first answer.
    if (onMessage) onMessage(call);
    return answers.isEmpty() ? DefaultAnswer(call.style) : answers.takeFirst();
}

int16_t ScriptedDialogs::msgBoxEx(MsgBoxExRequestRecord& request)
{
    // The list keeps a copy made here, so later edits by the callback or the answer do not show in
    // it.
    msgBoxExRequests << request;
    if (onMsgBoxEx) onMsgBoxEx(request);
    const MsgBoxExAnswer answer = msgBoxExAnswers.isEmpty() ? MsgBoxExAnswer{} : msgBoxExAnswers.takeFirst();
    if (answer.text) request.InputText = *answer.text;
    request.Result = answer.button;
    return request.Result;
}

std::optional<QString> ScriptedDialogs::inputBox(const InputBoxCall& call)
{
    inputBoxes << call;
    if (onInputBox) onInputBox(call);
    if (inputBoxAnswers.isEmpty()) return call.defaultText;
    return inputBoxAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogs::fileDialog(const FileDialogCall& call, bool save)
{
    fileDialogs << FileDialogRecord{call, save};
    if (onFileDialog) onFileDialog(call, save);
    if (fileDialogAnswers.isEmpty()) return std::nullopt;
    return fileDialogAnswers.takeFirst();
}

std::optional<QString> ScriptedDialogs::saveFileName(const FileDialogCall& call) { return fileDialog(call, true); }
std::optional<QString> ScriptedDialogs::openFileName(const FileDialogCall& call) { return fileDialog(call, false); }

FakeClock::FakeClock(double start) : time(start) { platform::setClockSource(this); }
FakeClock::~FakeClock() { platform::setClockSource(nullptr); }

void FakeClock::waitForEvents(int maxMs)
{
    ++waits;
    QCoreApplication::processEvents();
    // Time jumps by the full wait without real delay: from 1000.0, a wait of 250 ms gives 1000.25.
    time += maxMs / 1000.0;
}

void FakeClock::sleep(int ms)
{
    ++sleeps;
    slept += ms / 1000.0;
    // Unlike a wait, this runs no events.
    time += ms / 1000.0;
}

EndRecorder::EndRecorder()
{
    platform::setEndProgramHandler([this](int code) { codes << code; });
}
EndRecorder::~EndRecorder() { platform::setEndProgramHandler({}); }

TempProgramFolder::TempProgramFolder() { platform::SetAppPath(dir_.path()); }
TempProgramFolder::~TempProgramFolder() { platform::SetAppPath(QString()); }

QString TempProgramFolder::write(const QString& name, const QByteArray& bytes) const
{
    const QString path = file(name);
    QFile f(path);
    // A failed open is silent, and the path is returned all the same.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return path;
}

TempRuntimeFolder::TempRuntimeFolder()
{
    // Stays empty when the variable was unset, which differs from set but empty.
    if (qEnvironmentVariableIsSet("XDG_RUNTIME_DIR")) previous_ = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir_.path()));
}

TempRuntimeFolder::~TempRuntimeFolder()
{
    if (previous_)
        qputenv("XDG_RUNTIME_DIR", *previous_);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

// Without QDir::System, Qt leaves sockets out.
QStringList TempRuntimeFolder::files() const { return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden); }

RecordingHelpEngine::RecordingHelpEngine() { platform::setHelpEngine(this); }
RecordingHelpEngine::~RecordingHelpEngine() { platform::setHelpEngine(nullptr); }

bool RecordingHelpEngine::winHelp(QWidget*, const QString& helpFile, int32_t command, uint32_t data)
{
    calls << Call{helpFile, command, data};
    return true;
}

}  // namespace frame::testing
