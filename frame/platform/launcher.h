#pragma once
// Starting another program with an argument list, without a shell: names with blanks or
// shell characters pass as they are. Tests install a starter that records the calls.

#include <QString>
#include <QStringList>

namespace frame::platform {

class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;
    // Starts the program and does not wait for it; false when it could not be started
    // (no such file, not executable).
    virtual bool start(const QString& program, const QStringList& arguments);
};

bool StartProgram(const QString& program, const QStringList& arguments);
void setProgramStarter(ProgramStarter* starter);  // nullptr restores the real one

}  // namespace frame::platform
