#pragma once
// The extended message and input box: one shared request record, filled by the caller,
// shown by frmMsgBoxEx through the dialog provider (so tests answer it from a script).

#include <QString>

#include <cstdint>

namespace frame {

struct MsgBoxExRequestRecord {
    QString Prompt;
    QString Title;
    int16_t ShowInput = 0;    // True (-1): the input field is shown
    QString InputText;        // in: the field's default; out: the field when the box closed
    int16_t ButtonCount = 1;  // 1 to 3
    QString Button1Caption;   // button 1 is the default button (Enter)
    QString Button2Caption;
    QString Button3Caption;
    QString PasswordChar;  // masking character of the field; empty for plain input
    int16_t Result = 0;    // the pressed button, 1 to 3
};

// The shared request record.
MsgBoxExRequestRecord& MsgBoxExRequest();

// Copies the caller's request (all but Result) into the shared record, shows the box
// modally, copies the shared InputText back into the caller's record and returns Result.
int16_t MsgBoxEx(MsgBoxExRequestRecord& request);

// raybench's call: fills the shared record from the arguments, shows the box modally,
// leaves the pressed button in MsgBoxExButton() and returns the text in the field when
// the box closed.
QString ShowMessageBoxEx(const QString& prompt, const QString& title, bool showInput, const QString& inputText,
                         int16_t buttonCount, const QString& caption1, const QString& caption2 = {},
                         const QString& caption3 = {}, const QString& passwordChar = {});
// The button pressed in the last ShowMessageBoxEx (1 OK, 2 Cancel, 3 Help by the
// callers' convention).
int16_t& MsgBoxExButton();

}  // namespace frame
