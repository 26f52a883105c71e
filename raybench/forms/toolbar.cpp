/*
 * Draws and runs the row of picture buttons along the top of the main window. Toolbar renders an
 * up, a down and a disabled picture for each button when it is built, and a ToolbarButton paints
 * the one that fits its state. A release inside a button goes to Toolbar::buttonReleasedInside,
 * which emits buttonClicked and then runs ToolbarCommand; most commands trigger a menu item by its
 * object name, so button and menu share one handler. Pointer moves change the status text only
 * while EditorMode is 0. The functions at the end switch groups of buttons on the toolbar found
 * under the main window.
 */
#include "toolbar.h"

#include "experimentcommands.h"

#include "toolbarcommands.h"

#include "appinfo.h"
#include "raybench.h"
#include "raybenchmain.h"
#include "scene.h"
#include "state.h"
#include "twips.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace raybench {
namespace {

using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

// Places in twips inside the toolbar strip; the gaps group the buttons.
constexpr std::array<int, Toolbar::ButtonCount> kLeftTwips{96,   456,  924,  1380, 1740, 2100, 2556, 3024, 3480,
                                                           3840, 4200, 4560, 4920, 5280, 5736, 6096, 6456};
// Shared by all buttons. Neighbours inside a group start 360 twips apart, which leaves a gap of 72
// after the width of 288; a step of 456 or 468 begins a new group.
constexpr int kTopTwips = 48;
constexpr int kWidthTwips = 288;
constexpr int kHeightTwips = 264;

// The button number ties four tables together: kLeftTwips, kTips, kIcons and the item names in
// ToolbarMenuItem. A button that is added or moved needs its entry at the same place in each of
// them.
const std::array<const char*, Toolbar::ButtonCount> kTips{
    "Experimenter",
    "Game",
    "Shows you the help for each thing you click.",
    "Inserts a triangle.",
    "Inserts a quadrilateral.",
    "Draws free form shape.",
    "Draws a mirror.",
    "Runs the experiment.",
    "Sends an object to the back.",
    "Brings an object to the front.",
    "Deletes an object.",
    "Rotates an object.",
    "Edit an object's vertices.",
    "Shifts or moves an object.",
    "Starts a new experiment.",
    "Opens a saved experiment.",
    "Saves the current experiment to disk.",
};

// The buttons' subjects, one character a pixel: '.' is the button face, the letters
// are the colours of colourOf.
constexpr int kIconWidth = 15;
// drawPicture reads kIconWidth characters from each of the kIconHeight rows without looking for
// the end of the string, so a row must not be shorter than that.
constexpr int kIconHeight = 14;
using Icon = std::array<const char*, kIconHeight>;
const std::array<Icon, Toolbar::ButtonCount> kIcons{{
    // Experimenter: a workspace window with a prism and a ray
    {
        "kkkkkkkkkkkkkkk",
        "knnnnnnnnnnnnnk",
        "kkkkkkkkkkkkkkk",
        "kbbbbbbbbbbbbbk",
        "krrbbbbkbbbbbbk",
        "kbbrrbkckbbbbbk",
        "kbbbbkrrrkbbbbk",
        "kbbbkccccckrrbk",
        "kbbkccccccckbrk",
        "kbkkkkkkkkkkkbk",
        "kbbbbbbbbbbbbbk",
        "kbbbbbbbbbbbbbk",
        "kkkkkkkkkkkkkkk",
        "...............",
    },
    // Game: a target hit by an arrow
    {
        "...........kkk.",
        "......r....kk..",
        "...rrrrrrr.k...",
        "..rrwwwwwrk....",
        ".rrwwrrrwkrr...",
        ".rwwrwwwkwwr...",
        ".rwrwwrkwrwr...",
        "rrwrwrrrwrwrr..",
        ".rwrwwrwwrwr...",
        ".rwwrwwwrwwr...",
        ".rrwwrrrwwrr...",
        "..rrwwwwwrr....",
        "...rrrrrrr.....",
        "......r........",
    },
    // Help pointer: an arrow with a question mark
    {
        "k..............",
        "kk........nnn..",
        "kwk......nn.nn.",
        "kwwk........nn.",
        "kwwwk......nn..",
        "kwwwwk.....nn..",
        "kwwwwwk........",
        "kwwwwwwk...nn..",
        "kwwkkkkk...nn..",
        "kwkkwk.........",
        "kk.kwk.........",
        "k...kwk........",
        "....kwk........",
        ".....k.........",
    },
    // Triangle
    {
        "...............",
        ".......k.......",
        "......kck......",
        "......kck......",
        ".....kccck.....",
        ".....kccck.....",
        "....kccccck....",
        "....kccccck....",
        "...kccccccck...",
        "...kccccccck...",
        "..kccccccccck..",
        "..kccccccccck..",
        ".kkkkkkkkkkkkk.",
        "...............",
    },
    // Quadrilateral
    {
        "...............",
        "........kkkkk..",
        "...kkkkkcccck..",
        "...kcccccccck..",
        "...kcccccccck..",
        "..kccccccccck..",
        "..kccccccccck..",
        "..kcccccccccck.",
        "..kcccccccccck.",
        ".kccccccccccck.",
        ".kccccccccccck.",
        ".kkkkkkcccccck.",
        ".......kkkkkkk.",
        "...............",
    },
    // Free form polygon
    {
        "...............",
        ".....k.........",
        "....kck......k.",
        "...kccck...kkk.",
        "...kccck.kkcck.",
        "..kccccckcccck.",
        ".kccccccccccck.",
        ".kcccccccccck..",
        "..kccccccccck..",
        "..kccccccccck..",
        "..kccccccccck..",
        "...kkccccckkk..",
        ".....kkkkk.....",
        "...............",
    },
    // Mirror reflecting a ray
    {
        "......r......yy",
        "......r.....yyk",
        "......r....yyk.",
        "......r...yyk..",
        "......r..yyk.k.",
        "......r.yyk....",
        "......ryyk.....",
        "rrrrrryyk.k....",
        ".....yyk.......",
        "....yyk........",
        "...yyk.k.......",
        "..yyk..........",
        ".yyk...........",
        "yyk.k..........",
    },
    // Run: a light source sending out a ray
    {
        "...............",
        "..k............",
        ".kyk...........",
        "kyyyk..........",
        ".kyk...........",
        "..k.rr.........",
        ".....rr........",
        "......rrr......",
        "........rr.....",
        ".........rr..r.",
        "..........rrrr.",
        "...........rrr.",
        ".........rrrr..",
        "...............",
    },
    // Send to back: the object behind another
    {
        "...............",
        ".kkkkkkkk......",
        ".kcccccck......",
        ".kcccccck......",
        ".kcccccck......",
        ".kccckkkkkkkkk.",
        ".kccckwwwwwwwk.",
        ".kccckwwwwwwwk.",
        ".kkkkkwwwwwwwk.",
        ".....kwwwwwwwk.",
        ".....kwwwwwwwk.",
        ".....kwwwwwwwk.",
        ".....kkkkkkkkk.",
        "...............",
    },
    // Bring to front: the object in front of another
    {
        "...............",
        ".kkkkkkkk......",
        ".kcccccck......",
        ".kcccccck......",
        ".kcccccck......",
        ".kcccccckkkkkk.",
        ".kcccccckwwwwk.",
        ".kcccccckwwwwk.",
        ".kkkkkkkkwwwwk.",
        ".....kwwwwwwwk.",
        ".....kwwwwwwwk.",
        ".....kwwwwwwwk.",
        ".....kkkkkkkkk.",
        "...............",
    },
    // Delete: a red cross
    {
        "...............",
        "..rr........rr.",
        "...rr......rr..",
        "....rr....rr...",
        ".....rr..rr....",
        "......rrrr.....",
        ".......rr......",
        "......rrrr.....",
        ".....rr..rr....",
        "....rr....rr...",
        "...rr......rr..",
        "..rr........rr.",
        "...............",
        "...............",
    },
    // Rotate: a turning arrow round an object
    {
        "..........n....",
        "..........nn...",
        "....nnnnnnnnn..",
        "...nn.....nnnn.",
        "..nn.......nn..",
        "..n..kkkkk.....",
        "..n..kccck.....",
        "..n..kccck.....",
        "..n..kccck.....",
        "..n..kkkkk.....",
        "..nn.......nn..",
        "...nn.....nn...",
        "....nnnnnnn....",
        "...............",
    },
    // Edit vertices: an outline with its vertex handles
    {
        "...............",
        "......kkk......",
        "......kwk......",
        "......kkk......",
        "......k.k......",
        ".....k...k.....",
        ".....k....k....",
        "....k......k...",
        "....k......rrr.",
        "...k......krwr.",
        ".kkk.kkkkk.rrr.",
        ".kwkk..........",
        ".kkk...........",
        "...............",
    },
    // Shift: arrows in four directions
    {
        "...............",
        ".......k.......",
        "......kkk......",
        ".....kkkkk.....",
        ".......k.......",
        "...k...k...k...",
        "..kk...k...kk..",
        ".kkkkkkkkkkkkk.",
        "..kk...k...kk..",
        "...k...k...k...",
        ".....kkkkk.....",
        "......kkk......",
        ".......k.......",
        "...............",
    },
    // New experiment: a blank page
    {
        "..kkkkkkk......",
        "..kwwwwwkk.....",
        "..kwwwwwkwk....",
        "..kwwwwwkwwk...",
        "..kwwwwwkkkk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kwwwwwwwwk...",
        "..kkkkkkkkkk...",
    },
    // Open experiment: an open folder
    {
        "...............",
        "...............",
        ".kkkk..........",
        "kyyyyk.........",
        "kywyyykkkkkkk..",
        "kwyyyyyyyyyyk..",
        "kyyykkkkkkkkkkk",
        "kyykyyyyyyyyyk.",
        "kykyyyyyyyyyk..",
        "kykyyyyyyyyk...",
        "kkyyyyyyyyk....",
        "kkkkkkkkkkk....",
        "...............",
        "...............",
    },
    // Save experiment: a disk
    {
        "kkkkkkkkkkkkkk.",
        "knkwwwwwwwwknnk",
        "knkwwwwwwwwknnk",
        "knkwwwwwwwwknnk",
        "knkwwwwwwwwknnk",
        "knkkkkkkkkkknnk",
        "knnnnnnnnnnnnnk",
        "knnkkkkkkkkknnk",
        "knnkllkkllknnnk",
        "knnklkkkllknnnk",
        "knnklkkkllknnnk",
        "knnklkkkllknnnk",
        "knnkkkkkkkkknnk",
        ".kkkkkkkkkkkkkk",
    },
}};

const QColor kFace(192, 192, 192);
const QColor kShadow(128, 128, 128);
const QColor kHighlight(255, 255, 255);

QColor colourOf(char c)
{
    switch (c) {
    case 'k': return QColor(0, 0, 0);
    case 'w': return QColor(255, 255, 255);
    case 'g': return QColor(128, 128, 128);
    case 'b': return QColor(0, 0, 255);
    case 'n': return QColor(0, 0, 128);
    case 'c': return QColor(0, 255, 255);
    case 'y': return QColor(255, 255, 0);
    case 'r': return QColor(255, 0, 0);
    // A letter without a case of its own, such as the 'l' in the disk picture, comes out in the
    // face grey. The '.' does not get this far, because drawPicture skips it.
    default: return kFace;
    }
}

enum class Look { Up, Down, Disabled };

// A picture fills the button inside its border: a raised face for the up picture, a
// pressed one with the subject moved one pixel right and down for the down picture,
// and the subject greyed on a raised face for a disabled button.
QPixmap drawPicture(int index, QSize size, Look look)
{
    QImage image(size, QImage::Format_RGB32);
    // The whole picture starts as button face, which is why the '.' pixels can simply be skipped
    // later.
    image.fill(kFace);
    const int w = size.width();
    const int h = size.height();
    {
        // The painter lives in its own block so that it has finished with the image before the
        // single pixels are set and the image is converted.
        QPainter p(&image);
        if (look == Look::Down) {
            p.setPen(kShadow);
            p.drawLine(0, 0, w - 1, 0);
            p.drawLine(0, 0, 0, h - 1);
        } else {
            p.setPen(kHighlight);
            // The white lines stop one pixel short, leaving the top right and bottom left corners
            // to the shadow lines drawn next.
            p.drawLine(0, 0, w - 2, 0);
            p.drawLine(0, 0, 0, h - 2);
            p.setPen(kShadow);
            p.drawLine(w - 1, 0, w - 1, h - 1);
            p.drawLine(0, h - 1, w - 1, h - 1);
        }
    }
    // Centres the subject: a picture 17 pixels wide leaves 2 beside the 15 of the icon, so it
    // starts at x 1, or at x 2 when pressed.
    const int left = (w - kIconWidth) / 2 + (look == Look::Down ? 1 : 0);
    const int top = (h - kIconHeight) / 2 + (look == Look::Down ? 1 : 0);
    auto plot = [&](int x, int y, const QColor& colour) {
        // Keeps the subject off the one-pixel edge and inside the image. In a picture 17 wide the
        // last column of a pressed subject falls on x 16, which is the edge, and is left out.
        if (x >= 1 && y >= 1 && x < w - 1 && y < h - 1) image.setPixelColor(x, y, colour);
    };
    const Icon& icon = kIcons[size_t(index)];
    // The icon's own colours are ignored here; only whether a pixel is '.' counts. Pass 0 plots
    // white at an offset of 1 and pass 1 grey at 0, so grey wins where the two overlap.
    if (look == Look::Disabled) {
        // Embossed: a white copy one pixel down and right under a grey one.
        for (int pass = 0; pass < 2; ++pass)
            for (int y = 0; y < kIconHeight; ++y)
                for (int x = 0; x < kIconWidth; ++x)
                    if (icon[size_t(y)][x] != '.')
                        plot(left + x + 1 - pass, top + y + 1 - pass, pass == 0 ? kHighlight : kShadow);
    } else {
        for (int y = 0; y < kIconHeight; ++y)
            for (int x = 0; x < kIconWidth; ++x)
                if (icon[size_t(y)][x] != '.') plot(left + x, top + y, colourOf(icon[size_t(y)][x]));
    }
    return QPixmap::fromImage(image);
}

// The test that pointer moves must pass before they may replace the status text.
bool idle() { return state().EditorMode == 0; }

// The main window, where the commands' menu items live.
QWidget* mainWindowWidget()
{
    // MainForm comes first. The fallback still finds the window when MainForm is empty but the
    // window exists, as after unload() has cleared it.
    if (QWidget* w = frame::frameState().MainForm.data()) return w;
    return MainWindow();
}

// A missing window or an unknown name is passed over without a message, so a button whose item has
// been renamed just stops working.
void triggerMenuItem(const char* name)
{
    QWidget* w = mainWindowWidget();
    if (!w) return;
    if (QAction* item = w->findChild<QAction*>(QString::fromLatin1(name))) item->trigger();
}

// The up-arrow pointer of the help button replaces whatever pointer the program set;
// the next SetScreenPointer puts the normal one back.
void setUpArrowPointer()
{
    const QCursor cursor(Qt::UpArrowCursor);
    // Override cursors form a stack. Changing the top one keeps its depth; pushing a second would
    // need one more restore to get back to the normal pointer.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

}  // namespace

// ---- ToolbarButton ----

ToolbarButton::ToolbarButton(int index, Toolbar* toolbar) : QWidget(toolbar), index_(index), toolbar_(toolbar)
{
    // The index is the button's whole identity: its place, pictures, tip and command are all
    // looked up by it.
    setObjectName(QStringLiteral("imgToolbar%1").arg(index));
    frame::PlaceTwips(this, kLeftTwips[size_t(index)], kTopTwips, kWidthTwips, kHeightTwips);
    // Without tracking, moves would arrive only while a mouse button is held, and the tips would
    // not appear on hovering.
    setMouseTracking(true);
    // Tells Qt not to clear the background first. This holds only as long as paintEvent covers
    // every pixel, with the border and a picture two pixels smaller than the button.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

const QPixmap& ToolbarButton::shownPicture() const
{
    // Disabled outranks pressed, so a button that is switched off while held shows the greyed
    // picture at once.
    if (!isEnabled()) return toolbar_->disabledPicture(index_);
    return down_ ? toolbar_->imgToolbarD(index_) : toolbar_->imgToolbarU(index_);
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    // The fixed single border round the picture.
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // An outline one pixel thick covers one pixel more than the size given, so subtracting 1 puts
    // its right and bottom lines on the button's last pixels.
    p.drawRect(0, 0, width() - 1, height() - 1);
    p.drawPixmap(1, 1, shownPicture());
}

void ToolbarButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A disabled button gets no release; it must not stay pressed.
    if (event->type() == QEvent::EnabledChange && !isEnabled() && down_) {
        down_ = false;
        update();
    }
}

// A button hidden while pressed may miss its release as well, so it is reset here and comes back
// in the up state. No update is needed for a hidden widget.
void ToolbarButton::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    down_ = false;
}

