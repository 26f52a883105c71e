#pragma once
// What arrowlab's GUI tests share: a fresh program state in a temporary program folder,
// scripted dialogs, a recording help engine, a recorder for the program's end and the
// main window up.

#include "appinfo.h"
#include "arrowlab.h"
#include "frame_testing.h"
#include "shell.h"
#include "state.h"
#include "toolbox.h"
#include "pmenu.h"
#include "frmapply2d.h"

#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include "helpers.h"
#include "platform/windows.h"

#include <QTimer>

#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QTest>

#include <QMenu>

#include <cmath>
#include <functional>
#include <memory>

namespace arrowlab::testing {

// Owns the pollers of whenMenuOpens and whenModal, so that one left waiting by a test
// cannot act in the next.
inline QObject& pollers()
{
    static QObject owner;
    return owner;
}

struct ShellFixture {
    frame::testing::TempProgramFolder folder;
    frame::testing::ScriptedDialogs dialogs;
    frame::testing::RecordingHelpEngine help;
    frame::testing::EndRecorder ends;
    QPointer<Arrowlab> main;
    bool mainUp = false;  // shown and maximised by the window system

    // withMain false leaves the window to the test (for start-up tests).
    explicit ShellFixture(bool withMain = true)
    {
        ResetState();
        frame::ResetFrameState();
        frame::InitAppInfo(frame::Program::Arrowlab);
        frame::frameState().HelpFile = folder.file(QStringLiteral("ARROWLAB.HLP"));
        if (withMain) {
            main = new Arrowlab;
            main->show();
            // Up as a user meets it: maximised once the window system has answered, so that
            // the places of its windows no longer change.
            mainUp = QTest::qWaitForWindowExposed(main) &&
                     QTest::qWaitFor([this] { return main->frameGeometry() == main->screen()->availableGeometry(); });
        }
    }
    ~ShellFixture()
    {
        qDeleteAll(pollers().findChildren<QTimer*>(Qt::FindDirectChildrenOnly));
        UnloadToolBox();
        delete main.data();
        UnloadPopups();
        ResetState();
        frame::ResetFrameState();
    }
    // A 2D vector window of the kind, as New Application opens it.
    frmApply2d* open2D(int kind = 1)
    {
        state().DialogResult = QVariant::fromValue<int16_t>(static_cast<int16_t>(kind - 1));
        auto* w = new frmApply2d;
        QMdiSubWindow* sub = main->mdiArea()->addSubWindow(w);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->resize(440, 420);
        w->show();
        main->mdiArea()->setActiveSubWindow(sub);
        return w;
    }

    ShellFixture(const ShellFixture&) = delete;
    ShellFixture& operator=(const ShellFixture&) = delete;
};

// Empty when exactly one message was shown, with this text and icon and the program's
// name as its title; otherwise what was shown, for the failure to tell.
inline QString messageMismatch(const frame::testing::ScriptedDialogs& dialogs, const QString& prompt, int icon)
{
    const auto& shown = dialogs.messages;
    if (shown.size() == 1 && shown[0].prompt == prompt && shown[0].icon() == icon &&
        shown[0].title == QStringLiteral("Arrowlab"))
        return {};
    QStringList seen;
    for (const auto& m : shown)
        seen << QStringLiteral("\"%1\" (icon %2, title \"%3\")").arg(m.prompt).arg(m.icon()).arg(m.title);
    return seen.isEmpty() ? QStringLiteral("no message") : seen.join(QStringLiteral("; "));
}

// The widget position of a point in the window's units.
inline QPoint widgetPos(const frmApply2d& w, float x, float y)
{
    const QPointF p = w.ToClientPixel(x, y);
    return w.ClientRect().topLeft() + QPoint(int(std::lround(p.x())), int(std::lround(p.y())));
}

// Sends a mouse event at a point in window units; buttons are those held afterwards
// (for a move, those held during it).
inline void mouse(frmApply2d& w, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons, float x, float y,
                  Qt::KeyboardModifiers mods = {})
{
    const QPointF local = widgetPos(w, x, y);
    QMouseEvent e(type, local, w.mapToGlobal(local), button, buttons, mods);
    QApplication::sendEvent(&w, &e);
}

// A left drag from one point to another, through a point between them.
inline void leftDrag(frmApply2d& w, float x1, float y1, float x2, float y2, Qt::KeyboardModifiers mods = {})
{
    mouse(w, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, x1, y1, mods);
    mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, (x1 + x2) / 2, (y1 + y2) / 2, mods);
    mouse(w, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, x2, y2, mods);
    mouse(w, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, x2, y2, mods);
}

// The next popup menu with this name: the check runs while it is "open", then the item
// is chosen as a click would (nothing when item is empty, disabled or hidden). The pick
// replaces the popping up, so it does not depend on a real popup's timing.
inline void whenMenuOpens(const QString& menuName, const QString& item, std::function<void(QMenu*)> check = {})
{
    Popups().runMenu = [menuName, item, check](QMenu* menu, const QPoint&) -> QAction* {
        if (menu->objectName() != menuName) return nullptr;
        // One pick only; the copies outlive this function object, which the reset ends.
        const QString name = item;
        const std::function<void(QMenu*)> look = check;
        Popups().runMenu = nullptr;
        if (look) look(menu);
        QAction* action = nullptr;
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->objectName() == name) action = a;
        if (!action || !action->isEnabled() || !action->isVisible()) return nullptr;
        action->trigger();
        return action;
    };
}

// Runs act once a modal dialog of type T is open (polling, so it also finds a dialog
// that a popup menu's item opens); act closes it.
template <typename T>
void whenModal(std::function<void(T*)> act)
{
    auto* timer = new QTimer(&pollers());
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act] {
        auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
    });
    timer->start();
}

// Runs act on the modal dialog of type T that the code under test opens next; act
// closes it. opened, when given, tells whether such a dialog came up; anything else
// that came up modal instead is closed, so the test does not hang.
template <typename T>
void OnNextModal(std::function<void(T*)> act, bool* opened = nullptr)
{
    QTimer::singleShot(0, [act, opened] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* dialog = qobject_cast<T*>(modal);
        if (opened) *opened = dialog != nullptr;
        if (dialog)
            act(dialog);
        else if (modal)
            modal->close();
    });
}

}  // namespace arrowlab::testing
