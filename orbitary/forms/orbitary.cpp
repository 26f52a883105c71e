/*
 * Runs the main window: a black canvas with date, viewpoint, pause box and planet pictures on it,
 * and the menus around it. The window is also the surface that the clsSolar object draws with,
 * through the picture and label methods at the end. That object comes later, from CreateSystem, so
 * handlers that use it test it for null. A timer moves the system one step per tick; dialogs, the
 * picture popup and a held mouse button stop it and then put back its earlier state. The settings
 * and information windows are passed in as functions, and their menu items are enabled only while
 * those are set.
 */
#include "orbitary.h"

#include "appinfo.h"
#include "canvas.h"
#include "dialogs.h"
#include "frmabout.h"
#include "helpers.h"
#include "menus.h"
#include "pictures.h"
#include "popupmenu.h"
#include "platform/launcher.h"
#include "platform/process.h"
#include "programicon.h"
#include "maximisedwindow.h"
#include "solar.h"
#include "twips.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QWindow>

#include <cmath>

namespace orbitary {
namespace {

constexpr frame::ColorRef Black = frame::RGB(0, 0, 0);

QString whiteOnBlack() { return QStringLiteral("color: white; background: transparent;"); }

}  // namespace

void OrbitaryCanvas::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that the canvas has dealt with the new size before resized()
    // reads its scale.
    frame::CanvasWidget::resizeEvent(event);
    emit Resized();
}

Orbitary::Orbitary(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Orbitary"));
    setWindowTitle(QStringLiteral("Orbitary"));
    setWindowIcon(QIcon(QPixmap::fromImage(OrbitaryPicture(101))));

    timerOrbitary = new frame::FrameTimer(this);
    timerOrbitary->setObjectName(QStringLiteral("timerOrbitary"));
    timerOrbitary->SetInterval(1);
    // Stays off until EnableAnimation is called or the pause box is unticked.
    timerOrbitary->SetEnabled(false);
    connect(timerOrbitary, &frame::FrameTimer::Timer, this, [this] {
        // Ticks may come while no system exists, and then do nothing.
        if (solar_) solar_->StepOne();
    });

    // The controls come before the menus. The reverse signal paths cross, as the box updates the
    // menu item and the item updates the box, but neither is used until both exist.
    buildControls();
    buildMenus();

    // Load: the frame's main window; Help Topics is the one help-engine item shown.
    frame::frameState().MainForm = this;
    // buildMenus hides all four help-engine items, so this has to come after it.
    frame::ShowControl(mnuHelpTopics);
    // Maximised; restored by the user, a normal window that lies whole on the screen.
    (new frame::MaximisedMainWindow(this))->Maximise();
}

Orbitary::~Orbitary()
{
    // The planets give back their pictures while the window still has them.
    solar_.reset();
    // Cleared only if it still points here: closeEvent may have cleared it already, or another
    // window may have taken the place.
    if (frame::frameState().MainForm == this) frame::frameState().MainForm = nullptr;
}