void ToolbarButton::mousePressEvent(QMouseEvent* event)
{
    down_ = true;
    update();
    // Accepting the press keeps it from passing on to the toolbar behind the button.
    event->accept();
}

void ToolbarButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    // The release restores the up picture wherever it happens; only one inside the
    // button acts.
    down_ = false;
    update();
    // PointInControl tests whatever control was stored last, so this has to be set just before the
    // call.
    HitTestControl() = this;
    // Qt sends the release to the widget that took the press even when the pointer has left it,
    // hence the test. The event's position counts from the button's own corner, which is what the
    // true stands for.
    if (!PointInControl(event->position().x(), event->position().y(), true)) return;
    // Kept as the last statement: a command may destroy the toolbar and this button with it, so no
    // member may be used afterwards.
    toolbar_->buttonReleasedInside(index_);
}

void ToolbarButton::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    // Tips only while idle: they must not overwrite a drawing's or a run's text.
    if (idle()) SetStatusText(Toolbar::ButtonTip(index_));
}

// ---- Toolbar ----

Toolbar::Toolbar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Toolbar"));
    setMouseTracking(true);
    const QSize buttonSize(TwipsToPixelsX(kWidthTwips), TwipsToPixelsY(kHeightTwips));
    // Two pixels less each way, for the border that ToolbarButton::paintEvent draws round the
    // picture.
    const QSize pictureSize(buttonSize.width() - 2, buttonSize.height() - 2);
    for (int i = 0; i < ButtonCount; ++i) {
        up_[size_t(i)] = drawPicture(i, pictureSize, Look::Up);
        down_[size_t(i)] = drawPicture(i, pictureSize, Look::Down);
        disabled_[size_t(i)] = drawPicture(i, pictureSize, Look::Disabled);
        buttons_[size_t(i)] = new ToolbarButton(i, this);
    }
    // The switches are recorded apart from the widgets because a widget also counts as not visible
    // while its parent is hidden. ButtonVisible thus gives the right answer even when the toolbar
    // strip is off.
    enabled_.fill(true);
    visible_.fill(true);
    if (parent) {
        // The toolbar covers its strip, so moves over the strip's empty parts reach it.
        parent->installEventFilter(this);
        parent->setMouseTracking(true);
        // Sets the first size only; eventFilter repeats this whenever the strip is resized.
        setGeometry(parent->rect());
    }
}

