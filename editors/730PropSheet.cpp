#include "editors/730PropSheet.h"

#include "config/ConfigSection.h"
#include "config/QT730VideoFormatRec.h"
#include "config/SystemConfigFile.h"
#include "platform/TextBoundary.h"
#include "res/StringTable.h"

namespace {

// The tabs, in table order.
const char* const kTabs[CVideoFormatCopies::kCount]
    = { "HD1080I", "HD1080I_50", "HD720P", "HD720P_50", "SD525", "SD625" };

} // namespace

C730PropSheet::C730PropSheet(
    CSystemConfigFile& config, CDocumentData& doc, const CRouterDataFile* routerData, QWidget* parent)
    : CPropertySheet(parent)
    , m_config(config)
    , m_doc(doc)
{
    setWindowTitle(text::TableText(IDS_VIDEO_FORMAT_CAPTION));
    m_copies.Load(config);
    const CConfigTable& sources = config.GetTable(kSectionRouterSrc);
    for (int i = 0; i < CVideoFormatCopies::kCount; ++i) {
        CQT730VideoFormatRec* format = m_copies.Format(i);
        if (!format)
            continue; // a table without a record has nothing to edit
        auto* page = new CQT730ppgYorb(text::ToQt(kTabs[i]), *format, sources, routerData);
        page->setObjectName(QStringLiteral("formatPage%1").arg(i));
        AddPage(page);
    }
}

void C730PropSheet::SetOutputsEditor(const CQT730ppgYorb::COutputsEditor& editor)
{
    for (int i = 0; i < GetPageCount(); ++i)
        FormatPage(i)->SetOutputsEditor(editor);
}

CQT730ppgYorb* C730PropSheet::FormatPage(int i) const
{
    // Every page of the sheet is a format page.
    return i >= 0 && i < GetPageCount() ? static_cast<CQT730ppgYorb*>(GetPage(i)) : nullptr;
}

void C730PropSheet::OnOK()
{
    CPropertySheet::OnOK(); // the changed pages write into their copies
    m_copies.Commit(m_config, m_doc);
}
