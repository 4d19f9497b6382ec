#pragma once

#include "editors/AudioModeGridDlg.h"

// "Audio Monitor Mode": the first four audio modes of the control-room monitor output, and the processing
// channel of each of their first eight output levels. OK marks the document modified.
class CAudioMonitorModeDlg : public CAudioModeGridDlg {
    Q_OBJECT
public:
    CAudioMonitorModeDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    static const Rules kRules;
};
