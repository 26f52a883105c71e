#include "gowindow.h"

#include "experimentcommands.h"
#include "experimenter.h"
#include "raybench.h"

#include "dialogs.h"
#include "helpers.h"
#include "msgboxex.h"
#include "numbers.h"
#include "platform/windows.h"
#include "programicon.h"
#include "sceneedit.h"
#include "state.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace raybench {

using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

namespace {

QPointer<GoWindow> current;

// The buttons keep their designed size; the window is made as large as they need (its
// designed 1608 twips square cannot hold four buttons of 400 twips under a title bar).
constexpr int kMargin = 3;
constexpr int kGap = 2;

// Keeps the Run Window above the other child windows: whenever one of them is activated
// or raised (Go gives the Experimenter the focus, a maximised Experimenter fills the
// workspace), the Run Window is raised again, without taking the focus. While it is open
// an activated window is not maximised for the maximised one before it, so that neither
// the small Run Window takes over a maximised Experimenter's state nor the Experimenter
// loses it.
class KeepOnTop : public QObject {
public:
    KeepOnTop(QMdiSubWindow* sub, QMdiArea* area)
        : QObject(sub), sub_(sub), area_(area),
          hadOption_(area->testOption(QMdiArea::DontMaximizeSubWindowOnActivation))
    {
        area->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, true);
        connect(area, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow*) { raise(); });
        for (QMdiSubWindow* other : area->subWindowList())
            if (other != sub) other->installEventFilter(this);
        sub->installEventFilter(this);
    }

    void raise()
    {
        if (!sub_->isVisible() || raising_) return;
        const QList<QMdiSubWindow*> order = area_->subWindowList(QMdiArea::StackingOrder);
        if (!order.isEmpty() && order.last() == sub_) return;
        raising_ = true;
        sub_->raise();
        raising_ = false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == sub_) {
            // The Run Window closes: the workspace behaves as before it came.
            if (event->type() == QEvent::Close) area_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation, hadOption_);
            return QObject::eventFilter(watched, event);
        }
        if (event->type() == QEvent::ZOrderChange || event->type() == QEvent::WindowStateChange ||
            event->type() == QEvent::Show)
            raise();
        return QObject::eventFilter(watched, event);
    }

private:
    QMdiSubWindow* sub_;
    QMdiArea* area_;
    bool hadOption_;
    bool raising_ = false;
};

}  // namespace

GoWindow::GoWindow(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("GoWindow"));
    setWindowTitle(QStringLiteral("Run Window"));
    setWindowIcon(frame::ProgramIcon());
    setMouseTracking(true);
    frame::SetHelpContext(this, 12);

    const int w = TwipsToPixelsX(1600);
    const int h = TwipsToPixelsY(400);
    int row = 0;
    auto button = [&](const char* name, const QString& caption, bool hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(kMargin, kMargin + row * (h + kGap), w, h);
        ++row;
        if (hint) {
            b->setMouseTracking(true);
            b->installEventFilter(this);
        }
        return b;
    };
    cmdGo = button("cmdGo", QStringLiteral("&Go"), true);
    cmdStep = button("cmdStep", QStringLiteral("&Step"), false);
    cmdStop = button("cmdStop", QStringLiteral("S&top"), true);
    cmdHelp = button("cmdHelp", QStringLiteral("&Help"), true);
    setFixedSize(w + 2 * kMargin, 4 * h + 3 * kGap + 2 * kMargin);

    // Usable once the ray is placed.
    cmdGo->setEnabled(false);
    cmdStep->setEnabled(false);

    connect(cmdGo, &QPushButton::clicked, this, &GoWindow::goClicked);
    connect(cmdStep, &QPushButton::clicked, this, &GoWindow::stepClicked);
    connect(cmdStop, &QPushButton::clicked, this, &GoWindow::stopClicked);
    connect(cmdHelp, &QPushButton::clicked, this, &GoWindow::helpClicked);
}

GoWindow::~GoWindow()
{
    // Deleted without a close (its main window goes): the state only.
    if (unloaded_) return;
    unloaded_ = true;
    if (current == this) current = nullptr;
    state().EditorMode = 0;
}

QMdiSubWindow* GoWindow::subWindow() const { return qobject_cast<QMdiSubWindow*>(parentWidget()); }

void GoWindow::EnableRunButtons()
{
    cmdGo->setEnabled(true);
    cmdStep->setEnabled(true);
}