ToolbarButton* Toolbar::imgToolbar(int index) const
{
    return index >= 0 && index < ButtonCount ? buttons_[size_t(index)] : nullptr;
}

QString Toolbar::ButtonTip(int index)
{
    return index >= 0 && index < ButtonCount ? QString::fromLatin1(kTips[size_t(index)]) : QString();
}

// An index out of range is ignored. Disabling reaches ToolbarButton::changeEvent, which lets go of
// a button that is being held down.
void Toolbar::SetButtonEnabled(int index, bool on)
{
    if (index < 0 || index >= ButtonCount) return;
    enabled_[size_t(index)] = on;
    buttons_[size_t(index)]->setEnabled(on);
}

bool Toolbar::ButtonEnabled(int index) const { return index >= 0 && index < ButtonCount && enabled_[size_t(index)]; }

void Toolbar::SetButtonVisible(int index, bool on)
{
    if (index < 0 || index >= ButtonCount) return;
    visible_[size_t(index)] = on;
    buttons_[size_t(index)]->setVisible(on);
}

bool Toolbar::ButtonVisible(int index) const { return index >= 0 && index < ButtonCount && visible_[size_t(index)]; }

void Toolbar::AttachStatusBar(QWidget* statusBar, QWidget* statusLine)
{
    // The label covers part of the bar and receives the moves there itself, so both are watched.
    // Either pointer may be null and is then skipped.
    for (QWidget* w : {statusBar, statusLine}) {
        if (!w) continue;
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
    statusBar_ = statusBar;
    statusLine_ = statusLine;
}

void Toolbar::buttonReleasedInside(int index)
{
    // A slot connected to buttonClicked may delete the toolbar. The guarded pointer notices this,
    // and the command is then not run.
    const QPointer<Toolbar> self(this);
    emit buttonClicked(index);
    if (self) ToolbarCommand(index);
}

bool Toolbar::eventFilter(QObject* watched, QEvent* event)
{
    // The toolbar is not in a layout, so this is what keeps it as large as its strip.
    if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
    if (event->type() == QEvent::MouseMove &&
        (watched == parent() || (statusBar_ && watched == statusBar_) || (statusLine_ && watched == statusLine_))) {
        if (idle()) SetStatusText(QStringLiteral("Def"));
    }
    // The base class returns false, so the watched widgets still get the events; the filter only
    // looks on.
    return QWidget::eventFilter(watched, event);
}

// Reached between the buttons only: a ToolbarButton accepts its own moves, so the ready text does
// not overwrite a tip.
void Toolbar::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (idle()) SetStatusText(QStringLiteral("Def"));
}

