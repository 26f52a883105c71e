// scrambler: makes and inspects the set's scrambled data files.
//
//   scrambler encode <plain> <scrambled>
//   scrambler decode <scrambled> [<plain>|-]          (no target or "-": to standard output)
//   scrambler header <program> <file> [options] [--plain]
//   scrambler build <program> <plain source> <scrambled> [options]
//   scrambler validate <program> <file> [options] [--plain]
//
// <program> is raybench, arrowlab, orbitary or coachpad; the header carries that program's
// identity. Options: --section <name> (default: the program's name), --fileid <text>
// (required by header, build and validate), --validation <text> or --validation-hex <hex
// bytes> (default: the text the program expects in files of that kind).
//
// build puts the program's header section in front of the plain source, scrambles the
// whole into the target and checks that the result validates.

#include "appinfo.h"
#include "dialogs.h"
#include "platform/codepage.h"
#include "platform/process.h"
#include "scrambler.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

// Messages of the frame go to standard error: there is nobody to click them away.
class ConsoleDialogs : public frame::DialogProvider {
public:
    // Prints the message and answers at once with the default button of the given style, so a run
    // never waits for input.
    int messageBox(const frame::MessageBoxCall& call) override
    {
        std::fprintf(stderr, "%s: %s\n", qPrintable(call.title), qPrintable(call.prompt));
        return frame::DefaultAnswer(call.style);
    }
};

// Returns the exit code 1 so that main can report and leave in one statement. Wrong usage gives 2
// instead.
int fail(const QString& text)
{
    std::fprintf(stderr, "scrambler: %s\n", qPrintable(text));
    return 1;
}

// Ignores case, so "Raybench" and "RAYBENCH" both match. An unknown name gives an empty optional,
// which main has to test before using the value.
std::optional<frame::Program> programNamed(const QString& name)
{
    const QString n = name.toLower();
    if (n == QLatin1String("raybench")) return frame::Program::Raybench;
    if (n == QLatin1String("arrowlab")) return frame::Program::Arrowlab;
    if (n == QLatin1String("orbitary")) return frame::Program::Orbitary;
    if (n == QLatin1String("coachpad")) return frame::Program::Coachpad;
    return std::nullopt;
}

// An empty result can mean an empty file or a failure; only ok tells them apart.
QByteArray bytesOf(const QString& path, bool* ok)
{
    QFile f(path);
    *ok = f.open(QIODevice::ReadOnly);
    QByteArray bytes = *ok ? f.readAll() : QByteArray();
    // readAll has no way to report an error of its own, so a read that breaks off halfway shows
    // only in the file's error state.
    if (f.error() != QFileDevice::NoError) *ok = false;
    return bytes;
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncation drops whatever a longer old file held. The flush is part of the result because
    // write may only have filled the buffer, and a full disk would show up no earlier than here.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush();
}

// The three texts that header, build and validate share. They are settled once in main, so build
// writes and checks with the same values.
struct Header {
    QString section;
    QString fileID;
    QString validation;
};

}  // namespace

