#include "toolbox.h"

#include "arrowlab.h"
#include "dialogframe.h"
#include "helpers.h"
#include "platform/windows.h"
#include "programicon.h"
#include "shell.h"
#include "state.h"
#include "twips.h"

#include <QEvent>
#include <QMdiArea>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace arrowlab {

using frame::platform::TwipsToPixelsX;
using frame::platform::TwipsToPixelsY;

namespace {
QPointer<ToolBox> toolBox;
constexpr int kButtonWidthTwips = 1600;
constexpr int kButtonHeightTwips = 360;
}  // namespace

ToolBox* CurrentToolBox() { return toolBox.data(); }

ToolBox::ToolBox(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowDoesNotAcceptFocus)
{
    // A palette: a press on a button leaves the main window active, so that what the
    // button opens (a refusal, an input box) belongs to the main window and is centred
    // on it, not on the palette in the screen's corner.
    setObjectName(QStringLiteral("ToolBox"));
    setWindowTitle(QStringLiteral("Tool Box"));
    setWindowIcon(frame::ProgramIcon());
    setAttribute(Qt::WA_ShowWithoutActivating);

    cmdToolBoxTemplate = new QPushButton(this);
    cmdToolBoxTemplate->setObjectName(QStringLiteral("cmdToolBox0"));
    frame::PlaceTwips(cmdToolBoxTemplate, 0, 0, kButtonWidthTwips, kButtonHeightTwips);
    frame::HideControl(cmdToolBoxTemplate);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(50);
    connect(Timer1, &QTimer::timeout, this, &ToolBox::timer1Tick);

    // As wide as its buttons, or wider where its caption needs it beside the window
    // manager's buttons; the buttons fill that width.
    setFixedWidth(TwipsToPixelsX(kButtonWidthTwips));
    frame::FitCaption(this);

    // Load: at the right edge of the screen, 600 twips below the top of the main window's client
    // area. Measured from the screen's top it would lie on the menu bar and hide the buttons that
    // a maximised vector window puts at the bar's right end. The main window's place, menu bar
    // and frame settle only when the window system has maximised it, so the palette follows
    // each move and resize of the main window until the user moves it.
    RebuildToolBox();
    placeInClientArea();
    if (owner) owner->installEventFilter(this);
    Timer1->start();
    toolBox = this;
}

void ToolBox::placeInClientArea()
{
    int clientTop = 0;
    if (auto* main = qobject_cast<Arrowlab*>(parentWidget())) clientTop = main->mdiArea()->mapToGlobal(QPoint(0, 0)).y();
    move(frame::platform::ScreenWidthPixels() - frameGeometry().width(), clientTop + TwipsToPixelsY(600));
    placedAt_ = pos();
}

bool ToolBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize) &&
        pos() == placedAt_)
        placeInClientArea();
    return QWidget::eventFilter(watched, event);
}

QPushButton* ToolBox::button(int i) const
{
    if (i < 1 || i > buttons_.size()) return nullptr;
    return buttons_[i - 1];
}

QRect ToolBox::FrameWith(int buttons) const
{
    QRect outer = frameGeometry();
    outer.setHeight(outer.height() - height() + buttons * TwipsToPixelsY(kButtonHeightTwips));
    return outer;
}

void ToolBox::RebuildToolBox()
{
    RebuildingToolBox = true;
    qDeleteAll(buttons_);
    buttons_.clear();
    const ProgramState& s = state();
    const int count = std::clamp<int>(s.ToolBoxCommandCount, 0, static_cast<int>(s.ToolBoxCommands.size()));
    // The client area is exactly the buttons: as wide as the palette, 360 twips per button.
    const int w = width();
    const int h = TwipsToPixelsY(kButtonHeightTwips);
    for (int i = 1; i <= count; ++i) {
        auto* b = new QPushButton(s.ToolBoxCommands[i - 1], this);
        b->setObjectName(QStringLiteral("cmdToolBox%1").arg(i));
        b->setGeometry(0, (i - 1) * h, w, h);
        b->setAutoDefault(false);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [i] { ToolBoxClick(i); });
        frame::ShowControl(b);
        buttons_ << b;
    }
    setFixedHeight(count * h);
    LoadedButtonCount = static_cast<int16_t>(count);
    RebuildingToolBox = false;
}

void ToolBox::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!RebuildingToolBox && height() != LoadedButtonCount * TwipsToPixelsY(kButtonHeightTwips)) RebuildToolBox();
}

void ToolBox::timer1Tick()
{
    const ProgramState& s = state();
    bool changed = s.ToolBoxCommandCount != LoadedButtonCount;
    for (int i = 1; !changed && i <= LoadedButtonCount; ++i) {
        changed = i > s.ToolBoxCommands.size() || buttons_[i - 1]->text() != s.ToolBoxCommands[i - 1];
    }
    if (changed) RebuildToolBox();
}

}  // namespace arrowlab
