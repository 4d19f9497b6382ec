#include "support/ui/LocaleScope.h"

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <map>

namespace {

// The folder of the locales this process compiled, removed when it ends.
QTemporaryDir& CompiledLocales()
{
    static QTemporaryDir dir;
    return dir;
}

bool IsBuiltIn(const std::string& name)
{
    return name == "C" || name == "POSIX" || name == "C.UTF-8" || name == "C.utf8";
}

// Compiles language_TERRITORY.CHARSET from the system's sources, once per process. The C
// library then finds it through LOCPATH, which names the folder from then on.
bool Compile(const std::string& name)
{
    static std::map<std::string, bool> compiled;
    if (const auto it = compiled.find(name); it != compiled.end())
        return it->second;
    bool ok = false;
    const size_t dot = name.find('.');
    if (CompiledLocales().isValid() && dot != std::string::npos) {
        const QString source = QString::fromStdString(name.substr(0, dot));
        const QString charmap = QString::fromStdString(name.substr(dot + 1));
        const QString target = CompiledLocales().filePath(QString::fromStdString(name));
        QProcess localedef;
        localedef.setProcessChannelMode(QProcess::MergedChannels);
        localedef.start(QStringLiteral("localedef"),
            { QStringLiteral("--no-archive"), QStringLiteral("--quiet"), QStringLiteral("-i"), source,
                QStringLiteral("-f"), charmap, target });
        // localedef says 1 for warnings and still writes a usable locale.
        ok = localedef.waitForFinished(120000) && localedef.exitStatus() == QProcess::NormalExit
            && localedef.exitCode() <= 1;
        ::setenv("LOCPATH", CompiledLocales().path().toLocal8Bit().constData(), 1);
    }
    compiled[name] = ok;
    return ok;
}

// The toolkit's locale of the name: its language and territory, without the character set.
QLocale ToolkitLocale(const std::string& name)
{
    if (IsBuiltIn(name))
        return QLocale::c();
    return QLocale(QString::fromStdString(name.substr(0, name.find('.'))));
}

// The variables that name a locale: the scope sets one of them and unsets the others.
const char* const kVariables[] = { "LC_ALL", "LANG", "LC_NUMERIC", "LC_CTYPE" };

} // namespace

CLocaleScope::CLocaleScope(const std::string& name, const std::string& variable)
    : m_oldLocale(std::setlocale(LC_ALL, nullptr))
    , m_oldDefault(QLocale())
{
    for (const char* v : kVariables) {
        const char* value = std::getenv(v);
        m_oldVariables[v] = value ? std::optional<std::string>(value) : std::nullopt;
    }
    // Compiled even when the machine has it: a look for a locale that is not there yet would be
    // remembered by the C library, which would then not see it once compiled.
    if (!IsBuiltIn(name) && !Compile(name))
        return;
    for (const char* v : kVariables)
        ::unsetenv(v);
    ::setenv(variable.c_str(), name.c_str(), 1);
    // As the toolkit does when the application object is made.
    const int category = variable == "LC_NUMERIC" ? LC_NUMERIC : LC_CTYPE;
    m_valid = std::setlocale(LC_ALL, "") != nullptr && name == std::setlocale(category, nullptr);
    if (m_valid)
        QLocale::setDefault(variable == "LC_CTYPE" ? QLocale::c() : ToolkitLocale(name));
}

CLocaleScope::~CLocaleScope()
{
    for (const auto& [v, value] : m_oldVariables) {
        if (value)
            ::setenv(v.c_str(), value->c_str(), 1);
        else
            ::unsetenv(v.c_str());
    }
    std::setlocale(LC_ALL, m_oldLocale.c_str());
    QLocale::setDefault(m_oldDefault);
}
