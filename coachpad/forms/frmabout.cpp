/*
 * Builds the about box in twips and decides from the frame's mode whether it appears as a dialog
 * or as the start-up splash. The constructor creates and names the controls, then FillAboutBox
 * looks them up by those names and writes in the texts from PlayerInfo. Only after that does the
 * constructor branch: the splash drops its caption and OK button and paints itself at once, while
 * the dialog just gets its OK button and waits for its caller to show it.
 */
#include "frmabout.h"

#include "appinfo.h"
#include "dialogframe.h"
#include "helpers.h"
#include "platform/windows.h"
#include "playerwindows.h"
#include "programicon.h"
#include "state.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace coachpad {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    frame::SetDialogFrame(this, frame::ControlBox::None);
    frame::SetDesignedOuterSize(this, 6000, 3516);
    setFixedSize(size());

    // The object name is also the key by which FillAboutBox finds the label. A name changed here
    // but not there leaves the label blank without any error. Positions and sizes are in twips.
    auto label = [this](const char* name, int left, int top, int width, int height) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAttribute(Qt::WA_TranslucentBackground);
        frame::PlaceTwips(l, left, top, width, height);
        return l;
    };
    picAppIcon = label("picAppIcon", 360, 360, 432, 432);
    lblAppName = label("lblAppName", 960, 360, 3492, 252);
    QFont bold = lblAppName->font();
    bold.setBold(true);
    lblAppName->setFont(bold);
    lblAppVersion = label("lblAppVersion", 960, 600, 3492, 204);
    lblAppAuthor = label("lblAppAuthor", 360, 960, 5316, 204);
    lblAppCompany = label("lblAppCompany", 360, 1320, 5316, 204);
    lblAppCompanyInfo = label("lblAppCompanyInfo", 360, 1560, 5316, 204);
    lblAppDisclaimer = label("lblAppDisclaimer", 360, 1920, 5316, 600);
    lblAppDisclaimer->setWordWrap(true);
    fraDivider = new QFrame(this);
    fraDivider->setObjectName(QStringLiteral("fraDivider"));
    fraDivider->setFrameShape(QFrame::HLine);
    fraDivider->setFrameShadow(QFrame::Sunken);
    frame::PlaceTwips(fraDivider, 360, 2640, 5316, 36);
    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    frame::PlaceTwips(cmdOK, 4440, 360, 1200, 360);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    // Load: 1. and 2.
    setWindowTitle(QStringLiteral("About ") + PlayerInfo().PlayerTitle + QStringLiteral("..."));
    frame::SetHelpContext(this, 3);
    FillAboutBox(this);

    // 3. As the splash, on the screen and painted at once: the player then sleeps
    // without events, so nothing would paint it later.
    if (frame::frameState().FrameMode == frame::FrameStarting) {
        splash_ = true;
        setWindowTitle(QString());
        // Changing the window flags hides a widget and alters its frame, so the size is fixed and
        // the box centred again afterwards, and showing it has to come last.
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        setFixedSize(size());
        frame::HideControl(cmdOK);
        frame::MakeTopmost(this);
        CenterFormInUsableArea(this);
        frame::platform::ShowPaintedNow(this);
    } else {
        frame::ShowControl(cmdOK);
    }
}

// Works on any form that has some of these controls: a name that is not found is skipped, and a
// null form does nothing. The form is centred at the end, once the icon label has its final size.
void FillAboutBox(QWidget* form)
{
    if (!form) return;
    const frame::PlayerInfoRecord& info = PlayerInfo();
    SetFormIcon(form);
    const auto set = [form](const char* name, const QString& text) {
        if (auto* l = form->findChild<QLabel*>(QString::fromLatin1(name))) l->setText(text);
    };
    if (auto* icon = form->findChild<QLabel*>(QStringLiteral("picAppIcon"))) {
        icon->setPixmap(frame::ProgramIconPixmap(32));
        // The lower limit of 1 x 1 keeps the label from getting an empty size when its hint is
        // empty.
        icon->resize(icon->sizeHint().expandedTo(QSize(1, 1)));  // sized to its picture
    }
    set("lblAppName", info.PlayerTitle + info.PlayerTitleSuffix + QStringLiteral(" - 32-Bit"));
    set("lblAppVersion", info.PlayerVersionText);
    set("lblAppAuthor", info.PlayerAuthorPrefix + QStringLiteral("By ") + info.PlayerAuthor);
    set("lblAppCompany", info.PlayerCompanyLine);
    set("lblAppCompanyInfo", info.PlayerCompanyInfo);
    set("lblAppDisclaimer", info.PlayerDisclaimer);
    CenterFormInUsableArea(form);
}

}  // namespace coachpad
