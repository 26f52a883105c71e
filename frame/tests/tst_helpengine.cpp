// The help window that stands in for the system's help engine.

#include "platform/helpengine.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

using namespace frame::platform;

namespace {
const char kHelp[] =
    "<html><head><title>Test Help</title></head><body>"
    "<h1><a name=\"contents\"></a>Contents</h1><p>All topics.</p>"
    "<h2><a name=\"1\"></a>Drawing objects</h2><p>Click the corners of a triangle.</p>"
    "<h2><a name=\"17\"></a>Indices of refraction</h2><p>Water 1.33, crown glass 1.52.</p>"
    "</body></html>";
}

class TestHelpEngine : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString file;

private slots:
    void initTestCase()
    {
        file = dir.filePath(QStringLiteral("TEST.HLP"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kHelp);
    }

    void cleanup()
    {
        helpEngine().winHelp(nullptr, QString(), HELP_QUIT, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(CurrentHelpWindow() == nullptr);
    }

    void parsesTopics()
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<HelpTopic> topics = ParseHelpTopics(QString::fromUtf8(f.readAll()));
        QCOMPARE(topics.size(), 2);
        QCOMPARE(topics[1].context, 17);
        QCOMPARE(topics[1].title, QStringLiteral("Indices of refraction"));
        QVERIFY(topics[1].text.contains(QStringLiteral("1.52")));
    }

    void contextOpensItsTopic()
    {
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_CONTEXT, 17));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Test Help"));
        QVERIFY(w->noteLabel()->isHidden());
        QVERIFY(w->browser()->toPlainText().contains(QStringLiteral("Indices of refraction")));
        QVERIFY(!w->showTopic(99));  // an unknown context shows the contents with a note
        QVERIFY(!w->noteLabel()->isHidden());
    }

    void finderListsAndFilters()
    {
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_FINDER, 0));
        HelpWindow* w = CurrentHelpWindow();
        QCOMPARE(w->topicList()->count(), 2);
        w->searchField()->setText(QStringLiteral("glass"));
        QCOMPARE(w->topicList()->count(), 1);
        QCOMPARE(w->topicList()->item(0)->text(), QStringLiteral("Indices of refraction"));
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_KEY, 0));
        QVERIFY(w->searchField()->isVisible());
    }

    void helpOnHelpAndContents()
    {
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_HELPONHELP, 0));
        QVERIFY(CurrentHelpWindow()->browser()->toPlainText().contains(QStringLiteral("How to use Help")));
        QVERIFY(helpEngine().winHelp(nullptr, file, HELP_CONTENTS, 0));
        QVERIFY(CurrentHelpWindow()->browser()->toPlainText().contains(QStringLiteral("All topics.")));
    }

    void missingFileIsReportedInTheWindow()
    {
        const QString missing = dir.filePath(QStringLiteral("NONE.HLP"));
        QVERIFY(helpEngine().winHelp(nullptr, missing, HELP_CONTEXT, 17));
        HelpWindow* w = CurrentHelpWindow();
        QVERIFY(w->fileMissing());
        QVERIFY(w->browser()->toPlainText().contains(QStringLiteral("Cannot find the help file")));
        QVERIFY(w->browser()->toPlainText().contains(missing));
        QVERIFY(helpEngine().winHelp(nullptr, missing, HELP_FINDER, 0));
        QCOMPARE(w->topicList()->count(), 0);
    }

    void unknownCommandIsRefused() { QVERIFY(!helpEngine().winHelp(nullptr, file, 99, 0)); }
};

QTEST_MAIN(TestHelpEngine)
#include "tst_helpengine.moc"
