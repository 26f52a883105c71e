#include "options.h"

#include "appinfo.h"
#include "dialogframe.h"
#include "helpers.h"
#include "programicon.h"
#include "raybench.h"
#include "raybenchoptions.h"
#include "state.h"
#include "twips.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

namespace raybench {
namespace {

// A check box that toggles wherever it is clicked, also right of its caption.
class OptionBox : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

void applyToolbarOfMainWindow()
{
    if (auto* main = qobject_cast<Raybench*>(frame::frameState().MainForm.data())) main->applyToolbarSetting();
}

}  // namespace

Options::Options(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Options..."));
    frame::SetDialogFrame(this, frame::ControlBox::Shown);

    // One column of boxes 400 twips apart, OK centred below them.
    constexpr int left = 240;
    constexpr int top = 240;
    constexpr int pitch = 400;
    constexpr int boxWidth = 3255;
    constexpr int boxHeight = 285;
    RaybenchOptions& o = state().Options;
    int row = 0;
    // A box shows the setting as its readers take it: a stored 2 is off for a setting
    // that counts only 1 as on, and on for one that counts everything but 0.
    auto box = [&](QCheckBox*& chk, const char* name, const QString& caption, int16_t& setting, bool on) {
        chk = new OptionBox(caption, this);
        chk->setObjectName(QString::fromLatin1(name));
        frame::PlaceTwips(chk, left, top + pitch * row++, boxWidth, boxHeight);
        chk->setChecked(on);
        // A click is in force at once, however the dialog is closed afterwards.
        int16_t* target = &setting;
        connect(chk, &QCheckBox::clicked, this, [target](bool checked) { *target = checked ? 1 : 0; });
    };
    box(chkRunSlow, "chkRunSlow", tr("Run Experiments Slow"), o.RunSlow, o.runSlowOn());
    box(chkSaveExInfo, "chkSaveExInfo", tr("Save Experiment Info"), o.SaveExInfo, o.saveExInfoOn());
    box(chkShowToolbar, "chkShowToolbar", tr("Show Toolbar"), o.ShowToolbar, o.showToolbarOn());
    box(chkSaveOptions, "chkSaveOptions", tr("Save Options"), o.SaveOptions, o.saveOptionsOn());
    box(chkShowWelcome, "chkShowWelcome", tr("Show Welcome"), o.ShowWelcome, o.showWelcomeOn());
    box(chkAskDefaultGame, "chkAskDefaultGame", tr("Ask to Use Default Game"), o.AskDefaultGame,
        o.askDefaultGameOn());

    constexpr int clientWidth = left * 2 + boxWidth;
    constexpr int buttonWidth = 1215;
    constexpr int buttonHeight = 375;
    const int buttonTop = top + pitch * row + 120;
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    frame::PlaceTwips(cmdOK, (clientWidth - buttonWidth) / 2, buttonTop, buttonWidth, buttonHeight);
    connect(cmdOK, &QPushButton::clicked, this, &Options::cmdOKClick);

    using frame::platform::TwipsToPixelsX;
    using frame::platform::TwipsToPixelsY;
    setFixedSize(TwipsToPixelsX(clientWidth), TwipsToPixelsY(buttonTop + buttonHeight + 240));

    // Load.
    setWindowIcon(frame::ProgramIcon());
    frame::SetHelpContext(this, 15);
    frame::CenterForm(this);
}

void Options::cmdOKClick()
{
    closingByOK_ = true;
    accept();
}

void Options::done(int result)
{
    if (!unloaded_) {
        if (closingByOK_) {
            applyToolbarOfMainWindow();
            writeRaybenchOptions(OptionsWriteSet::OnOK);
        }
        unload();
    }
    QDialog::done(result);
}

void Options::unload()
{
    unloaded_ = true;
    applyToolbarOfMainWindow();
    writeRaybenchOptions(OptionsWriteSet::OnClose);
}

void Options::keyPressEvent(QKeyEvent* event)
{
    // The dialog has no Cancel button: Esc does not close it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace raybench
