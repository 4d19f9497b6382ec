/*
 * Sets or removes an environment variable for a scope and afterwards restores its former state,
 * where a variable that was unset is removed again, not left empty.
 */
#include "support/core/VariableScope.h"

#include <cstdlib>

CVariableScope::CVariableScope(const char* name, const std::optional<std::string>& value)
    : m_name(name)
{
    if (const char* old = std::getenv(name))
        m_old = old;
    Set(value);
}

CVariableScope::~CVariableScope()
{
    Set(m_old);
}

void CVariableScope::Set(const std::optional<std::string>& value)
{
    if (value)
        ::setenv(m_name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(m_name.c_str());
}
