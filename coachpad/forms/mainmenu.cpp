/*
 * Shows the section list as a modal dialog and hands the choice back through
 * state().ChosenSection: the section's number counted from 1, or 0 for quitting. Both buttons
 * accept the dialog, so its result code does not tell them apart and callers must read
 * ChosenSection. The list starts empty; clsTutorial::ChooseSection fills it in section order
 * before running the dialog.
 */
#include "mainmenu.h"

#include "dialogframe.h"
#include "playerwindows.h"
#include "state.h"
#include "twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace coachpad {

MainMenu::MainMenu(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("MainMenu"));
    setWindowTitle(QStringLiteral("Coachpad Main Menu"));
    frame::SetDialogFrame(this, frame::ControlBox::Shown);
    frame::SetDesignedOuterSize(this, 4104, 3252);
    // The designed height, less a caption, would cut the buttons off: the client area
    // reaches below them by the margin the label keeps above.
    resize(width(), frame::platform::TwipsToPixelsY(2800 + 360 + 96));
    setFixedSize(size());

    lblMainMenu = new QLabel(QStringLiteral("Please choose a section to view from the list below."), this);
    lblMainMenu->setObjectName(QStringLiteral("lblMainMenu"));
    frame::PlaceTwips(lblMainMenu, 100, 96, 3900, 204);
    lstSections = new QListWidget(this);
    lstSections->setObjectName(QStringLiteral("lstSections"));
    frame::PlaceTwips(lstSections, 100, 336, 3900, 2352);
    cmdViewSection = new QPushButton(QStringLiteral("&View Section"), this);
    cmdViewSection->setObjectName(QStringLiteral("cmdViewSection"));
    frame::PlaceTwips(cmdViewSection, 567, 2800, 1200, 360);
    cmdViewSection->setEnabled(false);
    cmdQuit = new QPushButton(QStringLiteral("&Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    frame::PlaceTwips(cmdQuit, 2333, 2800, 1200, 360);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them, possibly Quit.
    for (QPushButton* b : {cmdViewSection, cmdQuit}) b->setAutoDefault(false);

    connect(lstSections, &QListWidget::itemSelectionChanged, this, &MainMenu::lstSections_Click);
    connect(lstSections, &QListWidget::itemDoubleClicked, this, &MainMenu::lstSections_DblClick);
    connect(cmdViewSection, &QPushButton::clicked, this, &MainMenu::cmdViewSection_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &MainMenu::cmdQuit_Click);

    // Load.
    SetFormIcon(this);
    CenterFormInUsableArea(this);
}

// Both tests are needed: a list can have a current row that is not selected, and then there is
// nothing to view.
void MainMenu::lstSections_Click() { cmdViewSection->setEnabled(lstSections->currentRow() >= 0 && !lstSections->selectedItems().isEmpty()); }

void MainMenu::lstSections_DblClick()
{
    // Brings the button up to date first, then goes through it, so a double click follows the same
    // path as View Section.
    lstSections_Click();
    if (cmdViewSection->isEnabled()) cmdViewSection->click();
}

void MainMenu::cmdViewSection_Click()
{
    const int row = lstSections->currentRow();
    if (row < 0) return;
    // Rows count from 0 and sections from 1, so row 2 gives section 3. The flag is set before
    // accept so that closing cannot reset the choice to 0.
    state().ChosenSection = static_cast<int16_t>(row + 1);
    closingFromCode_ = true;
    accept();
}

void MainMenu::cmdQuit_Click()
{
    state().ChosenSection = 0;
    closingFromCode_ = true;
    accept();
}

void MainMenu::closeEvent(QCloseEvent* event)
{
    // The user closed the window: as Quit.
    if (!closingFromCode_) state().ChosenSection = 0;
    QDialog::closeEvent(event);
}

void MainMenu::reject()
{
    // Esc arrives here without a close event, so the rule from closeEvent is repeated. If a close
    // runs through both, 0 is simply written twice.
    if (!closingFromCode_) state().ChosenSection = 0;
    QDialog::reject();
}

}  // namespace coachpad