void Orbitary::buildControls()
{
    picOrbitary = new OrbitaryCanvas(this, Black);
    picOrbitary->setObjectName(QStringLiteral("picOrbitary"));
    setCentralWidget(picOrbitary);
    // Mouse presses on the sky reach eventFilter this way; that is where turning the view starts.
    picOrbitary->installEventFilter(this);
    connect(picOrbitary, &OrbitaryCanvas::Resized, this, &Orbitary::resized);

    lblCurrentDate = new QLabel(QStringLiteral("1/1/96"), picOrbitary);
    lblCurrentDate->setObjectName(QStringLiteral("lblCurrentDate"));
    lblViewpoint = new QLabel(QStringLiteral("(0.00,0.00,0.00)"), picOrbitary);
    lblViewpoint->setObjectName(QStringLiteral("lblViewpoint"));
    for (QLabel* label : {lblCurrentDate, lblViewpoint}) {
        label->setStyleSheet(whiteOnBlack());
        label->setAutoFillBackground(false);
        label->installEventFilter(this);
    }
    // Twips are 1/1440 inch, so at 96 dots per inch 120 twips are 8 pixels.
    frame::MoveTwips(lblCurrentDate, 120, 120);
    frame::MoveTwips(lblViewpoint, 120, 432);
    // The design captions are no date and no viewpoint: the labels show once the system
    // has filled them, so the window shown during start-up does not flash them.
    lblCurrentDate->hide();
    lblViewpoint->hide();

    chkPause = new QCheckBox(QStringLiteral("&Pause"), picOrbitary);
    chkPause->setObjectName(QStringLiteral("chkPause"));
    // White text on the black sky, which shows through as under the labels; the box itself
    // is the style's own, white with a dark tick, so that a ticked box shows its tick.
    QPalette pausePalette = chkPause->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pausePalette.setColor(group, QPalette::WindowText, Qt::white);
        pausePalette.setColor(group, QPalette::Window, Qt::black);
        pausePalette.setColor(group, QPalette::Button, Qt::black);
        pausePalette.setColor(group, QPalette::ButtonText, Qt::white);
        pausePalette.setColor(group, QPalette::Base, Qt::white);
        pausePalette.setColor(group, QPalette::Text, Qt::black);
    }
    chkPause->setPalette(pausePalette);
    frame::MoveTwips(chkPause, 120, 744);
    chkPause->adjustSize();
    connect(chkPause, &QCheckBox::toggled, this, &Orbitary::pauseClicked);

    // Element 0 holds the Sun's picture and is never shown.
    LoadPicture(0, 200);
}

