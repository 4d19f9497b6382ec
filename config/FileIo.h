#pragma once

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
bool WriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

} // namespace fileio
