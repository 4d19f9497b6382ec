// The System Configuration Data values, without a user interface.
#include "editors/model/SystemInfoValues.h"

#include <gtest/gtest.h>

#include "config/ConfigSection.h"
#include "config/FlashVersionDataRec.h"
#include "config/SystemConfigFile.h"

namespace {

// Returns null when the label has no record, since the cast keeps a null pointer null; the test
// for a missing customer name depends on that.
const CFlashVersionDataRec* Record(const CSystemConfigFile& config, const char* label)
{
    return static_cast<const CFlashVersionDataRec*>(
        config.GetTable(kSectionFlashVersionData).FindByName(label));
}

} // namespace

TEST(SystemInfoValues, ShowsOnlyExistingRecordsAndStoresThemUpperCased)
{
    CSystemConfigFile config;
    CSystemConfigTable& table = config.GetTable(kSectionFlashVersionData);
    table.Add(CFlashVersionDataRec("SYSTEM_NAME", "Mcr one"));
    table.Add(CFlashVersionDataRec("FILE_DATE", ""));
    table.Add(CFlashVersionDataRec("FILE_FORMAT", "2"));

    CSystemInfoValues values;
    values.Load(config);
    EXPECT_EQ(values.m_values[CSystemInfoValues::kSystemName], "Mcr one");
    // An empty date is shown as a placeholder, so loading and storing does not leave the record
    // empty.
    EXPECT_EQ(values.m_values[CSystemInfoValues::kFileDate], "<today>");
    EXPECT_FALSE(values.m_exists[CSystemInfoValues::kCustomerName]);

    // This value has no record behind it. Store writes only to records that exist, so the text is
    // dropped and the table keeps its three records.
    values.m_values[CSystemInfoValues::kCustomerName] = "station";
    values.Store(config);
    EXPECT_EQ(Record(config, "SYSTEM_NAME")->GetValue(), "MCR ONE");
    // The placeholder is upper-cased like any other value.
    EXPECT_EQ(Record(config, "FILE_DATE")->GetValue(), "<TODAY>");
    EXPECT_EQ(Record(config, "FILE_FORMAT")->GetValue(), "2");
    EXPECT_EQ(Record(config, "CUSTOMER_NAME"), nullptr); // never created
    EXPECT_EQ(table.GetSize(), 3);
}
