#include "coachpadmain.h"
#include "dialogs.h"
#include "state.h"

#include <QApplication>
#include <QFile>
#include <QFont>

#include <memory>

namespace {

void appendLine(const QString& path, const QString& line)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(line.toUtf8() + '\n');
}

// With COACHPAD_MESSAGE_LOG set, message boxes are written to that file (title, icon and
// text, one a line) and answered with their default button, and every page shown is
// written as "page|" + its section: the processes started by the tests have nobody to
// click the boxes away and no other way to tell which page is up.
class LoggedDialogs : public frame::DialogProvider {
public:
    explicit LoggedDialogs(QString path) : path_(std::move(path)) {}
    int messageBox(const frame::MessageBoxCall& call) override
    {
        appendLine(path_, call.title + QLatin1Char('|') + QString::number(call.icon()) + QLatin1Char('|') + call.prompt);
        return frame::DefaultAnswer(call.style);
    }

private:
    QString path_;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The forms were laid out in an 8-point sans face of Arial's metrics.
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 8));
    std::unique_ptr<LoggedDialogs> logged;
    const QString log = qEnvironmentVariable("COACHPAD_MESSAGE_LOG");
    if (!log.isEmpty()) {
        logged = std::make_unique<LoggedDialogs>(log);
        frame::setDialogProvider(logged.get());
        coachpad::state().PageShown = [log](const QString& page) { appendLine(log, QStringLiteral("page|") + page); };
    }
    coachpad::Main(QApplication::arguments().mid(1));
    return 0;
}
