/*
 * Checks where copied names land when they are put into a grid of levels, without any real grid
 * control. Names are gathered from marked cells or from a tree selection together with a shape,
 * and Distribute combines that shape with the target cells to list the writes and the cell where
 * the cursor should end. Only some columns are levels and only some levels are mapped, and much of
 * what is tested concerns those borders. Cells are given as row and column, both counted from 0,
 * with column 0 used for labels.
 */
#include "editors/model/CellDistribution.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Names = std::vector<std::string>;
using Cells = std::vector<CGridCell>;

// The outputs grid: 13 rows, levels in columns 1 to 8, levels 1, 2 and 4 mapped.
CLevelGrid Outputs()
{
    // The second number is the column of level 1, so here level and column numbers agree and the
    // mapped columns are 1, 2 and 4.
    return { 13, 1, { true, true, false, true, false, false, false, false } };
}
// The sources grid: 4 rows, levels in columns 3 to 10, all but level 8 mapped.
CLevelGrid Sources()
{
    // Level n sits in column n + 2, which puts the unmapped level 8 in column 10.
    return { 4, 3, { true, true, true, true, true, true, true, false } };
}

// Flattens a result into one string, such as "A@3,2 end 3,4" for one write and the end cell, so
// that a case compares the order of the writes as well as their places.
std::string Show(const CDistribution& d)
{
    std::string text;
    for (const CNameWrite& w : d.writes)
        text += w.name + "@" + std::to_string(w.cell.row) + "," + std::to_string(w.cell.column) + " ";
    text += d.hasEnd ? "end " + std::to_string(d.end.row) + "," + std::to_string(d.end.column) : "no end";
    return text;
}

} // namespace

// GoogleTest finds this through the namespace of CGridCell, so it has to stand outside the unnamed
// namespace; without it a failed comparison would print the raw bytes of a cell.
void PrintTo(const CGridCell& cell, std::ostream* os)
{
    *os << cell.row << "," << cell.column;
}

TEST(CellDistribution, Shapes)
{
    struct Case {
        const char* name;
        CLevelGrid grid;
        Names names;
        int shape;
        Cells targets;
        const char* expected;
    };
    const Names abc { "A", "B", "C" };
    // With one target the end is the next cell a name could go to, or the last one written when no
    // room is left: going down from 11,1 fills 12,1 and stays there. With several targets it is
    // the last cell written. Unmapped levels are skipped only when going right from a single cell;
    // from 0,7 and 1,7 the names do land in columns 7 and 8, which are not mapped.
    const Case cases[] = {
        { "one name into one cell ends on the next mapped column", Outputs(), { "A" }, kNamesSingle,
            { { 3, 2 } }, "A@3,2 end 3,4" },
        { "one name into the last mapped column ends on the next row", Outputs(), { "A" }, kNamesSingle,
            { { 3, 4 } }, "A@3,4 end 4,1" },
        { "a column's names go down from one cell", Outputs(), abc, kNamesFromColumn, { { 2, 1 } },
            "A@2,1 B@3,1 C@4,1 end 5,1" },
        { "going down stops at the last row", Outputs(), abc, kNamesFromColumn, { { 11, 1 } },
            "A@11,1 B@12,1 end 12,1" },
        { "a row's names go right, skip unmapped levels and wrap", Outputs(), abc, kNamesFromRow,
            { { 0, 4 } }, "A@0,4 B@1,1 C@1,2 end 1,4" },
        { "going right stops when the wrap would pass the last row", Outputs(), abc, kNamesFromRow,
            { { 12, 2 } }, "A@12,2 B@12,4 end 12,4" },
        { "tree names go right from one cell", Outputs(), abc, kNamesSingle, { { 5, 1 } },
            "A@5,1 B@5,2 C@5,4 end 6,1" },
        { "a column's names onto cells of one row go down from each", Outputs(), { "A", "B" },
            kNamesFromColumn, { { 0, 1 }, { 0, 2 } }, "A@0,1 B@1,1 A@0,2 B@1,2 end 1,2" },
        { "going down from cells of the last row stays in it", Outputs(), { "A", "B" }, kNamesFromColumn,
            { { 12, 1 }, { 12, 2 } }, "A@12,1 A@12,2 end 12,2" },
        { "a row's names onto cells of one column go right from each, never past the levels", Outputs(), abc,
            kNamesFromRow, { { 0, 7 }, { 1, 7 } }, "A@0,7 B@0,8 A@1,7 B@1,8 end 1,8" },
        { "other shapes take the names in turn", Outputs(), { "A", "B" }, kNamesSingle,
            { { 0, 1 }, { 1, 1 }, { 2, 1 } }, "A@0,1 B@1,1 A@2,1 end 2,1" },
        { "a row's names onto cells of one row take them in turn", Outputs(), abc, kNamesFromRow,
            { { 4, 1 }, { 4, 2 } }, "A@4,1 B@4,2 end 4,2" },
        { "the sources grid wraps after its last level column", Sources(), abc, kNamesFromRow, { { 1, 8 } },
            "A@1,8 B@1,9 C@2,3 end 2,4" },
        { "the sources grid never writes into the column after its levels", Sources(), abc, kNamesFromRow,
            { { 0, 9 }, { 1, 9 } }, "A@0,9 B@0,10 A@1,9 B@1,10 end 1,10" },
        { "no mapped level writes nothing", { 13, 1, std::vector<bool>(8, false) }, abc, kNamesSingle,
            { { 0, 1 } }, "no end" },
        { "no names write nothing", Outputs(), {}, kNamesSingle, { { 0, 1 } }, "no end" },
        { "no target writes nothing", Outputs(), abc, kNamesSingle, {}, "no end" },
        { "a target outside the grid writes nothing", Outputs(), abc, kNamesFromColumn, { { 13, 1 } },
            "no end" },
        { "a target in the label column writes nothing", Outputs(), abc, kNamesSingle, { { 2, 0 } },
            "no end" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Show(Distribute(c.grid, c.names, c.shape, c.targets)), c.expected);
    }
}

