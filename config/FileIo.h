#pragma once

#include <functional>
#include <string>

// Whole-file reading and safe writing with the standard library only.
namespace fileio {

enum class ReadResult { Ok, CannotOpen, Short };

// Reads the whole file into bytes. Short: fewer bytes could be read than the file's size.
ReadResult ReadWhole(const std::string& path, std::string& bytes);

// Whether path opens for reading as a file (a directory does not), as ReadWhole sees it.
bool CanOpenForReading(const std::string& path);

// Writes bytes to a new file beside path and renames it over path only when every byte was
// written and flushed to disk, so that a failure leaves the old file as it was. On failure
// returns false and, when error is given, says why.
//
// The new file takes the old one's permissions (a private file stays private) and, as far as the
// user may give them, its owner and group (a file shared with a group stays shared); a file that did
// not exist gets the usual default (0666 less the umask). When path is a symbolic link, the link
// stays and the file it names is replaced. Only what could be opened for writing is replaced: a
// file that the user may not write (a read-only one, unless the user is root), a folder, a
// device or a pipe at path makes the save fail. The new file is made in the folder of the file that
// is replaced, under a name of its own (see CreateUnique).
bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// The same, with the bytes made by produce once the new file has been created: when the place
// takes no file, produce is never called, so that whatever making the bytes changes (a date
// stamped into what is written, say) stays unchanged by a save that wrote nothing.
bool WriteAtomic(const std::string& path, const std::function<const std::string&()>& produce,
    std::string* error = nullptr);

// Creates a new file for writing at stem followed by a suffix, created exclusively: a name that
// anything already holds (a file, a folder, a symbolic link) is never opened, and the next
// suffix is tried. Suffixes come from nextSuffix, by default random ones. mode is given to the
// new file less the umask. Returns the open descriptor and sets path, or -1 with errno set.
int CreateUnique(const std::string& stem, unsigned mode, std::string& path,
    const std::function<std::string()>& nextSuffix = {});

} // namespace fileio
