#include "helpengine.h"

#include "besidemodal.h"

#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace frame::platform {
namespace {

const char* const kHelpOnHelp =
    "<h2>How to use Help</h2>"
    "<p>Help opens on the topic that belongs to the window or field you are working in. "
    "Press <b>F1</b> in a window to see its topic.</p>"
    "<ul>"
    "<li><b>Contents</b> lists every topic of the program's help; click a topic to read it.</li>"
    "<li><b>Help Topics</b> and <b>Search</b> show the list of topics with a search field: "
    "type a word and the list keeps the topics that contain it; double-click one to open it.</li>"
    "<li>Underlined words are links to other topics.</li>"
    "</ul>"
    "<p>Close the Help window when you are done; it also closes with the program.</p>";

// Goes null by itself once the window is destroyed, so the next command knows to make a new one.
QPointer<HelpWindow> window;

// A new help window goes to the right edge of the usable area, halfway down, so that it
// does not cover the menu bar of a program window placed at the top left or maximised,
// also where no window manager places it. Later the window stays where the user put it.
// Placed once shown, when the frame around it is known.
void placeFirstShow(QWidget* help, const QWidget* owner)
{
    const QScreen* screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    // What the window frame adds around the content. Content and frame together have to fit the
    // area, so the size is limited to the area less this part.
    const QSize frame = help->frameGeometry().size() - help->size();
    const QSize size = help->size().boundedTo(area.size() - frame);
    help->resize(size);
    const QSize outer = size + frame;
    // QRect::right() is the last column inside the area, hence the + 1. An area from 0 with width
    // 1920 and an outer width of 570 gives 1919 + 1 - 570 = 1350.
    help->move(area.right() + 1 - outer.width(), area.top() + (area.height() - outer.height()) / 2);
}

class WindowEngine final : public HelpEngine {
public:
    bool winHelp(QWidget* owner, const QString& helpFile, int32_t command, uint32_t data) override
    {
        if (command == HELP_QUIT) {
            if (window) window->close();
            return true;
        }
        if (command != HELP_CONTEXT && command != HELP_INDEX && command != HELP_HELPONHELP &&
            command != HELP_FINDER && command != HELP_KEY)
            return false;

        bool fresh = false;
        if (!window) {
            window = new HelpWindow(owner ? owner->window() : nullptr);
            window->setAttribute(Qt::WA_DeleteOnClose);
            fresh = true;
        }
        window->openFile(helpFile);
        // Help asked for from a waiting box is usable beside it while the box waits.
        if (!ShowBesideModalBox(window) && fresh) placeFirstShow(window, owner);
        // Placed and sized first: the page is laid out for the width it is shown in, so the
        // topic comes to the top of the window.
        switch (command) {
        case HELP_CONTEXT: window->showTopic(static_cast<int>(data)); break;
        case HELP_INDEX: window->showContents(); break;
        case HELP_HELPONHELP: window->showHelpOnHelp(); break;
        default: window->showFinder(); break;
        }
        window->raise();
        window->activateWindow();
        return true;
    }
};

HelpEngine* installed = nullptr;

}  // namespace

HelpEngine& helpEngine()
{
    static WindowEngine standard;
    return installed ? *installed : standard;
}

// The engine is not owned: it must stay alive until another one or null is set.
void setHelpEngine(HelpEngine* engine) { installed = engine; }

HelpWindow* CurrentHelpWindow() { return window.data(); }

