#pragma once

#include <string>

#include "config/ConfigRecord.h"
#include "config/SubsectionTable.h"

// One video format of the QT730 switcher: a whole section of the main file, read and written
// as one record that holds five brace subsections: {MISC} (whether the format is enabled),
// {REF_SIGNAL} (the reference source), {LOG_TO_PHY} (the level map), {OUTPUTS} (the router
// outputs used in this format) and {BUTTON_ASSIGNMENTS}. The six format sections derive from it
// and differ only in their header.
class CQT730VideoFormatRec : public CConfigRecord {
public:
    CQT730VideoFormatRec();

    // Reads the subsections up to the next bracketed header, which it stores in nextHeader.
    // FALSE when the section held no known subsection.
    bool ParseBlock(const char** cursor, std::string* nextHeader) override;
    // Passes over lines up to the next brace or bracket header; returns it without trailing
    // white space, "" at the end of the text.
    std::string ReadNextHeader(const char** cursor);
    // The subsection table of a brace header; null for any other text.
    CSubsectionTable* GetSubsectionTable(const std::string& header);
    void WriteRecord(CTextWriter& out) override;

    // The default format: not enabled, one empty reference record, an unmapped level map, the
    // thirteen default outputs and no button assignments.
    void SetDefaults();
    // The default format (SetDefaults), built once; a table that needs one takes a copy of it.
    static const CQT730VideoFormatRec& Default();
    // Adds what a format read from a file lacks of the defaults; applying it again adds nothing.
    void AddMissingDefaults();
    void AddMissingOutputs();
    void AddMissingMisc(bool enabled);

    // Copies the five subsections (the format's own assignment, shared by the six sections).
    void Assign(const CQT730VideoFormatRec& src);
    bool IsEqual(const CConfigRecord& other) const override;
    // Passes the call to the five subsections; the format itself is always kept.
    bool UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes) override;
    void Serialize(CArchive& ar) override;
    // TRUE when each of the five subsection tables is of its own record kind; a table read from
    // an archive takes whatever kind the archive names.
    bool SubsectionsHaveTheirKinds() const;

    CSubsectionTable m_outputs;
    CSubsectionTable m_refSignal;
    CSubsectionTable m_logToPhy;
    CSubsectionTable m_buttonAssignments;
    CSubsectionTable m_misc;
    int32_t m_bRead = 0;

private:
    // The five tables in member order, and in the order in which they are written.
    CSubsectionTable* const m_memberOrder[5];
    CSubsectionTable* const m_writeOrder[5];
};
