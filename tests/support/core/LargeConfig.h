#pragma once

#include <cstdio>
#include <string>

#include "config/LabelValueRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/SystemConfigFile.h"
#include "support/core/ConfigText.h"

// Fills config with its defaults and then router outputs until its written file holds at
// least minBytes bytes; returns the size of that file.
inline size_t FillToSize(CSystemConfigFile& config, size_t minBytes)
{
    config.SetDefaults();
    CSystemConfigTable& outputs = config.GetTable(kSectionPrimaryOutput);
    size_t size = WrittenConfig(config).size();
    for (int i = 0; size < minBytes; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "OUT%05d", i % 100000);
        CRouterPrimaryOutputRec output(name, "O");
        for (int level = 0; level < 8; ++level)
            output.SetLevelText(level, std::to_string(i % 1000));
        outputs.Add(output);
        // One more line: the file grows by it, no need to write it all again each time.
        CTextWriter line;
        output.WriteRecord(line);
        size += line.Bytes().size();
    }
    return WrittenConfig(config).size();
}

// Fills config as FillToSize does, a little short of size bytes, then lengthens the values of
// the system data and miscellaneous lines (all but the date, which each write sets) a character
// at a time until its written file holds exactly size bytes; returns the size of that file.
inline size_t FillToExactSize(CSystemConfigFile& config, size_t size)
{
    // Values stay within what a line's reader takes.
    constexpr size_t kLongestValue = 50;
    size_t written = FillToSize(config, size > 200 ? size - 200 : 0);
    for (int id : { int(kSectionFlashVersionData), int(kSectionMisc) }) {
        CSystemConfigTable& table = config.GetTable(id);
        for (int i = 0; i < table.GetSize(); ++i) {
            auto* line = dynamic_cast<CLabelValueRec*>(table.GetAt(i));
            if (!line || line->m_strName == "FILE_DATE")
                continue;
            while (line->m_strValue.size() < kLongestValue && written < size) {
                line->m_strValue += '0';
                written = WrittenConfig(config).size();
            }
        }
    }
    return written;
}
