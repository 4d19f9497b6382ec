#pragma once

#include <optional>
#include <string>

// While it lives, the environment variable holds value (none: unset); the old value comes back
// when it ends.
class CVariableScope {
public:
    CVariableScope(const char* name, const std::optional<std::string>& value);
    ~CVariableScope();
    CVariableScope(const CVariableScope&) = delete;
    CVariableScope& operator=(const CVariableScope&) = delete;

private:
    void Set(const std::optional<std::string>& value);

    std::string m_name;
    std::optional<std::string> m_old;
};
