#include "dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <vector>

namespace frame {
namespace {
DialogProvider* installed = nullptr;

std::vector<int> answersOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

QMessageBox::StandardButton standardOf(int answer)
{
    switch (answer) {
    case vbCancel: return QMessageBox::Cancel;
    case vbAbort: return QMessageBox::Abort;
    case vbRetry: return QMessageBox::Retry;
    case vbIgnore: return QMessageBox::Ignore;
    case vbYes: return QMessageBox::Yes;
    case vbNo: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

}  // namespace

int DefaultAnswer(int style)
{
    const std::vector<int> answers = answersOf(style & 7);
    size_t index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    if (index >= answers.size()) index = 0;
    return answers[index];
}

int DialogProvider::messageBox(const MessageBoxCall& call)
{
    QMessageBox box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowTitle(call.title);
    box.setText(call.prompt);
    switch (call.icon()) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const std::vector<int> answers = answersOf(call.buttons());
    QList<QAbstractButton*> buttons;
    for (int a : answers) buttons << box.addButton(standardOf(a));
    const int def = DefaultAnswer(call.style);
    for (size_t i = 0; i < answers.size(); ++i) {
        if (answers[i] == def) box.setDefaultButton(static_cast<QPushButton*>(buttons[static_cast<int>(i)]));
    }
    // The box can only be left through its buttons; Esc answers Cancel where there is one.
    if (call.buttons() == vbOKOnly) box.setEscapeButton(buttons.first());
    if (call.style & vbSystemModal) box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == clicked) return answers[static_cast<size_t>(i)];
    }
    return def;
}

DialogProvider& dialogs()
{
    static DialogProvider real;
    return installed ? *installed : real;
}

void setDialogProvider(DialogProvider* provider) { installed = provider; }

int MsgBox(const QString& prompt, int style, const QString& title)
{
    MessageBoxCall call;
    call.prompt = prompt;
    call.style = style;
    call.title = title;
    return dialogs().messageBox(call);
}

}  // namespace frame
