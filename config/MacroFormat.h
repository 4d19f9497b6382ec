#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class CTextCursor;

// The macro format definitions: what a macro statement may contain. Read once from the macro
// format file ("[TEXT]" choice lists, "[FCN]" functions with the kind of each of their three
// parameters, "[AREA]" panel areas with the functions each offers) and asked by the macro
// editor which actions, areas and functions to offer and how each parameter cell is edited.
// A missing file leaves every list empty.
class CMacroFormat {
public:
    static constexpr const char* kFileName = "MacroFmt.txt";
    // The file read when Load is given an empty path.
    static constexpr const char* kFallbackFileName = "KWMACRO.CONF";
    // An area offers at most this many functions; further FCN lines are ignored.
    static constexpr size_t kMaxAreaFunctions = 100;

    enum ParamKind : int32_t {
        kNone = 0,
        kNumber = 1, // a number without range
        kNumberRange = 2, // a number from m_nMin to m_nMax
        kTextChoice = 3, // a choice from the text definition m_nTextIndex
        kSource = 4, // a source name
    };

    // How one parameter (VALUE, STATE or TEXT8) of a function is edited.
    struct CParamSpec {
        std::string m_strSpec;
        int32_t m_nKind = kNone;
        int32_t m_nTextIndex = -1;
        int32_t m_nMin = -1;
        int32_t m_nMax = -1;
    };
    // A "[TEXT]" entry: a named list of choices.
    struct CTextDef {
        std::string m_strType;
        int32_t m_nSelCount = 0;
        std::vector<std::string> m_sels;
    };
    // A "[FCN]" entry: a function, by the TYPE that statements and areas name it with.
    struct CFcnDef {
        std::string m_strType;
        std::string m_strName;
        CParamSpec m_value;
        CParamSpec m_state;
        CParamSpec m_text8;
    };
    // An "[AREA]" entry: a panel area and the TYPEs of the functions it offers, each with the
    // index of its function definition (-1 when none is defined).
    struct CAreaDef {
        std::string m_strType;
        std::string m_strName;
        int32_t m_nFcnCount = 0;
        std::vector<std::string> m_strFcns;
        std::vector<int32_t> m_nFcnIndexes;
    };

    // Reads the file at path (kFallbackFileName when empty); a file that cannot be read is
    // silently taken as empty.
    void Load(const std::string& path);
    // Reads the definitions from the file's text and adds them to those held; both line-end
    // forms are accepted.
    void Parse(const std::string& text);

    // An empty entry, then the choices of the text definition of that TYPE.
    void GetTextChoices(const std::string& type, std::vector<std::string>& out) const;
    void GetAreaTypes(std::vector<std::string>& out) const;
    // The function TYPEs of every area definition of that TYPE, in file order.
    void GetAreaFunctions(const std::string& type, std::vector<std::string>& out) const;
    const CFcnDef* FindFunction(const std::string& type) const;
    const CTextDef* FindText(const std::string& type) const;
    int FindFunctionIndex(const std::string& type) const;
    int FindTextIndex(const std::string& type) const;

    std::vector<CTextDef> m_texts;
    std::vector<CFcnDef> m_fcns;
    std::vector<CAreaDef> m_areas;
    // Scratch: the run of '#' that opened the last comment line skipped while reading.
    std::string m_szComment;

    // A TYPE and the position of its first definition in one of the lists.
    using CTypeIndex = std::unordered_map<std::string, int>;

private:
    void ReadText(CTextCursor& in);
    void ReadFunction(CTextCursor& in);
    void ReadArea(CTextCursor& in);
    // Sets the kind of spec, finding text definitions by TYPE in texts.
    void Classify(CParamSpec& spec, const CTypeIndex& texts) const;
};
