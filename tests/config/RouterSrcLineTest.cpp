/*
 * Checks the record for one configured router source: reading its line, building it from a router
 * database source, and deciding whether it stays. The parsing cases pair a line with whether it is
 * accepted, in some cases the text it is written back as, and a check of the fields. Two further
 * tests build the record from a CPhysSrcRec, then pass it through a table or through WriteRecord
 * and ParseLine. The last test compares ColumnName with the longer route through NormalizeName and
 * FitName for generated names.
 */
#include <gtest/gtest.h>

#include "config/PhysSrcRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigTable.h"
#include "config/TextWriter.h"
#include "support/core/LineCases.h"

namespace {

// Keeps both names fixed so that cases differ only in levels and UIDs. The UID text brings its own
// leading comma, because the level columns end without one; an empty text gives the older form.
std::string SourceLine(const std::string& levelColumns, const std::string& uids)
{
    return "CAM1    ,C1  ," + levelColumns + uids;
}

} // namespace

// Both UIDs count only when both columns are there: a line ending in ",12" loses its UID8 too and
// reads -1 for both. The 17-field case cuts the level text to 74 characters, which is 15 columns
// of four and 14 commas, so with the two names one level is lacking.
TEST(RouterSrcLine, Cases)
{
    using R = CRouterSrcRec;
    const std::string twoLevels = LevelColumns({ { 0, "12" }, { 1, "12" } });
    RunLineCases<R>({
        { SourceLine(twoLevels, ",12  ,12  "), true, nullptr,
            [](const R& r) {
                EXPECT_EQ(r.m_strName, "CAM1");
                EXPECT_EQ(r.m_strShortName, "C1");
                EXPECT_EQ(r.m_nUid8, 12);
                EXPECT_EQ(r.m_nUid4, 12);
                EXPECT_EQ(r.m_nKey, 12);
                EXPECT_EQ(r.m_nLevels[2], -1);
            } },
        { SourceLine(twoLevels, ",5001,7\r"), true, SourceLine(twoLevels, ",-1  ,7   ").c_str(),
            [](const R& r) {
                // 5001 is one above the highest UID that is kept; 5000 itself stays, as a later
                // case shows.
                EXPECT_EQ(r.m_nUid8, -1);
                EXPECT_EQ(r.m_nKey, 5001) << "the key keeps the value read";
            } },
        { SourceLine(twoLevels, ",    ,    "), true, SourceLine(twoLevels, ",-1  ,-1  ").c_str(),
            [](const R& r) {
                EXPECT_EQ(r.m_nUid8, -1) << "blank UID columns mean none";
                EXPECT_EQ(r.m_nUid4, -1);
                EXPECT_EQ(r.m_nKey, -1);
            } },
        { SourceLine(twoLevels, ",5000,5000"), true, nullptr,
            [](const R& r) { EXPECT_EQ(r.m_nUid8, 5000); } },
        { SourceLine(twoLevels, ",7   ,5001"), true, SourceLine(twoLevels, ",7   ,-1  ").c_str(),
            [](const R& r) {
                EXPECT_EQ(r.m_nUid4, -1);
                EXPECT_EQ(r.m_nKey, 7) << "the key follows UID8, not UID4";
            } },
        // The older form without UIDs.
        { SourceLine(twoLevels, ""), true, SourceLine(twoLevels, ",-1  ,-1  ").c_str(),
            [](const R& r) { EXPECT_EQ(r.m_nKey, -1); } },
        { SourceLine(twoLevels, ",12"), true, SourceLine(twoLevels, ",-1  ,-1  ").c_str() },
        // With the carriage return an empty UID4 still converts; without it the line is old.
        { SourceLine(twoLevels, ",12  ,\r"), true, SourceLine(twoLevels, ",12  ,-1  ").c_str() },
        { SourceLine(twoLevels, ",12  ,"), true, SourceLine(twoLevels, ",-1  ,-1  ").c_str() },
        { SourceLine(LevelColumns({ { 15, "123456" } }), ",12  ,12  "), true,
            SourceLine(LevelColumns({ { 15, "1234" } }), ",-1  ,-1  ").c_str() },
        { SourceLine(LevelColumns({ { 14, "12345" } }), ",12  ,12  "), false },
        // Names are trimmed and lose their quotes, case kept; numbers that are no numbers read 0.
        { "\"cam 1\" ,c1  ," + LevelColumns({ { 7, "-15" } }) + ",  4 , 4  \r", true,
            ("cam 1   ,c1  ," + LevelColumns({ { 7, "-15" } }) + ",4   ,4   ").c_str(),
            [](const R& r) {
                EXPECT_EQ(r.m_strName, "cam 1");
                EXPECT_EQ(r.m_strShortName, "c1");
                // A negative level is kept as it is, not folded into the -1 that marks an unset
                // level.
                EXPECT_EQ(r.m_nLevels[7], -15);
                EXPECT_EQ(r.m_nKey, 4);
            } },
        { SourceLine(LevelColumns({ { 0, "ab" } }), ",xy  ,-1  "), true,
            SourceLine(LevelColumns({ { 0, "0" } }), ",0   ,-1  ").c_str(),
            [](const R& r) {
                EXPECT_EQ(r.m_nLevels[0], 0);
                EXPECT_EQ(r.m_nUid8, 0);
                EXPECT_EQ(r.m_nKey, 0);
            } },
        { SourceLine(twoLevels, ",123456,7"), true, SourceLine(twoLevels, ",-1  ,7   ").c_str(),
            [](const R& r) { EXPECT_EQ(r.m_nKey, 123456); } },
        { "CAM1    ,CAM_1," + twoLevels + ",12  ,12  ", false },
        { "CAM1    ,C1  ," + LevelColumns().substr(0, 74), false }, // 17 fields
        { "CAM1    ,C1  ,12  ,12  ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,    ,", false },
        { "CAMERA_01,C1  ," + twoLevels + ",12  ,12  ", false },
        { ",C1  ," + twoLevels + ",12  ,12  ", false },
        { "CAM1    ,C1  ,,12  ," + LevelColumns().substr(10) + ",12  ,12  ", false },
        // The UID columns have no width; each holds at most 249 characters.
        { SourceLine(twoLevels, "," + std::string(248, '0') + "7," + std::string(248, '0') + "9\r"), true,
            SourceLine(twoLevels, ",7   ,9   ").c_str() },
        { SourceLine(twoLevels, "," + std::string(250, '0') + ",12  "), false },
        { SourceLine(twoLevels, ",12  ," + std::string(250, '0')), false },
        { SourceLine(twoLevels, "," + std::string(250, '0')), false },
    });
}