// The range includes both ends and comes out in ascending order whichever way the click went.
// Unmapped levels are marked too, as column 3 is between 2,1 and 2,3.
TEST(CellDistribution, MarksBetweenTwoCellsOfOneRowOrColumn)
{
    struct Case {
        const char* name;
        CGridCell current;
        CGridCell clicked;
        bool replaced;
        Cells marks;
    };
    const Case cases[] = {
        { "same row, rightwards", { 2, 1 }, { 2, 3 }, true, { { 2, 1 }, { 2, 2 }, { 2, 3 } } },
        { "same row, leftwards", { 2, 4 }, { 2, 2 }, true, { { 2, 2 }, { 2, 3 }, { 2, 4 } } },
        { "same column", { 5, 2 }, { 3, 2 }, true, { { 3, 2 }, { 4, 2 }, { 5, 2 } } },
        { "the current cell itself", { 1, 1 }, { 1, 1 }, true, { { 1, 1 } } },
        { "another row and column", { 1, 1 }, { 2, 2 }, false, { { 9, 9 } } },
        { "from the label column", { 1, 0 }, { 1, 3 }, false, { { 9, 9 } } },
        { "onto the label column", { 1, 3 }, { 1, 0 }, false, { { 9, 9 } } },
        { "past the levels", { 1, 8 }, { 1, 9 }, false, { { 9, 9 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from a mark that a refused click must leave alone.
        CCellMarks previous;
        // Nine levels make column 9 valid in this grid only. The mark at 9,9 can therefore not
        // result from a click in Outputs(), and finding it afterwards proves that the refused
        // click changed nothing.
        CLevelGrid wide { 13, 1, std::vector<bool>(9, true) };
        previous.MarkRange(wide, { 9, 9 }, { 9, 9 });
        EXPECT_EQ(previous.MarkRange(Outputs(), c.current, c.clicked), c.replaced);
        EXPECT_EQ(previous.Cells(), c.marks);
    }
    CCellMarks marks;
    marks.MarkRange(Outputs(), { 0, 1 }, { 0, 2 });
    EXPECT_TRUE(marks.IsMarked({ 0, 2 }));
    EXPECT_FALSE(marks.IsMarked({ 1, 2 }));
    marks.Clear();
    EXPECT_TRUE(marks.Empty());
}

TEST(CellDistribution, CopyTakesTheShapeOfTheMarks)
{
    const CCopiedNames column = CopyNames({ { 1, 2 }, { 2, 2 } }, { "A", "B" }, "X");
    EXPECT_EQ(column.names, (Names { "A", "B" }));
    EXPECT_EQ(column.shape, kNamesFromColumn);
    // The empty middle cell is copied as an empty name, which keeps "C" two places after "A" when
    // the row is distributed again.
    const CCopiedNames row = CopyNames({ { 1, 2 }, { 1, 3 }, { 1, 4 } }, { "A", "", "C" }, "X");
    EXPECT_EQ(row.names, (Names { "A", "", "C" }));
    EXPECT_EQ(row.shape, kNamesFromRow);
    const CCopiedNames one = CopyNames({ { 1, 2 } }, { "A" }, "X");
    EXPECT_EQ(one.shape, kNamesSingle);
    // Without marks the third argument, the name in the current cell, is copied instead; in the
    // calls above "X" is ignored.
    const CCopiedNames current = CopyNames({}, {}, "X");
    EXPECT_EQ(current.names, (Names { "X" }));
    EXPECT_EQ(current.shape, kNamesSingle);
}

TEST(CellDistribution, TreeSelectionsGiveNames)
{
    using P = CTreePick;
    EXPECT_EQ(CollectTreeNames({ { P::kRoot, {} }, { P::kEntry, { "A" } }, { P::kEntry, { "B" } } }),
        (Names { "A", "B" }));
    // A group outranks single entries: its members are taken and the entries "A" and "B" around it
    // are dropped. A root adds no names of its own.
    EXPECT_EQ(
        CollectTreeNames({ { P::kEntry, { "A" } }, { P::kGroup, { "G1", "G2" } }, { P::kEntry, { "B" } } }),
        (Names { "G1", "G2" }));
    EXPECT_TRUE(CollectTreeNames({ { P::kRoot, {} } }).empty());
}
