/*
 * Offers free functions that look up the main window, the tool box or the active vector window at
 * the moment of the call, so no pointer is kept here that could outlive its window. Text for the
 * user ends in the main window's labels or in a message box. Tool box presses travel the other
 * way, as text added to the active vector window's tag.
 */
#include "shell.h"

#include "appinfo.h"
#include "arrowlab.h"
#include "dialogs.h"
#include "dialogvalues.h"
#include "msgboxex.h"
#include "numbers.h"
#include "state.h"
#include "toolbox.h"
#include "vectoroperations.h"
#include "vectorwindowbase.h"

#include <QLabel>

namespace arrowlab {

// The cast gives null both for no main form and for one of another class, so callers need a single
// null test.
Arrowlab* MainWindow() { return qobject_cast<Arrowlab*>(frame::frameState().MainForm.data()); }

QString WelcomeStatusText()
{
    return QStringLiteral("  Welcome to Arrowlab, the workbench of vectors.  By Vaskorin.  New here? Select "
                          "Tutorial from the Arrowlab menu.");
}

void SetStatusText(const QString& text)
{
    Arrowlab* main = MainWindow();
    if (!main) return;
    // The label holds the text with its two blanks, so the comparison needs them too: "Ready"
    // matches a label showing "  Ready".
    if (main->lblStatus->text() == QStringLiteral("  ") + text) return;
    main->lblStatus->setText(text == QStringLiteral("Def") ? WelcomeStatusText() : QStringLiteral("  ") + text);
}

void ClearStatusText()
{
    Arrowlab* main = MainWindow();
    if (!main || main->lblStatus->text() == WelcomeStatusText()) return;
    // An empty text still gets the prefix, so a cleared pane holds two blanks.
    SetStatusText(QString());
}

void SetCursorPosition(double x, double y)
{
    Arrowlab* main = MainWindow();
    if (!main) return;
    const QString pattern = QStringLiteral("0.000");
    main->lblCurPos->setText(QStringLiteral("  (") + frame::FormatNumber(x, pattern) + QLatin1Char(',') +
                             frame::FormatNumber(y, pattern) + QLatin1Char(')'));
}

void ShowToolBox()
{
    Arrowlab* main = MainWindow();
    if (!main) return;
    ToolBox* box = CurrentToolBox();
    // The pointer is not stored here: the constructor registers the new box for CurrentToolBox,
    // and the main window owns it as parent.
    if (!box) box = new ToolBox(main);
    box->show();
}

void HideToolBox()
{
    if (ToolBox* box = CurrentToolBox()) box->hide();
}

// CurrentToolBox reads a QPointer, which turns null on deletion, so a later ShowToolBox builds a
// new box.
void UnloadToolBox() { delete CurrentToolBox(); }

void FocusMainWindow()
{
    if (Arrowlab* main = MainWindow()) {
        main->activateWindow();
        main->setFocus();
    }
}

QString MsgBoxExInput(const QString& prompt, const QString& title, int16_t showInput, const QString& inputText,
                      int16_t buttonCount, const QString& caption1, const QString& caption2, const QString& caption3,
                      const QString& passwordChar)
{
    frame::MsgBoxExRequestRecord request;
    request.Prompt = prompt;
    request.Title = title;
    request.ShowInput = showInput;
    request.InputText = inputText;
    request.ButtonCount = buttonCount;
    request.Button1Caption = caption1;
    request.Button2Caption = caption2;
    request.Button3Caption = caption3;
    request.PasswordChar = passwordChar;
    HideToolBox();
    // The request carries data both ways: InputText goes in as the starting text and is read again
    // for the return value.
    const int16_t pressed = frame::MsgBoxEx(request);
    // Not conditional: the tool box is shown afterwards even if it was hidden before the call.
    ShowToolBox();
    FocusMainWindow();
    DynamicArray& values = state().DialogValues;
    values.Redim(1);
    values.set(1, QVariant::fromValue<int16_t>(pressed));
    return request.InputText;
}

void ShowTooLargeToShow() { frame::MsgBox(TooLargeToShowText(), frame::vbInformation, frame::AppInfo().AppName); }

bool TypedValueFits(double value, const QString& field)
{
    if (vecmath::FitsSingle(value)) return true;
    frame::MsgBox(TooLargeFieldText(field), frame::vbInformation, frame::AppInfo().AppName);
    return false;
}

void ToolBoxClick(int index)
{
    QObject* target = state().ActiveVectorWindow.data();
    auto* link = dynamic_cast<VectorWindowLink*>(target);
    if (!link) return;
    // Appending keeps earlier presses that are still in the tag: 1 and then 3 add
    // "TBCLICK:1;TBCLICK:3;".
    link->Tag += QStringLiteral("TBCLICK:") + QString::number(index) + QLatin1Char(';');
}

}  // namespace arrowlab
