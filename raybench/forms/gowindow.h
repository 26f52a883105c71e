#pragma once
// The Run Window: a small MDI child with Go, Step, Stop and Help that sends requests to
// the run loop of the Experimenter.

#include "windowlife.h"

#include <QWidget>

class QKeyEvent;
class QMdiSubWindow;
class QPushButton;

namespace raybench {

class GoWindow : public QWidget {
    Q_OBJECT
public:
    explicit GoWindow(QWidget* parent = nullptr);
    ~GoWindow() override;

    QPushButton* cmdGo = nullptr;
    QPushButton* cmdStep = nullptr;
    QPushButton* cmdStop = nullptr;
    QPushButton* cmdHelp = nullptr;

    QMdiSubWindow* subWindow() const;
    bool unloaded() const { return unloaded_; }

    // Go and Step usable (after the ray is placed).
    void EnableRunButtons();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void goClicked();
    void stepClicked();
    void stopClicked();
    void helpClicked();
    void showHint();
    // The enabled button whose mnemonic the key is, if any.
    QPushButton* mnemonicButton(const QKeyEvent* key) const;
    void unload();

    WindowLife life_;
    bool unloaded_ = false;

    friend GoWindow* ShowGoWindow();
};

// The open Run Window, or nullptr.
GoWindow* TheGoWindow();
// Shows the Run Window, loading it (Go and Step disabled) when it is not open.
GoWindow* ShowGoWindow();
// Unloads the Run Window when it is open.
void UnloadGoWindow();

}  // namespace raybench
