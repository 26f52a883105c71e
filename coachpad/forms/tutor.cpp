/*
 * Runs the page window: a fixed canvas with three navigation buttons and pools of pictures, labels
 * and timers that are lent out by index. Slot 0 of each pool is a template; LoadElement fills
 * slots from 1 up and UnloadElement empties them. A tick goes from PoolTimer to tim_Timer, which
 * asks AnimationTick what to do with the animations_ entry of the same index and applies the
 * answer to a picture. Unload shuts all this down and has to work while the window object still
 * lives.
 */
#include "tutor.h"

#include "appinfo.h"
#include "helpers.h"
#include "inifile.h"
#include "platform/process.h"
#include "playerwindows.h"
#include "state.h"
#include "twips.h"

#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <algorithm>

namespace coachpad {

namespace {
// A QPointer turns null by itself when the window is destroyed, so PageWindow never returns a
// dangling pointer.
QPointer<Tutor> pageWindow;
}

Tutor* PageWindow() { return pageWindow.data(); }
void setPageWindow(Tutor* window) { pageWindow = window; }

PoolTimer::PoolTimer(int16_t index, QObject* parent) : QObject(parent), index_(index)
{
    connect(&timer_, &QTimer::timeout, this, [this] { emit Timer(index_); });
}

void PoolTimer::SetEnabled(bool on)
{
    enabled_ = on;
    update();
}

void PoolTimer::SetInterval(int ms)
{
    // Out-of-range values are pulled to the nearest limit: 70000 becomes 65535, and -5 becomes 0,
    // which stops the ticks.
    interval_ = std::clamp(ms, 0, 65535);
    update();
}

void PoolTimer::update()
{
    // Interval 0 means no ticks, not a tick on every turn of the event loop.
    if (enabled_ && interval_ > 0) {
        // A running timer with the same interval is left alone, since start() would begin the wait
        // again: enabled a second time 900 ms into 1000, it still ticks 100 ms later.
        if (!timer_.isActive() || timer_.interval() != interval_) timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

Tutor::Tutor(QWidget* parent) : frame::CanvasWidget(parent)
{
    setObjectName(QStringLiteral("Tutor"));
    setWindowTitle(QStringLiteral("Coachpad - [(Tutorial Name)]"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    canvas().SetScaleMode(frame::vbPixels);

    picCommands = new QWidget(this);
    picCommands->setObjectName(QStringLiteral("picCommands"));
    frame::PlaceTwips(picCommands, 0, 0, 3600, 360);
    const auto button = [this](const char* name, const char* caption, int left, int16_t command) {
        auto* b = new QPushButton(QString::fromLatin1(caption), picCommands);
        b->setObjectName(QString::fromLatin1(name));
        frame::PlaceTwips(b, left, 0, 1200, 360);
        b->setAutoDefault(false);
        // A click only leaves its command in state(); a later click overwrites one that has not
        // been read yet.
        connect(b, &QPushButton::clicked, this, [command] { state().NavCommand = command; });
        return b;
    };
    cmdBack = button("cmdBack", "<< &Back", 0, NavBack);
    cmdMainMenu = button("cmdMainMenu", "&Main Menu", 1200, NavMainMenu);
    cmdNext = button("cmdNext", "&Next >>", 2400, NavNext);

    // The templates of the pooled controls.
    auto* imgTemplate = new QLabel(this);
    imgTemplate->setObjectName(QStringLiteral("img"));
    frame::PlaceTwips(imgTemplate, 0, 0, 12, 12);
    frame::HideControl(imgTemplate);
    img << imgTemplate;
    auto* lblTemplate = new QLabel(this);
    lblTemplate->setObjectName(QStringLiteral("lbl"));
    lblTemplate->setWordWrap(true);
    lblTemplate->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblTemplate->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame::HideControl(lblTemplate);
    lbl << lblTemplate;
    auto* timTemplate = new PoolTimer(0, this);
    timTemplate->setObjectName(QStringLiteral("tim"));
    // Not connected to tim_Timer, so the template drives no animation. animations_ gets an entry
    // as well, to keep both lists on the same index.
    tim << timTemplate;
    animations_ << AnimationState{};

    // Load: the icon, a 600 x 440 client area, centred.
    SetFormIcon(this);
    setFixedSize(600, 440);
    CenterFormInUsableArea(this);
    placeCommands();
}

Tutor::~Tutor() = default;

template <typename T>
T* Tutor::element(const QList<QPointer<T>>& list, int index)
{
    // An index out of range, a slot never filled and a control already deleted all give null, so
    // callers need just one test.
    return index >= 0 && index < list.size() ? list[index].data() : nullptr;
}

QLabel* Tutor::imgElement(int index) const { return element(img, index); }
QLabel* Tutor::lblElement(int index) const { return element(lbl, index); }
PoolTimer* Tutor::timElement(int index) const { return element(tim, index); }

const AnimationState* Tutor::animationState(int index) const
{
    return index >= 0 && index < animations_.size() && timElement(index) ? &animations_[index] : nullptr;
}

QObject* Tutor::LoadElement(int16_t kind, int16_t index)
{
    // Index 0 is the template and cannot be replaced.
    if (index < 1) return nullptr;
    // Fills the gap with nulls: index 5 in a list of one grows it to six, with slots 1 to 4 empty.
    const auto grow = [index](auto& list) {
        while (list.size() <= index) list << nullptr;
    };
    switch (kind) {
    case CtrlImage: {
        grow(img);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("img"));
        l->setGeometry(img[0]->geometry());
        l->setScaledContents(false);
        frame::HideControl(l);
        // A new child lies on top of its siblings; this puts it below the buttons so that it
        // cannot cover them.
        l->stackUnder(picCommands);
        img[index] = l;
        return l;
    }
    case CtrlLabel: {
        grow(lbl);
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("lbl"));
        l->setWordWrap(true);
        l->setAlignment(lbl[0]->alignment());
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame::HideControl(l);
        l->stackUnder(picCommands);
        lbl[index] = l;
        return l;
    }
    case CtrlTimer: {
        grow(tim);
        while (animations_.size() <= index) animations_ << AnimationState{};
        auto* t = new PoolTimer(index, this);
        t->setObjectName(QStringLiteral("tim"));
        connect(t, &PoolTimer::Timer, this, &Tutor::tim_Timer);
        tim[index] = t;
        // Clears what an earlier timer in this slot left behind.
        animations_[index] = AnimationState{};  // every animation starts afresh
        return t;
    }
    default:
        return nullptr;  // lines and shapes are drawn, never lent
    }
}

void Tutor::UnloadElement(int16_t kind, int16_t index)
{
    if (index < 1) return;
    switch (kind) {
    case CtrlImage:
        // Deleting turns the QPointer null but keeps the slot, so other indexes do not shift and a
        // second unload does nothing.
        if (index < img.size()) delete img[index].data();
        break;
    case CtrlLabel:
        if (index < lbl.size()) delete lbl[index].data();
        break;
    case CtrlTimer:
        if (index < tim.size()) delete tim[index].data();
        if (index < animations_.size()) animations_[index] = AnimationState{};
        break;
    default:
        break;
    }
}

void Tutor::tim_Timer(int16_t index)
{
    PoolTimer* timer = timElement(index);
    if (!timer || index < 1 || index >= animations_.size()) return;
    // Tells whether timer j has stopped. A timer that is not loaded counts as not finished, as
    // does any index below 1.
    const auto finished = [this](int j) {
        const PoolTimer* other = j >= 1 ? timElement(j) : nullptr;
        return other && !other->Enabled();
    };
    const AnimationStep step = AnimationTick(timer->Tag, timer->Interval(), animations_[index], finished);
    QLabel* picture = step.image >= 1 ? imgElement(step.image) : nullptr;
    switch (step.kind) {
    case AnimationStep::Finished:
        // Being disabled is also the sign by which the finished test of other timers sees that
        // this one is done.
        timer->SetEnabled(false);
        break;
    case AnimationStep::Move:
        if (picture) picture->move(step.x, step.y);
        break;
    case AnimationStep::Load:
        if (picture) {
            const QPixmap pm(frame::platform::ResolvePath(state().ScriptFolder, step.file));
            if (!pm.isNull()) {  // a frame that cannot be loaded leaves the picture as it was
                picture->setPixmap(pm);
                picture->resize(pm.size());
                picture->repaint();
            }
        }
        break;
    case AnimationStep::Idle:
        break;
    }
}

void Tutor::Unload()
{
    // Reached from closeEvent and from ParseCommandLine; the flag makes the clean-up run once.
    if (unloaded_) return;
    unloaded_ = true;
    for (const auto& t : std::as_const(tim))
        if (t) t->SetEnabled(false);
    frame::RemoveFile(QDir(frame::platform::AppPath()).filePath(QStringLiteral("TSF*.TMP")));
    frame::frameState().FrameMode = frame::FrameEnding;
    // Cleared only if it still points here, so another main form is not lost.
    if (frame::frameState().MainForm == this) frame::frameState().MainForm = nullptr;
}

void Tutor::closeEvent(QCloseEvent* event)
{
    // The page wait runs inside this window's handlers: hide it, never destroy it here.
    Unload();
    event->accept();
}

void Tutor::resizeEvent(QResizeEvent* event)
{
    frame::CanvasWidget::resizeEvent(event);
    placeCommands();
}

void Tutor::placeCommands()
{
    // Bottom right corner: in 600 x 440 pixels, a bar of 240 x 24 goes to (360, 416).
    if (picCommands) picCommands->move(width() - picCommands->width(), height() - picCommands->height());
}

}  // namespace coachpad
