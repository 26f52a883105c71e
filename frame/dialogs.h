#pragma once
// The frame's message boxes. Forms ask every question through MsgBox, so a test can
// install a DialogProvider that answers from a script and records what was asked.

#include <QString>
#include <QStringList>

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

// Flags of a file dialog, with the values the programs pass.
enum FileDialogFlags : int {
    cdlOFNOverwritePrompt = 2,    // ask before replacing an existing file (save)
    cdlOFNPathMustExist = 2048,   // the folder typed must exist
    cdlOFNFileMustExist = 4096,   // the file chosen must exist (open)
};

// An open or save dialog as the programs set it up. The filter is given in the
// programs' form "Description|*.a;*.b|Description|*.c", filterIndex counts from 1.
struct FileDialogCall {
    QString title;
    QString fileName;    // the name proposed
    QString initialDir;  // the folder shown first
    QString filter;
    int filterIndex = 1;
    int flags = 0;
};

// The programs' filter text as Qt's name filters: "Description (*.a *.b)" each; a
// description that already ends in a parenthesised list has it replaced by the patterns.
QStringList QtNameFilters(const QString& programFilter);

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
    // The file dialogs: the full path chosen, or nothing when cancelled.
    virtual std::optional<QString> saveFileName(const FileDialogCall& call);
    virtual std::optional<QString> openFileName(const FileDialogCall& call);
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
