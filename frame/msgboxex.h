#pragma once
// The extended message and input box.

#include <QString>

#include <cstdint>

namespace frame {

struct MsgBoxExRequestRecord {
    QString Prompt;
    QString Title;
    int16_t ShowInput = 0;
    QString InputText;
    int16_t ButtonCount = 1;
    QString Button1Caption;
    QString Button2Caption;
    QString Button3Caption;
    QString PasswordChar;
    int16_t Result = 0;
};

// The shared request record.
MsgBoxExRequestRecord& MsgBoxExRequest();

// Shows the box for the caller's request; copies InputText back and returns Result.
int16_t MsgBoxEx(MsgBoxExRequestRecord& request);

// raybench's call: shows the box and returns the text in the field when it closed;
// the pressed button is left in MsgBoxExButton().
QString ShowMessageBoxEx(const QString& prompt, const QString& title, bool showInput, const QString& inputText,
                         int16_t buttonCount, const QString& caption1, const QString& caption2 = {},
                         const QString& caption3 = {}, const QString& passwordChar = {});
int16_t& MsgBoxExButton();

}  // namespace frame
