/*
 * Checks how CMacroRec reads a macro line and what padded line is expected for it, as pairs handed
 * to ExpectLineCases, and then calls ParseLine and the number text methods directly.
 */
#include "config/MacroRec.h"

#include <gtest/gtest.h>

#include "support/core/LineCases.h"

TEST(MacroRec, LineCases)
{
    // Columns are 4, 4, 12, 12, 12, 4 and 8 wide; a DESC line pads the number alone and loses the
    // quotes and the blanks after them. A line needs everything up to the function: "OFFXY" is cut
    // after four characters, the scan ends there, and with no area or function the result is
    // empty. A cut in the function or later still leaves a record.
    ExpectLineCases<CMacroRec>({
        { "1,DESC,Start show", "1   ,DESC,Start show" },
        { "12  ,DESC,\"Quoted, with comma\"  ", "12  ,DESC,Quoted, with comma" },
        { "3   ,DESC,", "3   ,DESC," },
        { "1   ,ON  ,TRANS_CNTRL ,TAKE        ,            ,    ,        ",
            "1   ,ON  ,TRANS_CNTRL ,TAKE        ,            ,    ,        " },
        { "1,ON,PANEL_MISC,DONE", "1   ,ON  ,PANEL_MISC  ,DONE        ,            ,    ,        " },
        { "2,OFF,SRC_SEL,SELECT,CAM1,ON,TEXT8ABC",
            "2   ,OFF ,SRC_SEL     ,SELECT      ,CAM1        ,ON  ,TEXT8ABC" },
        { "2,OFF,SRC_SEL,FUNCTIONNAME1,CAM1,ON,X",
            "2   ,OFF ,SRC_SEL     ,FUNCTIONNAME,            ,    ,        " },
        { "x,ON,AREA,FCN", "0   ,ON  ,AREA        ,FCN         ,            ,    ,        " },
        { "    ,ON,AREA,FCN", "0   ,ON  ,AREA        ,FCN         ,            ,    ,        " },
        { "-5,ON,AREA,FCN", "-5  ,ON  ,AREA        ,FCN         ,            ,    ,        " },
        // A field longer than its width is cut there and ends the scan: the fields after it stay empty.
        { "3,ON,SRC_SEL,SELECT,VALUE_OF_TWL,ON,T8",
            "3   ,ON  ,SRC_SEL     ,SELECT      ,VALUE_OF_TWL,ON  ,T8      " },
        { "3,ON,SRC_SEL,SELECT,VALUE_OF_THRT,ON,T8",
            "3   ,ON  ,SRC_SEL     ,SELECT      ,VALUE_OF_THR,    ,        " },
        { "3,ON,SRC_SEL,SELECT,V,STATE,T8",
            "3   ,ON  ,SRC_SEL     ,SELECT      ,V           ,STAT,        " },
        { "3,ON,SRC_SEL,SELECT,V,ST,TEXT8ABCD",
            "3   ,ON  ,SRC_SEL     ,SELECT      ,V           ,ST  ,TEXT8ABC" },
        { "3,OFFXY,SRC_SEL,SELECT", "" },
        { "1,ON,AREA", "" },
        { "1,ON,AREANAME12345,FCN", "" },
        { "12345,ON,AREA,FCN", "" },
        { "1,desc,Start show", "" },
        { "1", "" },
        { "1,DESC," + std::string(252, 'd'), "" },
    });
}

TEST(MacroRec, DescriptionWithoutCarriageReturnNeedsText)
{
    CMacroRec r;
    // The table above expects a record for this same text, but passed directly, with no line end,
    // it gives 0.
    EXPECT_EQ(r.ParseLine("3   ,DESC,", 0, 0), 0);
    EXPECT_EQ(r.ParseLine("3   ,DESC,Go", 0, 0), 1);
    EXPECT_EQ(r.m_strDescription, "Go");
    EXPECT_EQ(r.GetNumberText(), "3");
    // The leading digits are taken and the rest is ignored.
    r.SetNumberText("42abc");
    EXPECT_EQ(r.m_nNumber, 42);
}
