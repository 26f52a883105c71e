/*
 * Shows message, input and file boxes modally and turns the outcome into answer numbers or
 * optional texts. MsgBox and InputBox pack their arguments into a call record for dialogs(), which
 * picks the installed provider or the built-in one. Each built-in box takes its parent from
 * BoxOwner and gets its frame before exec, because the frame is fitted as the box is shown. A
 * cancelled input or file box gives an empty optional, which for an input box stays distinct from
 * an accepted empty text.
 */
#include "dialogs.h"

#include "dialogframe.h"

#include <QFileDialog>
#include <QRegularExpression>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace frame {
namespace {
DialogProvider* installed = nullptr;

// The order counts: DefaultAnswer picks by position in this list, and messageBox pairs each entry
// with the button added at the same index. A value without a case gives OK alone, so the list is
// never empty.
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

// Used one way only, to add the buttons. The way back from a clicked button to its answer goes by
// position in messageBox, so no reverse table has to be kept in step.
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

// A message box sizes itself as it is shown, after its frame was fitted: it is fitted and
// centred again at its final size.
class FrameMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        FitCaption(this);
    }
};

}  // namespace

int DefaultAnswer(int style)
{
    const std::vector<int> answers = answersOf(style & 7);
    size_t index = (style & vbDefaultButton3) ? 2 : (style & vbDefaultButton2) ? 1 : 0;
    // A style may ask for a button the box does not have: vbYesNo with vbDefaultButton3 gives
    // index 2 in a list of two, so the first answer, vbYes, is the default.
    if (index >= answers.size()) index = 0;
    return answers[index];
}

int DialogProvider::messageBox(const MessageBoxCall& call)
{
    FrameMessageBox box(BoxOwner());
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
    // The close button is there when closing means an answer: OK alone, or Cancel.
    const bool cancellable = call.buttons() == vbOKOnly ||
                             std::find(answers.begin(), answers.end(), vbCancel) != answers.end();
    SetDialogFrame(&box, cancellable ? ControlBox::Shown : ControlBox::None);
    if (call.style & vbSystemModal) box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (int i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == clicked) return answers[static_cast<size_t>(i)];
    }
    // Reached when clickedButton() is null or none of the added buttons, as when code closes the
    // box; the caller then gets the same answer as from the default button.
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

std::optional<QString> DialogProvider::inputBox(const InputBoxCall& call)
{
    // Held by a guard: closing the parent window during the modal loop deletes the box.
    QPointer<QInputDialog> box = new QInputDialog(BoxOwner());
    box->setObjectName(QStringLiteral("InputBox"));
    SetDialogFrame(box, ControlBox::Shown);
    box->setWindowTitle(call.title);
    box->setLabelText(call.prompt);
    box->setTextValue(call.defaultText);
    const bool accepted = box->exec() == QDialog::Accepted;
    // A vanished box counts as a cancel. The test must come before textValue(), which needs the
    // living object.
    if (!box) return std::nullopt;
    const QString text = box->textValue();
    delete box.data();
    if (!accepted) return std::nullopt;
    return text;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText, bool* cancelled)
{
    const std::optional<QString> answer = dialogs().inputBox(InputBoxCall{prompt, title, defaultText});
    // The returned text is empty both for a cancel and for an accepted empty entry; only this flag
    // tells them apart.
    if (cancelled) *cancelled = !answer.has_value();
    return answer.value_or(QString());
}

}  // namespace frame

namespace frame {

// Reads the filter as pairs of description and patterns split at the bars; a last part without a
// partner is dropped. A pattern list already in the description is cut so that it does not appear
// twice: "Text (*.txt)|*.txt;*.text" becomes "Text (*.txt *.text)".
QStringList QtNameFilters(const QString& programFilter)
{
    QStringList filters;
    const QStringList parts = programFilter.split(QLatin1Char('|'));
    static const QRegularExpression trailingList(QStringLiteral("\\s*\\([^()]*\\)\\s*$"));
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        description.remove(trailingList);
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) p = p.trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

namespace {

std::optional<QString> runFileDialog(const FileDialogCall& call, bool save)
{
    // Held by a guard: closing the parent window during the modal loop deletes the dialog.
    QPointer<QFileDialog> box = new QFileDialog(BoxOwner(), call.title, call.initialDir);
    box->setObjectName(save ? QStringLiteral("SaveFileDialog") : QStringLiteral("OpenFileDialog"));
    // Sizable, as the system's file dialogs are, for long folder listings.
    SetDialogFrame(box, ControlBox::Shown, DialogSize::Sizable);
    box->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The condition groups as save or flag absent: only opening with cdlOFNFileMustExist insists
    // on an existing file, since a save has to accept a new name.
    box->setFileMode(save || !(call.flags & cdlOFNFileMustExist) ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Inverted, because Qt asks before overwriting unless told not to, while the call has to
    // request the question.
    box->setOption(QFileDialog::DontConfirmOverwrite, !(call.flags & cdlOFNOverwritePrompt));
    const QStringList filters = QtNameFilters(call.filter);
    if (!filters.isEmpty()) {
        box->setNameFilters(filters);
        // The call counts filters from 1: with three filters, 2 selects filters[1]. An index of 0
        // or 4 is out of range and leaves the dialog's own choice.
        const int index = call.filterIndex - 1;
        if (index >= 0 && index < filters.size()) box->selectNameFilter(filters[index]);
    }
    if (!call.fileName.isEmpty()) box->selectFile(call.fileName);
    const bool accepted = box->exec() == QDialog::Accepted;
    if (!box) return std::nullopt;
    const QStringList chosen = box->selectedFiles();
    delete box.data();
    if (!accepted || chosen.isEmpty()) return std::nullopt;
    return chosen.first();
}

}  // namespace

std::optional<QString> DialogProvider::saveFileName(const FileDialogCall& call) { return runFileDialog(call, true); }
std::optional<QString> DialogProvider::openFileName(const FileDialogCall& call) { return runFileDialog(call, false); }

}  // namespace frame
