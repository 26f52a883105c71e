#pragma once
// The tutorial being played: its header, its sections and its pages, shown on the page
// window. Every way out of the tutorial ends the program through EndTutorial, which
// removes the working copy first.

#include <QList>
#include <QPair>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace coachpad {

class clsPage {
public:
    // Reads the page section of the working copy and shows it; a corrupt element ends
    // the tutorial.
    void DisplayPage(const QString& pageSection);
};

class clsSection {
public:
    QString Name;
    int16_t NPages = 0;
    clsPage& Page();
    // Plays section n page by page until the user leaves it; returns then (or when the
    // program has been ended).
    void ViewSection(int16_t n);

private:
    std::unique_ptr<clsPage> page_;
};

class clsTutorial {
public:
    QString Name;
    float Version = 0.0f;
    QString Author;
    int16_t NSections = 0;
    clsSection& Section();

    // Checks, decodes and plays the script; returns once a section named on the command
    // line has been played (or when the program has been ended).
    void OpenTutorial(const QString& FN, std::optional<int16_t> startSection);
    void ResetTutorial();
    void EndTutorial();
    void UnexpectedError();
    void FileCorrupt();

    void ShowTitlePage();
    // The title page's four lines: the bold label and the value after it.
    QList<QPair<QString, QString>> TitlePageLines() const;
    // The main menu, modal; the chosen section, or 0 after the tutorial was ended.
    int16_t ChooseSection();

private:
    std::unique_ptr<clsSection> section_;
};

clsTutorial& Tutorial();
// A fresh tutorial object; for tests.
void resetTutorial();

// A message box of the player, titled with its name.
void PlayerMessage(const QString& text, int icon);

}  // namespace coachpad
