#pragma once
// What the shell knows of a vector window: its tag text, which the tool box appends its
// commands to, and whether it may close now.

#include "mdiwindows.h"

#include <QString>

namespace arrowlab {

class VectorWindowLink : public frame::CloseQuery {
public:
    // The free text the tool box appends its commands to.
    QString Tag;
    // Asked before the main window closes anything: false keeps every window open (the
    // window tells the user why).
    virtual bool QueryUnload() = 0;
    bool QueryClose() override { return QueryUnload(); }
};

}  // namespace arrowlab