TEST(RouterSrcLine, FromARouterSource)
{
    CPhysTableRec::Levels none;
    none.fill(-1);
    CPhysSrcRec routerSource("Vtr1", "tp1", 12, none);
    CRouterSrcRec r(routerSource);
    // The constructor takes the names unchanged; upper case and padding, as in "VTR    1", come
    // from ColumnName.
    EXPECT_EQ(r.m_strName, "Vtr1");
    EXPECT_EQ(r.m_strShortName, "tp1");
    EXPECT_EQ(r.m_nUid8, 12);
    EXPECT_EQ(r.m_nUid4, 12);
    EXPECT_EQ(r.m_nKey, 12);
    // The router source has -1 on each level, so this 12 can only come from its index.
    EXPECT_EQ(r.m_nLevels[15], 12);

    // A table's copy carries both router-database indexes.
    CSystemConfigTable table;
    table.SetElementType(kSectionRouterSrc);
    // Makes UID4 differ from UID8; with 12 in both, a copy that filled one from the other would go
    // unnoticed.
    r.m_nUid4 = 40;
    table.Add(r);
    const auto* copy = table.GetAtAs<CRouterSrcRec>(0);
    EXPECT_EQ(copy->m_nUid8, 12);
    EXPECT_EQ(copy->m_nUid4, 40);
    EXPECT_EQ(copy->m_nKey, 12);
}

