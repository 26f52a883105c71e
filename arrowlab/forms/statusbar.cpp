#include "statusbar.h"

#include "raisedbar.h"
#include "shell.h"
#include "twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace arrowlab {
namespace {
QLabel* makePane(QWidget* parent, const char* name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    return label;
}
}  // namespace

StatusBar::StatusBar(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picStatus"));
    setFixedHeight(frame::platform::TwipsToPixelsY(360));
    lblStatus = makePane(this, "lblStatus", WelcomeStatusText());
    frame::PlaceTwips(lblStatus, 90, 60, 6000, 240);
    lblCurPos = makePane(this, "lblCurPos", QStringLiteral("  (0.00,0.00)"));
    frame::PlaceTwips(lblCurPos, 6200, 60, 1150, 240);
    // Wide enough for the longest usual position in this font.
    const int fits = lblCurPos->fontMetrics().horizontalAdvance(QStringLiteral("  (-000.000,-000.000)"));
    lblCurPos->resize(std::max(lblCurPos->width(), fits), lblCurPos->height());
    for (int i = 0; i < 8; ++i) Line[static_cast<std::size_t>(i)] = frame::makeFrameLine(this, i + 1);
    layoutPanes();
}

void StatusBar::layoutPanes()
{
    // The gap between the panes is under a pixel; the cursor pane's right edge lies as
    // far from the bar's right end as the status pane's left edge from its left end.
    const int l = lblStatus->x();
    const int curPosWidth = lblCurPos->width();
    const int statusWidth = std::max(2, width() - 2 * l - curPosWidth);
    lblStatus->resize(statusWidth, lblStatus->height());
    lblCurPos->move(l + statusWidth, lblCurPos->y());

    frame::framePane(lblStatus, std::span(Line).first<4>());
    frame::framePane(lblCurPos, std::span(Line).last<4>());
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPanes();
}

void StatusBar::paintEvent(QPaintEvent*)
{
    // A raised bar: white along the top and left, grey along the right and bottom.
    QPainter p(this);
    frame::paintRaisedBar(p, rect());
}

}  // namespace arrowlab
