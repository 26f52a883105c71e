#pragma once
// The frame's message boxes. Forms ask every question through MsgBox, so a test can
// install a DialogProvider that answers from a script and records what was asked.

#include <QString>

#include <cstdint>
#include <optional>

namespace frame {

struct MsgBoxExRequestRecord;

// Styles and answers of a message box, with the values the programs pass.
enum MsgBoxStyle : int {
    vbOKOnly = 0,
    vbOKCancel = 1,
    vbAbortRetryIgnore = 2,
    vbYesNoCancel = 3,
    vbYesNo = 4,
    vbRetryCancel = 5,
    vbCritical = 16,
    vbQuestion = 32,
    vbExclamation = 48,
    vbInformation = 64,
    vbDefaultButton2 = 256,
    vbDefaultButton3 = 512,
    vbSystemModal = 4096,
};

enum MsgBoxResult : int {
    vbOK = 1,
    vbCancel = 2,
    vbAbort = 3,
    vbRetry = 4,
    vbIgnore = 5,
    vbYes = 6,
    vbNo = 7,
};

struct MessageBoxCall {
    QString prompt;
    int style = vbOKOnly;
    QString title;

    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
};

// The answer that a box of this style gives when its default button is pressed.
int DefaultAnswer(int style);

struct InputBoxCall {
    QString prompt;
    QString title;
    QString defaultText;
};

// Shows the dialogs of the frame. The base class shows the real windows; a test
// provider overrides what it scripts.
class DialogProvider {
public:
    virtual ~DialogProvider() = default;
    virtual int messageBox(const MessageBoxCall& call);
    // The extended message and input box (frmMsgBoxEx) for the request, modal: keeps
    // request.InputText up to date and sets request.Result; returns Result.
    virtual int16_t msgBoxEx(MsgBoxExRequestRecord& request);
    // A plain input box: the text typed, or nothing when it was cancelled.
    virtual std::optional<QString> inputBox(const InputBoxCall& call);
};

DialogProvider& dialogs();
void setDialogProvider(DialogProvider* provider);  // nullptr restores the real dialogs

// A modal message box; returns the pressed button (vbOK, vbYes, ...).
int MsgBox(const QString& prompt, int style = vbOKOnly, const QString& title = {});

// A modal input box; returns the text typed, or an empty text when it was cancelled
// (cancelled, when given, tells the two apart).
QString InputBox(const QString& prompt, const QString& title = {}, const QString& defaultText = {},
                 bool* cancelled = nullptr);

}  // namespace frame
