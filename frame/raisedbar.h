#pragma once
// The main windows' status bars: a raised grey bar whose panes sit in sunken frames of
// four lines, grey along the top and left, white along the bottom and right.

#include <QString>

#include <span>

class QPainter;
class QRect;
class QWidget;

namespace frame {

// The bar itself: grey, white along the top and left, dark grey along the right and bottom.
void paintRaisedBar(QPainter& p, const QRect& bar);

// Frame line "Line<number>" of the bar; lines come in fours (top, left, bottom, right),
// so the number's place in its four gives its colour.
QWidget* makeFrameLine(QWidget* bar, int number);

// Puts four frame lines (top, left, bottom, right) around the pane as it now stands.
void framePane(const QWidget* pane, std::span<QWidget* const, 4> lines);

}  // namespace frame