void Orbitary::buildMenus()
{
    mnuOrbitary = menuBar()->addMenu(QStringLiteral("&Orbitary"));
    mnuOrbitary->setObjectName(QStringLiteral("mnuOrbitary"));
    using frame::addItem;
    mnuOrbitaryLoadData = addItem(mnuOrbitary, "mnuOrbitaryLoadData", QStringLiteral("&Load Planetary Data..."), QKeySequence(QStringLiteral("Ctrl+L")));
    mnuOrbitary->addSeparator();
    mnuOrbitaryGotoDate = addItem(mnuOrbitary, "mnuOrbitaryGotoDate", QStringLiteral("&Go to Date..."), QKeySequence(QStringLiteral("Ctrl+D")));
    mnuOrbitaryInfoOn = addItem(mnuOrbitary, "mnuOrbitaryInfoOn", QStringLiteral("&Information..."), QKeySequence(QStringLiteral("Ctrl+I")));
    mnuOrbitaryPlanets = mnuOrbitary->addMenu(QStringLiteral("&Planets"));
    mnuOrbitaryPlanets->setObjectName(QStringLiteral("mnuOrbitaryPlanets"));
    // The placeholder stays at index 0 of mnuPlanetsView, so that view n is always found at index
    // n.
    QAction* noViews = addItem(mnuOrbitaryPlanets, "mnuPlanetsView0", QStringLiteral("(No Views)"));
    noViews->setEnabled(false);
    mnuPlanetsView.append(noViews);
    mnuOrbitarySpeed = addItem(mnuOrbitary, "mnuOrbitarySpeed", QStringLiteral("&Set Speed..."), QKeySequence(QStringLiteral("Ctrl+S")));
    mnuOrbitarySetVP = addItem(mnuOrbitary, "mnuOrbitarySetVP", QStringLiteral("Set &Viewpoint..."), QKeySequence(QStringLiteral("Ctrl+V")));
    mnuOrbitaryPause = addItem(mnuOrbitary, "mnuOrbitaryPause", QStringLiteral("&Pause Movement"), QKeySequence(QStringLiteral("Ctrl+P")));
    mnuOrbitaryPause->setCheckable(true);
    mnuOrbitary->addSeparator();
    mnuOrbitaryExit = addItem(mnuOrbitary, "mnuOrbitaryExit", QStringLiteral("&Exit"));

    // The argument is the settings tab to open. The double clicks in eventFilter use the same
    // numbers, 2 for the date and 0 for the viewpoint, so a new tab order has to be carried
    // through both places.
    connect(mnuOrbitaryLoadData, &QAction::triggered, this, [this] { openSettings(3); });
    connect(mnuOrbitarySpeed, &QAction::triggered, this, [this] { openSettings(1); });
    connect(mnuOrbitaryGotoDate, &QAction::triggered, this, [this] { openSettings(2); });
    connect(mnuOrbitarySetVP, &QAction::triggered, this, [this] { openSettings(0); });
    connect(mnuOrbitaryInfoOn, &QAction::triggered, this, [this] { openInformation(-1, 0); });
    connect(mnuOrbitaryPause, &QAction::triggered, this, [this](bool checked) {
        // The box's click does the rest, as it does when the box itself is clicked.
        mnuOrbitaryPause->setChecked(checked);
        // Leads to pauseClicked through the box's toggled signal. That sets the menu item again,
        // which cannot loop, because setChecked does not emit triggered.
        chkPause->setChecked(checked);
    });
    connect(mnuOrbitaryExit, &QAction::triggered, this, &QWidget::close);

    mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuHelpTopics = addItem(mnuHelp, "mnuHelpTopics", QStringLiteral("&Help Topics"));
    mnuHelpContents = addItem(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"));
    mnuHelpSearch = addItem(mnuHelp, "mnuHelpSearch", QStringLiteral("&Search for Help on..."));
    mnuHelpHelp = addItem(mnuHelp, "mnuHelpHelp", QStringLiteral("&How to Use Help"));
    for (QAction* a : {mnuHelpTopics, mnuHelpContents, mnuHelpSearch, mnuHelpHelp}) frame::HideControl(a);
    mnuHelp->addSeparator();
    mnuHelpTutorial = addItem(mnuHelp, "mnuHelpTutorial", QStringLiteral("&Tutorial"));
    mnuHelp->addSeparator();
    mnuHelpAbout = addItem(mnuHelp, "mnuHelpAbout", QStringLiteral("&About..."));
    connect(mnuHelpTopics, &QAction::triggered, this, [] { frame::ShowHelp(frame::HELP_FINDER, 0); });
    connect(mnuHelpContents, &QAction::triggered, this, [] { frame::ShowHelp(frame::HELP_INDEX, 0); });
    connect(mnuHelpSearch, &QAction::triggered, this, [] { frame::ShowHelp(frame::HELP_KEY, 0); });
    connect(mnuHelpHelp, &QAction::triggered, this, [] { frame::ShowHelp(frame::HELP_HELPONHELP, 0); });
    connect(mnuHelpTutorial, &QAction::triggered, this, &Orbitary::StartTutorial);
    connect(mnuHelpAbout, &QAction::triggered, this, [this] { frame::ShowAboutBox(this); });

    mnuPopup = new QMenu(QStringLiteral("&Popup Menu"), this);
    mnuPopup->setObjectName(QStringLiteral("mnuPopup"));
    mnuPMnuInfoOn = addItem(mnuPopup, "mnuPMnuInfoOn", QStringLiteral("&Information..."));
    mnuPopup->setDefaultAction(mnuPMnuInfoOn);
    // Opened, the popup has its default item active, so that Enter chooses it.
    mnuPopup->installEventFilter(this);
    // Only notes the choice. PicturePopup opens the window afterwards, since it knows which
    // picture was clicked and this action does not.
    connect(mnuPMnuInfoOn, &QAction::triggered, this, [this] { popupInfoChosen_ = true; });

    // Until their windows are given, the settings and information items stay disabled.
    SetSettingsDialog({});
    SetInformationWindow({});
}

// An empty function disables the four items that lead to the dialog, and a set one enables them.
// buildMenus calls this with an empty one, so the actions must exist by then.
void Orbitary::SetSettingsDialog(SettingsOpener opener)
{
    settings_ = std::move(opener);
    for (QAction* a : {mnuOrbitaryLoadData, mnuOrbitaryGotoDate, mnuOrbitarySpeed, mnuOrbitarySetVP})
        a->setEnabled(static_cast<bool>(settings_));
}

void Orbitary::SetInformationWindow(InformationOpener opener)
{
    information_ = std::move(opener);
    mnuOrbitaryInfoOn->setEnabled(static_cast<bool>(information_));
    mnuPMnuInfoOn->setEnabled(static_cast<bool>(information_));
}

void Orbitary::CreateSystem()
{
    // The old system goes before the new one is built. With the assignment alone, the new system
    // would be constructed first, and the old one's destructor would then give back pictures under
    // element numbers the new one had just loaded.
    solar_.reset();
    solar_ = std::make_unique<clsSolar>(*this);
}

// ---- Handlers ----

void Orbitary::resized()
{
    // A minimised window keeps its last scale, so nothing is recalculated for a size nobody sees.
    if (isMinimized()) return;
    frame::Canvas& canvas = picOrbitary->canvas();
    // Back to pixels first, so that the width and height read next are in pixels and not in the
    // units set by the last Scale call.
    canvas.SetScaleMode(frame::vbPixels);
    const float w = static_cast<float>(std::nearbyint(canvas.ScaleWidth()));
    const float h = static_cast<float>(std::nearbyint(canvas.ScaleHeight()));
    if (w <= 0.0f || h <= 0.0f) return;
    // Puts the origin in the centre with y growing upward. A canvas of 800 by 600 runs from -400
    // to 400 across, and from 300 at the top to -300 at the bottom.
    canvas.Scale(-w / 2.0f, h / 2.0f, w / 2.0f, -h / 2.0f);
    if (solar_) {
        solar_->CalcRatio();
        // The viewpoint is passed back unchanged, after CalcRatio has taken in the new scale.
        solar_->ChangeVP(solar_->VP_X(), solar_->VP_Y(), solar_->VP_Z());
    }
}

void Orbitary::pauseClicked(bool checked)
{
    mnuOrbitaryPause->setChecked(checked);
    // Both the box and the menu item end here, so this is where pausing takes effect.
    timerOrbitary->SetEnabled(!checked);
}

void Orbitary::viewChosen(int16_t view)
{
    // Ticks exactly one item by hand. The chosen one is set too, because choosing an item that is
    // already ticked makes Qt untick it. Index 0 is the placeholder and is left out.
    for (qsizetype i = 1; i < mnuPlanetsView.size(); ++i) mnuPlanetsView[i]->setChecked(i == view);
    if (solar_) solar_->SetView(view);
}

// Runs a step with the timer off and then restores the state it found, so a paused system stays
// paused. Calls can be nested: the inner one finds the timer off and leaves it off, and the outer
// one turns it on again.
void Orbitary::withTimerSuspended(const std::function<void()>& step)
{
    const bool wasEnabled = timerOrbitary->Enabled();
    timerOrbitary->SetEnabled(false);
    // The step may run a dialog or menu during which the window is destroyed. The pointer then
    // becomes null and the timer is left alone.
    QPointer<Orbitary> self(this);
    step();
    if (self) timerOrbitary->SetEnabled(wasEnabled);
}

void Orbitary::openSettings(int tab)
{
    if (!settings_) return;
    withTimerSuspended([this, tab] { settings_(tab); });
}

// Does not stop the timer itself, so the system keeps moving when this is called from the menu.
// From a picture's popup it runs inside withTimerSuspended.
void Orbitary::openInformation(int tab, int16_t planet)
{
    if (information_) information_(tab, planet);
}

void Orbitary::PicturePopup(int16_t element, const QPoint& globalPos)
{
    withTimerSuspended([this, element, globalPos] {
        // Cleared before each popup, or a choice made in an earlier one would count again when
        // this one is dismissed.
        popupInfoChosen_ = false;
        QPointer<Orbitary> self(this);
        frame::ShowPopupMenu(mnuPopup, globalPos);
        // The window is tested first, because the flag is a member and cannot be read once the
        // window is gone.
        if (!self || !popupInfoChosen_) return;
        // Element 0 is the Sun's picture and has a tab of its own. Other elements are turned into
        // a planet number by the system, or 0 when there is none.
        if (element == 0) {
            openInformation(1, 0);
        } else {
            openInformation(2, solar_ ? solar_->PlanetOfPicture(element) : int16_t(0));
        }
    });
}

void Orbitary::StartTutorial()
{
    // Both paths start from the program's own folder, so the current directory does not matter.
    const QString folder = frame::platform::AppPath();
    const QString player = frame::platform::ResolvePath(folder, QStringLiteral("TUTORIAL/coachpad"));
    const QString script = frame::platform::ResolvePath(folder, QStringLiteral("TUTORIAL/ORBITARY.TSF"));
    // Each bracketed text is one list entry, so a folder name with spaces stays within its
    // argument.
    const QStringList arguments = {QStringLiteral("[T]") + script + QStringLiteral("[/T]"), QStringLiteral("[S]1[/S]")};
    if (!frame::platform::StartProgram(player, arguments)) {
        const QString appName = frame::AppInfo().AppName;
        frame::MsgBox(QStringLiteral("Unable to start Coachpad to run the ") + appName + QStringLiteral(" Tutorial."),
                      frame::vbCritical, appName + QStringLiteral(" - Tutorial"));
    }
}

bool Orbitary::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool press = type == QEvent::MouseButtonPress;
    const bool release = type == QEvent::MouseButtonRelease;
    const bool doubleClick = type == QEvent::MouseButtonDblClick;

    // Returns false, so that the menu still handles the event itself.
    if (watched == mnuPopup) {
        if (type == QEvent::Show) mnuPopup->setActiveAction(mnuPopup->defaultAction());
        return false;
    }

    if (watched == lblCurrentDate || watched == lblViewpoint) {
        // A label keeps its clicks, as the window's labels do: they never turn the view.
        if (doubleClick) openSettings(watched == lblCurrentDate ? 2 : 0);
        // Returning true ends the event here, before it can pass from the label to the canvas and
        // be taken for a click on the sky.
        return press || release || doubleClick;
    }

    if (press || release || doubleClick) {
        for (auto it = pictures_.cbegin(); it != pictures_.cend(); ++it) {
            if (it->label != watched) continue;
            // A picture keeps its clicks: only the press, which opens its popup, does anything.
            if (press) PicturePopup(it.key(), static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            return true;
        }
    }

    // Qt sends the second press of a double click as a double-click event, so it has to count as a
    // press. The mouseDown_ test keeps a second button from saving the timer's state again: the
    // timer is already off by then, and the animation would stay stopped after the release.
    if (watched == picOrbitary && (press || doubleClick) && !mouseDown_) {
        mouseDown_ = true;
        timerWasEnabled_ = timerOrbitary->Enabled();
        timerOrbitary->SetEnabled(false);
        return false;
    }
    if (watched == picOrbitary && release && mouseDown_) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->buttons() != Qt::NoButton) return false;  // another button is still down
        mouseDown_ = false;
        const frame::Canvas& canvas = picOrbitary->canvas();
        // Changed to the canvas's client position and then to its centred units, which are what
        // MoveVP is given.
        const QPoint at = picOrbitary->ClientPos(mouse->position().toPoint());
        if (solar_)
            solar_->MoveVP(static_cast<float>(canvas.FromPixelX(at.x())), static_cast<float>(canvas.FromPixelY(at.y())));
        timerOrbitary->SetEnabled(timerWasEnabled_);
        return false;
    }
    return QMainWindow::eventFilter(watched, event);
}

