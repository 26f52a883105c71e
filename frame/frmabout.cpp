#include "frmabout.h"

#include "appinfo.h"
#include "dialogframe.h"
#include "helpers.h"
#include "programicon.h"
#include "twips.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace frame {

frmAbout::frmAbout(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    SetDialogFrame(this, ControlBox::None);
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetDesignedOuterSize(this, 5796, 3060);

    auto label = [this](const char* name, int left, int top, int width, int height) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        PlaceTwips(l, left, top, width, height);
        return l;
    };
    picAppIcon = label("picAppIcon", 300, 300, 432, 432);
    lblAppName = label("lblAppName", 900, 300, 4600, 220);
    QFont bold = lblAppName->font();
    bold.setBold(true);
    lblAppName->setFont(bold);
    lblVersion = label("lblVersion", 900, 530, 4600, 200);
    lblAuthor = label("lblAuthor", 300, 900, 5200, 200);
    lblCompany = label("lblCompany", 300, 1100, 5200, 200);
    lblCompanyInfo = label("lblCompanyInfo", 300, 1100, 5200, 200);
    HideControl(lblCompany);
    HideControl(lblCompanyInfo);
    lblDisclaimer = label("lblDisclaimer", 300, 1300, 5200, 630);
    lblDisclaimer->setWordWrap(true);
    fraDivider = new QFrame(this);
    fraDivider->setObjectName(QStringLiteral("fraDivider"));
    fraDivider->setFrameShape(QFrame::HLine);
    fraDivider->setFrameShadow(QFrame::Sunken);
    PlaceTwips(fraDivider, 300, 2050, 5200, 30);
    cmdOK = new QPushButton(tr("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    PlaceTwips(cmdOK, 4300, 200, 1200, 360);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    const AppInfoRecord& info = AppInfo();
    // 1. The texts.
    lblAppName->setText(info.AppName + info.AppNameSuffix + QStringLiteral(" - 32-Bit"));
    lblVersion->setText(info.AppVersionText);
    lblAuthor->setText(info.AppCopyright + QStringLiteral("By ") + info.AppAuthor);
    lblDisclaimer->setText(info.AppDisclaimer);
    setWindowTitle(QStringLiteral("About ") + info.AppName + QStringLiteral("..."));

    // 2. and 3. The distributor lines push the disclaimer down.
    auto moveDown = [](QWidget* w, int twips) { MoveTwips(w, LeftTwips(w), TopTwips(w) + twips); };
    if (!info.AppCompany.isEmpty()) {
        moveDown(lblDisclaimer, 200);
        moveDown(fraDivider, 200);
        MoveTwips(lblCompany, LeftTwips(lblCompany), TopTwips(lblAuthor) + 300);
        lblCompany->setText(QStringLiteral("Distributed by ") + info.AppCompany);
        ShowControl(lblCompany);
        MoveTwips(lblCompanyInfo, LeftTwips(lblCompanyInfo), TopTwips(lblCompany) + 200);
    } else {
        MoveTwips(lblCompanyInfo, LeftTwips(lblCompanyInfo), TopTwips(lblAuthor) + 300);
    }
    if (!info.AppCompanyInfo.isEmpty()) {
        moveDown(lblDisclaimer, 200);
        moveDown(fraDivider, 200);
        lblCompanyInfo->setText(info.AppCompanyInfo);
        PlaceTwips(lblCompanyInfo, 500, TopTwips(lblCompanyInfo), WidthTwips(lblCompanyInfo) - 200,
                   HeightTwips(lblCompanyInfo));
        ShowControl(lblCompanyInfo);
    }

    // 4. The client area ends 1000 twips below the disclaimer's top.
    SetClientHeight(this, static_cast<int16_t>(TopTwips(lblDisclaimer) + 1000));
    fraDivider->hide();
    setFixedSize(size());

    // 5. The icon.
    setWindowIcon(ProgramIcon());
    picAppIcon->setPixmap(ProgramIconPixmap(32));

    // 6. Centred on the screen.
    CenterForm(this);

    // 7. As splash: no caption bar, no OK button, on top, visible before the
    // program's initialisation runs.
    if (frameState().FrameMode == FrameStarting) {
        splash_ = true;
        setWindowTitle(QString());
        setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        HideControl(cmdOK);
        MakeTopmost(this);
        CenterForm(this);
        show();
        repaint();
    } else {
        ShowControl(cmdOK);
    }
}

void frmAbout::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (!splash_) return;
    // Without a caption bar the splash keeps the raised edge of a dialog.
    QPainter p(this);
    const QRect r = rect().adjusted(0, 0, -1, -1);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    // The shadow pair is drawn last and so takes the two corners it shares with the light pair.
    p.setPen(palette().color(QPalette::Shadow));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

void ShowAboutBox(QWidget* parent)
{
    frmAbout box(parent);
    box.exec();
}

}  // namespace frame
