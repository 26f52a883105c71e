// Popup menus opened at the mouse: where they go, and that neither the programs' menus nor
// the toolkit's own ones open with an item under the pointer, also at the screen's edges.

#include "popupmenu.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace frame;

class TestPopupMenu : public QObject {
    Q_OBJECT

private slots:
    void place_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("expected");
        const QRect screen(0, 0, 1280, 1024);
        // The menu is 190 x 150.
        QTest::newRow("room: at the pointer") << screen << QPoint(300, 200) << QPoint(301, 201);
        QTest::newRow("just fits at the right edge") << screen << QPoint(1089, 200) << QPoint(1090, 201);
        QTest::newRow("one pixel short: left of the pointer") << screen << QPoint(1090, 200) << QPoint(900, 201);
        QTest::newRow("20 px from the right edge") << screen << QPoint(1260, 497) << QPoint(1070, 498);
        QTest::newRow("near the bottom: above") << screen << QPoint(300, 1000) << QPoint(301, 850);
        QTest::newRow("bottom right corner") << screen << QPoint(1279, 1023) << QPoint(1089, 873);
        QTest::newRow("second screen, its right edge") << QRect(1280, 0, 1024, 768) << QPoint(2290, 100)
                                                      << QPoint(2100, 101);
        // Wider than the room on either side: kept on the screen, below the pointer.
        QTest::newRow("narrow screen") << QRect(0, 0, 300, 600) << QPoint(150, 100) << QPoint(110, 101);
    }

    void place()
    {
        QFETCH(QRect, screen);
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, expected);
        const QSize menu(190, 150);
        const QPoint at = PopupMenuPlace(menu, pointer, screen);
        QCOMPARE(at, expected);
        const QRect placed(at, menu);
        QVERIFY(screen.contains(placed));
        QVERIFY(!placed.contains(pointer));
    }

    // The real menu, shown by the toolkit: no item under the pointer, wherever it is.
    void realMenuHasNoItemUnderThePointer_data()
    {
        QTest::addColumn<QPoint>("fromBottomRight");  // the pointer's distance from the far edges; 0: the middle
        QTest::newRow("middle") << QPoint(0, 0);
        QTest::newRow("20 px from the right edge") << QPoint(20, 300);
        QTest::newRow("near the bottom") << QPoint(300, 5);
        QTest::newRow("the corner") << QPoint(1, 1);
    }

    void realMenuHasNoItemUnderThePointer()
    {
        QFETCH(QPoint, fromBottomRight);
        QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        const QPoint pointer = fromBottomRight.isNull()
                                   ? area.center()
                                   : QPoint(area.right() + 1 - fromBottomRight.x(), area.bottom() + 1 - fromBottomRight.y());
        QMenu menu;
        for (const char* caption : {"Send to &Back...", "Bring to &Front...", "&Delete Object...", "Rotate Ob&ject..."})
            menu.addAction(QString::fromLatin1(caption));
        QRect shown;
        QAction* under = nullptr;
        bool checked = false;
        QTimer::singleShot(0, &menu, [&] {
            checked = true;
            shown = menu.geometry();
            under = menu.actionAt(menu.mapFromGlobal(pointer));
            menu.close();
        });
        QAction* chosen = ShowPopupMenu(&menu, pointer);
        QVERIFY(checked);
        QVERIFY(!chosen);
        QVERIFY2(!under, qPrintable(under ? under->text() : QString()));
        QVERIFY(area.contains(shown));
        QCOMPARE(shown.topLeft(), PopupMenuPlace(shown.size(), pointer, area));
    }

    // The toolkit's own context menu of a text field, opened at the pointer as it opens
    // it: the guard moves it off the pointer.
    void toolkitMenusAreKeptOffThePointer_data() { realMenuHasNoItemUnderThePointer_data(); }

    void toolkitMenusAreKeptOffThePointer()
    {
        QFETCH(QPoint, fromBottomRight);
        InstallPopupMenuGuard();
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        const QPoint pointer = fromBottomRight.isNull()
                                   ? area.center()
                                   : QPoint(area.right() + 1 - fromBottomRight.x(), area.bottom() + 1 - fromBottomRight.y());
        QCursor::setPos(pointer);
        QCOMPARE(QCursor::pos(), pointer);
        QLineEdit field;
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        menu->popup(pointer);
        QVERIFY(menu->isVisible());
        const QRect shown = menu->geometry();
        menu->close();
        QVERIFY2(!shown.contains(pointer), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(shown.x()).arg(shown.y()).arg(shown.width()).arg(shown.height())));
        QVERIFY(area.contains(shown));
    }
};

QTEST_MAIN(TestPopupMenu)
#include "tst_popupmenu.moc"
