#pragma once
// Records the programs started through the frame instead of starting them.

#include "platform/launcher.h"

#include <QList>

namespace frame::testing {

class RecordingStarter : public platform::ProgramStarter {
public:
    struct Call {
        QString program;
        QStringList arguments;
    };
    RecordingStarter();
    ~RecordingStarter() override;
    bool start(const QString& program, const QStringList& arguments) override;

    QList<Call> calls;
    bool result = true;  // what each start reports
};

}  // namespace frame::testing
