#pragma once
// The help engine: shows a program's help file in a help window of our own.
//
// A help file is an HTML page. Its topics are headings that carry an anchor named by
// the topic's context number, for example  <h2><a name="17"></a>Indices of refraction</h2>;
// the anchor "contents" marks the contents. A missing file is reported inside the help
// window.

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QLabel;

namespace frame::platform {

// Commands of the help engine, with their standard values.
enum HelpCommand : int32_t {
    HELP_CONTEXT = 1,
    HELP_QUIT = 2,
    HELP_INDEX = 3,
    HELP_CONTENTS = 3,
    HELP_HELPONHELP = 4,
    HELP_FINDER = 11,
    HELP_KEY = 257,
};

class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    // owner: the window the help belongs to (may be null). Returns false only for an
    // unknown command; a missing file is not a failure of the call.
    virtual bool winHelp(QWidget* owner, const QString& helpFile, int32_t command, uint32_t data) = 0;
};

HelpEngine& helpEngine();
void setHelpEngine(HelpEngine* engine);  // nullptr restores the help window engine

struct HelpTopic {
    int context = 0;
    QString title;
    QString text;  // plain text of the topic, for searching
};

// The parsed topics of a help file's HTML, in file order.
QList<HelpTopic> ParseHelpTopics(const QString& html);

// The help window of the standard engine.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void openFile(const QString& helpFile);
    void showContents();
    bool showTopic(int context);  // false (and the contents with a note) when absent
    void showFinder(const QString& search = {});
    void showHelpOnHelp();

    QString fileName() const { return file_; }
    bool fileMissing() const { return missing_; }
    QTextBrowser* browser() const { return browser_; }
    QListWidget* topicList() const { return topics_; }
    QLineEdit* searchField() const { return search_; }
    QLabel* noteLabel() const { return note_; }
    const QList<HelpTopic>& topics() const { return parsed_; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillTopicList(const QString& filter);
    void showPage();
    void padPageEnd();

    QString file_;
    QString html_;
    bool missing_ = false;
    QList<HelpTopic> parsed_;
    QTextBrowser* browser_ = nullptr;
    QLineEdit* search_ = nullptr;
    QListWidget* topics_ = nullptr;
    QWidget* finder_ = nullptr;
    QLabel* note_ = nullptr;
};

// The standard engine's window while one is open.
HelpWindow* CurrentHelpWindow();

}  // namespace frame::platform
