#pragma once
// The code page the programs' text files are written in: Windows-1252. It is Latin-1
// with 27 of the 32 bytes 0x80..0x9F given their characters (the euro sign, curly
// quotes, dashes, ...); the five it leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map
// to the code points of the same number, so every byte survives a read and a write.
// Every text that crosses a file as bytes (profile files, data-file headers) goes
// through these two.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace frame::platform {

// Each byte is one character.
QString FromAnsi(QByteArrayView bytes);
// Each character is one byte; a character the code page does not have becomes '?', as
// the system's own conversion writes it.
QByteArray ToAnsi(QStringView text);

}  // namespace frame::platform
