/*
 * Binds the shared audio mode grid dialog to the audio source mode section through a fixed set of
 * rules.
 */
#include "editors/AudioSrcModeDlg.h"

#include "config/ConfigSection.h"

const CAudioModeGridDlg::Rules CAudioSrcModeDlg::kRules
    = { "Audio Source Mode", kSectionAudioSrcMode, audiomodes::OffText::EmptyOrSpace, true };

CAudioSrcModeDlg::CAudioSrcModeDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CAudioModeGridDlg(kRules, config, doc, parent)
{
}
