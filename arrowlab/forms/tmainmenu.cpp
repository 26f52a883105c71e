/*
 * Builds the lesson chooser from the titles and earlier choices in the shared Tutorial() state,
 * and writes the new choice back there on Run. The check boxes sit on a tall widget, picTScroll,
 * which slides inside the smaller picTutorials; the scroll bar counts in rows and its value sets
 * the offset. Clicks on the boxes decide whether Run is enabled. Both ways out set DialogResult
 * before the dialog closes.
 */
#include "tmainmenu.h"

#include "tutorial.h"
#include "tutorialpage.h"

#include "colors.h"
#include "dialogframe.h"
#include "helpers.h"
#include "platform/windows.h"
#include "programicon.h"
#include "state.h"

#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace arrowlab {

namespace {

// Pixels from one check box to the next and also per scroll bar step; box positions, scroll height
// and scroll range all build on it.
constexpr int kRowHeight = 30;
constexpr int kHelpContext = 8;

}  // namespace

TMainMenu::TMainMenu(QWidget* parent) : QDialog(parent)
{
    frame::SetDialogFrame(this, frame::ControlBox::Shown);
    setObjectName(QStringLiteral("TMainMenu"));
    setWindowTitle(tr("Arrowlab Tutorial Main Menu"));
    setWindowIcon(frame::ProgramIcon());
    frame::SetHelpContext(this, kHelpContext);
    // Must precede the measuring below, which uses font(); the child controls inherit the face
    // too.
    setFont(TutorialControlFont());

    lblSelectTutorial = new QLabel(tr("Select the tutorials you want to run."), this);
    lblSelectTutorial->setObjectName(QStringLiteral("lblSelectTutorial"));

    // The frame is 3024 twips square as designed, or wider when this face's captions
    // need more room than the designed one's.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (int i = 1; i <= TutorialCount; ++i) {
        QString caption = Tutorial().TutorialTitles[static_cast<std::size_t>(i)];
        // A button caption writes a literal ampersand as "&&" but draws one, so "A && B" is
        // measured as "A & B".
        caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
        widest = std::max(widest, metrics.horizontalAdvance(caption));
    }
    const int side = frame::platform::TwipsToPixelsY(3024);
    // At 96 dpi 3024 twips are about 202 pixels, so a widest caption of 200 asks for 252 and
    // widens the frame.
    const int frameWidth = std::max(frame::platform::TwipsToPixelsX(3024), 20 + 24 + widest + 8);

    picTutorials = new QWidget(this);
    picTutorials->setObjectName(QStringLiteral("picTutorials"));
    picTScroll = new QWidget(picTutorials);
    picTScroll->setObjectName(QStringLiteral("picTScroll"));
    // Without this the widget would not paint the grey set in its palette.
    picTScroll->setAutoFillBackground(true);
    QPalette grey = picTScroll->palette();
    grey.setColor(QPalette::Window, frame::ToQColor(frame::RGB(192, 192, 192)));
    picTScroll->setPalette(grey);

    for (int i = 1; i <= TutorialCount; ++i) {
        auto* box = new QCheckBox(Tutorial().TutorialTitles[static_cast<std::size_t>(i)], picTScroll);
        box->setObjectName(QStringLiteral("chkTutorials"));
        // Rows start at 10, 40, 70 and so on; the box's left edge and width use the same 20 and 24
        // as the frame width above.
        box->setGeometry(20, kRowHeight * i - 20, frameWidth - 24, 20);
        box->setChecked(Tutorial().TutorialChosen[static_cast<std::size_t>(i)] != 0);
        box->installEventFilter(this);
        // The clicked signal does not fire for setChecked, and cmdRun does not exist yet; the
        // constructor calls updateRun itself once it does.
        connect(box, &QCheckBox::clicked, this, &TMainMenu::updateRun);
        chkTutorials.append(box);
    }
    const int scrollHeight = kRowHeight * TutorialCount + 10;

    vsbTScroll = new QScrollBar(Qt::Vertical, this);
    vsbTScroll->setObjectName(QStringLiteral("vsbTScroll"));
    // The range is the hidden height in rows: 370 pixels of rows in a 202 pixel frame hide 168, or
    // 5.6 rows, which rounds to 6 steps. When the rows all fit, the maximum is zero or negative
    // and Qt then allows only the value 0.
    vsbTScroll->setRange(0, static_cast<int>(std::nearbyint((scrollHeight - side) / double(kRowHeight))));
    vsbTScroll->setSingleStep(1);
    vsbTScroll->setPageStep(1);
    connect(vsbTScroll, &QScrollBar::valueChanged, this,
            [this](int value) { picTScroll->move(0, -kRowHeight * value); });

    cmdRun = new QPushButton(tr("&Run"), this);
    cmdRun->setObjectName(QStringLiteral("cmdRun"));
    cmdRun->setDefault(true);
    connect(cmdRun, &QPushButton::clicked, this, &TMainMenu::run);
    cmdQuit = new QPushButton(tr("&Quit"), this);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    connect(cmdQuit, &QPushButton::clicked, this, &TMainMenu::reject);

    const int margin = 14;
    lblSelectTutorial->setGeometry(margin, 10, frameWidth + 120, 20);
    // The two extra pixels on the left and above leave room for the edge that paintEvent draws;
    // the scroll bar starts at 36 to line up with that edge.
    picTutorials->setGeometry(margin + 2, 38, frameWidth, side);
    picTScroll->setGeometry(0, 0, frameWidth, scrollHeight);
    vsbTScroll->setGeometry(picTutorials->geometry().right() + 5, 36, 17, side + 4);
    const int buttonsLeft = vsbTScroll->geometry().right() + 12;
    cmdRun->setGeometry(buttonsLeft, 36, 90, 27);
    cmdQuit->setGeometry(buttonsLeft, 71, 90, 27);
    setFixedSize(buttonsLeft + 90 + margin, 38 + side + 2 + margin);

    updateRun();
    frame::CenterForm(this);
}

