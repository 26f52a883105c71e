#pragma once
// What the player's tests share: a program folder, scripted message boxes, a recorder
// of the program's end, a fake clock, the page window, scripts written on the spot, and
// a driver that clicks through the player's waits.

#include "appinfo.h"
#include "coachpadmain.h"
#include "frame_testing.h"
#include "platform/codepage.h"
#include "scrambler.h"
#include "state.h"
#include "tutor.h"
#include "tutorial.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <map>
#include <optional>

namespace coachpad::testing {

// The identity section of a script with the player's values; a key mapped to nullopt is
// left out, any other mapping replaces the value.
inline QByteArray identitySection(const std::map<QString, std::optional<QString>>& changes = {})
{
    const frame::PlayerInfoRecord p = frame::PlayerInfoValues();
    const QList<QPair<QString, QString>> keys = {
        {QStringLiteral("AppID"), p.PlayerID},
        {QStringLiteral("AppName"), p.PlayerTitle},
        {QStringLiteral("AppVersion"), QStringLiteral("1.0")},
        {QStringLiteral("AppAuthor"), p.PlayerAuthor},
        {QStringLiteral("AppDisclaimer"), p.PlayerDisclaimer},
        {QStringLiteral("FileID"), QStringLiteral("Tutorial Script File")},
        {QStringLiteral("Validation"), p.PlayerValidation},
    };
    QByteArray out = "[Coachpad]\r\n";
    for (const auto& [key, value] : keys) {
        const auto change = changes.find(key);
        if (change != changes.end() && !change->second) continue;
        const QString v = change != changes.end() ? *change->second : value;
        out += frame::platform::ToAnsi(key + QLatin1Char('=') + v) + "\r\n";
    }
    return out + "\r\n";
}

// A small tutorial of two sections: three pages, then one.
inline QByteArray twoSectionBody()
{
    return "[Tutorial]\r\nName=Orbits\r\nVersion=1.25\r\nAuthor=Alexander\r\n\r\n"
           "[Section 1]\r\nName=Kepler\r\n"
           "[Section 1 - Page 1]\r\nT1=One;20;30;\r\n"
           "[Section 1 - Page 2]\r\nT1=Two;20;30;\r\n"
           "[Section 1 - Page 3]\r\nT1=Three;20;30;\r\n"
           "[Section 2]\r\nName=Views\r\n"
           "[Section 2 - Page 1]\r\nT1=Only;20;30;\r\n";
}

inline QByteArray scrambled(QByteArray plain)
{
    for (char& c : plain) c = static_cast<char>(frame::FileScrambler::EncodeChar(static_cast<uint8_t>(c)));
    return plain;
}

class PlayerFixture {
public:
    PlayerFixture()
    {
        resetState();
        resetTutorial();
        frame::ResetFrameState();
        SetAppInfo();
        scripts.setAutoRemove(true);
    }
    ~PlayerFixture()
    {
        delete PageWindow();
        setPageWindow(nullptr);
        resetTutorial();
        resetState();
        frame::ResetFrameState();
    }

    // A script file in a folder of its own (not the program folder).
    QString writeScript(const QString& name, const QByteArray& bytes) const
    {
        const QString path = QDir(scripts.path()).filePath(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }
    QString writeTutorial(const QString& name, const QByteArray& body = twoSectionBody()) const
    {
        return writeScript(name, scrambled(identitySection() + body));
    }

    // Runs the player on the command line as Main does after its splash.
    void play(const QString& commandLine)
    {
        state().CommandLine = commandLine;
        ShowPageWindow();
        ParseCommandLine();
    }

    // Files the player left in its folder.
    QStringList leftInProgramFolder() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QStringList messageTexts() const
    {
        QStringList out;
        for (const auto& m : dialogs.messages) out << m.prompt;
        return out;
    }

    frame::testing::TempProgramFolder folder;
    frame::testing::ScriptedDialogs dialogs;
    frame::testing::EndRecorder end;
    frame::testing::FakeClock clock;
    QTemporaryDir scripts;
};

// Clicks through the player's waits: on every turn of the event loop the next step runs
// when it can (a step returns false to be tried again on the next turn). When the steps
// are used up the page window is closed, so that no test waits for ever.
class Driver : public QObject {
public:
    using Step = std::function<bool()>;
    explicit Driver(QList<Step> steps) : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, [this] { turn(); });
        timer_.start(0);
    }
    QStringList log;  // what each step saw, for the test to compare

    // A page is up (every page has its first label), waiting for a button that has not
    // been pressed yet, and no box is open in front of it.
    static bool pageShowing()
    {
        Tutor* p = PageWindow();
        return p && !QApplication::activeModalWidget() && state().NavCommand == NavNone && p->lblElement(1) &&
               p->lblElement(1)->isVisible();
    }
    static Step click(const char* name)
    {
        return [name] {
            auto* b = PageWindow() ? PageWindow()->findChild<QPushButton*>(QLatin1String(name)) : nullptr;
            if (!b || !pageShowing()) return false;
            b->click();
            return true;
        };
    }
    // In the open main menu: select the row (when given) and press a button.
    static Step menu(int row, const char* button)
    {
        return [row, button] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal->objectName() != QLatin1String("MainMenu")) return false;
            if (row >= 0) modal->findChild<QListWidget*>(QStringLiteral("lstSections"))->setCurrentRow(row);
            modal->findChild<QPushButton*>(QLatin1String(button))->click();
            return true;
        };
    }
    Step note(std::function<QString()> what)
    {
        return [this, what] {
            if (!pageShowing()) return false;
            log << what();
            return true;
        };
    }
    void append(Step s) { steps_ << std::move(s); }

private:
    void turn()
    {
        if (++turns_ > 20000) {
            timer_.stop();
            return;
        }
        if (steps_.isEmpty()) {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() == QLatin1String("MainMenu")) {
                modal->findChild<QPushButton*>(QStringLiteral("cmdQuit"))->click();
                return;
            }
            if (Tutor* page = PageWindow(); page && !page->IsUnloaded() && !QApplication::activeModalWidget()) page->close();
            return;
        }
        if (steps_.first()()) steps_.removeFirst();
    }
    QList<Step> steps_;
    QTimer timer_;
    int turns_ = 0;
};

// Captions of the page window's three buttons, as "Back|Main|Next".
inline QString captions()
{
    Tutor* p = PageWindow();
    if (!p) return {};
    return p->cmdBack->text() + QLatin1Char('|') + p->cmdMainMenu->text() + QLatin1Char('|') + p->cmdNext->text();
}

// The texts of the labels the page shows, in their numbering.
inline QStringList pageTexts()
{
    QStringList out;
    Tutor* p = PageWindow();
    if (!p) return out;
    for (int i = 1; i < p->lbl.size(); ++i)
        if (QLabel* l = p->lblElement(i)) out << l->text();
    return out;
}

}  // namespace coachpad::testing
