#include "editors/ReplicateDlg.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

struct CReplicate {
    CReplicate(const std::string& longName, const std::string& shortName)
    {
        dialog.m_strName = longName;
        dialog.m_range.Set(longName, shortName);
        dialog.show();
        griddriver::Flush();
    }
    QString Text(const char* name) const { return dialogdriver::Child<QLabel>(dialog, name)->text(); }
    QSpinBox* Count() const { return dialogdriver::Child<QSpinBox>(dialog, "count"); }

    CReplicateDlg dialog;
};

} // namespace

TEST(ReplicateDlg, OpensOnOneCopy)
{
    CReplicate r("CAM01", "C01");
    EXPECT_EQ(r.Text("prompt"), "Replicate source:: CAM01?");
    EXPECT_EQ(r.Count()->value(), 1);
    EXPECT_EQ(r.Text("shortNames"), "C02");
    EXPECT_EQ(r.Text("longNames"), "CAM02");
    EXPECT_TRUE(dialogdriver::Child<QCheckBox>(r.dialog, "assignLevels")->isChecked());
    // A larger count shows the first and the last new name, the digits' width kept.
    r.Count()->setValue(3);
    EXPECT_EQ(r.Text("shortNames"), "C02 - C04");
    EXPECT_EQ(r.Text("longNames"), "CAM02 - CAM04");
}

// A name holding printf and Qt argument markers ("%S", "%N", "%1") or an '&' is shown as it is,
// in the question and in the names to come.
TEST(ReplicateDlg, ANameWithFormatMarkersIsShownAsItIs)
{
    CReplicate r("%S%N%1", "&%d1");
    EXPECT_EQ(r.Text("prompt"), "Replicate source:: %S%N%1?");
    r.Count()->setValue(2);
    EXPECT_EQ(r.Text("longNames"), "%S%N%2 - %S%N%3");
    EXPECT_EQ(r.Text("shortNames"), "&%d2 - &%d3");
}

TEST(ReplicateDlg, CountShowsTheNamesAndStaysInTheRange)
{
    struct Case {
        QString typed;
        QString count;
        QString shortNames;
        QString longNames;
    };
    // CAM    1 / C  1 hold eight more names, CAM    2 to CAM    9.
    const Case cases[] = {
        { "3", "3", "C  2 - C  4", "CAM    2 - CAM    4" },
        { "50", "8", "C  2 - C  9", "CAM    2 - CAM    9" },
        { "1", "1", "C  2", "CAM    2" },
        // A text that is no count in the range counts as above it.
        { "0", "8", "C  2 - C  9", "CAM    2 - CAM    9" },
        { "x", "8", "C  2 - C  9", "CAM    2 - CAM    9" },
    };
    for (const Case& c : cases) {
        CReplicate r("CAM    1", "C  1");
        r.Count()->selectAll();
        QTest::keyClicks(r.Count(), c.typed);
        EXPECT_EQ(r.Count()->text(), c.count) << c.typed.toStdString();
        EXPECT_EQ(r.Text("shortNames"), c.shortNames);
        EXPECT_EQ(r.Text("longNames"), c.longNames);
        dialogdriver::Child<QCheckBox>(r.dialog, "assignLevels")->setChecked(false);
        r.dialog.accept();
        EXPECT_EQ(r.dialog.m_nCount, c.count.toInt());
        EXPECT_EQ(r.dialog.m_bAssignLevels, 0);
    }
}

TEST(ReplicateDlg, SpinStopsAtTheEndOfTheRange)
{
    CReplicate r("CAM    1", "C  1");
    EXPECT_EQ(r.Count()->minimum(), 1);
    EXPECT_EQ(r.Count()->maximum(), 8) << "the names the range holds";
    // At the end already, a larger count typed still shows the end.
    r.Count()->setValue(8);
    r.Count()->selectAll();
    QTest::keyClicks(r.Count(), QStringLiteral("9"));
    EXPECT_EQ(r.Count()->text(), QStringLiteral("8"));
    r.Count()->setValue(8);
    r.Count()->stepUp();
    EXPECT_EQ(r.Count()->value(), 8);
    r.Count()->setValue(1);
    r.Count()->stepDown();
    EXPECT_EQ(r.Count()->value(), 1);
}

// In the New Sources box the short names stand above the long names.
TEST(ReplicateDlg, NewSourcesShowShortNamesAboveLongNames)
{
    CReplicate r("CAM01", "C01");
    const QLabel* shortNames = dialogdriver::Child<QLabel>(r.dialog, "shortNames");
    const QLabel* longNames = dialogdriver::Child<QLabel>(r.dialog, "longNames");
    ASSERT_EQ(shortNames->text(), "C02");
    EXPECT_LT(shortNames->mapTo(&r.dialog, QPoint()).y(), longNames->mapTo(&r.dialog, QPoint()).y());
    for (const QLabel* label : { shortNames, longNames }) {
        const auto* box = qobject_cast<const QGroupBox*>(label->parentWidget());
        ASSERT_NE(box, nullptr) << label->objectName().toStdString();
        EXPECT_EQ(box->title(), "New Sources");
    }
}
