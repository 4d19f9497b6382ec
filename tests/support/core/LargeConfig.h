#pragma once

#include <cstdio>
#include <string>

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
