#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/FormatPlan.h"

// Compares the compiled printf plan with the C library's snprintf, for the tests and the fuzz
// target.
namespace formatdiff {

// Every format the record and file writers use.
const std::vector<const char*>& RecordPrintFormats();

// Formats with args through plan (compiled from format by the caller) both ways, with and
// without the line-feed translation; "" when the plan writes what snprintf writes, else what
// differs. args holds one entry per argument the plan takes.
std::string Compare(const CFormatPlan& plan, const char* format, const std::vector<CFormatPlan::Arg>& args);

// Arguments for the kinds a plan takes, drawn from a generator seeded with seed (numbers at the
// edges of their range included); texts point into storage, which must outlive them.
std::vector<CFormatPlan::Arg> ArgsFor(
    const std::vector<CFormatPlan::Kind>& kinds, uint64_t seed, std::vector<std::string>& storage);

} // namespace formatdiff
