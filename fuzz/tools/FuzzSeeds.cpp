// Writes the seed inputs of every fuzz target into <corpus>/<target>/: the test fixtures, archives
// written by the program's own writer, and hand-built datagrams, replies, command lines and
// addresses. Run by scripts/make-fuzz-seeds.sh; the seeds are kept in the repository.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "config/ConfigSection.h"
#include "config/DiscoveryDatagram.h"
#include "config/DocumentData.h"
#include "config/FileIo.h"
#include "config/SystemConfigFile.h"
#include "config/TextWriter.h"
#include "support/core/FormatDifferential.h"
#include "support/core/HeldDocument.h"
#include "support/core/ScanDifferential.h"
#include "support/core/ScriptedMessages.h"

namespace fs = std::filesystem;

namespace {

fs::path g_corpus;

void Write(const std::string& target, const std::string& name, const std::string& bytes)
{
    const fs::path dir = g_corpus / target;
    fs::create_directories(dir);
    std::ofstream(dir / name, std::ios::binary) << bytes;
}

void Write(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes)
{
    Write(target, name, std::string(bytes.begin(), bytes.end()));
}

std::string Fixture(const std::string& relative)
{
    std::string bytes;
    if (fileio::ReadWhole(std::string(DORVANTE_TEST_DATA) + "/" + relative, bytes)
        != fileio::ReadResult::Ok) {
        std::fprintf(stderr, "fuzz_seeds: cannot read %s\n", relative.c_str());
        std::exit(1);
    }
    return bytes;
}

// A fixture's relative path as one file name: its folders joined by '_'.
std::string FlatName(std::string relative)
{
    for (char& c : relative)
        if (c == '/')
            c = '_';
    return relative;
}

// Copies fixtures as they are, each with prefix before its bytes.
void CopyFixtures(
    const std::string& target, const std::vector<std::string>& fixtures, const std::string& prefix = {})
{
    for (const std::string& relative : fixtures)
        Write(target, FlatName(relative), prefix + Fixture(relative));
}

const std::vector<std::string> kMainFiles = {
    "config/default.confqtp",
    "config/roundtrip.confqtp",
    "config/full/full.confqtp",
    "config/full/full.written.confqtp",
    "config/router-pass/config.conf",
    "config/videoformat/HD1080I_50.confqtp",
    "config/videoformat/SD525.confqtp",
};

// A document as the application holds one, with a configuration read from a fixture (or
// the defaults).
struct Document : CHeldDocument {
    explicit Document(const std::string& fixture)
    {
        if (!fixture.empty()) {
            const std::string text = Fixture(fixture);
            config.Parse(text.c_str(), text.size(), CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
        }
    }
};

void ArchiveSeeds()
{
    const std::string target = "fuzz_document_archive";
    {
        Document d("");
        Write(target, "new_document.bin", d.doc.StoreArchive(d.config));
    }
    {
        Document d("config/full/full.confqtp");
        d.doc.m_strPanelType = "ZQTR_PANEL";
        d.doc.m_strTarget1 = "127.0.0.2";
        d.doc.m_strArchived[3] = std::string(300, 'x'); // the 16-bit string length form
        d.doc.m_panels[1].m_strText1 = "PANEL";
        d.doc.m_keypad.SetKeyUnit(2, 1);
        const std::vector<uint8_t> bytes = d.doc.StoreArchive(d.config);
        Write(target, "full_document.bin", bytes);
        // Version 1 has no reserved words at the end.
        std::vector<uint8_t> v1(bytes.begin(), bytes.end() - 64);
        v1[4] = 1;
        Write(target, "full_document_v1.bin", v1);
    }
    {
        Document d("config/router-pass/config.conf");
        Write(target, "router_pass_document.bin", d.doc.StoreArchive(d.config));
    }
}

std::string DiscoveryReply(
    const std::string& name, const std::string& address, int type, int family, uint32_t port, bool fullWidth)
{
    std::string d(CDiscoveryDatagram::kSize, '\0');
    d[1] = 1; // a reply to a general query
    d[78] = char(family >> 8);
    d[79] = char(family);
    d[81] = char(type);
    const auto text = [&d, fullWidth](size_t at, const std::string& s) {
        const std::string field = fullWidth ? (s + std::string(20, '#')).substr(0, 20) : s.substr(0, 19);
        d.replace(at, field.size(), field);
    };
    text(82, "QT7-MODEL");
    text(102, address);
    d[122] = char(port >> 24);
    d[123] = char(port >> 16);
    d[124] = char(port >> 8);
    d[125] = char(port);
    text(126, name);
    return d;
}

void DiscoverySeeds()
{
    const std::string target = "fuzz_discovery_reply";
    Write(target, "query.bin", CDiscoveryDatagram::BuildQuery(CDiscoveryDatagram::kGeneralQuery));
    Write(target, "query_by_name.bin",
        CDiscoveryDatagram::BuildQuery(CDiscoveryDatagram::kQueryByName, "MCS-1"));
    Write(target, "reply.bin", DiscoveryReply("MCS-1     ", "127.0.0.1", 3, 1, 6749, false));
    Write(target, "reply_full_fields.bin", DiscoveryReply("NAME", "127.0.0.1", 3, 2, 0xFFFFFFFFu, true));
    Write(target, "reply_other_device.bin", DiscoveryReply("PANEL", "127.0.0.3", 0x0102, 1, 80, false));
    Write(target, "reply_short.bin", DiscoveryReply("MCS-1", "127.0.0.1", 3, 1, 6749, false).substr(0, 145));
}

std::string Bytes(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out.push_back(char(v));
    return out;
}

void TargetReplySeeds()
{
    // The first byte chooses the piece size the reply is fed in.
    const std::string target = "fuzz_target_reply";
    Write(target, "complete.bin", Bytes({ 0 }) + Bytes({ 0, 0xA3, 0, 9 }) + "hello");
    Write(target, "complete_pieces.bin", Bytes({ 2 }) + Bytes({ 0, 0xA3, 0, 20 }) + "[START]\n[END]\n\r\nxx");
    Write(target, "empty_payload.bin", Bytes({ 6 }) + Bytes({ 0, 0xA3, 0, 4 }));
    Write(target, "wrong_opcode.bin", Bytes({ 0 }) + Bytes({ 0, 0xA2, 0, 9 }) + "hello");
    Write(target, "length_below_header.bin", Bytes({ 1 }) + Bytes({ 0, 0xA3, 0, 2 }) + "ab");
    Write(target, "ends_early.bin", Bytes({ 3 }) + Bytes({ 0, 0xA3, 0, 24 }) + "0123456789");
    Write(target, "status_error.bin", Bytes({ 0 }) + Bytes({ 0x86, 0, 0, 0 }));
    Write(target, "line_feeds.bin", Bytes({ 4 }) + Bytes({ 0, 0xA3, 0, 14 }) + "a\nb\r\nc\n\n\r\n");
}

void CommandLineSeeds()
{
    // Arguments, each ended by a NUL byte.
    const std::string target = "fuzz_command_line";
    const auto args = [](std::initializer_list<const char*> list) {
        std::string out;
        for (const char* a : list)
            out += std::string(a) + '\0';
        return out;
    };
    Write(target, "all_switches.bin",
        args({ "/C", "ROUTER 1", "/P", "/opt/dorvante/YORBEXPORT.TXT", "/S", "127.0.0.1", "/M", "x" }));
    Write(target, "dash_switches.bin", args({ "-c", "R2", "-p", "export.txt", "-s", "127.0.0.255" }));
    Write(target, "paths_and_lone_dash.bin",
        args({ "/home/user/a.conf", "-", "dropped", "/p", "/tmp/x", "/X" }));
    Write(target, "long_switch.bin", args({ "-Sfoo", "127.0.0.2", "", "/SS", "value" }));
}

void DottedSeeds()
{
    const std::string target = "fuzz_dotted_address";
    Write(target, "loopback.txt", std::string("127.0.0.1"));
    Write(target, "wide.txt", std::string("300.1.2.3"));
    Write(target, "negative.txt", std::string("-5.256.65536.-1"));
    Write(target, "short.txt", std::string("10.2"));
    Write(target, "padded.txt", std::string(" 127 . 000.000.0012"));
    Write(target, "huge.txt", std::string("99999999999.4294967297.1.1"));
}

// The main file with only one of its sections, framed as the program writes the whole file.
class COneSectionFile : public CSystemConfigFile {
public:
    explicit COneSectionFile(int id)
        : m_id(id)
    {
    }

protected:
    void WriteSections(CTextWriter& out) override { GetTable(m_id).WriteSection(out); }

private:
    int m_id;
};

// Each section of the full configuration alone, as the program writes it, for every router
// database: small inputs that reach one section's reader and writer without the cost of the rest.
void SectionSeeds()
{
    const Document full("config/full/full.confqtp");
    for (int id : CSystemConfigFile::kWriteOrder) {
        COneSectionFile one(id);
        one.Assign(full.config);
        CTextWriter out;
        one.WriteFile(
            out, CSystemConfigFile::kTitle, CSystemConfigFile::kStartTag, CSystemConfigFile::kEndTag);
        const std::string header = ConfigSectionHeader(id);
        const std::string name = header.substr(1, header.size() - 2);
        for (int mode = 0; mode < 3; ++mode)
            Write("fuzz_main_config_file", "mode" + std::to_string(mode) + "_section_" + name + ".confqtp",
                std::string(1, char(mode)) + out.Bytes());
    }
}

void FixtureSeeds()
{
    // The main file target's first byte chooses its router database: none, short names, long names.
    for (int mode = 0; mode < 3; ++mode) {
        const std::string prefix(1, char(mode));
        for (const std::string& relative : kMainFiles) {
            const std::string name = FlatName("mode" + std::to_string(mode) + "_" + relative);
            Write("fuzz_main_config_file", name, prefix + Fixture(relative));
        }
    }
    CopyFixtures("fuzz_router_data",
        { "routerdata/export_lf.txt", "routerdata/export_crlf.txt", "config/router-pass/router.txt" });
    CopyFixtures("fuzz_ini_file",
        { "ini/legacy.ini", "ini/sectioned_lf.ini", "ini/unknown_label.ini", "ini/written.ini" });
    CopyFixtures("fuzz_macro_format", { "macrofmt/macrofmt_lf.txt", "macrofmt/macrofmt_crlf.txt" });

    const std::string grammar = "fuzz_section_grammar";
    Write(grammar, "two_sections.txt",
        std::string("# title\n[START]\n\n[ALPHA]\n# c\nA,1\n B ,2\nVersion_3\n\n[BETA]\nC,3\r\n{SUB}\nx\n"
                    "[ALPHA]\nD,4\n[END]\n"));
    Write(grammar, "bad_lines.txt",
        std::string("[START]\r\n[ALPHA]\r\nTOOLONGNAME,1\r\n,2\r\nE,x\r\n[END]\r\n"));
    Write(grammar, "no_end.txt", std::string("[START]\n[BETA]\nF,5"));
}

// A few lines for each record scan format, the first byte naming the format.
void ScanSeeds()
{
    const auto& formats = scandiff::RecordScanFormats();
    for (size_t i = 0; i < formats.size(); ++i) {
        const auto lines = scandiff::LinesFor(formats[i], unsigned(i + 1), 2);
        for (size_t n = 0; n < lines.size(); ++n)
            Write("fuzz_scan_plan", "format" + std::to_string(i) + "_" + std::to_string(n) + ".txt",
                std::string(1, char(i)) + lines[n]);
    }
}

// Arguments for each writer format, the first byte naming the format: numbers of four bytes,
// texts of a length byte and their bytes.
void FormatSeeds()
{
    const auto& formats = formatdiff::RecordPrintFormats();
    const std::string arguments[] = {
        std::string("\x08SRC    1\x00\x00\x00\x07\x04S  1\xFF\xFF\xFF\xFF", 23),
        std::string("\x00\x7F\xFF\xFF\xFF\x1E"
                    "a name wider than any column\x80\x00\x00\x00",
            39),
    };
    for (size_t i = 0; i < formats.size(); ++i)
        for (size_t n = 0; n < std::size(arguments); ++n)
            Write("fuzz_format_plan", "format" + std::to_string(i) + "_" + std::to_string(n) + ".bin",
                std::string(1, char(i)) + arguments[n]);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds CORPUS_DIR\n");
        return 2;
    }
    g_corpus = argv[1];
    ArchiveSeeds();
    DiscoverySeeds();
    TargetReplySeeds();
    CommandLineSeeds();
    DottedSeeds();
    FixtureSeeds();
    SectionSeeds();
    ScanSeeds();
    FormatSeeds();
    return 0;
}
