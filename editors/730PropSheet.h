#pragma once

#include "editors/QT730ppgYorb.h"
#include "editors/model/VideoFormatCopies.h"
#include "platform/PropertySheet.h"

class CDocumentData;
class CRouterDataFile;
class CSystemConfigFile;

// "QT730 Video Format": the six video formats of the configuration, one page each (HD1080I,
// HD1080I_50, HD720P, HD720P_50, SD525, SD625). The pages edit copies of the formats
// (CVideoFormatCopies); OK copies every format back, the ones whose page was never changed as
// they came, and marks the document modified; Cancel discards the copies.
class C730PropSheet : public CPropertySheet {
    Q_OBJECT
public:
    // routerData: null when no router database is held; it must outlive the sheet.
    C730PropSheet(CSystemConfigFile& config, CDocumentData& doc, const CRouterDataFile* routerData,
        QWidget* parent = nullptr);

    // What Edit Outputs opens, on every page.
    void SetOutputsEditor(const CQT730ppgYorb::COutputsEditor& editor);

    CQT730ppgYorb* FormatPage(int i) const;
    const CVideoFormatCopies& Copies() const { return m_copies; }

protected:
    void OnOK() override;

private:
    CSystemConfigFile& m_config;
    CDocumentData& m_doc;
    CVideoFormatCopies m_copies;
};