// A router source whose index a level column cannot hold gives a source without inputs: its
// saved line is read back.
TEST(RouterSrcLine, FromARouterSourceBeyondTheLevelColumns)
{
    CPhysTableRec::Levels none;
    none.fill(-1);
    // Both take five characters where a level column has four; 9999 and -999 are the last that
    // fit.
    for (const int index : { 10000, -1000 }) {
        CRouterSrcRec r(CPhysSrcRec("VTR1", "V1", index, none));
        EXPECT_EQ(r.m_nLevels, levels::Unset()) << index;
        CTextWriter out;
        r.WriteRecord(out);
        CRouterSrcRec read;
        // Had 10000 been put into the levels, the saved line could be refused, as the case with
        // "12345" in column 14 is.
        EXPECT_EQ(read.ParseLine(out.Bytes(), 0, 0), 1) << out.Bytes();
        EXPECT_EQ(read.m_strName, "VTR1");
    }
}

TEST(RouterSrcLine, WithoutARouterASourceStaysWhileItHasALevelUpToEight)
{
    CRouterSrcRec r;
    // Index 8 is level 9, which does not count towards keeping the source.
    r.m_nLevels[8] = 4;
    CSrcNameChangeList changes;
    EXPECT_FALSE(r.UpdateReferences(nullptr, &changes));
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].m_nKind, CSrcNameChange::kRemoved);
    // Index 7 is level 8, the last that counts. The change list may be null, too.
    r.m_nLevels[7] = 4;
    EXPECT_TRUE(r.UpdateReferences(nullptr, nullptr));
}

// The pass takes most router names as they stand without normalising them: every name built
// from letters of both cases, digits, blanks, a tab, the marks that may not begin a line, another
// character and a Latin-1 byte, up to one past each column's width, must come out as normalising
// and fitting make it (the long name without its line-start marks first).
TEST(RouterSrcLine, ColumnNameIsTheRouterNameNormalisedAndFitted)
{
    // A failed ASSERT returns from this lambda only, so the checks for the other alphabets still
    // run.
    const auto check = [](const std::string& alphabet, size_t longest) {
        std::string name;
        // Counts like an odometer whose first wheel turns fastest: digits[i] is the position in
        // the alphabet of name[i], so the two must change together.
        std::vector<size_t> digits;
        while (true) {
            ASSERT_EQ(CRouterSrcRec::ColumnName(name, 4),
                CRouterSrcRec::FitName(CConfigRecord::NormalizeName(name, 4), 4))
                << '"' << name << '"';
            ASSERT_EQ(CRouterSrcRec::ColumnName(name, 8),
                CRouterSrcRec::FitName(
                    CConfigRecord::NormalizeName(CRouterSrcRec::LineStartName(name), 8), 8))
                << '"' << name << '"';
            // Wheels on their last character go back to the first and carry on to the next one.
            size_t at = 0;
            while (at < digits.size() && digits[at] + 1 == alphabet.size()) {
                digits[at] = 0;
                name[at] = alphabet[0];
                ++at;
            }
            // All wheels wrapped, so this length is done and the name grows by one: with "Aa1 ",
            // two blanks become "AA" and then "AAA". The empty name gets here at once and becomes
            // "A".
            if (at == digits.size()) {
                if (digits.size() == longest)
                    return;
                digits.push_back(0);
                name.push_back(alphabet[0]);
            } else {
                // The loop stopped at a wheel that is not on its last character, so the increased
                // index stays within the alphabet.
                name[at] = alphabet[++digits[at]];
            }
        }
    };
    // Eight characters up to length 6 make 299,593 names, past the short column's 4 but not the
    // long one's 8. A hex digit placed after \xE9 would become part of that escape.
    check("Az1 \t#[\xE9", 6);
    // Length 9 is one past the long column; four characters keep this to 349,525 names.
    check("Aa1 ", 9);
    check("A1{ ", 9);
}
