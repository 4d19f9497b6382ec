// Arbitrary bytes through the complete main configuration file reader, with the document's
// relay and serial port tables and keypad data, so that every section's parser, the claims it
// makes and the router-source pass run; and what was read through the writer.
//
// Only the tables that the input's sections read are written: the others hold what the reader
// fills in alike on every run (the default video formats, keywords, outputs and level mapping),
// and writing them again each run would only slow the run down.
//
// The first input byte chooses what the reader meets besides the file (its low two bits): no
// router database, a router database with short names, or one whose names are wider than the
// file's columns. The rest is the file.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "config/KeypadData.h"
#include "config/RouterDataFile.h"
#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"
#include "support/core/DocumentTables.h"
#include "support/core/ScriptedMessages.h"

namespace {

const char kShortNames[] = "[DATASTORE]\n[PHYS_SRC_TABLE]\n"
                           "1,CAM1,C1,0,0,T,T, , , , , , , , , , , , , , \n"
                           "12,Vtr1,tp1,0,0,T, , , , , , , , , , , , , , , \n"
                           "[PHYS_DST_TABLE]\n1,PGM,PG,0,0,T,T, , , , , , , , , , , , , , \n[END_INI]\n";

const char kLongNames[]
    = "[DATASTORE]\n[PHYS_SRC_TABLE]\n"
      "1,STUDIO CAMERA ONE WITH A NAME WIDER THAN ANY COLUMN,CAMERA ONE LONG,0,0,T,T, , , , "
      ", , , , , , , , , , \n"
      "2,CAM    1,C1,0,0,T,T, , , , , , , , , , , , , , \n"
      "3,VIDEO TAPE RECORDER NUMBER TWELVE,VTR TWELVE,0,0,T, , , , , , , , , , , , , , , \n"
      "[PHYS_DST_TABLE]\n"
      "1,PROGRAM OUTPUT TO THE TRANSMITTER CHAIN,PGM OUT LONG,0,0,T,T, , , , , , , , , , , , "
      ", , \n[END_INI]\n";

// Reads one of the router databases; done once for the whole run, since they do not depend on
// the input and the reader only looks names up in them.
CRouterDataFile* ReadRouterData(const char* text)
{
    auto* router = new CRouterDataFile;
    const std::string bytes = text;
    router->SetOptionWord1(CRouterDataFile::kAllSections);
    router->Parse(bytes.c_str(), bytes.size(), CRouterDataFile::kStartTag, CRouterDataFile::kEndTag);
    return router;
}

CRouterDataFile* RouterData(int mode)
{
    static CRouterDataFile* const shortNames = ReadRouterData(kShortNames);
    static CRouterDataFile* const longNames = ReadRouterData(kLongNames);
    return mode == 0 ? nullptr : mode == 2 ? longNames : shortNames;
}

// The main file, minding which tables the read reaches so that the writer goes through those.
class CReadTablesFile : public CSystemConfigFile {
protected:
    void BeforeReadSection(CConfigTable& table) override
    {
        m_read.insert(&table);
        CSystemConfigFile::BeforeReadSection(table);
    }

    void WriteSections(CTextWriter& out) override
    {
        for (int id : kWriteOrder)
            if (m_read.count(&GetTable(id)))
                GetTable(id).WriteSection(out);
    }

private:
    std::set<const CConfigTable*> m_read;
};

} // namespace

// libFuzzer's scheduling defaults for this target, placed before the command line's flags so
// that a flag given there overrides them. The inputs range from one section of a few hundred
// bytes to whole configurations that take ten times longer, and each run reaches thousands of
// coverage features:
// - By default an input gets its share of mutations by its rare features alone, so most of the
//   time went to whole files. Scaled by each input's run time, the small inputs get more and
//   the whole files still get mutated, less often: about twice the runs a second, for slightly
//   fewer features found in a short run.
// - The scheduler looks each feature of a run up in its list of rare features, which keeps
//   every feature seen fewer than 255 times; that look-up was a quarter of the run time. A
//   feature counts as rare here below 16 sightings (the 100 rarest are always kept).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    static char scalePerExecTime[] = "-entropic_scale_per_exec_time=1";
    static char rareBelow[] = "-entropic_feature_frequency_threshold=16";
    static std::vector<char*> args;
    if (*argc < 1)
        return 0;
    args.assign(*argv, *argv + *argc);
    args.insert(args.begin() + 1, { scalePerExecTime, rareBelow });
    args.push_back(nullptr);
    *argc = int(args.size()) - 1;
    *argv = args.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int mode = data[0] & 3;

    CTestContext ctx;
    CDocumentTables tables(ctx.context);
    CKeypadData keypad;
    ctx.context.keypad = &keypad;
    ctx.context.routerData = RouterData(mode);

    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    CReadTablesFile config;
    ctx.context.config = &config;
    config.Parse(bytes.c_str(), bytes.size(), CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    CTextWriter out;
    config.WriteFile(
        out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
    return 0;
}
