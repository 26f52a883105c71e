#pragma once
// The staged raybench on a test desktop as a user meets it: a copy of its stage folder of
// its own, without the welcome tour, driven by keys and clicks.

#include "desktop.h"

#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QString>
#include <QtTest>

namespace raybench::testing {

// Settings that keep the welcome tour out of the way.
inline const QByteArray kNoWelcomeIni = "[Raybench]\r\nShow Welcome=0\r\n";

class StagedRaybench {
public:
    explicit StagedRaybench(frame::testing::TestDesktop& desktop) : desktop_(desktop) {}

    // Copies the stage and starts the copy; true once its one main window is maximised and
    // active, the splash gone.
    bool start()
    {
        if (!copy_.ok() || !copy_.write(QStringLiteral("RAYBENCH.INI"), kNoWelcomeIni)) return false;
        copy_.start(desktop_);
        return frame::testing::WaitUntil([this] {
            const QList<qulonglong> ids = desktop_.windowsNamed(QStringLiteral("^Raybench$"));
            if (ids.size() != 1 || !desktop_.isMaximized(ids.first())) return false;
            main = ids.first();
            return desktop_.activeWindow() == main;
        });
    }

    QString folder() const { return copy_.folder(); }

    // In the active Experimenter: the triangle tool, then a click at each corner. The index
    // box asks next.
    void clickTriangle(QPoint a, QPoint b, QPoint c) const
    {
        desktop_.key(QStringLiteral("ctrl+t"));
        QTest::qWait(300);
        for (const QPoint p : {a, b, c}) {
            desktop_.click(p);
            QTest::qWait(200);
        }
    }

    qulonglong main = 0;

protected:
    frame::testing::TestDesktop& desktop_;

private:
    frame::testing::StagedCopy copy_{QStringLiteral("raybench")};
};

}  // namespace raybench::testing
