/*
 * Keeps what each message showed and answers it at once from a queue, or with the style's default
 * when the queue is empty, so tests never wait for a user.
 */
#include "support/core/ScriptedMessages.h"

int CScriptedMessages::Show(const std::string& text, int style, const std::string& caption)
{
    m_shown.push_back({ text, style, caption });
    if (m_answers.empty())
        return DefaultAnswer(style);
    const int answer = m_answers.front();
    m_answers.pop_front();
    return answer;
}

int CScriptedMessages::ShowWithPath(const std::string& format, const std::string& path, int style)
{
    const int answer = Show(WithPath(format, path), style);
    // Show has just appended its entry, so the last one belongs to this message and can take the
    // path.
    m_shown.back().path = path;
    return answer;
}

std::vector<std::string> CScriptedMessages::Texts() const
{
    std::vector<std::string> texts;
    for (const auto& s : m_shown)
        texts.push_back(s.text);
    return texts;
}

CTestContext::CTestContext()
    : context { &messages, &clock }
    , m_scope(context)
{
}
