#pragma once
// The staged raybench on a test desktop as a user meets it: a copy of its stage folder of
// its own, without the welcome tour, driven by keys and clicks, each step taken once the
// program has shown that it took the one before.

#include "desktop.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QtTest>

#include <functional>

namespace raybench::testing {

// Settings that keep the welcome tour out of the way.
inline const QByteArray kNoWelcomeIni = "[Raybench]\r\nShow Welcome=0\r\n";

class StagedRaybench {
public:
    explicit StagedRaybench(frame::testing::TestDesktop& desktop) : desktop_(desktop) {}

    // Copies the stage and starts the copy; true once its one main window is maximised and
    // active, and the splash gone: until then it covers what opens at the screen's centre.
    bool start()
    {
        if (!copy_.ok() || !copy_.write(QStringLiteral("RAYBENCH.INI"), kNoWelcomeIni)) return false;
        copy_.start(desktop_);
        return frame::testing::WaitUntil([this] {
            const QList<qulonglong> ids = desktop_.windowsNamed(QStringLiteral("^Raybench$"));
            if (ids.size() != 1 || !desktop_.isMaximized(ids.first())) return false;
            main = ids.first();
            return desktop_.activeWindow() == main && desktop_.windowsOfClass(QStringLiteral("^raybench$")) == ids;
        }, 30000);
    }

    QString folder() const { return copy_.folder(); }

    // The first Experimenter; true once its blue workspace shows where the drawing tests
    // click.
    bool openExperimenter() const
    {
        desktop_.key(QStringLiteral("ctrl+e"));
        return frame::testing::WaitUntil([this] { return desktop_.screenshot().pixelColor(kInExperimenter) == QColor(0, 0, 255); });
    }

    // In the active Experimenter: the triangle tool, then a click at each corner, each once
    // the status line shows that the step before was taken. The index box asks next.
    bool clickTriangle(QPoint a, QPoint b, QPoint c) const
    {
        if (!statusChangesAfter([this] { desktop_.key(QStringLiteral("ctrl+t")); })) return false;
        // The last click opens the index box instead of counting on the status line.
        if (!statusChangesAfter([this, a] { desktop_.click(a); })) return false;
        if (!statusChangesAfter([this, b] { desktop_.click(b); })) return false;
        desktop_.click(c);
        return true;
    }

    // The program's popups: shown windows of its class that no window manager decorates.
    QList<qulonglong> popups() const
    {
        QList<qulonglong> ids;
        for (const qulonglong id : desktop_.windowsOfClass(QStringLiteral("^raybench$"))) {
            const QString info = desktop_.tool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(id)});
            if (info.contains(QLatin1String("Override Redirect State: yes"))) ids << id;
        }
        return ids;
    }

    // Opens a menu of the menu bar by its key ("alt+r") and, once it shows, chooses an item
    // by its key.
    bool chooseFromMenu(const QString& menuKey, const QString& itemKey) const
    {
        desktop_.key(menuKey);
        if (!frame::testing::WaitUntil([this] { return !popups().isEmpty(); })) return false;
        desktop_.key(itemKey);
        return true;
    }

    qulonglong main = 0;

protected:
    // Inside the Experimenter as it first opens, where no drawing of the tests reaches.
    static constexpr QPoint kInExperimenter{40, 200};

    // The main window's status line as the screen shows it.
    QImage statusLine() const
    {
        const QRect client = desktop_.geometry(main);
        constexpr int kHeight = 24;
        return desktop_.screenshot().copy(client.left(), client.bottom() + 1 - kHeight, client.width(), kHeight);
    }

    // Acts, then waits until the status line shows something else than before.
    bool statusChangesAfter(const std::function<void()>& act) const
    {
        const QImage before = statusLine();
        act();
        return frame::testing::WaitUntil([&] { return statusLine() != before; });
    }

    frame::testing::TestDesktop& desktop_;

private:
    frame::testing::StagedCopy copy_{QStringLiteral("raybench")};
};

}  // namespace raybench::testing
