#pragma once

#include <deque>
#include <string>
#include <vector>

#include "config/ConfigContext.h"
#include "config/Messages.h"

// Message boxes for tests: records every text and style in order and answers from a script.
// When the script is empty, a message gets its default answer (OK, or Yes for a question).
class CScriptedMessages : public IMessages {
public:
    struct Shown {
        std::string text;
        int style = 0;
        std::string caption;
        std::string path; // the path a message names, given apart from its text (ShowWithPath)
    };

    int Show(const std::string& text, int style, const std::string& caption = {}) override;
    int ShowWithPath(const std::string& format, const std::string& path, int style) override;

    void Answer(int answer) { m_answers.push_back(answer); }
    std::vector<std::string> Texts() const;
    void Clear() { m_shown.clear(); }

    std::vector<Shown> m_shown;
    std::deque<int> m_answers;
};

// A fixed date for writes that stamp today's date.
class CFixedClock : public IClock {
public:
    explicit CFixedClock(CDate date = { 2026, 3, 7 })
        : m_date(date)
    {
    }
    CDate Today() const override { return m_date; }
    CDate m_date;
};

// A context of its own for one test: scripted messages and a fixed clock, made current for
// the test's lifetime. Tables are added by the test as it needs them.
class CTestContext {
public:
    CTestContext();

    CScriptedMessages messages;
    CFixedClock clock;
    CConfigContext context;

private:
    CScopedContext m_scope;
};
