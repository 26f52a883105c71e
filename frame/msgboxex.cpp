/*
 * Passes message box requests through one shared record to the dialog provider and hands back the
 * pressed button or the text. Both entry points fill that record before the call and read the
 * answer from it afterwards, so a later request overwrites an earlier answer.
 */
#include "msgboxex.h"

#include "dialogframe.h"
#include "dialogs.h"
#include "frmmsgboxex.h"

#include <QPointer>

namespace frame {

MsgBoxExRequestRecord& MsgBoxExRequest()
{
    static MsgBoxExRequestRecord shared;
    return shared;
}

int16_t& MsgBoxExButton()
{
    static int16_t button = 0;
    return button;
}

int16_t DialogProvider::msgBoxEx(MsgBoxExRequestRecord& request)
{
    // Held by a guard: closing the parent window during the modal loop deletes the box.
    QPointer<frmMsgBoxEx> box = new frmMsgBoxEx(request, BoxOwner());
    box->exec();
    // Deletes nothing if the box has already gone; the result lives in the request, which outlasts
    // the box.
    delete box.data();
    return request.Result;
}

int16_t MsgBoxEx(MsgBoxExRequestRecord& request)
{
    MsgBoxExRequestRecord& shared = MsgBoxExRequest();
    // The assignment below would bring in the caller's Result, so the shared one is saved and put
    // back. The caller's own Result field is never updated.
    const int16_t result = shared.Result;
    shared = request;
    shared.Result = result;
    dialogs().msgBoxEx(shared);
    request.InputText = shared.InputText;
    return shared.Result;
}

QString ShowMessageBoxEx(const QString& prompt, const QString& title, bool showInput, const QString& inputText,
                         int16_t buttonCount, const QString& caption1, const QString& caption2,
                         const QString& caption3, const QString& passwordChar)
{
    MsgBoxExRequestRecord& shared = MsgBoxExRequest();
    shared.Prompt = prompt;
    shared.Title = title;
    shared.ShowInput = showInput ? -1 : 0;
    shared.InputText = inputText;
    shared.ButtonCount = buttonCount;
    shared.Button1Caption = caption1;
    shared.Button2Caption = caption2;
    shared.Button3Caption = caption3;
    shared.PasswordChar = passwordChar;
    dialogs().msgBoxEx(shared);
    MsgBoxExButton() = shared.Result;
    return shared.InputText;
}

}  // namespace frame
