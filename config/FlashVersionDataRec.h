#pragma once

#include <string>
#include <vector>

#include "config/LabelValueRec.h"

// One line of "[FLASH_VERSION_DATA_START]": a label identifying the configuration and its value.
class CFlashVersionDataRec : public CLabelValueRec {
public:
    using CLabelValueRec::CLabelValueRec;

    // The five labels that every configuration carries, with their defaults ("SYSTEM_MODEL",
    // the sixth label, comes only from files).
    static const std::vector<Default>& Defaults();
    // The label of the system model, which decides the relay hardware type after a read.
    static constexpr const char* kSystemModel = "SYSTEM_MODEL";
    static bool IsKnownKeyword(const std::string& label);

    // Stores the text upper-cased.
    void SetValue(const std::string& value);

    void SetDefaults();
    int ParseLine(std::string_view line, int recordIndex, int version) override;
    // A "FILE_DATE" record takes today's date as it is written, so that every written file
    // carries the date of writing.
    void WriteRecord(CTextWriter& out) override;
    std::string GetSectionHeader() const override;
};
