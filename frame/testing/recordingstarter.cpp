/*
 * Stands in for the platform's program starter while it lives, noting each request and answering
 * with the preset result.
 */
#include "recordingstarter.h"

namespace frame::testing {

RecordingStarter::RecordingStarter() { platform::setProgramStarter(this); }

RecordingStarter::~RecordingStarter() { platform::setProgramStarter(nullptr); }

bool RecordingStarter::start(const QString& program, const QStringList& arguments)
{
    calls.append({program, arguments});
    return result;
}

}  // namespace frame::testing
