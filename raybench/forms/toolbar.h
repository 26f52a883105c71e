#pragma once
// The main window's toolbar: 17 picture buttons, numbered 0 to 16. Windows and commands
// enable, disable, show and hide buttons by number; a click reports its number.

#include <QWidget>

#include <array>

namespace raybench {

class Toolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int ButtonCount = 17;

    explicit Toolbar(QWidget* parent = nullptr);

    void SetButtonEnabled(int index, bool on);
    bool ButtonEnabled(int index) const;
    void SetButtonVisible(int index, bool on);
    bool ButtonVisible(int index) const;

signals:
    // A button was pressed and released inside itself.
    void buttonClicked(int index);

private:
    std::array<bool, ButtonCount> enabled_{};
    std::array<bool, ButtonCount> visible_{};
};

// The main window's toolbar, or nullptr while there is no main window.
Toolbar* MainToolbar();

}  // namespace raybench
