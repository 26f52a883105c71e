/*
 * Builds a tabbed, modeless information window and keeps one planet's longitude and distance up to
 * date while the animation runs. Open makes or reuses the single window, whose constructor builds
 * the tabs, fills the planet combo and starts a timer. A change of selection goes through
 * planetClicked, which rewrites the fact list and then calls tick. The timer also calls tick,
 * which compares the system's data generation with the one last listed and refills the combo when
 * they differ. Closing passes through done, which stops the timer and restores the window's former
 * owner.
 */
#include "showinfo.h"

#include "dialogframe.h"
#include "frmabout.h"
#include "helpers.h"
#include "infotexts.h"
#include "numbers.h"
#include "orbitaryshell.h"
#include "programicon.h"
#include "solar.h"
#include "state.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace orbitary {
namespace {

// Set at the end of the constructor and cleared in the destructor, so Open and Current see a
// window only once it is fully built.
ShowInfo* openWindow = nullptr;

constexpr double RadToDeg = 57.29578151924189;
constexpr int HelpContext = 9;
constexpr int LiveInterval = 5;  // ms

QLabel* makeLabel(const QString& text, QWidget* parent, const char* name = nullptr)
{
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QString::fromLatin1(name));
    return label;
}

QTextEdit* makeTextBox(const char* name, const QString& text, QWidget* parent)
{
    auto* box = new QTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    // Plain text, so characters that look like markup are shown as they stand.
    box->setPlainText(text);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No sideways bar is needed because QTextEdit wraps lines at the widget's width by default.
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

}  // namespace

ShowInfo::ShowInfo(OrbitaryShell& shell) : QDialog(nullptr), shell_(shell)
{
    setObjectName(QStringLiteral("ShowInfo"));
    setWindowTitle(QStringLiteral("Orbitary Information"));
    frame::SetDialogFrame(this, frame::ControlBox::Shown);
    // Closing destroys the object, so it must live on the heap, and a pointer from Open or Current
    // must not be kept past the close.
    setAttribute(Qt::WA_DeleteOnClose);

    sstabInfo = new QTabWidget(this);
    sstabInfo->setObjectName(QStringLiteral("sstabInfo"));
    // Every tab's caption in view at once.
    sstabInfo->setUsesScrollButtons(false);
    // The order of the addTab calls must match the Tab enum, since Open passes its tab number
    // straight to setCurrentIndex. The build calls also fill the widget members, so they must run
    // before cmdAbout and cmbPlanet are used below.
    sstabInfo->addTab(buildTextTab(txtSolarSystem, "txtSolarSystem", SolarSystemText()), QStringLiteral("The &Orbitary"));
    sstabInfo->addTab(buildTextTab(txtSun, "txtSun", SunText()), QStringLiteral("T&he Sun"));
    sstabInfo->addTab(buildPlanetsTab(), QStringLiteral("The &Planets"));
    sstabInfo->addTab(buildTextTab(txtAsteriods, "txtAsteriods", AsteroidsText()), QStringLiteral("&Asteriods"));
    sstabInfo->addTab(buildTextTab(txtComets, "txtComets", CometsText()), QStringLiteral("&Comets"));
    sstabInfo->addTab(buildTextTab(txtSpaceProgram, "txtSpaceProgram", SpaceProgramText()),
                      QStringLiteral("&The Space Program"));
    sstabInfo->addTab(buildOrbitaryTab(), QStringLiteral("&Orbitary"));

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(sstabInfo);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // OK is the default and the cancel button: Enter and Esc close the window as it does.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::close);
    connect(cmdHelp, &QPushButton::clicked, this,
            [] { frame::ShowHelp(frame::HELP_CONTEXT, static_cast<uint32_t>(HelpContext)); });
    connect(cmdAbout, &QPushButton::clicked, this, [this] { frame::ShowAboutBox(this); });

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(LiveInterval);
    connect(Timer1, &QTimer::timeout, this, &ShowInfo::tick);

    // Load.
    setWindowIcon(frame::ProgramIcon());
    // The size is settled before the window is centred.
    adjustSize();
    frame::CenterForm(this);
    frame::SetHelpContext(this, HelpContext);
    // The owner replaced here is kept so that done can put it back.
    previousOwner_ = frame::SetWindowOwner(this, shell_.ShellWindow());
    fillPlanetList();
    tick();
    Timer1->start();
    openWindow = this;
}

ShowInfo::~ShowInfo()
{
    // Clears the pointer only if it names this object; another window's registration stays.
    if (openWindow == this) openWindow = nullptr;
}

ShowInfo* ShowInfo::Current() { return openWindow; }

