/*
 * Creates the status label with its four frame lines and keeps them fitted to the bar. The
 * constructor places them once, resizeEvent lays them out again for each new size, and paintEvent
 * draws the raised bar behind them.
 */
#include "statusbar.h"

#include "raisedbar.h"
#include "statustext.h"
#include "twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace raybench {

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

    // The lines must exist before layoutStatusLine, which hands them to framePane.
    for (int i = 0; i < 4; ++i) Line[static_cast<std::size_t>(i)] = frame::makeFrameLine(this, i + 1);
    layoutStatusLine();
}

void StatusBar::layoutStatusLine()
{
    const int l = lblStatus->x();
    // With a left margin of 10 pixels a bar 640 wide gives a label of 620. The floor of 2 keeps
    // the width positive in a bar narrower than its two margins.
    lblStatus->resize(std::max(2, width() - 2 * l), lblStatus->height());
    frame::framePane(lblStatus, Line);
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
    frame::paintRaisedBar(p, rect());
}

}  // namespace raybench
