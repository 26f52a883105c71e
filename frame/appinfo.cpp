/*
 * Supplies the identity texts of four programs and holds the state they share while running.
 * AppInfoValues builds a fresh record from the constants here, taking Coachpad's from
 * PlayerInfoValues, and ExpectedValidation picks the validation text that goes with a data file.
 * InitAppInfo stores one such record, which AppInfo then hands out by reference, as frameState
 * does with the frame's state. Before InitAppInfo, and again after ResetFrameState, AppInfo gives
 * a default record.
 */
#include "appinfo.h"

#include "platform/codepage.h"

#include <QLocale>

namespace frame {
namespace {

// Shared by the three programs and by the data files they read; the text is built from
// its bytes in the files' code page, as the files' headers are read.
const char kValidation[] = "\xE9\xE8\xDB\xD6\xE8\xFD\xC7\xBD\xE5\xD1\xA7\xF4\xC2\xC5\xF9\xD0\xD1\xFD\xA8\xA2\xED\xCC\xEC\xA3\xD5\xA2\xB6\xCB\xC2\xC9\xC1\xE1\xD5\xA6\xE7\xC7\xEF\xAD\xD6\xCE\xB9\xC6\xA4\xD3\xC9\xC2\xEF\xB0\xEB\xEC\xDA\xAB\xED\xDB\xFB\xC2\xBD\xD0\xB4";

// orbitary's planetary data files: character codes, so the text never stands in the
// program as one string.
const unsigned char kPlanetDataCodes[] = {0x4F, 0xD2, 0x62, 0xE7, 0x39, 0xB4, 0x74, 0xC1, 0x2D, 0xA3, 0x5B,
                                          0xF0, 0x47, 0x9E, 0x31, 0xDB, 0x6A, 0xAD, 0x53, 0xC8, 0x27, 0xE5};

// The blank after \xA9 matters: a hex escape takes in every hex digit that follows, so 1996 must
// not touch it.
const char kCopyright[] = "Copyright \xA9 1996. All rights reserved.  ";
const char kDisclaimer[] =
    "This program is provided as it is, without warranty of any kind; you use it at your own risk.";

// The player's own: 36 bytes, every one above 160.
const char kPlayerValidation[] =
    "\xC3\xF1\xAE\xD9\xB4\xE6\xFA\xA9\xCD\xB8\xEE\xD2\xA5\xF7\xC0\xBB\xE3\xD4"
    "\xAF\xF2\xC9\xB1\xDE\xA4\xEB\xC6\xB7\xF9\xD0\xAA\xE1\xCB\xBE\xF5\xA3\xDC";
// The two blanks at the end separate this text from the author's name put after it in the about
// box.
const char kPlayerCopyright[] = "Copyright \xA9 1996. All rights reserved.  ";
const char kPlayerDisclaimer[] =
    "This player may be used only with programs its author has authorised. Neither the author "
    "nor the distributor is responsible for any damages arising from its use.";

AppInfoRecord current;
FrameState state;

}  // namespace

// Always two decimals and a blank at the end: 2.0 gives "Version 2.00 ". PlayerVersionText is
// built without that blank, so the two are not interchangeable.
QString FormatVersionText(float version)
{
    return QStringLiteral("Version ") + QString::number(static_cast<double>(version), 'f', 2) + QLatin1Char(' ');
}

AppInfoRecord AppInfoValues(Program program)
{
    AppInfoRecord r;
    switch (program) {
    case Program::Raybench:
        r.AppName = QStringLiteral("Raybench");
        r.AppVersion = 1.0f;
        r.AppID = QStringLiteral("0415RAYBENCH_OPTICS_BENCH");
        break;
    case Program::Arrowlab:
        r.AppName = QStringLiteral("Arrowlab");
        r.AppVersion = 1.0f;
        r.AppID = QStringLiteral("0416ARROWLAB_VECTOR_ALGEBRA");
        break;
    case Program::Orbitary:
        r.AppName = QStringLiteral("Orbitary");
        r.AppVersion = 2.0f;
        r.AppID = QStringLiteral("04170ORBITARY_PLANET_SYSTEMS");
        break;
    case Program::Coachpad: {
        const PlayerInfoRecord p = PlayerInfoValues();
        r.AppName = p.PlayerTitle;
        r.AppVersion = p.PlayerVersion;
        r.AppID = p.PlayerID;
        r.AppAuthor = p.PlayerAuthor;
        r.AppCompany = QStringLiteral("Quarvell");
        r.AppCompanyInfo = p.PlayerCompanyInfo;
        r.AppCopyright = p.PlayerAuthorPrefix;
        r.AppVersionText = FormatVersionText(r.AppVersion);
        r.AppDisclaimer = p.PlayerDisclaimer;
        r.AppValidation = p.PlayerValidation;
        return r;
    }
    }
    r.AppAuthor = QStringLiteral("Vaskorin");
    r.AppCompany = QStringLiteral("Quarvell");
    r.AppCompanyInfo = QStringLiteral("Web Site: www.quarvell.example");
    // Holds a byte outside ASCII, so it goes through the code page; the disclaimer is plain ASCII
    // and needs no such step.
    r.AppCopyright = platform::FromAnsi(kCopyright);
    r.AppVersionText = FormatVersionText(r.AppVersion);
    r.AppDisclaimer = QString::fromLatin1(kDisclaimer);
    // The length is given without the closing zero byte, which would otherwise become one more
    // character and spoil every comparison.
    r.AppValidation = platform::FromAnsi(QByteArrayView(kValidation, sizeof(kValidation) - 1));
    return r;
}

PlayerInfoRecord PlayerInfoValues()
{
    PlayerInfoRecord p;
    p.PlayerTitle = QStringLiteral("Coachpad");
    p.PlayerID = QStringLiteral("0418COACHPAD_TUTOR_PLAYER");
    p.PlayerVersion = 1.0f;
    p.PlayerVersionText = QStringLiteral("Version ") + QString::number(static_cast<double>(p.PlayerVersion), 'f', 2);
    p.PlayerAuthorPrefix = platform::FromAnsi(kPlayerCopyright);
    p.PlayerAuthor = QStringLiteral("Vaskorin");
    p.PlayerCompanyLine = QStringLiteral("Distributed by Quarvell");
    p.PlayerCompanyInfo = QStringLiteral("Web Site: www.quarvell.example");
    p.PlayerDisclaimer = QString::fromLatin1(kPlayerDisclaimer);
    p.PlayerValidation = platform::FromAnsi(QByteArrayView(kPlayerValidation, sizeof(kPlayerValidation) - 1));
    return p;
}

// The table is a plain array with no closing zero, so its full size is used.
QString PlanetDataValidation()
{
    // Bytes in the files' code page, as the header is read back (0x9E is a letter there).
    return platform::FromAnsi(QByteArrayView(reinterpret_cast<const char*>(kPlanetDataCodes), sizeof(kPlanetDataCodes)));
}

// The file's ID must match exactly, capitals included, and only for Orbitary. Other files get the
// program's own text, which Raybench, Arrowlab and Orbitary share.
QString ExpectedValidation(Program program, const QString& fileID)
{
    if (program == Program::Orbitary && fileID == QLatin1String("Orbitary Planetary Data File"))
        return PlanetDataValidation();
    return AppInfoValues(program).AppValidation;
}

AppInfoRecord& AppInfo() { return current; }

void InitAppInfo(Program program) { current = AppInfoValues(program); }

FrameState& frameState() { return state; }

// Assigns new values to the same two objects, so references obtained earlier from AppInfo and
// frameState stay valid and see the reset.
void ResetFrameState()
{
    state = FrameState{};
    current = AppInfoRecord{};
}

}  // namespace frame
