#pragma once
// Scroll bars used as value controls (an angle, a speed) that the keyboard reaches. The
// toolkit's scroll bars take no focus, and their arrow keys run against the bar: Right
// lowers the value of a horizontal one. Such a bar here is a tab stop whose keys move it
// the way of the system's scroll bars: Right and Down one small step towards the
// maximum, Left and Up one towards the minimum, Page Down and Page Up a large step,
// Home and End to its ends; each move is the same change as a click on the bar.

#include <QScrollBar>

namespace frame {

void UseScrollBarKeys(QScrollBar* bar);

// A value scroll bar: the keys above, and a focus frame inside its edge while it has the
// keyboard, so that Tab is seen to reach it.
class ValueScrollBar : public QScrollBar {
public:
    explicit ValueScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace frame