// The Exit item also comes through here, as it calls close(). The timer stops first, so that no
// step runs while the program is shutting down, and EndProgram comes last.
void Orbitary::closeEvent(QCloseEvent* event)
{
    event->accept();
    timerOrbitary->SetEnabled(false);
    frame::frameState().MainForm = nullptr;
    frame::ShowHelp(frame::HELP_QUIT, 0);
    frame::platform::EndProgram(0);
}

// ---- What the system draws with ----

frame::Canvas& Orbitary::Surface() { return picOrbitary->canvas(); }

QImage Orbitary::IconPicture(int16_t icon) const { return OrbitaryPicture(icon); }

// Makes the label on first use and reuses it afterwards with a new picture. Either way it ends
// hidden and disabled until SetPictureShown is called.
void Orbitary::LoadPicture(int16_t element, int16_t icon)
{
    Picture& p = pictures_[element];
    if (!p.label) {
        p.label = new QLabel(picOrbitary);
        p.label->setObjectName(QStringLiteral("img") + QString::number(element));
        p.label->setAttribute(Qt::WA_TranslucentBackground);
        p.label->installEventFilter(this);
        // A new child widget lies on top of its siblings, so the flag starts out matching the real
        // stacking.
        p.front = true;
    }
    const QImage picture = OrbitaryPicture(icon);
    p.label->setPixmap(QPixmap::fromImage(picture));
    // A missing picture still gets a 32 by 32 label, so its size is never zero.
    p.label->resize(picture.isNull() ? QSize(32, 32) : picture.size());
    p.label->setVisible(false);
    p.label->setEnabled(false);
}