void TMainMenu::updateRun()
{
    // With no box checked, or no boxes at all, Run is disabled, so run() is not reached from the
    // button with an empty choice.
    cmdRun->setEnabled(std::any_of(chkTutorials.begin(), chkTutorials.end(),
                                   [](const QCheckBox* box) { return box->isChecked(); }));
}

void TMainMenu::run()
{
    TutorialState& t = Tutorial();
    // Writes unchecked lessons as 0 as well, so no choice from an earlier run survives.
    for (int i = 1; i <= TutorialCount; ++i)
        t.TutorialChosen[static_cast<std::size_t>(i)] = chkTutorials[i - 1]->isChecked() ? 1 : 0;
    state().DialogResult = TrueValue();
    accept();
}

void TMainMenu::reject()
{
    // Quit, Escape and the close box all come through this override. The result is set first
    // because the base call ends the dialog.
    state().DialogResult = FalseValue();
    QDialog::reject();
}

bool TMainMenu::eventFilter(QObject* watched, QEvent* event)
{
    // For a watched object that is no check box the cast gives null, which the list does not
    // contain.
    if (event->type() == QEvent::KeyPress && chkTutorials.contains(qobject_cast<QCheckBox*>(watched))) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tells the keypad's 2 and 8, which scroll like the arrows, from the digits of the main
        // row, which do not.
        const bool keypad = key->modifiers() & Qt::KeypadModifier;
        if (!(key->modifiers() & Qt::ShiftModifier)) {
            if (key->key() == Qt::Key_Down || (keypad && key->key() == Qt::Key_2)) {
                if (vsbTScroll->value() < vsbTScroll->maximum()) vsbTScroll->setValue(vsbTScroll->value() + 1);
            } else if (key->key() == Qt::Key_Up || (keypad && key->key() == Qt::Key_8)) {
                if (vsbTScroll->value() > vsbTScroll->minimum()) vsbTScroll->setValue(vsbTScroll->value() - 1);
            }
        }
    }
    // A scrolling key is not swallowed here, so the check box still handles it as well.
    return QDialog::eventFilter(watched, event);
}

void TMainMenu::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // A sunken edge round the frame of check boxes.
    const QRect g = picTutorials->geometry();
    // Here r and b lie one past the frame's last pixel, unlike QRect's right() and bottom(). The
    // lines are drawn outside picTutorials, since a child widget would cover what its parent
    // paints beneath it.
    const int l = g.left(), t = g.top(), r = l + g.width(), b = t + g.height();
    QPainter p(this);
    p.setPen(QColor(128, 128, 128));
    p.drawLine(l - 2, t - 2, l - 2, b + 2);
    p.drawLine(l - 2, t - 2, r + 2, t - 2);
    p.drawLine(l - 1, t - 1, l - 1, b + 1);
    p.drawLine(l - 1, t - 1, r + 1, t - 1);
    p.setPen(Qt::white);
    p.drawLine(l - 2, b + 2, r + 2, b + 2);
    p.drawLine(r + 2, t - 2, r + 2, b + 2);
}

}  // namespace arrowlab
