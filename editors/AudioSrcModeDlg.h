#pragma once

#include "editors/AudioModeGridDlg.h"

// "Audio Source Mode": the first four audio modes of the program audio output, and the processing channel of
// each of their first eight output levels. A single space in a level cell is off as well, and OK marks the
// document modified only when a shown value changed.
class CAudioSrcModeDlg : public CAudioModeGridDlg {
    Q_OBJECT
public:
    CAudioSrcModeDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent = nullptr);

    static const Rules kRules;
};
