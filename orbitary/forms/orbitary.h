#pragma once
// orbitary's one main window: the black sky on the frame canvas (Sun at the centre, y up,
// one unit per pixel), the date and viewpoint labels, the pause box, the planets' pictures
// and the animation timer, with the Orbitary and Help menus. Everything on the sky is drawn
// by the system object; the window turns the viewpoint with the mouse and runs the timer.

#include "canvaswidget.h"
#include "frametimer.h"
#include "orbitaryhost.h"

#include <QMainWindow>
#include <QMap>

#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;

namespace orbitary {

class clsSolar;

// The sky: a canvas that tells the window when its client area has a new size.
class OrbitaryCanvas : public frame::CanvasWidget {
    Q_OBJECT

public:
    using frame::CanvasWidget::CanvasWidget;

signals:
    void Resized();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

class Orbitary : public QMainWindow, public OrbitaryHost {
    Q_OBJECT

public:
    explicit Orbitary(QWidget* parent = nullptr);
    ~Orbitary() override;

    // The last start-up step: the system object loads its data, draws and starts the timer.
    void CreateSystem();
    clsSolar* System() const { return solar_.get(); }

    // The settings dialog on one of its tabs (0 Viewpoint, 1 Speed, 2 Date, 3 Data Source),
    // modal. Until one is given, its menu items are disabled.
    using SettingsOpener = std::function<void(int tab)>;
    void SetSettingsDialog(SettingsOpener opener);
    // The information window, modeless: tab -1 as it opens, 1 The Sun, 2 The Planets with
    // the given planet (1-based; 0 none). Until one is given, its items are disabled.
    using InformationOpener = std::function<void(int tab, int16_t planet)>;
    void SetInformationWindow(InformationOpener opener);

    void StartTutorial();
    // The picture popup of element k, at a point of the screen.
    void PicturePopup(int16_t element, const QPoint& globalPos);

    // ---- OrbitaryHost ----
    frame::Canvas& Surface() override;
    QImage IconPicture(int16_t icon) const override;
    void LoadPicture(int16_t element, int16_t icon) override;
    void UnloadPicture(int16_t element) override;
    bool PictureLoaded(int16_t element) const override;
    void SetPictureShown(int16_t element, bool shown) override;
    bool PictureShown(int16_t element) const override;
    QSizeF PictureSize(int16_t element) const override;
    void MovePicture(int16_t element, float left, float top) override;
    void SetPictureOnTop(int16_t element, bool front) override;
    void ShowCurrentDate(const QString& text) override;
    void ShowViewpoint(const QString& text) override;
    void SetViewItems(const QStringList& names) override;
    void CheckViewItem(int16_t view) override;
    void EnableAnimation() override;

    QLabel* img(int16_t element) const { return pictures_.value(element).label; }

    // Controls, by their names.
    OrbitaryCanvas* picOrbitary = nullptr;
    QLabel* lblCurrentDate = nullptr;
    QLabel* lblViewpoint = nullptr;
    QCheckBox* chkPause = nullptr;
    frame::FrameTimer* timerOrbitary = nullptr;

    QMenu* mnuOrbitary = nullptr;
    QAction* mnuOrbitaryLoadData = nullptr;
    QAction* mnuOrbitaryGotoDate = nullptr;
    QAction* mnuOrbitaryInfoOn = nullptr;
    QMenu* mnuOrbitaryPlanets = nullptr;
    QList<QAction*> mnuPlanetsView;  // element 0 "(No Views)", then one per view
    QAction* mnuOrbitarySpeed = nullptr;
    QAction* mnuOrbitarySetVP = nullptr;
    QAction* mnuOrbitaryPause = nullptr;
    QAction* mnuOrbitaryExit = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuHelpTopics = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuHelpSearch = nullptr;
    QAction* mnuHelpHelp = nullptr;
    QAction* mnuHelpTutorial = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QMenu* mnuPopup = nullptr;
    QAction* mnuPMnuInfoOn = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Picture {
        QLabel* label = nullptr;
        bool front = true;
    };

    void buildMenus();
    void buildControls();
    void resized();
    void pauseClicked(bool checked);
    void viewChosen(int16_t view);
    void openSettings(int tab);
    void openInformation(int tab, int16_t planet);
    // Pauses the animation around a modal step and gives it back its noted state.
    void withTimerSuspended(const std::function<void()>& step);

    std::unique_ptr<clsSolar> solar_;
    QMap<int16_t, Picture> pictures_;
    SettingsOpener settings_;
    InformationOpener information_;
    bool timerWasEnabled_ = false;  // noted at a mouse press on the sky
    bool mouseDown_ = false;
    bool popupInfoChosen_ = false;
};

// The running main window, while it exists.
Orbitary* MainWindow();

}  // namespace orbitary