void Orbitary::UnloadPicture(int16_t element)
{
    // Element 0 belongs to the window itself.
    if (element == 0) return;
    const auto it = pictures_.find(element);
    if (it == pictures_.end()) return;
    // Deleting the label also takes it off the canvas; the entry goes next, so that no dangling
    // pointer stays in the map.
    delete it->label;
    pictures_.erase(it);
}

bool Orbitary::PictureLoaded(int16_t element) const { return pictures_.contains(element); }

void Orbitary::SetPictureShown(int16_t element, bool shown)
{
    QLabel* label = img(element);
    if (!label) return;
    label->setVisible(shown);
    label->setEnabled(shown);
}

bool Orbitary::PictureShown(int16_t element) const
{
    const QLabel* label = img(element);
    // isHidden() tells whether the picture itself was hidden. isVisible() would also be false
    // while the window around it is not showing.
    return label && !label->isHidden();
}

QSizeF Orbitary::PictureSize(int16_t element) const
{
    const QLabel* label = img(element);
    if (!label) return {};
    const frame::Canvas& canvas = picOrbitary->canvas();
    // In canvas units, not pixels. The vertical unit is negative because y grows upward, so the
    // absolute value keeps the height positive.
    return QSizeF(label->width() * std::fabs(canvas.UnitsPerPixelX()), label->height() * std::fabs(canvas.UnitsPerPixelY()));
}

