#pragma once

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// The one place where the configuration's byte text meets Qt's text. The files' text is 8-bit
// and kept as bytes; every byte value maps to one character and back (Latin-1), so an edit
// never changes a byte the user did not touch. A text ends at its first NUL both ways, as the
// fixed-width fields of the files and the switcher's replies do. Paths are converted with the
// file system's own encoding instead.
namespace text {

// Bytes to characters, one for one, up to the first NUL.
QString ToQt(const std::string& bytes);
QString ToQt(const char* bytes);
// Each text of a list, as ToQt.
QStringList ToQt(const std::vector<std::string>& texts);
// The string table's text of id (strings::Get), as ToQt.
QString TableText(int id);
// Characters to bytes, one for one, up to the first NUL; a character beyond Latin-1 (which the
// editors refuse on entry) becomes '?'.
std::string FromQt(const QString& text);

// A path in the file system's encoding; one that the encoding does not read, byte for byte.
QString PathToQt(const std::string& path);
std::string PathFromQt(const QString& path);

} // namespace text
