#include "statusbar.h"

#include "statustext.h"
#include "twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace raybench {
namespace {
const QColor kBarGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

QWidget* makeLine(QWidget* parent, const char* name, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picStatusBar"));
    setFixedHeight(frame::platform::TwipsToPixelsY(400));

    lblStatus = new QLabel(kWelcomeStatusText, this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = lblStatus->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    lblStatus->setPalette(pal);
    frame::PlaceTwips(lblStatus, 160, 70, 9200, 240);

    Line[0] = makeLine(this, "Line1", kDarkGrey);
    Line[1] = makeLine(this, "Line2", kDarkGrey);
    Line[2] = makeLine(this, "Line3", kWhite);
    Line[3] = makeLine(this, "Line4", kWhite);
    layoutStatusLine();
}

void StatusBar::layoutStatusLine()
{
    const int l = lblStatus->x();
    const int t = lblStatus->y();
    const int h = lblStatus->height();
    const int w = std::max(2, width() - 2 * l);
    lblStatus->resize(w, h);
    // Each line runs from its first to its last pixel, both included.
    auto place = [](QWidget* line, int x1, int y1, int x2, int y2) {
        line->setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2)));
    };
    place(Line[0], l + 1, t - 1, l + w - 1, t - 1);
    place(Line[1], l + 1, t - 1, l + 1, t + h);
    place(Line[2], l + 1, t + h - 1, l + w - 1, t + h - 1);
    place(Line[3], l + w - 1, t + 2, l + w - 1, t + h);
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutStatusLine();
}

void StatusBar::paintEvent(QPaintEvent*)
{
    // A raised bar: white along the top and left, dark grey along the right and bottom.
    QPainter p(this);
    p.fillRect(rect(), kBarGrey);
    const int w = width();
    const int h = height();
    p.setPen(kWhite);
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(kDarkGrey);
    p.drawLine(w - 1, 0, w - 1, h - 1);
    p.drawLine(0, h - 1, w - 1, h - 1);
}

}  // namespace raybench