void Orbitary::MovePicture(int16_t element, float left, float top)
{
    QLabel* label = img(element);
    if (!label) return;
    const frame::Canvas& canvas = picOrbitary->canvas();
    const QPoint to(static_cast<int>(std::lrint(canvas.ToPixelX(left))), static_cast<int>(std::lrint(canvas.ToPixelY(top))));
    // The position is that of the top left corner, rounded to whole pixels. Steps smaller than a
    // pixel often give the same place, and the move is then skipped.
    if (label->pos() != to) label->move(to);
}

void Orbitary::SetPictureOnTop(int16_t element, bool front)
{
    auto it = pictures_.find(element);
    // Restacks only when the flag changes. raise() and lower() go past all siblings, so repeating
    // them would reorder the pictures among themselves.
    if (it == pictures_.end() || it->front == front) return;
    it->front = front;
    if (front) {
        it->label->raise();
    } else {
        it->label->lower();
    }
}

void Orbitary::ShowCurrentDate(const QString& text)
{
    // Shown before the comparison: if the first date equals the design caption "1/1/96", the early
    // return would otherwise leave the label hidden.
    lblCurrentDate->show();
    if (lblCurrentDate->text() == text) return;
    lblCurrentDate->setText(text);
    lblCurrentDate->adjustSize();
}

void Orbitary::ShowViewpoint(const QString& text)
{
    lblViewpoint->setText(text);
    lblViewpoint->adjustSize();
    lblViewpoint->show();
}

void Orbitary::SetViewItems(const QStringList& names)
{
    // Every view item goes, however many there were, before the new ones come.
    while (mnuPlanetsView.size() > 1) delete mnuPlanetsView.takeLast();
    QAction* noViews = mnuPlanetsView[0];
    if (names.isEmpty()) {
        noViews->setEnabled(false);
        noViews->setChecked(false);
        noViews->setVisible(true);
        return;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        QAction* a = mnuOrbitaryPlanets->addAction(names[i]);
        a->setObjectName(QStringLiteral("mnuPlanetsView") + QString::number(i + 1));
        a->setCheckable(true);
        const auto view = static_cast<int16_t>(i + 1);
        // The number is captured by value, so each item keeps its own view.
        connect(a, &QAction::triggered, this, [this, view] { viewChosen(view); });
        mnuPlanetsView.append(a);
    }
    noViews->setVisible(false);
    noViews->setChecked(false);
}

void Orbitary::CheckViewItem(int16_t view)
{
    // Skips the placeholder and numbers past the end: with three views, 1 to 3 are accepted.
    if (view >= 1 && view < mnuPlanetsView.size()) mnuPlanetsView[view]->setChecked(true);
}

void Orbitary::EnableAnimation() { timerOrbitary->SetEnabled(true); }

}  // namespace orbitary
