// Arbitrary bytes through the document archive reader: it must refuse what it cannot read and
// never read past the bytes it was given. What it loads is then written as the program writes it
// (the archive and the main configuration file) and loaded again into a new document, which
// must hold the same: the same archive bytes and the same file text.
#include <cstdint>
#include <string>
#include <vector>

#include "config/DocumentData.h"
#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"
#include "fuzz/FuzzCheck.h"
#include "support/core/ScriptedMessages.h"

namespace {

// A document, its working configuration and a context that reaches them, as the application
// wires them.
struct Held {
    explicit Held(CTestContext& ctx)
        : m_ctx(ctx)
    {
        Select();
    }

    void Select()
    {
        m_ctx.context.relays = &document.m_relays;
        m_ctx.context.serialPorts = &document.m_serialPorts;
        m_ctx.context.keypad = &document.m_keypad;
        m_ctx.context.config = &config;
    }

    std::string MainFileText()
    {
        Select();
        CTextWriter out;
        config.WriteFile(
            out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
        return out.Bytes();
    }

    CTestContext& m_ctx;
    CDocumentData document;
    CSystemConfigFile config;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CTestContext ctx;
    Held first(ctx);
    if (first.document.LoadArchive(data, size, first.config) != CDocumentData::LoadResult::Loaded)
        return 0;

    const std::vector<uint8_t> saved = first.document.StoreArchive(first.config);
    Held second(ctx);
    FuzzCheck(second.document.LoadArchive(saved.data(), saved.size(), second.config)
        == CDocumentData::LoadResult::Loaded);
    FuzzCheck(second.document.StoreArchive(second.config) == saved);
    FuzzCheck(second.MainFileText() == first.MainFileText());
    return 0;
}