// Handles encode and decode first, since they need no program identity, then resolves program and
// header texts for the other three commands. Exit codes are 0 for success, 1 for a failure or an
// invalid file, and 2 for wrong usage.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("scrambler"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Makes and inspects scrambled data files."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("encode, decode, header, build or validate"));
    const QCommandLineOption sectionOption(QStringLiteral("section"), QStringLiteral("Header section."), QStringLiteral("name"));
    const QCommandLineOption fileIdOption(QStringLiteral("fileid"), QStringLiteral("File kind text."), QStringLiteral("text"));
    const QCommandLineOption validationOption(QStringLiteral("validation"), QStringLiteral("Validation text."),
                                              QStringLiteral("text"));
    const QCommandLineOption validationHexOption(QStringLiteral("validation-hex"),
                                                 QStringLiteral("Validation text as hexadecimal bytes."),
                                                 QStringLiteral("hex"));
    const QCommandLineOption plainOption(QStringLiteral("plain"), QStringLiteral("The header file is plain text."));
    parser.addOptions({sectionOption, fileIdOption, validationOption, validationHexOption, plainOption});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    const QString command = args.value(0);
    const auto usage = [&parser]() {
        std::fputs(qPrintable(parser.helpText()), stderr);
        return 2;
    };

    ConsoleDialogs dialogs;
    // The frame is handed a pointer to a local object, which therefore has to live as long as main
    // makes frame calls.
    frame::setDialogProvider(&dialogs);
    // No progress window, and work files (CRVALID.TMP, VALIDATE.TMP) in a folder of this
    // run's own, so that builds running side by side do not meet.
    frame::frameState().FrameMode = frame::FrameValidating;
    // The folder and everything in it are removed when main returns, on the error paths too.
    QTemporaryDir work;
    if (!work.isValid()) return fail(QStringLiteral("no work folder"));
    frame::platform::SetAppPath(work.path());

    if (command == QLatin1String("encode") || command == QLatin1String("decode")) {
        // The command itself counts as an argument: encode needs 3 in all, while decode takes 2 or
        // 3 because its target may be left out.
        if (args.size() < 2 || args.size() > 3 || (command == QLatin1String("encode") && args.size() != 3)) return usage();
        const QString source = args[1];
        if (!QFileInfo(source).isFile()) return fail(source + QStringLiteral(" is missing"));
        const bool toStdout = args.size() == 2 || args[2] == QLatin1String("-");
        // The copy functions work from file to file, so output for the console is first made in
        // the work folder and then passed on.
        const QString target = toStdout ? work.filePath(QStringLiteral("OUT.BIN")) : args[2];
        // Both functions return true on failure, the reverse of writeBytes.
        const bool failed = command == QLatin1String("encode") ? frame::EncodeFileCopy(source, target)
                                                               : frame::DecodeFileCopy(source, target);
        if (failed) return fail(QStringLiteral("cannot write ") + target);
        if (toStdout) {
            bool ok = false;
            const QByteArray bytes = bytesOf(target, &ok);
            if (!ok || std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
                           static_cast<size_t>(bytes.size()))
                return fail(QStringLiteral("cannot write to standard output"));
        }
        return 0;
    }

    if (command != QLatin1String("header") && command != QLatin1String("build") && command != QLatin1String("validate"))
        return usage();
    if (args.size() != (command == QLatin1String("build") ? 4 : 3)) return usage();
    const std::optional<frame::Program> program = programNamed(args[1]);
    if (!program) return fail(QStringLiteral("unknown program ") + args[1] + QStringLiteral(" (raybench, arrowlab, orbitary, coachpad)"));
    if (!parser.isSet(fileIdOption)) return fail(QStringLiteral("--fileid is required"));
    if (parser.isSet(validationOption) && parser.isSet(validationHexOption))
        return fail(QStringLiteral("give --validation or --validation-hex, not both"));

    // Must come before AppInfo() is read below, since the default section name is taken from the
    // program set here.
    frame::InitAppInfo(*program);
    Header h;
    h.section = parser.isSet(sectionOption) ? parser.value(sectionOption) : frame::AppInfo().AppName;
    h.fileID = parser.value(fileIdOption);
    // The default depends on the file kind as well as the program, so fileID has to be filled in
    // first. An option given by the user then replaces it.
    h.validation = frame::ExpectedValidation(*program, h.fileID);
    if (parser.isSet(validationOption)) h.validation = parser.value(validationOption);
    if (parser.isSet(validationHexOption)) {
        const QByteArray hex = parser.value(validationHexOption).toLatin1();
        const QByteArray bytes = QByteArray::fromHex(hex);
        // fromHex skips characters that are not hex digits instead of failing, so the bytes are
        // turned back and compared with the input. "xyz" comes back empty, and the odd-length
        // "abc" comes back as "0abc"; both are refused. Spaces between bytes are refused for the
        // same reason, while capital letters pass.
        if (bytes.toHex().compare(hex.toLower()) != 0) return fail(QStringLiteral("--validation-hex: not hexadecimal bytes"));
        h.validation = frame::platform::FromAnsi(bytes);
    }

    if (command == QLatin1String("header")) {
        // The last argument asks for scrambling, so --plain is negated here, whereas
        // ValidateDataFile below takes it as it is.
        frame::WriteValidationHeader(args[2], h.section, h.validation, h.fileID, !parser.isSet(plainOption));
        if (!QFileInfo(args[2]).isFile()) return fail(QStringLiteral("cannot write ") + args[2]);
        return 0;
    }

    if (command == QLatin1String("validate")) {
        const int16_t result = frame::ValidateDataFile(args[2], h.validation, h.section, h.fileID, parser.isSet(plainOption));
        if (result == 0) std::fprintf(stdout, "%s: valid\n", qPrintable(args[2]));
        // The validator's different failure codes all become exit code 1.
        return result == 0 ? 0 : 1;
    }

    // build
    const QString source = args[2];
    const QString target = args[3];
    bool ok = false;
    // The source is read before anything touches the target, so a missing source leaves an
    // existing target as it was.
    const QByteArray body = bytesOf(source, &ok);
    if (!ok) return fail(QStringLiteral("cannot read ") + source);
    const QString header = work.filePath(QStringLiteral("HEADER.TXT"));
    // Written unscrambled, because header and source are joined first and then scrambled as one
    // file.
    frame::WriteValidationHeader(header, h.section, h.validation, h.fileID, false);
    const QByteArray headerBytes = bytesOf(header, &ok);
    if (!ok) return fail(QStringLiteral("cannot build the header"));
    const QString plain = work.filePath(QStringLiteral("PLAIN.TXT"));
    if (!writeBytes(plain, headerBytes + body)) return fail(QStringLiteral("cannot write ") + plain);

    const QString folder = QFileInfo(target).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return fail(QStringLiteral("cannot make ") + folder);
    // Validation runs only if the encoding succeeded, and it reads the finished target, not the
    // plain text in the work folder.
    if (frame::EncodeFileCopy(plain, target) ||
        frame::ValidateDataFile(target, h.validation, h.section, h.fileID) != 0) {
        // A target that failed is removed, so that a later build step cannot pick it up as
        // finished.
        QFile::remove(target);
        return fail(QStringLiteral("cannot write ") + target);
    }
    return 0;
}
