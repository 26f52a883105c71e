#include "coachpadmain.h"
#include "dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFont>

#include <memory>

namespace {

// With COACHPAD_MESSAGE_LOG set, message boxes are written to that file (title, icon and
// text, one a line) and answered with their default button: the processes started by
// the tests have nobody to click them away.
class LoggedDialogs : public frame::DialogProvider {
public:
    explicit LoggedDialogs(QString path) : path_(std::move(path)) {}
    int messageBox(const frame::MessageBoxCall& call) override
    {
        QFile f(path_);
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            f.write((call.title + QLatin1Char('|') + QString::number(call.icon()) + QLatin1Char('|') + call.prompt)
                        .toUtf8() +
                    '\n');
        }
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
    }
    coachpad::Main(QApplication::arguments().mid(1));
    return 0;
}
