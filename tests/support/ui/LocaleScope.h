#pragma once

#include <QLocale>

#include <map>
#include <optional>
#include <string>

// While it lives, the process runs in the named locale as the program does when it is started
// with the variable (LC_ALL, LANG, LC_NUMERIC or LC_CTYPE) set to that name and the others of
// them unset: the C library's locale, which the toolkit takes from the environment as the
// application object is made, and the toolkit's default locale, in which the widgets show and
// read numbers (LC_CTYPE alone leaves it at C). A locale that the machine does not have is compiled from the
// system's locale sources into a folder of this process; IsValid is false when that cannot be
// done (no sources, no compiler), and the caller then skips.
class CLocaleScope {
public:
    // name: "C", "C.UTF-8" or language_TERRITORY.CHARSET, such as "de_DE.ISO-8859-1".
    explicit CLocaleScope(const std::string& name, const std::string& variable = "LC_ALL");
    ~CLocaleScope();
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

    bool IsValid() const { return m_valid; }

private:
    std::string m_oldLocale;
    std::map<std::string, std::optional<std::string>> m_oldVariables;
    QLocale m_oldDefault;
    bool m_valid = false;
};
