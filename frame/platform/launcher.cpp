/*
 * Passes each start request to the current starter, by default one that launches the program
 * detached.
 */
#include "launcher.h"

#include <QFileInfo>
#include <QProcess>

namespace frame::platform {
namespace {

ProgramStarter realStarter;
ProgramStarter* currentStarter = &realStarter;

}  // namespace

bool ProgramStarter::start(const QString& program, const QStringList& arguments)
{
    const QFileInfo file(program);
    // A bare name counts as a file in the current folder; PATH is not searched.
    if (!file.isFile() || !file.isExecutable()) return false;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    // Relative names the program opens resolve in its own folder.
    process.setWorkingDirectory(file.absolutePath());
    return process.startDetached();
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    return currentStarter->start(program, arguments);
}

// Not owned; must outlive its use.
void setProgramStarter(ProgramStarter* starter) { currentStarter = starter ? starter : &realStarter; }

}  // namespace frame::platform