// A tab outside the range, such as the default -1, leaves the current tab alone, and planet 0
// leaves the selection alone. The shell is used only when a new window is made.
ShowInfo* ShowInfo::Open(OrbitaryShell& shell, int tab, int16_t planet)
{
    ShowInfo* window = openWindow ? openWindow : new ShowInfo(shell);
    if (tab >= 0 && tab < window->sstabInfo->count()) window->sstabInfo->setCurrentIndex(tab);
    if (planet > 0) window->SelectPlanet(planet);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

// box is a reference to the member pointer, so the call both builds the page and fills in that
// member.
QWidget* ShowInfo::buildTextTab(QTextEdit*& box, const char* name, const QString& text)
{
    auto* page = new QWidget;
    box = makeTextBox(name, text, page);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(box);
    return page;
}

QWidget* ShowInfo::buildPlanetsTab()
{
    auto* page = new QWidget;
    cmbPlanet = new QComboBox(page);
    cmbPlanet->setObjectName(QStringLiteral("cmbPlanet"));
    cmbPlanet->setMinimumContentsLength(16);
    lstPlanetInfo = new QListWidget(page);
    lstPlanetInfo->setObjectName(QStringLiteral("lstPlanetInfo"));
    // Wide enough for the longest line, the area of an outer planet's orbit.
    lstPlanetInfo->setMinimumWidth(
        lstPlanetInfo->fontMetrics().horizontalAdvance(
            QStringLiteral("Total Area of Planet's Orbit (millions of km\u00B2): 104845208.0")) +
        lstPlanetInfo->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16);
    lstPlanetInfo->setMinimumHeight(lstPlanetInfo->fontMetrics().lineSpacing() * 18);

    // A grey line over a white one, as an engraved separator.
    auto* separator = new QFrame(page);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    lblLongitudeV = makeLabel(QStringLiteral("0"), page, "lblLongitudeV");
    lblDistanceFromSunV = makeLabel(QStringLiteral("0"), page, "lblDistanceFromSunV");
    for (QLabel* value : {lblLongitudeV, lblDistanceFromSunV}) {
        // Room for nine characters keeps the column steady as digits change. Pluto's greatest
        // distance in the built-in data, 5874.1 * 1.254018 = 7366.227, needs eight.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QStringLiteral("00000.000")));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    auto* planetRow = new QHBoxLayout;
    planetRow->addWidget(makeLabel(QStringLiteral("Planet:"), page));
    planetRow->addWidget(cmbPlanet);
    planetRow->addStretch(1);

    auto* live = new QGridLayout;
    live->addWidget(makeLabel(QStringLiteral("Longitude of the Planet (degrees):"), page), 0, 0);
    live->addWidget(lblLongitudeV, 0, 1);
    live->addWidget(makeLabel(QStringLiteral("Distance from Sun (millions of km):"), page), 1, 0);
    live->addWidget(lblDistanceFromSunV, 1, 1);
    // The empty third column takes the spare width, which keeps the values next to their captions.
    live->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(planetRow);
    layout->addWidget(makeLabel(QStringLiteral("Planet Information:"), page));
    layout->addWidget(lstPlanetInfo, 1);
    layout->addWidget(separator);
    layout->addWidget(makeLabel(QStringLiteral("Changing Planet Information:"), page));
    layout->addLayout(live);

    // Runs for a choice by the user and for one by SelectPlanet; fillPlanetList blocks it and
    // calls planetClicked itself.
    connect(cmbPlanet, &QComboBox::currentIndexChanged, this, &ShowInfo::planetClicked);
    return page;
}

QWidget* ShowInfo::buildOrbitaryTab()
{
    auto* page = new QWidget;
    txtOrbitarySources = makeTextBox("txtOrbitarySources", OrbitarySourcesText(), page);
    txtOrbitaryNotes = makeTextBox("txtOrbitaryNotes", OrbitaryNotesText(), page);
    cmdAbout = new QPushButton(QStringLiteral("&About..."), page);
    cmdAbout->setObjectName(QStringLiteral("cmdAbout"));

    auto* aboutRow = new QHBoxLayout;
    aboutRow->addStretch(1);
    aboutRow->addWidget(cmdAbout);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(makeLabel(QStringLiteral("Sources of Orbitary and Planetary Data:"), page));
    // The stretch factors 2 and 3 give this box two fifths of the shared height and the notes
    // three fifths.
    layout->addWidget(txtOrbitarySources, 2);
    layout->addWidget(makeLabel(QStringLiteral("Program Notes:"), page));
    layout->addWidget(txtOrbitaryNotes, 3);
    layout->addLayout(aboutRow);
    return page;
}

void ShowInfo::fillPlanetList()
{
    const clsSolar* system = shell_.System();
    // The planet shown stays chosen when the new set has a planet of its name.
    const QString chosen = cmbPlanet->currentIndex() >= 0 ? cmbPlanet->currentText() : QString();
    {
        // Clearing and refilling the combo changes its index. Unblocked, that would reach tick
        // through planetClicked while listedGeneration_ is still old, and start another refill
        // inside this one.
        const QSignalBlocker quiet(cmbPlanet);
        cmbPlanet->clear();
        if (system)
            for (int16_t i = 1; i <= system->NPlanets; ++i) cmbPlanet->addItem(system->GetPlanetName(i), int(i));
        // findText gives -1 for a name that is gone, which leaves nothing selected. If Mars was
        // chosen in row 3 and the new set has it in row 1, row 1 is selected.
        cmbPlanet->setCurrentIndex(chosen.isEmpty() ? -1 : cmbPlanet->findText(chosen, Qt::MatchExactly));
    }
    // Must be stored before planetClicked runs: that calls tick, which would find the old number
    // and refill again without end.
    listedGeneration_ = system ? system->DataGeneration() : -1;
    // Called even if the row number is unchanged, since the same row may now stand for different
    // data.
    planetClicked(cmbPlanet->currentIndex());
}

void ShowInfo::SelectPlanet(int16_t i)
{
    // An unlisted number makes findData return -1, which clears the selection.
    cmbPlanet->setCurrentIndex(cmbPlanet->findData(int(i)));
}

void ShowInfo::planetClicked(int index)
{
    if (index >= 0) {
        // The item data holds the 1-based planet number, so row 0 gives planet 1.
        ShowPlanetFacts(static_cast<int16_t>(cmbPlanet->itemData(index).toInt()));
    } else {
        lstPlanetInfo->clear();
    }
    tick();
}

void ShowInfo::ShowPlanetFacts(int16_t i)
{
    lstPlanetInfo->clear();
    const clsSolar* system = shell_.System();
    if (!system || !system->Planet(i)) return;
    lstPlanetInfo->addItems(PlanetFactLines(system->GetPlanetName(i)));

    // The elements are read through the shared PlanetExchange record, and p is a reference to it,
    // not a copy. Use it before anything else writes to that record.
    system->GetPlanetData(i);
    const PlanetRecord& p = state().PlanetExchange;
    // Angles are held in radians and turned into degrees here; an inclination of 0.12226 shows as
    // about 7.005. Lengths and the area are shown unscaled.
    lstPlanetInfo->addItems({
        QStringLiteral("Lenght of Major Axis (millions of km): ") + frame::SingleToText(p.A),
        QStringLiteral("Eccentricity: ") + frame::FormatNumber(p.e, QStringLiteral("0.0000")),
        QStringLiteral("Inclination (degrees): ") + frame::FormatNumber(p.I * RadToDeg, QStringLiteral("0.0000")),
        QStringLiteral("Longitude of Ascension Node (degrees): ") +
            frame::FormatNumber(p.Asc * RadToDeg, QStringLiteral("0.000")),
        QStringLiteral("Argument of Periapsis (degrees): ") + frame::FormatNumber(p.W * RadToDeg, QStringLiteral("0.000")),
        QStringLiteral("Total Area of Planet's Orbit (millions of km\u00B2): ") +
            frame::FormatNumber(p.Area, QStringLiteral("0.0")),
    });
}

// Without a system the generation counts as -1, which equals the initial listedGeneration_, so an
// empty window does not keep refilling.
void ShowInfo::tick()
{
    const clsSolar* system = shell_.System();
    // A new data set first: the entry chosen may name a planet that is gone.
    if ((system ? system->DataGeneration() : -1) != listedGeneration_) {
        fillPlanetList();
        // The labels are already current, because fillPlanetList ends in planetClicked, which
        // calls tick again with matching generations.
        return;
    }
    const int index = cmbPlanet->currentIndex();
    if (!system || index < 0) {
        lblLongitudeV->setText(QStringLiteral("0"));
        lblDistanceFromSunV->setText(QStringLiteral("0"));
        return;
    }
    const auto i = static_cast<int16_t>(cmbPlanet->itemData(index).toInt());
    // A longitude of 1.5 radians shows as 85.944.
    lblLongitudeV->setText(frame::FormatNumber(system->GetPlanetLong(i) * RadToDeg, QStringLiteral("0.000")));
    lblDistanceFromSunV->setText(frame::FormatNumber(system->GetPlanetRadius(i), QStringLiteral("0.000")));
}

void ShowInfo::done(int result)
{
    // OK, Esc and the close box all end here.
    Timer1->stop();
    // Hidden first: giving the owner back would show the window again.
    hide();
    // Undoes the constructor's change of owner before the base class finishes the dialog.
    frame::SetWindowOwner(this, previousOwner_);
    QDialog::done(result);
}

}  // namespace orbitary