// Looks the toolbar up by the object name its constructor sets. The result is null while no main
// window is registered, and callers have to test for that.
Toolbar* MainToolbar()
{
    QWidget* w = mainWindowWidget();
    return w ? w->findChild<Toolbar*>(QStringLiteral("Toolbar")) : nullptr;
}

// One pointer shared by all callers. It turns null when its control is destroyed, and
// PointInControl then answers false.
QPointer<QWidget>& HitTestControl()
{
    static QPointer<QWidget> control;
    return control;
}

// With relative set, x and y count from the control's own corner, otherwise from its parent's. The
// edges are outside: a control at x 30 with width 19 contains x from just above 30 to just below
// 49, or from just above 0 to just below 19 when relative.
bool PointInControl(double x, double y, bool relative)
{
    const QWidget* c = HitTestControl().data();
    if (!c) return false;
    const double left = relative ? 0.0 : c->x();
    const double top = relative ? 0.0 : c->y();
    return left < x && x < left + c->width() && top < y && y < top + c->height();
}

// ---- The buttons' commands ----

void ToolbarCommand(int index)
{
    switch (index) {
    case 0:
        // The item is triggered first, so the explanation below is what remains in the status bar
        // if the handler writes a text of its own.
        triggerMenuItem(ToolbarMenuItem(0));
        SetStatusText(QStringLiteral("This is the experimenter. You can find out what light will do."));
        break;
    case 1:
        triggerMenuItem(ToolbarMenuItem(1));
        SetStatusText(
            QStringLiteral("This is the game. Here, you will use what you know about reflection and refraction."));
        break;
    case 2: setUpArrowPointer(); break;
    case 7: BeginRayPlacement(); break;  // Run, without the menu command's test for objects
    default:
        // An index out of range yields a null name and does nothing.
        if (const char* item = ToolbarMenuItem(index)) triggerMenuItem(item);
        break;
    }
}

