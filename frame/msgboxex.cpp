// Placeholder until the extended box lands.
#include "msgboxex.h"

namespace frame {
MsgBoxExRequestRecord& MsgBoxExRequest()
{
    static MsgBoxExRequestRecord r;
    return r;
}
int16_t MsgBoxEx(MsgBoxExRequestRecord& request)
{
    request.Result = 1;
    return 1;
}
int16_t& MsgBoxExButton()
{
    static int16_t b = 0;
    return b;
}
QString ShowMessageBoxEx(const QString&, const QString&, bool, const QString& inputText, int16_t, const QString&,
                         const QString&, const QString&, const QString&)
{
    MsgBoxExButton() = 1;
    return inputText;
}
}  // namespace frame
