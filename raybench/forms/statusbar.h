#pragma once
// The main window's status bar: a raised grey bar holding the status line in a sunken
// frame.

#include <QWidget>

#include <array>

class QLabel;

namespace raybench {

class StatusBar : public QWidget {
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    QLabel* lblStatus = nullptr;
    std::array<QWidget*, 4> Line{};

    // Widens the status line to the bar's width less its left margin on both sides and
    // puts the frame lines around it.
    void layoutStatusLine();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace raybench