// The entry for button 7 is kept although ToolbarCommand starts the run without it. Index 5 gives
// mnuDrawPolygon; 2, -1 and 17 give nullptr.
const char* ToolbarMenuItem(int index)
{
    // Buttons 0 and 1 open the windows of the Raybench menu; 3 to 16 repeat items of the
    // Experimenter menu; the help button has no item.
    static constexpr std::array<const char*, Toolbar::ButtonCount> items{
        "mnuExperimenter",  "mnuGame",           nullptr,           "mnuDrawTriangle",  "mnuDrawQuad",
        "mnuDrawPolygon",   "mnuDrawMirror",     "mnuRunExperiment", "mnuSendtoBack",    "mnuBringtoFront",
        "mnuDeleteObject",  "mnuRotateObject",   "mnuEditVertices",  "mnuShiftObject",   "mnuNewExperiment",
        "mnuOpenExperiment", "mnuSaveExperimentAs"};
    return index >= 0 && index < Toolbar::ButtonCount ? items[size_t(index)] : nullptr;
}

// ---- The rules by which windows and commands switch buttons ----

namespace {
// Both ends are included, so 3 to 16 switches 14 buttons. Nothing happens when there is no toolbar
// yet.
void setButtons(int first, int last, bool enabled, bool visible)
{
    Toolbar* t = MainToolbar();
    if (!t) return;
    for (int i = first; i <= last; ++i) {
        t->SetButtonVisible(i, visible);
        t->SetButtonEnabled(i, enabled);
    }
}
bool hasObjects() { return ExperimentScene().ObjectCount > 0; }
}  // namespace

