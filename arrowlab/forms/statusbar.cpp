#include "statusbar.h"

#include "shell.h"
#include "twips.h"

#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace arrowlab {
namespace {
const QColor kBarGrey(192, 192, 192);
const QColor kDarkGrey(128, 128, 128);
const QColor kWhite(255, 255, 255);

QWidget* makeLine(QWidget* parent, int number, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setObjectName(QStringLiteral("Line%1").arg(number));
    line->setAutoFillBackground(true);
    QPalette pal = line->palette();
    pal.setColor(QPalette::Window, colour);
    line->setPalette(pal);
    line->setAttribute(Qt::WA_TransparentForMouseEvents);
    return line;
}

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
    for (int i = 0; i < 8; ++i) {
        const bool sunkenSide = (i % 4) < 2;  // top and left lines are grey, bottom and right white
        Line[static_cast<std::size_t>(i)] = makeLine(this, i + 1, sunkenSide ? kDarkGrey : kWhite);
    }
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

    auto frameLabel = [this](const QLabel* label, int first) {
        const int L = label->x();
        const int T = label->y();
        const int W = label->width();
        const int H = label->height();
        // Each line runs from its first to its last pixel, both included.
        auto place = [](QWidget* line, int x1, int y1, int x2, int y2) { line->setGeometry(QRect(QPoint(x1, y1), QPoint(x2, y2))); };
        place(Line[static_cast<std::size_t>(first)], L + 1, T - 1, L + W - 1, T - 1);
        place(Line[static_cast<std::size_t>(first + 1)], L + 1, T - 1, L + 1, T + H);
        place(Line[static_cast<std::size_t>(first + 2)], L + 1, T + H - 1, L + W - 1, T + H - 1);
        place(Line[static_cast<std::size_t>(first + 3)], L + W - 1, T + 2, L + W - 1, T + H);
    };
    frameLabel(lblStatus, 0);
    frameLabel(lblCurPos, 4);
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

}  // namespace arrowlab
