/*
 * Decides which message boxes and clock the configuration code uses. Lookups go through one global
 * pointer that CScopedContext swaps and restores; when it is null, or the current context lacks
 * the needed service, a fallback built on first use answers instead. Only the pointer is stored,
 * so a context must outlive its time as the current one.
 */
#include "config/ConfigContext.h"

#include <ctime>

namespace {

class CSystemClock : public IClock {
public:
    CDate Today() const override
    {
        const std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        // tm counts years from 1900 and months from 0, so 125 and 0 become year 2025, month 1.
        return { local.tm_year + 1900, local.tm_mon + 1, local.tm_mday };
    }
};

class CDefaultMessages : public IMessages {
public:
    int Show(const std::string&, int style, const std::string&) override { return DefaultAnswer(style); }
};

CConfigContext* g_current = nullptr;

CConfigContext& Fallback()
{
    static CSystemClock clock;
    static CDefaultMessages messages;
    static CConfigContext context { &messages, &clock };
    return context;
}

} // namespace

CConfigContext& CConfigContext::Current()
{
    return g_current ? *g_current : Fallback();
}

void CConfigContext::SetCurrent(CConfigContext* context)
{
    g_current = context;
}

int CConfigContext::ShowMessage(const std::string& text, int style, const std::string& caption)
{
    IMessages* m = Current().messages ? Current().messages : Fallback().messages;
    return m->Show(text, style, caption);
}

int CConfigContext::ShowMessageWithPath(const std::string& format, const std::string& path, int style)
{
    IMessages* m = Current().messages ? Current().messages : Fallback().messages;
    return m->ShowWithPath(format, path, style);
}

CDate CConfigContext::Today()
{
    const IClock* c = Current().clock ? Current().clock : Fallback().clock;
    return c->Today();
}

CScopedContext::CScopedContext(CConfigContext& context)
    : m_previous(g_current)
{
    CConfigContext::SetCurrent(&context);
}

CScopedContext::~CScopedContext()
{
    // Nested scopes must end in reverse order, since each puts back the pointer it found.
    CConfigContext::SetCurrent(m_previous);
}
