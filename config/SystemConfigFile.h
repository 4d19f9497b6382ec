#pragma once

#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigFile.h"
#include "config/ConfigSection.h"
#include "config/SrcNameChange.h"
#include "config/SystemConfigTable.h"

class CArchive;
class CRouterDataFile;

// The whole configuration of one master-control system: the kSectionCount section tables of the main
// configuration file. Reads and writes the file, fills in the defaults, links the sources with
// an imported router database, and copies, compares and archives the whole.
class CSystemConfigFile : public CConfigFile {
public:
    // The frame every reader and writer of the main file passes.
    static const std::string kTitle;
    static const std::string kStartTag;
    static const std::string kEndTag;

    CSystemConfigFile();

    bool Parse(
        const char* text, size_t length, const std::string& startTag, const std::string& endTag) override;
    int FindSectionId(const std::string& header) const override;
    CConfigTable* GetSectionTable(const std::string& header) override;

    using CConfigFile::Load;
    using CConfigFile::Save;
    // Load and Save with the main file's frame.
    bool Load(const std::string& path);
    bool Save(const std::string& path, std::string* error = nullptr);

    // Runs reset, which gives up what the records hold in the document (relays and optos, serial
    // ports, keypad keys), and has the records take it again, as a read does for the sections a
    // file lacks; the relay hardware type then follows from what they hold, as after a read.
    void KeepDocumentDataAcross(const std::function<void()>& reset);
    // Replaces the whole configuration by the defaults.
    void SetDefaults();
    // Gives each video-format table one default record when it is empty (or always, when
    // force is set); otherwise completes the first record's missing defaults.
    void EnsureVideoFormatDefaults(bool force);
    // Brings the tables in line with a router database: checks the outputs' crosspoints,
    // synchronises the source list and passes the renames and removals it finds to the
    // sections that refer to sources. The pass looks sources up by index and renames up by
    // name through indexes it builds once (Lookup::Indexed); Lookup::Scan goes through the
    // tables and the list instead, the reference that the indexed pass answers alike.
    enum class Lookup { Indexed, Scan };
    void ApplyRouterData(CRouterDataFile* routerData, Lookup lookup = Lookup::Indexed);

    // Copies the loaded flag, the option words and every table (marked records dropped).
    void Assign(const CSystemConfigFile& src);
    bool IsEqual(const CSystemConfigFile& other) const;
    // Archives the tables in member order. Loaded keypad records stand for the keys at their
    // places in the table, as records read from a file do.
    void Serialize(CArchive& ar);

    // The table of a section id; ids outside 0 to kSectionCount - 1 throw std::out_of_range.
    CSystemConfigTable& GetTable(int id) { return m_tables.at(size_t(id)); }
    const CSystemConfigTable& GetTable(int id) const { return m_tables.at(size_t(id)); }
    // Record i of a section as its record class R, or null; debug builds check the class.
    template <class R> R* GetRecordAs(ConfigSection section, int i) const
    {
        return GetTable(section).GetAtAs<R>(i);
    }
    // The renames and removals the last router-data pass found.
    const CSrcNameChangeList& GetChangeList() const { return m_changeList; }

    // Member and archive order of the tables, and the order in which they are written.
    static const std::array<int, kSectionCount> kMemberOrder;
    static const std::array<int, kSectionCount - 1> kWriteOrder;

protected:
    void WriteSections(CTextWriter& out) override;
    // A section that a file repeats replaces the records its first copy read: their relay, opto
    // and serial-port claims and the keypad keys they filled go with them, so that the points,
    // ports and keys are the copy's that counts.
    void BeforeReadSection(CConfigTable& table) override;
    // Takes the held lines of the sections whose records hold the document's data, before the
    // document is reset for the file.
    void BeforeReplacing() override;

private:
    // Steps of reading and of the defaults.
    void EmptyVideoFormats();
    void PrepareRelaysForRead();
    void DeriveRelayHardwareType();
    std::string GetSystemModel() const;
    void CompleteFlashVersionData();
    void CompleteMiscData();
    void AddMissingPrimaryOutputs();
    void AddDefaultLogicalToPhysical();
    void AddDefaultMonitorTexts();
    void AddDefaultAudioSrcModes();
    void AddDefaultAudioOnlySources();
    void AddDefaultAudioMonitorSources();
    void AddDefaultAudioMonitorModes();
    void AddDefaultRouterSerialConfig();
    void AddDefaultDebugControls();
    void AddDefaultEasDisplays();
    // One video-format table: a new default record, or the first record completed.
    void AddDefaultVideoFormat(CSystemConfigTable& table);
    void CompleteVideoFormat(CSystemConfigTable& table);
    // The lines of the sections whose records keep relays, optos, serial ports and keypad keys
    // in the document, as they are held before a read; and after the read, each of those
    // sections that the file did not hold read again from them.
    void TakeHeldLines();
    void ReadHeldLinesOfKeptSections();
    // After an archive is loaded: each keypad record takes the key of its place in the table.
    void LinkKeypadRecordsByPlace();

    // Tables indexed by id; kMemberOrder gives the order in which they are archived.
    std::array<CSystemConfigTable, kSectionCount> m_tables;
    CSrcNameChangeList m_changeList;
    // The tables that the Parse under way has read so far.
    std::set<const CConfigTable*> m_readByThisParse;
    // The held lines taken for the read under way, by section id, in the order they are written.
    std::vector<std::pair<int, std::string>> m_heldLines;
    bool m_bHeldLinesTaken = false;
};
