// orbitary's lesson as it is staged: orbitary plays section 1 only, so that section holds
// every page of the lesson; each page plays without a corrupt element, its texts stay on
// the page, clear of the buttons and of each other, its pictures load, and the lesson
// ends leaving nothing behind.

#include "playerfixture.h"

using namespace coachpad;
using namespace coachpad::testing;

class TestLesson : public QObject {
    Q_OBJECT

    static QString lesson() { return QStringLiteral(SET_STAGE_DIR "/orbitary/TUTORIAL/ORBITARY.TSF"); }

    // What is wrong with the page on show, empty when nothing is.
    static QString pageFaults()
    {
        // Elements are numbered from 1, and a number without an element gives null, which each
        // loop skips.
        Tutor* p = PageWindow();
        QStringList faults;
        const QRect page(0, 0, 600, 440);
        const QRect buttons = p->picCommands->geometry();
        for (int i = 1; i < p->lbl.size(); ++i) {
            QLabel* l = p->lblElement(i);
            if (!l) continue;
            if (!page.contains(l->geometry())) faults << QStringLiteral("T%1 leaves the page").arg(i);
            if (l->geometry().intersects(buttons)) faults << QStringLiteral("T%1 under the buttons").arg(i);
            if (l->text().trimmed().isEmpty()) faults << QStringLiteral("T%1 empty").arg(i);
        }
        // Where the letters are, not the label boxes: a table's boxes may overlap while
        // its words stand apart.
        const auto ink = [](QLabel* l) {
            // The text is measured at the label's width in a room 10000 high, so it wraps as on
            // the page but is never short of height. Only the horizontal alignment is passed on,
            // so the text is measured from the top, then moved to the label's place.
            const QRect room(0, 0, l->width(), 10000);
            return l->fontMetrics()
                .boundingRect(room, int(l->alignment() & Qt::AlignHorizontal_Mask) | Qt::TextWordWrap, l->text())
                .translated(l->pos());
        };
        for (int i = 1; i < p->lbl.size(); ++i) {
            QLabel* a = p->lblElement(i);
            if (!a) continue;
            // Starting at i + 1 compares each pair once and no label with itself.
            for (int j = i + 1; j < p->lbl.size(); ++j) {
                QLabel* b = p->lblElement(j);
                if (b && ink(a).intersects(ink(b))) faults << QStringLiteral("T%1 runs into T%2").arg(i).arg(j);
            }
        }
        for (int i = 1; i < p->img.size(); ++i) {
            QLabel* img = p->imgElement(i);
            if (img && img->pixmap().isNull()) faults << QStringLiteral("P%1 not loaded").arg(i);
        }
        if (!p->lblElement(1)) faults << QStringLiteral("no text");
        // The title always comes first, so a clean page gives the title and one blank, and a
        // faulty one has text after that blank.
        return p->windowTitle() + QLatin1Char(' ') + faults.join(QLatin1String(", "));
    }

private slots:
    void everyPageIsInTheSectionOrbitaryPlays()
    {
        QVERIFY2(QFile::exists(lesson()), qPrintable(lesson()));
        // Every page the lesson's source holds belongs to section 1.
        QFile source(QStringLiteral(SET_SOURCE_DIR "/content/orbitary/TUTORIAL/ORBITARY.TSF"));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(source.readAll());
        static const QRegularExpression pageHeader(QStringLiteral("^\\[Section (\\d+) - Page \\d+\\]"),
                                                   QRegularExpression::MultilineOption);
        int pages = 0;
        for (auto it = pageHeader.globalMatch(text); it.hasNext();) {
            QCOMPARE(it.next().captured(1), QStringLiteral("1"));
            ++pages;
        }
        QVERIFY(pages > 1);

        PlayerFixture f;
        Driver d({});
        for (int i = 0; i < pages; ++i) {
            d.append(d.note(pageFaults));
            d.append(Driver::click("cmdNext"));  // the last one reads Finish
        }
        // As orbitary starts it.
        f.play(QStringLiteral("[T]") + lesson() + QStringLiteral("[/T] [S]1[/S]"));
        QVERIFY2(f.dialogs.messages.isEmpty(), qPrintable(f.messageTexts().join('\n')));
        QCOMPARE(Tutorial().NSections, int16_t(1));
        QCOMPARE(Tutorial().Section().NPages, int16_t(pages));
        QCOMPARE(d.log.size(), pages);
        for (const QString& page : std::as_const(d.log)) QVERIFY2(page.endsWith(QLatin1Char(' ')), qPrintable(page));
        QVERIFY(f.end.ended());
        QCOMPARE(f.leftInProgramFolder(), QStringList());
    }

    void titlePageOfTheLesson()
    {
        PlayerFixture f;
        QStringList title;
        Driver d({[&] {
                      if (!QApplication::activeModalWidget()) return false;
                      for (const auto& [label, value] : Tutorial().TitlePageLines()) title << label + value;
                      return true;
                  },
                  Driver::menu(-1, "cmdQuit")});
        f.play(QStringLiteral("[T]") + lesson() + QStringLiteral("[/T]"));
        QCOMPARE(title, (QStringList{QStringLiteral("Name of Tutorial: Orbitary: planets on their orbits"),
                                     QStringLiteral("Tutorial Version: 1.00"), QStringLiteral("Tutorial Author: Vaskorin"),
                                     QStringLiteral("Number of Sections: 1")}));
    }
};

QTEST_MAIN(TestLesson)
#include "tst_lesson.moc"
