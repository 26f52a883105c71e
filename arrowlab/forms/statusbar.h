#pragma once
// The main window's status bar: a raised grey bar with two sunken panes, the status
// text on the left and the cursor position at the right end.

#include <QWidget>

#include <array>

class QLabel;

namespace arrowlab {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    QLabel* lblStatus = nullptr;
    QLabel* lblCurPos = nullptr;
    // Line1 to Line4 frame lblStatus, Line5 to Line8 lblCurPos: top, left, bottom, right.
    std::array<QWidget*, 8> Line{};

    // The status pane takes the width the cursor pane leaves; both get their frames.
    void layoutPanes();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace arrowlab
