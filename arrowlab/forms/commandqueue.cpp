#include "commandqueue.h"

#include "vectorwindow.h"

namespace arrowlab {

void DrainToolBoxCommands(VectorWindow& w, bool& draining)
{
    if (draining || w.Tag.isEmpty()) return;
    draining = true;
    const QString items = w.Tag;
    w.Tag.clear();
    for (double number : TagButtonNumbers(items)) {
        w.MessageArg1 = number;
        w.SendApplicationMessage(MsgToolBoxButton);
    }
    // Presses made while the items ran (during a run) are dropped with them.
    w.Tag.clear();
    draining = false;
}

}  // namespace arrowlab