void GoWindow::goClicked()
{
    WindowLife::Busy busy(life_);
    for (;;) {
        const QString text = frame::ShowMessageBoxEx(QStringLiteral("Enter number of iterations:"),
                                                     QStringLiteral("Number of Iterations"), true, QStringLiteral("1"), 3,
                                                     QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Help"));
        const int16_t button = frame::MsgBoxExButton();
        if (button == 2) return;
        if (button == 3) {
            frame::ShowHelp(frame::HELP_CONTEXT, 12);
            continue;
        }
        // The text's leading number counts; what follows it is ignored.
        const double v = frame::Val(text);
        if (!(v >= 1.0 && v <= 32666.0)) {
            frame::MsgBox(QStringLiteral("You must specify a number between 1 and 32666!!"),
                          frame::vbInformation | frame::vbSystemModal, QStringLiteral("Raybench"));
            continue;
        }
        state().RunRequest = 1;
        state().RunIterationCount = static_cast<int16_t>(RoundedValue(v));
        if (Experimenter* ex = TheExperimenter()) ex->TakeFocus();
        return;
    }
}

void GoWindow::stepClicked()
{
    state().RunRequest = 1;
    state().RunIterationCount = 1;
}

void GoWindow::stopClicked()
{
    WindowLife::Busy busy(life_);
    state().RunRequest = -1;
    if (QMdiSubWindow* sub = subWindow())
        sub->close();
    else
        close();
}

void GoWindow::helpClicked() { frame::ShowHelp(frame::HELP_CONTEXT, 12); }

void GoWindow::showHint()
{
    if (state().EditorMode == 0) SetStatusText(QStringLiteral("This window allows you to run your experiments."));
}

QPushButton* GoWindow::mnemonicButton(const QKeyEvent* key) const
{
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return nullptr;
    const QKeySequence pressed(QKeyCombination(Qt::AltModifier, Qt::Key(key->key())));
    for (QPushButton* b : {cmdGo, cmdStep, cmdStop, cmdHelp})
        if (b->isVisible() && b->isEnabled() && QKeySequence::mnemonic(b->text()) == pressed) return b;
    return nullptr;
}

bool GoWindow::event(QEvent* event)
{
    // While the focus is in this window its own mnemonics come first: Alt+G presses Go
    // also while the main window's menu bar holds a menu on G (hidden or not), which
    // would otherwise make the key ambiguous and only move the focus.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        if (QPushButton* b = mnemonicButton(static_cast<QKeyEvent*>(event))) {
            event->accept();
            if (event->type() == QEvent::KeyPress) b->animateClick();
            return true;
        }
    }
    return QWidget::event(event);
}

bool GoWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) showHint();
    return QWidget::eventFilter(watched, event);
}

void GoWindow::mouseMoveEvent(QMouseEvent* event)
{
    showHint();
    QWidget::mouseMoveEvent(event);
}

void GoWindow::unload()
{
    if (unloaded_) return;
    unloaded_ = true;
    if (current == this) current = nullptr;
    EnableDrawingButtons();
    state().EditorMode = 0;
    // The placed ray belongs to the Run Window: a new run places a new one.
    if (Experimenter* ex = TheExperimenter()) ex->RayClickCount = 0;
}

void GoWindow::closeEvent(QCloseEvent* event)
{
    unload();
    event->accept();
    life_.closed();
}

GoWindow* TheGoWindow() { return current && !current->unloaded() ? current.data() : nullptr; }

GoWindow* ShowGoWindow()
{
    if (GoWindow* go = TheGoWindow()) {
        if (QMdiSubWindow* sub = go->subWindow()) {
            sub->show();
            sub->raise();
        }
        return go;
    }
    Raybench* main = MainForm();
    if (!main) return nullptr;
    auto* go = new GoWindow;
    // A fixed single border and a title bar without buttons.
    QMdiSubWindow* sub = main->mdiArea()->addSubWindow(go, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    sub->setObjectName(QStringLiteral("GoWindowFrame"));
    sub->setWindowTitle(QStringLiteral("Run Window"));
    sub->setWindowIcon(frame::ProgramIcon());
    go->life_.attach(sub);
    current = go;
    sub->adjustSize();
    sub->setFixedSize(sub->size());
    sub->move(TwipsToPixelsX(7950), 0);
    auto* keeper = new KeepOnTop(sub, main->mdiArea());
    sub->show();
    keeper->raise();
    return go;
}

void UnloadGoWindow()
{
    GoWindow* go = TheGoWindow();
    if (!go) return;
    if (QMdiSubWindow* sub = go->subWindow())
        sub->close();
    else
        go->close();
}

}  // namespace raybench
