#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

// Takes a file or folder away with everything in it when the scope ends, by the bytes of its
// name: a temporary directory of the toolkit cannot take away a name that it does not read (one
// in an 8-bit encoding), so a test that makes such names takes them away itself.
struct CFolderCleanup {
    explicit CFolderCleanup(std::string path)
        : m_path(std::move(path))
    {
    }
    ~CFolderCleanup()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    CFolderCleanup(const CFolderCleanup&) = delete;
    CFolderCleanup& operator=(const CFolderCleanup&) = delete;

    std::string m_path;
};