// Cuts the page at its numbered headings. The text of a topic runs from the end of its heading to
// the start of the next numbered one, or to the end of the page; other headings stay in the text
// around them.
QList<HelpTopic> ParseHelpTopics(const QString& html)
{
    QList<HelpTopic> topics;
    // The closing tag must have the level of the opening one, and the empty anchor must come first
    // in the heading. Its name must be all digits, which keeps the "contents" anchor out of the
    // topics.
    static const QRegularExpression heading(
        QStringLiteral("<h([1-6])[^>]*>\\s*<a\\s+name=\"(\\d+)\"\\s*>\\s*</a>(.*?)</h\\1>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    auto it = heading.globalMatch(html);
    // Collected first, because a topic's end is known only from the match after it.
    QList<QRegularExpressionMatch> matches;
    while (it.hasNext()) matches << it.next();
    for (qsizetype i = 0; i < matches.size(); ++i) {
        const auto& m = matches[i];
        HelpTopic t;
        t.context = m.captured(2).toInt();
        // Going through a document fragment drops inner tags and decodes entities; simplified()
        // then turns line breaks and runs of blanks into single blanks.
        t.title = QTextDocumentFragment::fromHtml(m.captured(3)).toPlainText().simplified();
        const qsizetype begin = m.capturedEnd(0);
        const qsizetype end = i + 1 < matches.size() ? matches[i + 1].capturedStart(0) : html.size();
        t.text = QTextDocumentFragment::fromHtml(html.mid(begin, end - begin)).toPlainText().simplified();
        topics << t;
    }
    return topics;
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == browser_->viewport() && event->type() == QEvent::Resize) padPageEnd();
    return QWidget::eventFilter(watched, event);
}

// Room below the page's end as high as the window's page area, so that a topic near the
// end, too, can be scrolled to the top when it is asked for.
void HelpWindow::padPageEnd()
{
    QTextFrame* root = browser_->document()->rootFrame();
    QTextFrameFormat format = root->frameFormat();
    const qreal room = browser_->viewport()->height();
    if (qFuzzyCompare(format.bottomMargin(), room)) return;
    format.setBottomMargin(room);
    root->setFrameFormat(format);
}

bool HelpWindow::event(QEvent* event)
{
    // A box opened while the help is open (such as one whose Help button opened it and
    // which then asks again) would leave the help dead until it closes.
    if (event->type() == QEvent::WindowBlocked) KeepBesideModalBox(this);
    return QWidget::event(event);
}

// A tool window of its owner: the window manager keeps it above the owner's windows, as
// an owned window stays above its owner, without making it a dialog.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("HelpWindow"));
    resize(560, 480);
    auto* layout = new QVBoxLayout(this);

    auto* buttons = new QHBoxLayout;
    auto* contents = new QPushButton(tr("&Contents"), this);
    contents->setObjectName(QStringLiteral("cmdContents"));
    auto* topics = new QPushButton(tr("&Topics"), this);
    topics->setObjectName(QStringLiteral("cmdTopics"));
    auto* back = new QPushButton(tr("&Back"), this);
    back->setObjectName(QStringLiteral("cmdBack"));
    buttons->addWidget(contents);
    buttons->addWidget(topics);
    buttons->addWidget(back);
    buttons->addStretch();
    layout->addLayout(buttons);

    finder_ = new QWidget(this);
    auto* finderLayout = new QVBoxLayout(finder_);
    finderLayout->setContentsMargins(0, 0, 0, 0);
    search_ = new QLineEdit(finder_);
    search_->setObjectName(QStringLiteral("txtSearch"));
    search_->setPlaceholderText(tr("Type a word to find the topics that contain it"));
    topics_ = new QListWidget(finder_);
    topics_->setObjectName(QStringLiteral("lstTopics"));
    finderLayout->addWidget(search_);
    finderLayout->addWidget(topics_);
    layout->addWidget(finder_);
    finder_->hide();

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("lblNote"));
    note_->hide();
    layout->addWidget(note_);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("txtTopic"));
    browser_->setOpenLinks(true);
    browser_->viewport()->installEventFilter(this);
    layout->addWidget(browser_, 1);

    connect(contents, &QPushButton::clicked, this, &HelpWindow::showContents);
    connect(topics, &QPushButton::clicked, this, [this] { showFinder(search_->text()); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(search_, &QLineEdit::textChanged, this, &HelpWindow::fillTopicList);
    auto open = [this](QListWidgetItem* item) {
        if (item) showTopic(item->data(Qt::UserRole).toInt());
    };
    connect(topics_, &QListWidget::itemActivated, this, open);
    connect(search_, &QLineEdit::returnPressed, this, [this, open] {
        if (topics_->count() > 0) open(topics_->item(0));
    });
}

void HelpWindow::openFile(const QString& helpFile)
{
    // Only the name is compared, so a file that changed or appeared on disk is not read again
    // while the name stays the same. The test on html_ lets the first call through even with an
    // empty name.
    if (helpFile == file_ && !html_.isEmpty()) return;
    file_ = helpFile;
    QFile f(helpFile);
    missing_ = helpFile.isEmpty() || !f.open(QIODevice::ReadOnly);
    if (missing_) {
        // The name goes into HTML, so characters such as & must be escaped to show as they are.
        const QString shown = helpFile.isEmpty() ? tr("(none)") : helpFile.toHtmlEscaped();
        html_ = tr("<h2>Help is not available</h2><p>Cannot find the help file <b>%1</b>.</p>"
                   "<p>Check that the file is in the program's folder, or re-install the program.</p>")
                    .arg(shown);
        // Otherwise the finder would go on listing the topics of the file before.
        parsed_.clear();
        setWindowTitle(tr("Help"));
    } else {
        html_ = QString::fromUtf8(f.readAll());
        parsed_ = ParseHelpTopics(html_);
        // The dot does not match a line break, so the title must stand on one line. Without one,
        // "optics.v2.html" gives "optics.v2 Help".
        static const QRegularExpression titleTag(QStringLiteral("<title>(.*?)</title>"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const auto m = titleTag.match(html_);
        setWindowTitle(m.hasMatch() ? m.captured(1).trimmed() : QFileInfo(helpFile).completeBaseName() + tr(" Help"));
    }
    showPage();
}

void HelpWindow::showPage()
{
    browser_->setHtml(html_);
    padPageEnd();
}

void HelpWindow::showContents()
{
    finder_->hide();
    note_->hide();
    showPage();
    if (!missing_) browser_->scrollToAnchor(QStringLiteral("contents"));
}

bool HelpWindow::showTopic(int context)
{
    finder_->hide();
    // The browser may still hold the page about help, so the file's page is set again before
    // scrolling to an anchor in it.
    showPage();
    if (missing_) {
        note_->hide();
        return false;
    }
    // With a number used twice, the first topic in file order is taken.
    for (const HelpTopic& t : parsed_) {
        if (t.context == context) {
            note_->hide();
            browser_->scrollToAnchor(QString::number(context));
            return true;
        }
    }
    note_->setText(tr("There is no help topic %1 in this help file; here are its contents.").arg(context));
    note_->show();
    browser_->scrollToAnchor(QStringLiteral("contents"));
    return false;
}

void HelpWindow::showFinder(const QString& search)
{
    note_->hide();
    showPage();
    finder_->show();
    search_->setText(search);
    // setText signals a change only when the text differs. Opening the finder with the text it
    // already has would otherwise leave the list as it was, empty on first use.
    fillTopicList(search);
    search_->setFocus();
}

void HelpWindow::showHelpOnHelp()
{
    finder_->hide();
    note_->hide();
    // html_ stays untouched, so the other views can bring the file's page back.
    browser_->setHtml(QString::fromLatin1(kHelpOnHelp));
}

void HelpWindow::fillTopicList(const QString& filter)
{
    topics_->clear();
    // A blank filter keeps every topic.
    const QString word = filter.trimmed();
    for (const HelpTopic& t : parsed_) {
        if (!word.isEmpty() && !t.title.contains(word, Qt::CaseInsensitive) &&
            !t.text.contains(word, Qt::CaseInsensitive))
            continue;
        // The list given as parent appends the item and owns it; clear() above deletes the items
        // of the last filter.
        auto* item = new QListWidgetItem(t.title, topics_);
        item->setData(Qt::UserRole, t.context);
    }
}

}  // namespace frame::platform