// Everything from 3 to 16 is switched on first and then narrowed. While a drawing is held, the
// shape buttons and Run (3 to 7) go off; otherwise only Run depends on the scene, and it is off
// when there are no objects to run against.
void ShowExperimenterButtons(bool drawingHeld)
{
    Toolbar* t = MainToolbar();
    if (!t) return;
    setButtons(3, 16, true, true);
    if (drawingHeld) {
        for (int i = 3; i <= 7; ++i) t->SetButtonEnabled(i, false);
    } else {
        t->SetButtonEnabled(7, hasObjects());
    }
}

void HideExperimenterButtons() { setButtons(3, 16, false, false); }

// Covers the four drawing buttons, 3 to 6, and Run, 7. The buttons for existing objects and for
// files, 8 to 16, keep their state.
void DisableDrawingButtons()
{
    if (Toolbar* t = MainToolbar())
        for (int i = 3; i <= 7; ++i) t->SetButtonEnabled(i, false);
}

// Counterpart of DisableDrawingButtons, except for Run: with an empty scene button 7 is left as it
// was, which after DisableDrawingButtons means off.
void EnableDrawingButtons()
{
    Toolbar* t = MainToolbar();
    if (!t) return;
    for (int i = 3; i <= 6; ++i) t->SetButtonEnabled(i, true);
    if (hasObjects()) t->SetButtonEnabled(7, true);
}

// Only ever switches Run on. A call with an empty scene changes nothing, so it cannot be used to
// switch the button off after the last object is deleted.
void EnableRunButtonWithObjects()
{
    if (Toolbar* t = MainToolbar(); t && hasObjects()) t->SetButtonEnabled(7, true);
}

}  // namespace raybench
