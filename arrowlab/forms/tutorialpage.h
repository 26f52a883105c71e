#pragma once
// T: the tutorial's page window. It fills the screen above a bar with Previous, Main Menu
// and Next; the page is drawn on a 9600 x 6600 logical page, with labels and pictures
// placed on it. The lessons talk to it as a TutorialPageHost.

#include "tutorial.h"

#include <QFont>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace frame {
class CanvasWidget;
}

namespace arrowlab {

// The bold face of the tutorial's buttons and chooser ("MS Sans Serif" 7.8 bold on the
// system the forms were made for): the program's own sans face at that size.
QFont TutorialControlFont();

// Tells the user that files of the tutorial are missing; the run then ends.
void ShowMissingTutorialFiles();

class T : public QWidget, public TutorialPageHost {
    Q_OBJECT
public:
    explicit T(QWidget* owner = nullptr);

    void ClearTutorialPage() override;
    bool ShowTutorialPage(const QString& section) override;
    int16_t WaitTutorialButton() override;

    // The section on show ("" for a clear page).
    QString shownSection() const { return shown_; }
    // The page's drawing, for reading pixels back.
    frame::CanvasWidget* page() const { return page_; }
    // The labels and pictures placed on the page, in the order made.
    const QList<QPointer<QLabel>>& pageLabels() const { return labels_; }
    const QList<QPointer<QLabel>>& pagePictures() const { return pictures_; }

    QWidget* picControls = nullptr;
    QPushButton* cmdPrevious = nullptr;
    QPushButton* cmdMainMenu = nullptr;
    QPushButton* cmdNext = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Closing the page window is Quit: the run ends after the page returns.
    void closeEvent(QCloseEvent* event) override;

private:
    void layOut();
    QPoint pagePixel(float x, float y) const;
    int pageWidthPixels(float width) const;

    frame::CanvasWidget* page_ = nullptr;
    QList<QPointer<QLabel>> labels_;
    QList<QPointer<QLabel>> pictures_;
    QString shown_;
};

}  // namespace arrowlab
