/*
 * Reads a video format section into five subsection tables, fills the gaps with defaults and
 * writes the tables out again. ParseBlock drives the reading: ReadNextHeader finds a header,
 * GetSubsectionTable picks the table for it, and that table reads its lines and returns the header
 * that follows. Loops over the tables use m_memberOrder, except for text output, which has its own
 * order in m_writeOrder.
 */
#include "config/QT730VideoFormatRec.h"

#include "config/AsciiText.h"
#include "config/ButtonAssignmentsRec.h"
#include "config/LogToPhyRec.h"
#include "config/OutputsRec.h"
#include "config/RefSignalRec.h"
#include "config/VideoFormatMiscRec.h"

namespace {

const char kEnabled[] = "ENABLED";

// The default format, set up when it is first needed.
struct CDefaultFormat {
    // Running SetDefaults in a constructor lets Default() keep the finished format in a const
    // static.
    CDefaultFormat() { format.SetDefaults(); }
    CQT730VideoFormatRec format;
};

} // namespace

// Both arrays point at this object's own tables. The order of m_memberOrder must match the kind
// numbers, because SubsectionsHaveTheirKinds uses the kind as its index.
CQT730VideoFormatRec::CQT730VideoFormatRec()
    : m_outputs(CSubsectionTable::kOutputs)
    , m_refSignal(CSubsectionTable::kRefSignal)
    , m_logToPhy(CSubsectionTable::kLogToPhy)
    , m_buttonAssignments(CSubsectionTable::kButtonAssignments)
    , m_misc(CSubsectionTable::kMisc)
    , m_memberOrder { &m_outputs, &m_refSignal, &m_logToPhy, &m_buttonAssignments, &m_misc }
    , m_writeOrder { &m_misc, &m_refSignal, &m_logToPhy, &m_outputs, &m_buttonAssignments }
{
}

bool CQT730VideoFormatRec::ParseBlock(const char** cursor, std::string* nextHeader)
{
    // Emptied first, so that a second parse replaces the format instead of adding to it.
    for (CSubsectionTable* table : m_memberOrder)
        table->RemoveAll();
    m_bRead = 0;
    std::string header = ReadNextHeader(cursor);
    while (!header.empty()) {
        if (CSubsectionTable* table = GetSubsectionTable(header)) {
            // Bad lines are reported one by one; they do not make the file ask whether to keep
            // what was read.
            bool lineRejected = false;
            header = table->ReadSection(cursor, &lineRejected);
            m_bRead = 1;
        } else if (header[0] == '[') {
            // This header starts another section. The cursor is already past it, so the caller can
            // get it only through nextHeader.
            break;
        } else {
            // The lines under an unknown brace header are passed over, as ReadNextHeader stops
            // only at a '{' or '['.
            header = ReadNextHeader(cursor);
        }
    }
    // Runs even when no subsection was found, so the format is filled with defaults although the
    // result is then false.
    AddMissingDefaults();
    *nextHeader = header;
    return m_bRead != 0;
}

std::string CQT730VideoFormatRec::ReadNextHeader(const char** cursor)
{
    for (;;) {
        const std::string piece = CConfigTable::ReadLine(*cursor);
        // An empty piece is the end of the text. The cursor moves by the untrimmed length;
        // trimming before that would leave it short of the next line.
        if (piece.empty())
            return {};
        *cursor += piece.size();
        if (piece[0] == '{' || piece[0] == '[')
            return ascii::TrimRight(piece);
    }
}

CSubsectionTable* CQT730VideoFormatRec::GetSubsectionTable(const std::string& header)
{
    for (CSubsectionTable* table : m_memberOrder)
        if (header == table->GetSectionHeader())
            return table;
    return nullptr;
}

void CQT730VideoFormatRec::WriteRecord(CTextWriter& out)
{
    for (CSubsectionTable* table : m_writeOrder)
        table->WriteSection(out);
}

void CQT730VideoFormatRec::SetDefaults()
{
    CConfigRecord::SetDefaults();
    for (CSubsectionTable* table : m_memberOrder)
        table->RemoveAll();
    m_bRead = 0;
    AddMissingOutputs();
    AddMissingMisc(false);
    m_refSignal.Add(CRefSignalRec());
    m_logToPhy.Add(CLogToPhyRec());
}

const CQT730VideoFormatRec& CQT730VideoFormatRec::Default()
{
    static const CDefaultFormat defaults;
    return defaults.format;
}

void CQT730VideoFormatRec::AddMissingDefaults()
{
    AddMissingMisc(false);
    if (m_refSignal.GetSize() == 0)
        m_refSignal.Add(CRefSignalRec());
    if (m_logToPhy.GetSize() == 0)
        m_logToPhy.Add(CLogToPhyRec());
    AddMissingOutputs();
}

void CQT730VideoFormatRec::AddMissingOutputs()
{
    COutputsRec::AddMissingDefaults(m_outputs);
}

void CQT730VideoFormatRec::AddMissingMisc(bool enabled)
{
    // Looked up by name, so an ENABLED record that was read keeps its value, whatever the argument
    // says.
    if (m_misc.IndexOfName(kEnabled) < 0)
        m_misc.Add(CVideoFormatMiscRec(kEnabled, enabled ? "TRUE" : "FALSE"));
}

void CQT730VideoFormatRec::Assign(const CQT730VideoFormatRec& src)
{
    // Copies contents table by table, while each object keeps its own pointer arrays. m_bRead is
    // not copied.
    for (int i = 0; i < 5; ++i)
        m_memberOrder[i]->Assign(*src.m_memberOrder[i]);
}

bool CQT730VideoFormatRec::IsEqual(const CConfigRecord&) const
{
    return true;
}

bool CQT730VideoFormatRec::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    for (CSubsectionTable* table : m_memberOrder)
        table->UpdateReferences(routerData, changes);
    return true;
}

void CQT730VideoFormatRec::Serialize(CArchive& ar)
{
    CConfigRecord::Serialize(ar);
    // The archive follows member order, outputs first and misc last, whereas the text begins with
    // misc.
    for (CSubsectionTable* table : m_memberOrder)
        table->Serialize(ar);
}

bool CQT730VideoFormatRec::SubsectionsHaveTheirKinds() const
{
    // For each kind, the table at that position must report the same number; one mismatch is
    // enough for false.
    for (int kind = 0; kind < CSubsectionTable::kKindCount; ++kind) {
        if (m_memberOrder[kind]->GetElementType() != kind)
            return false;
    }
    return true;
}
