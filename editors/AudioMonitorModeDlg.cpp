/*
 * Sets up the shared mode grid for the monitor table: "off" is stored as OffText::Empty, and OK
 * marks the document even without a change.
 */
#include "editors/AudioMonitorModeDlg.h"

#include "config/ConfigSection.h"

const CAudioModeGridDlg::Rules CAudioMonitorModeDlg::kRules
    = { "Audio Monitor Mode", kSectionAudioMonitorMode, audiomodes::OffText::Empty, false };

CAudioMonitorModeDlg::CAudioMonitorModeDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CAudioModeGridDlg(kRules, config, doc, parent)
{
}
