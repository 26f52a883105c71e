#include "frmstatus.h"

#include "appinfo.h"
#include "canvaswidget.h"
#include "dialogframe.h"
#include "helpers.h"
#include "programicon.h"
#include "twips.h"

#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace frame {
namespace {

// A QPointer turns null when its widget is deleted, so after CloseStatusWindow updates are ignored
// and the next ShowStatusWindow creates a fresh window.
QPointer<frmStatus>& window()
{
    static QPointer<frmStatus> w;
    return w;
}

constexpr ColorRef kBarColor = 0x800000;  // dark blue
constexpr ColorRef kWhite = RGB(255, 255, 255);

}  // namespace

frmStatus::frmStatus() : QWidget(nullptr)
{
    setObjectName(QStringLiteral("frmStatus"));
    // A fixed dialog without control box that stays off the task bar.
    setWindowFlags(Qt::Tool);
    SetDialogFrame(this, ControlBox::None);
    SetDesignedOuterSize(this, 5412, 2808);
    // The designed outer height leaves the bottom of the bar under the lower border;
    // the client area is grown so that the whole bar shows.
    constexpr int barBottom = 2200 + 300;
    if (ClientHeight(this) < barBottom + 150) SetClientHeight(this, barBottom + 150);
    setFixedSize(size());

    auto label = [this](const char* name, int left, int top, int width, int height, bool bold) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setWordWrap(true);
        l->setTextFormat(Qt::PlainText);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        PlaceTwips(l, left, top, width, height);
        return l;
    };
    picAppIcon = label("picAppIcon", 300, 300, 384, 384, false);
    lblAppName = label("lblAppName", 900, 300, 4200, 220, true);
    lblVersion = label("lblVersion", 900, 530, 4200, 204, false);
    lblAuthor = label("lblAuthor", 300, 800, 4800, 204, false);
    lblDisclaimer = label("lblDisclaimer", 300, 1100, 4800, 800, false);
    lblStatus = label("lblStatus", 300, 2000, 4800, 240, true);
    lblStatus->setText(QStringLiteral("Loading... Please Wait."));

    picStatus = new CanvasWidget(this, kWhite);
    picStatus->setObjectName(QStringLiteral("picStatus"));
    picStatus->SetBorder(true);
    PlaceTwips(picStatus, 300, 2200, 4800, 300);
    picStatus->canvas().SetScaleMode(vbPixels);

    // One repaint right after the window is first shown.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1);
    connect(Timer1, &QTimer::timeout, this, [this] {
        Timer1->stop();
        repaint();
    });
    Timer1->start();

    // Load.
    setWindowIcon(ProgramIcon());
    const QPixmap icon = ProgramIconPixmap(32);
    if (!icon.isNull()) {
        picAppIcon->setPixmap(icon);
        picAppIcon->resize(icon.size());
    }
    CenterForm(this);
    const AppInfoRecord& info = AppInfo();
    setWindowTitle(info.AppName);
    lblAppName->setText(info.AppName);
    lblVersion->setText(info.AppVersionText);
    lblAuthor->setText(info.AppCopyright + QStringLiteral("By ") + info.AppAuthor);
    lblDisclaimer->setText(info.AppDisclaimer);
    show();
    previousOwner_ = SetWindowOwner(this, frameState().MainForm.data());
}

void frmStatus::Unload()
{
    Timer1->stop();
    SetWindowOwner(this, previousOwner_.data());
    hide();
}

int32_t& StatusTotal()
{
    static int32_t total = 0;
    return total;
}

frmStatus* StatusWindow() { return window().data(); }

void ShowStatusWindow(const QString& statusText, int32_t total)
{
    if (!window()) window() = new frmStatus();
    frmStatus* w = window();
    w->lblStatus->setText(statusText);
    Canvas& pic = w->picStatus->canvas();
    pic.SetForeColor(kBarColor);
    pic.SetBackColor(kWhite);
    // repaint paints at once instead of waiting for the event loop.
    w->repaint();
    // The total must be stored before the next call, which reads it.
    StatusTotal() = total;
    UpdateStatusProgress(0);
}

void UpdateStatusProgress(int32_t count)
{
    frmStatus* w = window();
    if (!w) return;
    Canvas& pic = w->picStatus->canvas();
    pic.SetBackColor(kWhite);
    // An empty file has no percentage: the bar stays blank.
    if (StatusTotal() != 0) {
        // With the default rounding mode halves go to the even number: 1 of 8 is 12.5 and shows
        // 12%, 3 of 8 is 37.5 and shows 38%.
        const double fraction = static_cast<double>(count) / StatusTotal();
        const double percent = std::nearbyint(fraction * 100.0);
        const QString text =
            percent > 100.0 ? QStringLiteral("100%") : QString::number(static_cast<long long>(percent)) + u'%';

        pic.SetDrawMode(vbCopyPen);
        pic.SetCurrentX(static_cast<float>((pic.ScaleWidth() - pic.TextWidth(text)) / 2));
        pic.SetCurrentY(static_cast<float>((pic.ScaleHeight() - pic.TextHeight(text)) / 2));
        pic.Print(text);

        // Not-xor with the bar colour turns white into the bar colour and the bar-coloured
        // text under the bar into white, so the covered digits stay readable.
        pic.SetDrawMode(vbNotXorPen);
        // The bar uses the unrounded fraction: 0.25 of a scale width of 320 fills 80. At zero the
        // box is white, and not-xor with white leaves every pixel as it was.
        if (fraction > 0)
            pic.FilledBox(0, 0, pic.ScaleWidth() * fraction, pic.ScaleHeight(), pic.ForeColor());
        else
            pic.FilledBox(0, 0, pic.ScaleWidth(), pic.ScaleHeight(), pic.BackColor());
    }
    w->picStatus->Refresh();
}

void CloseStatusWindow()
{
    if (frmStatus* w = window()) {
        // Passing the total itself gives the fraction 1. This needs the window alive and the total
        // not yet reset.
        UpdateStatusProgress(StatusTotal());
        w->Unload();
        delete w;
    }
    StatusTotal() = 0;
}

}  // namespace frame
