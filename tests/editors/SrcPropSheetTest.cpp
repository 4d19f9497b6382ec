#include "editors/SrcPropSheet.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>

#include "config/ConfigSection.h"
#include "config/DeviceTallyRec.h"
#include "config/DocumentData.h"
#include "config/MachCtrlRec.h"
#include "config/RouterSrcAttrRec.h"
#include "editors/DefaultSrcAttrDlg.h"
#include "editors/controls/RelayChoiceCombo.h"
#include "editors/ppgMachCtrl.h"
#include "platform/SliderScale.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/GridDriver.h"

namespace {

// The sheet for CAM 1 on small tables: a "DEFAULT" attributes record at -6 dB, relays 3 and 4
// held by CAM 1's machine control, relay 9 by another source's tally.
struct CSheet {
    explicit CSheet(int hardwareType = CRelayTable::kTypeAllEither)
    {
        sheet.m_strName = "CAM    1";
        sheet.m_strShortName = "C  1";
        sheet.m_attrs.Add(CRouterSrcAttrRec("DEFAULT", 0, "STEREO", -6, 15, 8));
        sheet.m_relays.ApplyHardwareType(hardwareType);
        CMachCtrlRec machine("CAM    1", "C  1");
        machine.m_slots[0].relay = 3;
        machine.m_slots[1].relay = 4;
        sheet.m_machCtrl.Add(machine);
        sheet.m_tallies.Add(CDeviceTallyRec("OTHER", 9, "PULSE", -1, ""));
        for (int relay : { 3, 4, 9 })
            sheet.m_relays.ClaimRelay(relay);
    }

    void Open(int page)
    {
        sheet.show();
        griddriver::Flush();
        sheet.SetActivePage(page);
        griddriver::Flush();
    }
    template <class W> W* Find(const char* name) const { return dialogdriver::Child<W>(sheet, name); }
    // Drops the list down and picks the entry with text, as a user does.
    void Choose(const char* list, const QString& text)
    {
        auto* combo = Find<QComboBox>(list);
        ASSERT_TRUE(combo) << list;
        dialogdriver::Choose(combo, text);
    }
    QStringList Entries(const char* list) const { return dialogdriver::Entries(Find<QComboBox>(list)); }
    bool Used(int relay) const { return sheet.m_relays.IsRelayUsed(relay - 1); }

    CSrcPropSheet sheet;
};

} // namespace

TEST(SrcPropSheet, CaptionAndPages)
{
    CSheet s;
    s.Open(0);
    EXPECT_EQ(s.sheet.windowTitle(), "Properties for Source { CAM    1 : C  1 }");
    auto* tabs = s.Find<QTabWidget>("pages");
    EXPECT_EQ(tabs->tabText(0), "Attributes");
    EXPECT_EQ(tabs->tabText(1), "Tally configuration");
    EXPECT_EQ(tabs->tabText(2), "Machine Control");
    dialogdriver::Grab(s.sheet, "src_props_attributes");
}

// The caption shows the names as they are, "[*]" included (which Qt would otherwise take for the
// place of a modified mark and hide).
TEST(SrcPropSheet, CaptionShowsTheNamesAsTheyAre)
{
    CSheet s;
    s.sheet.m_strName = "A[*]%s 1";
    s.sheet.m_strShortName = "[*]&";
    s.Open(0);
    ASSERT_NE(s.sheet.windowHandle(), nullptr);
    EXPECT_EQ(s.sheet.windowHandle()->title(), QStringLiteral("Properties for Source { A[*]%s 1 : [*]& }"));
}

// Without a record of its own the source opens with the "DEFAULT" values; OK after a change
// writes a record of its own unless the values are the built-in defaults. Left as shown, the
// page writes nothing.
TEST(SrcPropSheet, AttributesPageWritesOnlyNonDefaultRecords)
{
    struct Case {
        int level;
        bool written;
    };
    for (const Case c : { Case { -12, true }, Case { 0, false }, Case { -6, false } }) {
        CSheet s;
        s.Open(0);
        EXPECT_EQ(s.Find<QLabel>("audioLevelText")->text(), "-6");
        EXPECT_TRUE(s.Find<QRadioButton>("embedded")->isChecked());
        EXPECT_EQ(s.Find<QComboBox>("audioMode")->currentText(), "STEREO");
        EXPECT_EQ(s.Find<QSlider>("levelProcessing")->value(), 8);
        s.Find<QSlider>("audioLevel")->setValue(c.level + 48);
        EXPECT_EQ(s.Find<QLabel>("audioLevelText")->text(), QString::number(c.level));
        s.sheet.accept();
        const auto* own = static_cast<const CRouterSrcAttrRec*>(s.sheet.m_attrs.FindByName("CAM    1"));
        ASSERT_EQ(own != nullptr, c.written) << c.level;
        if (own) {
            EXPECT_EQ(own->m_nLevelDb, c.level);
        }
    }
}

// A source's own record whose values are set back to the built-in defaults goes: the source then
// reads as every source without a record of its own.
TEST(SrcPropSheet, AttributesSetBackToTheBuiltInDefaultsRemoveTheRecord)
{
    CSheet s;
    s.sheet.m_attrs.Add(CRouterSrcAttrRec("CAM    1", 0, "STEREO", -12, 15, 8));
    s.Open(0);
    ASSERT_EQ(s.Find<QLabel>("audioLevelText")->text(), "-12");
    s.Find<QSlider>("audioLevel")->setValue(0 + 48);
    s.sheet.accept();
    EXPECT_EQ(s.sheet.m_attrs.FindByName("CAM    1"), nullptr);
    EXPECT_NE(s.sheet.m_attrs.FindByName("DEFAULT"), nullptr);
}

// A source type other than 0 and 1 checks neither radio button; the record built after a change
// is then AES (1), since only a checked Embedded gives 0.
TEST(SrcPropSheet, AttributesPageShowsAndBuildsEveryField)
{
    CSheet s;
    s.sheet.m_attrs.Add(CRouterSrcAttrRec("CAM    1", 2, "SAP", -20, 5, 3));
    s.Open(0);
    EXPECT_FALSE(s.Find<QRadioButton>("embedded")->isChecked());
    EXPECT_FALSE(s.Find<QRadioButton>("aes")->isChecked());
    EXPECT_EQ(s.Find<QComboBox>("audioMode")->currentText(), "SAP");
    EXPECT_EQ(s.Find<QSlider>("audioLevel")->value(), 28);
    EXPECT_EQ(s.Find<QLabel>("audioLevelText")->text(), "-20");
    EXPECT_EQ(s.Find<QSlider>("levelProcessing")->value(), 3);
    const bool keyers[] = { true, false, true, false };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(s.Find<QCheckBox>(("keyer" + std::to_string(i + 1)).c_str())->isChecked(), keyers[i]) << i;
    s.Find<QCheckBox>("keyer4")->setChecked(true);
    s.sheet.accept();
    const auto* own = static_cast<const CRouterSrcAttrRec*>(s.sheet.m_attrs.FindByName("CAM    1"));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->m_nSrcType, 1);
    EXPECT_EQ(own->GetModeText(), "SAP");
    EXPECT_EQ(own->m_nLevelDb, -20);
    EXPECT_EQ(own->m_nKeyEnables, 13u);
    EXPECT_EQ(own->GetProcessingLevelCount(), 3);
}

// An Ethernet machine opens with its opcodes and pre-roll; a type the list does not hold
// (TAKE_RLY) selects no entry, and "Server" is stored as VTR.
TEST(SrcPropSheet, MachineControlPageShowsTypeAndPreroll)
{
    CSheet s;
    auto* machine = s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(0);
    machine->SetInterfaceText("Ethernet");
    machine->SetMachineTypeText("TAKE_RLY");
    machine->SetCommandText(0, "Cue");
    machine->m_nPrerollSeconds = 5;
    machine->m_nPrerollFields = 20;
    s.Open(2);
    EXPECT_EQ(s.Find<QComboBox>("interfaceType")->currentText(), "Ethernet");
    EXPECT_EQ(s.Find<QComboBox>("machineType")->currentIndex(), -1);
    EXPECT_EQ(s.Find<QComboBox>("opcode1")->currentText(), "Cue");
    EXPECT_EQ(s.Find<QComboBox>("opcode2")->currentText(), "Stop");
    auto* seconds = s.Find<QSpinBox>("prerollSeconds");
    auto* frames = s.Find<QSpinBox>("prerollFrames");
    EXPECT_EQ(seconds->value(), 5);
    EXPECT_EQ(frames->value(), 20);
    EXPECT_EQ(std::make_pair(seconds->minimum(), seconds->maximum()), std::make_pair(0, 9));
    EXPECT_EQ(std::make_pair(frames->minimum(), frames->maximum()), std::make_pair(0, 29));
    s.Choose("machineType", "Server");
    frames->setValue(29);
    s.sheet.accept();
    const auto* stored = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetMachineTypeText(), "VTR");
    EXPECT_EQ(stored->GetCommandName(0), "Cue");
    EXPECT_EQ(stored->m_nPrerollSeconds, 5);
    EXPECT_EQ(stored->m_nPrerollFields, 29);
    EXPECT_EQ(stored->m_strShortName, "C  1");
}

TEST(SrcPropSheet, UnopenedPagesChangeNothing)
{
    CSheet s;
    s.Open(0);
    s.Find<QComboBox>("interfaceType")->setCurrentIndex(0); // never shown: not read
    s.sheet.accept();
    ASSERT_EQ(s.sheet.m_machCtrl.GetSize(), 1);
    EXPECT_EQ(s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(0)->m_slots[0].relay, 3);
    EXPECT_TRUE(s.Used(3));
}

TEST(SrcPropSheet, RelayListsOfferTheirChoiceThenFreePoints)
{
    CSheet s;
    s.Open(2);
    dialogdriver::Grab(s.sheet, "src_props_machine_control");
    EXPECT_EQ(s.Find<QComboBox>("relay1")->currentText(), "3");
    const QStringList entries = dialogdriver::DroppedEntries(s.Find<QComboBox>("relay1"));
    EXPECT_EQ(entries.mid(0, 4), (QStringList { "3", "", "1", "2" }));
    EXPECT_FALSE(entries.contains("4")) << "held by function 2";
    EXPECT_FALSE(entries.contains("9")) << "held by another source";
}

TEST(SrcPropSheet, RelayChoicesClaimAndFreeInTheSheetsTable)
{
    CSheet s;
    s.Open(2);
    s.Choose("relay1", "5");
    EXPECT_FALSE(s.Used(3));
    EXPECT_TRUE(s.Used(5));
    s.Choose("relay1", "7");
    EXPECT_FALSE(s.Used(5));
    EXPECT_TRUE(s.Used(7));
    s.Choose("relay1", "");
    EXPECT_FALSE(s.Used(7));
    s.Choose("opto3", "11");
    EXPECT_TRUE(s.sheet.m_relays.IsOptoUsed(10));
    s.sheet.accept();
    const auto* machine = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->m_slots[0].relay, -1);
    EXPECT_EQ(machine->m_slots[1].relay, 4);
    EXPECT_EQ(machine->m_slots[2].opto, 11);
}

// A pre-roll changed and nothing else on the page is a change of the page: OK stores it.
TEST(SrcPropSheet, APrerollChangedAloneIsStored)
{
    struct Case {
        const char* spin;
        int value;
    };
    for (const Case& c : { Case { "prerollSeconds", 7 }, Case { "prerollFrames", 12 } }) {
        SCOPED_TRACE(c.spin);
        CSheet s;
        s.Open(2);
        auto* spin = s.Find<QSpinBox>(c.spin);
        ASSERT_TRUE(spin);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, QString::number(c.value));
        s.sheet.accept();
        const auto* stored = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
        ASSERT_TRUE(stored);
        EXPECT_EQ(
            std::string(c.spin) == "prerollSeconds" ? stored->m_nPrerollSeconds : stored->m_nPrerollFields,
            c.value);
        EXPECT_EQ(stored->m_slots[0].relay, 3) << "the rest as it was";
    }
}

TEST(SrcPropSheet, EthernetFreesTheFunctionPointsAndStoresOpcodes)
{
    CSheet s;
    s.Open(2);
    EXPECT_FALSE(s.Find<QComboBox>("opcode1")->isEnabled());
    s.Choose("opto3", "11");
    ASSERT_TRUE(s.sheet.m_relays.IsOptoUsed(10));
    s.Choose("interfaceType", "Ethernet");
    EXPECT_TRUE(s.Find<QComboBox>("opcode1")->isEnabled());
    EXPECT_FALSE(s.Find<QComboBox>("relay1")->isEnabled());
    s.Find<QComboBox>("opcode1")->setCurrentText("Play");
    s.Find<QComboBox>("opcode2")->setCurrentText("Stop");
    s.sheet.accept();
    EXPECT_FALSE(s.Used(3));
    EXPECT_FALSE(s.Used(4));
    EXPECT_FALSE(s.sheet.m_relays.IsOptoUsed(10));
    EXPECT_TRUE(s.Used(9));
    const auto* machine = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
    ASSERT_TRUE(machine);
    EXPECT_EQ(machine->GetInterfaceName(), "Ethernet");
    EXPECT_EQ(machine->m_slots[2].opto, -1);
    EXPECT_EQ(machine->GetCommandName(0), "Play");
    EXPECT_EQ(machine->GetCommandName(1), "Stop");
    EXPECT_EQ(machine->m_slots[0].relay, -1);
}

TEST(SrcPropSheet, AllDefaultMachineControlIsNotWritten)
{
    CSheet s;
    s.Open(2);
    s.Choose("relay1", "");
    s.Choose("relay2", "");
    s.sheet.accept();
    EXPECT_FALSE(s.sheet.m_machCtrl.FindByName("CAM    1"));
}

TEST(SrcPropSheet, OptoListsAreOffWhenEveryPointIsARelay)
{
    CSheet s(CRelayTable::kTypeAllRelays);
    s.Open(2);
    EXPECT_TRUE(s.Find<QComboBox>("relay1")->isEnabled());
    EXPECT_FALSE(s.Find<QComboBox>("opto1")->isEnabled());
}

TEST(SrcPropSheet, TallyRowsStoreExactlyWhatTheyShow)
{
    CSheet s;
    s.sheet.m_tallies.Add(CDeviceTallyRec("CAM    1", 6, "LATCH", -1, ""));
    s.sheet.m_relays.ClaimRelay(6);
    s.Open(1);
    dialogdriver::Grab(s.sheet, "src_props_tally");
    EXPECT_EQ(s.Find<QComboBox>("pgmRelay1")->currentText(), "6");
    EXPECT_EQ(s.Find<QComboBox>("pgmType1")->currentText(), "LATCH");
    EXPECT_EQ(s.Entries("pgmType1"), (QStringList { "", "LATCH", "PULSE" }));
    EXPECT_EQ(s.Entries("pstType1"), (QStringList { "", "PULSE", "LATCH" }));
    s.Choose("pgmRelay1", "");
    s.Find<QComboBox>("pgmType1")->setCurrentText("");
    s.Choose("pgmRelay5", "6");
    s.Find<QComboBox>("pgmType5")->setCurrentText("PULSE");
    s.Find<QComboBox>("pstType5")->setCurrentText("LATCH");
    s.sheet.accept();
    // The other source's record stays; CAM 1 has exactly row 5, rows without anything go.
    std::vector<std::string> rows;
    for (int i = 0; i < s.sheet.m_tallies.GetSize(); ++i) {
        const auto* tally = s.sheet.m_tallies.GetAtAs<CDeviceTallyRec>(i);
        if (!tally->IsDeleted())
            rows.push_back(tally->GetName() + "," + tally->GetPgmRelayText() + "," + tally->GetPgmTypeText()
                + "," + tally->GetPstRelayText() + "," + tally->GetPstTypeText());
    }
    EXPECT_EQ(rows, (std::vector<std::string> { "OTHER,9,PULSE,,", "CAM    1,6,PULSE,,LATCH" }));
    EXPECT_TRUE(s.Used(6));
}

TEST(SrcPropSheet, TallyChoicesSurviveSwitchingTabs)
{
    CSheet s;
    s.Open(1);
    s.Choose("pstRelay2", "8");
    s.sheet.SetActivePage(2);
    s.sheet.SetActivePage(1);
    EXPECT_EQ(s.Find<QComboBox>("pstRelay2")->currentText(), "8");
}

// A page left as it was keeps its records, even one it cannot show (an MP3 machine with a
// relay in slot 0 would lose the relay if the page rebuilt it).
TEST(SrcPropSheet, UnchangedPagesKeepTheirRecords)
{
    CSheet s;
    auto* machine = s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(0);
    machine->SetInterfaceText("MP3");
    s.Open(2);
    s.sheet.SetActivePage(1);
    griddriver::Flush();
    s.sheet.accept();
    ASSERT_EQ(s.sheet.m_machCtrl.GetSize(), 1);
    EXPECT_EQ(s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(0)->m_nInterface, CMachCtrlRec::kMp3);
    EXPECT_EQ(s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(0)->m_slots[0].relay, 3);
    EXPECT_TRUE(s.Used(3));
}

// The page shows five tallies; a change rebuilds them from its rows, and the relays of a sixth
// record of the source, which nothing showed, are given back with it.
TEST(SrcPropSheet, TallyRecordsBeyondTheRowsGiveBackTheirRelays)
{
    CSheet s;
    for (int relay : { 11, 12, 13, 14, 15, 16 }) {
        s.sheet.m_tallies.Add(CDeviceTallyRec("CAM    1", relay, "LATCH", -1, ""));
        s.sheet.m_relays.ClaimRelay(relay);
    }
    s.Open(1);
    s.Choose("pstType1", QStringLiteral("LATCH"));
    s.sheet.accept();
    int kept = 0;
    for (int i = s.sheet.m_tallies.IndexOfName("CAM    1"); i >= 0;
         i = s.sheet.m_tallies.IndexOfNameFrom(i + 1, "CAM    1"))
        ++kept;
    EXPECT_EQ(kept, 5);
    for (int relay : { 11, 12, 13, 14, 15 })
        EXPECT_TRUE(s.Used(relay)) << relay;
    EXPECT_FALSE(s.Used(16));
    EXPECT_TRUE(s.Used(9));
}

// The level scale's "0" stands under the 0 dB position of the -48..+12 range, four fifths
// along, not in the middle.
TEST(SrcPropSheet, LevelScaleLabelsStandUnderTheirValues)
{
    CSheet s;
    s.Open(0);
    const auto* scale = s.sheet.findChild<CSliderScale*>();
    ASSERT_NE(scale, nullptr);
    const int low = scale->PositionOf(0);
    const int zero = scale->PositionOf(48);
    const int high = scale->PositionOf(60);
    EXPECT_NEAR(zero - low, 4 * (high - zero), 4);
    const QLabel* label = scale->LabelAt(48);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "0");
    // Measured on the slider itself, apart from the scale's own reckoning: the handle's centre
    // travels from half a handle in from the left to half a handle in from the right, and 48 of
    // the range 0..60 lies four fifths along.
    const QSlider* slider = dialogdriver::Child<QSlider>(*scale->parentWidget(), "audioLevel");
    const int handle = slider->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, slider);
    const int under
        = scale->mapFromGlobal(
                   slider->mapToGlobal(QPoint(handle / 2 + (slider->width() - handle) * 4 / 5, 0)))
              .x();
    EXPECT_NEAR(label->geometry().center().x(), under, 2);
}

// The fixed lists of the three pages offer their entries in this order.
TEST(SrcPropSheet, FixedListsOfferTheirEntriesInOrder)
{
    struct Case {
        int page;
        const char* list;
        QStringList entries;
    };
    const Case cases[] = {
        { 0, "audioMode", { "MONO", "STEREO", "SAP", "DOLBY", "DOLBY E" } },
        { 1, "pgmType1", { "", "LATCH", "PULSE" } },
        { 1, "pgmType5", { "", "LATCH", "PULSE" } },
        { 2, "opcode1",
            { "", "Play", "Stop", "Fast Forward", "Rewind", "Ready", "Shuttle Reverse", "Shuttle Forward",
                "Manual Control", "Cue", "Jog Reverse", "Jog Forward" } },
        { 2, "interfaceType", { "Ethernet", "Relay" } },
        { 2, "machineType", { "VTR", "Server" } },
    };
    for (const Case& c : cases) {
        CSheet s;
        s.Open(c.page);
        EXPECT_EQ(s.Entries(c.list), c.entries) << c.list;
    }
}

// The sheet shows OK and Cancel only: no Apply and no Help button.
TEST(SrcPropSheet, OnlyOkAndCancel)
{
    CSheet s;
    s.Open(0);
    QStringList shown;
    for (const QAbstractButton* button : s.sheet.findChildren<QAbstractButton*>())
        if (button->isVisible() && qobject_cast<const QPushButton*>(button))
            shown << button->text().remove(QLatin1Char('&'));
    shown.sort();
    EXPECT_EQ(shown, (QStringList { "Cancel", "OK" }));
}

namespace {

// What the attributes layout shows of a record.
struct CShownAttributes {
    int levelPosition;
    QString levelText;
    bool embedded;
    bool aes;
    bool keyers[4];
    int processing;
    QString mode;
};

CShownAttributes ShownAttributes(const QWidget& parent)
{
    CShownAttributes shown {};
    shown.levelPosition = dialogdriver::Child<QSlider>(parent, "audioLevel")->value();
    shown.levelText = dialogdriver::Child<QLabel>(parent, "audioLevelText")->text();
    shown.embedded = dialogdriver::Child<QRadioButton>(parent, "embedded")->isChecked();
    shown.aes = dialogdriver::Child<QRadioButton>(parent, "aes")->isChecked();
    for (int i = 0; i < 4; ++i)
        shown.keyers[i]
            = dialogdriver::Child<QCheckBox>(parent, ("keyer" + std::to_string(i + 1)).c_str())->isChecked();
    shown.processing = dialogdriver::Child<QSlider>(parent, "levelProcessing")->value();
    shown.mode = dialogdriver::Child<QComboBox>(parent, "audioMode")->currentText();
    return shown;
}

void ExpectShown(const CShownAttributes& shown, const CShownAttributes& expected)
{
    EXPECT_EQ(shown.levelPosition, expected.levelPosition);
    EXPECT_EQ(shown.levelText, expected.levelText);
    EXPECT_EQ(shown.embedded, expected.embedded);
    EXPECT_EQ(shown.aes, expected.aes);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shown.keyers[i], expected.keyers[i]) << "keyer " << i + 1;
    EXPECT_EQ(shown.processing, expected.processing);
    EXPECT_EQ(shown.mode, expected.mode);
}

} // namespace

// The Attributes page and Default Source Attributes share one layout: the level slider stands at
// the level + 48 with the level in decimal beside it, a source type checks its radio button, key
// enable bits 0 to 3 check Keyer 1 to 4, the processing slider counts the lowest set bits and
// the mode list selects the mode's text. Without a record, the built-in defaults are shown.
TEST(SrcPropSheet, BothAttributeLayoutsShowEveryFieldOfTheRecord)
{
    struct Case {
        const char* what;
        bool record;
        CRouterSrcAttrRec shownRecord;
        CShownAttributes expected;
    };
    const Case cases[] = {
        { "highest level", true, CRouterSrcAttrRec("", 1, "DOLBY E", 12, 0x0A, 0),
            { 60, "12", false, true, { false, true, false, true }, 0, "DOLBY E" } },
        { "lowest level", true, CRouterSrcAttrRec("", 0, "MONO", -48, 0x01, 1),
            { 0, "-48", true, false, { true, false, false, false }, 1, "MONO" } },
        { "dolby", true, CRouterSrcAttrRec("", 0, "DOLBY", 3, 0x0C, 7),
            { 51, "3", true, false, { false, false, true, true }, 7, "DOLBY" } },
        { "no record", false, CRouterSrcAttrRec(),
            { 48, "0", true, false, { true, true, true, true }, 8, "STEREO" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            CSrcPropSheet sheet;
            sheet.m_strName = "CAM    1";
            sheet.m_strShortName = "C  1";
            sheet.m_relays.ApplyHardwareType(CRelayTable::kTypeAllEither);
            if (c.record) {
                CRouterSrcAttrRec own = c.shownRecord;
                own.SetName("CAM    1");
                sheet.m_attrs.Add(own);
            }
            sheet.show();
            griddriver::Flush();
            sheet.SetActivePage(0);
            griddriver::Flush();
            ExpectShown(ShownAttributes(sheet), c.expected);
            sheet.reject();
        }
        {
            CSystemConfigTable attrs(kSectionRouterSrcAttr);
            if (c.record) {
                CRouterSrcAttrRec defaults = c.shownRecord;
                defaults.SetName("DEFAULT");
                attrs.Add(defaults);
            }
            CDocumentData doc;
            CDefaultSrcAttrDlg dialog(attrs, doc);
            dialogdriver::Open(dialog);
            ExpectShown(ShownAttributes(dialog), c.expected);
            dialog.reject();
        }
    }
}

// The level slider runs from 0 to 60 (-48 to +12 dB) and the processing slider from 0 to 8, on
// the page and in the default dialog alike.
TEST(SrcPropSheet, AttributeSlidersCoverTheirRanges)
{
    CSheet s;
    s.Open(0);
    CSystemConfigTable attrs(kSectionRouterSrcAttr);
    CDocumentData doc;
    CDefaultSrcAttrDlg dialog(attrs, doc);
    dialogdriver::Open(dialog);
    for (const QWidget* parent :
        { static_cast<const QWidget*>(&s.sheet), static_cast<const QWidget*>(&dialog) }) {
        const auto* level = dialogdriver::Child<QSlider>(*parent, "audioLevel");
        const auto* processing = dialogdriver::Child<QSlider>(*parent, "levelProcessing");
        EXPECT_EQ(std::make_pair(level->minimum(), level->maximum()), std::make_pair(0, 60));
        EXPECT_EQ(std::make_pair(processing->minimum(), processing->maximum()), std::make_pair(0, 8));
    }
    dialog.reject();
}

// OK on a changed page takes every attributes record of the source out of the copy and appends
// the one it builds; the other records stay where they were.
TEST(SrcPropSheet, AttributesOkReplacesEveryRecordOfTheSourceByOne)
{
    CSheet s;
    s.sheet.m_attrs.Add(CRouterSrcAttrRec("CAM    1", 0, "MONO", -10, 15, 8));
    s.sheet.m_attrs.Add(CRouterSrcAttrRec("OTHER", 1, "SAP", -3, 15, 8));
    s.sheet.m_attrs.Add(CRouterSrcAttrRec("CAM    1", 0, "SAP", -20, 15, 8));
    s.Open(0);
    EXPECT_EQ(s.Find<QLabel>("audioLevelText")->text(), "-10") << "the first record of the source";
    s.Find<QSlider>("audioLevel")->setValue(-11 + 48);
    s.sheet.accept();
    std::vector<std::string> rows;
    for (int i = 0; i < s.sheet.m_attrs.GetSize(); ++i) {
        const auto* attr = s.sheet.m_attrs.GetAtAs<CRouterSrcAttrRec>(i);
        if (!attr->IsDeleted())
            rows.push_back(
                attr->GetName() + "," + attr->GetModeText() + "," + std::to_string(attr->m_nLevelDb));
    }
    EXPECT_EQ(rows, (std::vector<std::string> { "DEFAULT,STEREO,-6", "OTHER,SAP,-3", "CAM    1,MONO,-11" }));
}

// A relay list offers the free points that may be relays, an opto list those that may be optos,
// as the relay card's hardware type gives them; a list without a choice starts with its empty
// entry.
TEST(SrcPropSheet, ChoiceListsOfferOnlyThePointsTheCardAllowsForTheirUse)
{
    auto numbers = [](int from, int to, std::initializer_list<int> taken) {
        QStringList list { QString() };
        for (int n = from; n <= to; ++n)
            if (std::find(taken.begin(), taken.end(), n) == taken.end())
                list << QString::number(n);
        return list;
    };
    struct Case {
        int hardwareType;
        int page;
        const char* list;
        QStringList entries;
    };
    const Case cases[] = {
        // 16 relays and 5 optos: relays 3, 4 and 9 are held.
        { CRelayTable::kTypeRelaysOptos, 2, "relay3", numbers(1, 16, { 3, 4, 9 }) },
        { CRelayTable::kTypeRelaysOptos, 2, "opto3", numbers(17, 21, {}) },
        { CRelayTable::kTypeRelaysOptos, 1, "pgmRelay1", numbers(1, 16, { 3, 4, 9 }) },
        { CRelayTable::kTypeRelaysOptos, 1, "pstRelay5", numbers(1, 16, { 3, 4, 9 }) },
        // Eight points, each a relay or an opto.
        { CRelayTable::kTypeEightEither, 2, "relay10", numbers(1, 8, { 3, 4 }) },
        { CRelayTable::kTypeEightEither, 2, "opto1", numbers(1, 8, { 3, 4 }) },
        // 21 relays.
        { CRelayTable::kTypeAllRelays, 1, "pgmRelay2", numbers(1, 21, { 3, 4, 9 }) },
    };
    for (const Case& c : cases) {
        CSheet s(CRelayTable::kTypeAllEither);
        // The points the fixture holds, claimed again under the card's own type.
        s.sheet.m_relays.FreeAllAndSetType(c.hardwareType);
        for (int relay : { 3, 4, 9 })
            s.sheet.m_relays.ClaimRelay(relay);
        s.Open(c.page);
        EXPECT_EQ(dialogdriver::DroppedEntries(s.Find<QComboBox>(c.list)), c.entries)
            << c.list << " with hardware type " << c.hardwareType;
    }
}

// The device tallies of the source fill the rows in table order, the k-th of them in row k;
// other sources' tallies in between are skipped.
TEST(SrcPropSheet, TallyRowsShowTheSourcesRecordsInTableOrder)
{
    CSheet s;
    s.sheet.m_tallies.Add(CDeviceTallyRec("CAM    1", 6, "LATCH", -1, ""));
    s.sheet.m_tallies.Add(CDeviceTallyRec("VTR    1", 8, "PULSE", -1, ""));
    s.sheet.m_tallies.Add(CDeviceTallyRec("CAM    1", -1, "", 7, "PULSE"));
    for (int relay : { 6, 7, 8 })
        s.sheet.m_relays.ClaimRelay(relay);
    s.Open(1);
    auto row = [&s](int k) {
        const std::string n = std::to_string(k);
        return QStringList { s.Find<QComboBox>(("pgmRelay" + n).c_str())->currentText(),
            s.Find<QComboBox>(("pgmType" + n).c_str())->currentText(),
            s.Find<QComboBox>(("pstRelay" + n).c_str())->currentText(),
            s.Find<QComboBox>(("pstType" + n).c_str())->currentText() };
    };
    EXPECT_EQ(row(1), (QStringList { "6", "LATCH", "", "" }));
    EXPECT_EQ(row(2), (QStringList { "", "", "7", "PULSE" }));
    for (int k = 3; k <= 5; ++k)
        EXPECT_EQ(row(k), (QStringList { "", "", "", "" })) << "row " << k;
}

// A relay one tally list claims is offered by no other list of the page until it is given up.
TEST(SrcPropSheet, ARelayClaimedByOneTallyListLeavesTheOthers)
{
    CSheet s;
    s.Open(1);
    s.Choose("pgmRelay1", "8");
    for (const char* other : { "pstRelay1", "pgmRelay2", "pstRelay5" })
        EXPECT_FALSE(dialogdriver::DroppedEntries(s.Find<QComboBox>(other)).contains("8")) << other;
    s.Choose("pgmRelay1", "");
    EXPECT_FALSE(s.Used(8));
    for (const char* other : { "pstRelay1", "pgmRelay2", "pstRelay5" })
        EXPECT_TRUE(dialogdriver::DroppedEntries(s.Find<QComboBox>(other)).contains("8")) << other;
}

// A machine without a record of its own opens as the default record: relay interface, a VTR,
// no pre-roll, no relays or optos.
TEST(SrcPropSheet, MachineControlPageOpensADefaultRecordWithoutOne)
{
    CSheet s;
    s.sheet.m_machCtrl.RemoveAll();
    s.Open(2);
    EXPECT_EQ(s.Find<QComboBox>("interfaceType")->currentText(), "Relay");
    EXPECT_EQ(s.Find<QComboBox>("machineType")->currentText(), "VTR");
    EXPECT_EQ(s.Find<QSpinBox>("prerollSeconds")->value(), 0);
    EXPECT_EQ(s.Find<QSpinBox>("prerollFrames")->value(), 0);
    for (int f = 1; f <= CppgMachCtrl::kFunctionCount; ++f) {
        const std::string n = std::to_string(f);
        EXPECT_EQ(s.Find<QComboBox>(("relay" + n).c_str())->currentText(), "") << f;
        EXPECT_EQ(s.Find<QComboBox>(("opto" + n).c_str())->currentText(), "") << f;
        EXPECT_TRUE(s.Find<QComboBox>(("opto" + n).c_str())->isEnabled()) << f;
        EXPECT_FALSE(s.Find<QComboBox>(("opcode" + n).c_str())->isEnabled()) << f;
    }
}

// In relay mode OK builds the record from the relay and opto lists only: an Ethernet machine
// switched to relays and given a relay keeps none of its opcodes, every function's command is
// the default one again.
TEST(SrcPropSheet, RelayModeStoresTheRelaysAndTheDefaultCommands)
{
    CSheet s;
    auto* machine = s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(0);
    s.sheet.m_relays.FreeRelay(3);
    s.sheet.m_relays.FreeRelay(4);
    machine->m_slots[0].relay = -1;
    machine->m_slots[1].relay = -1;
    machine->SetInterfaceText("Ethernet");
    for (int f = 0; f < CppgMachCtrl::kFunctionCount; ++f)
        machine->SetCommandText(f, "Cue");
    s.Open(2);
    s.Choose("interfaceType", "Relay");
    s.Choose("relay1", "5");
    s.sheet.accept();
    const auto* stored = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetInterfaceName(), "Relay");
    EXPECT_EQ(stored->m_slots[0].relay, 5);
    const char* defaults[] = { "Play", "Stop", "Fast Forward", "Rewind", "Ready", "Shuttle Forward",
        "Shuttle Reverse", "Manual Control", "Cue", "Jog Reverse" };
    for (int f = 0; f < CppgMachCtrl::kFunctionCount; ++f)
        EXPECT_EQ(stored->GetCommandName(f), defaults[f]) << "function " << f + 1;
    EXPECT_TRUE(s.Used(5));
}

// A changed page replaces every machine-control record of the source by the one it builds,
// appended behind the other sources' records.
TEST(SrcPropSheet, MachineControlOkReplacesEveryRecordOfTheSourceByOne)
{
    CSheet s;
    CMachCtrlRec other("OTHER", "OT");
    other.m_nPrerollSeconds = 2;
    s.sheet.m_machCtrl.Add(other);
    CMachCtrlRec second("CAM    1", "C  1");
    second.m_nPrerollSeconds = 4;
    s.sheet.m_machCtrl.Add(second);
    s.Open(2);
    s.Choose("relay2", "6");
    s.sheet.accept();
    std::vector<std::string> rows;
    for (int i = 0; i < s.sheet.m_machCtrl.GetSize(); ++i) {
        const auto* m = s.sheet.m_machCtrl.GetAtAs<CMachCtrlRec>(i);
        if (!m->IsDeleted())
            rows.push_back(m->GetName() + "," + m->GetRelayText(0) + "," + m->GetRelayText(1) + ","
                + std::to_string(m->m_nPrerollSeconds));
    }
    EXPECT_EQ(rows, (std::vector<std::string> { "OTHER,,,2", "CAM    1,3,6,0" }));
    EXPECT_FALSE(s.Used(4));
    EXPECT_TRUE(s.Used(6));
}

// Every page is filled once, when first shown: choices made on a page survive a visit to the
// other pages, and its relay claims stay as the user left them.
TEST(SrcPropSheet, ChoicesSurviveSwitchingTabsOnEveryPage)
{
    {
        CSheet s;
        s.Open(0);
        s.Find<QSlider>("audioLevel")->setValue(-30 + 48);
        s.Find<QCheckBox>("keyer2")->setChecked(false);
        s.sheet.SetActivePage(2);
        s.sheet.SetActivePage(0);
        griddriver::Flush();
        EXPECT_EQ(s.Find<QSlider>("audioLevel")->value(), 18);
        EXPECT_EQ(s.Find<QLabel>("audioLevelText")->text(), "-30");
        EXPECT_FALSE(s.Find<QCheckBox>("keyer2")->isChecked());
    }
    {
        CSheet s;
        s.Open(2);
        s.Choose("relay1", "5");
        s.Find<QSpinBox>("prerollSeconds")->setValue(6);
        s.sheet.SetActivePage(0);
        s.sheet.SetActivePage(2);
        griddriver::Flush();
        EXPECT_EQ(s.Find<QComboBox>("relay1")->currentText(), "5");
        EXPECT_EQ(s.Find<QSpinBox>("prerollSeconds")->value(), 6);
        EXPECT_TRUE(s.Used(5));
        EXPECT_FALSE(s.Used(3));
        s.sheet.accept();
        const auto* stored = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->m_slots[0].relay, 5);
        EXPECT_EQ(stored->m_nPrerollSeconds, 6);
    }
}

// A relay machine shows no opcodes: its lists are selected only for an Ethernet machine. Switched
// to Ethernet, the functions whose opcode the user chose get it and the others none.
TEST(SrcPropSheet, ARelayMachineSwitchedToEthernetStoresOnlyTheChosenOpcodes)
{
    CSheet s;
    s.Open(2);
    for (int f = 1; f <= CppgMachCtrl::kFunctionCount; ++f)
        EXPECT_EQ(s.Find<QComboBox>(("opcode" + std::to_string(f)).c_str())->currentText(), "") << f;
    s.Choose("interfaceType", "Ethernet");
    s.Choose("opcode3", "Rewind");
    s.sheet.accept();
    const auto* stored = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetInterfaceName(), "Ethernet");
    for (int f = 0; f < CppgMachCtrl::kFunctionCount; ++f)
        EXPECT_EQ(stored->GetCommandName(f), f == 2 ? "Rewind" : "") << "function " << f + 1;
}

// A tally row that holds only an action is assigned and stored; a row that holds nothing is not.
TEST(SrcPropSheet, ATallyRowWithOnlyAnActionIsStored)
{
    CSheet s;
    s.Open(1);
    s.Choose("pstType3", "PULSE");
    s.sheet.accept();
    std::vector<std::string> rows;
    for (int i = 0; i < s.sheet.m_tallies.GetSize(); ++i) {
        const auto* tally = s.sheet.m_tallies.GetAtAs<CDeviceTallyRec>(i);
        if (!tally->IsDeleted() && tally->GetName() == "CAM    1")
            rows.push_back(tally->GetPgmRelayText() + "," + tally->GetPgmTypeText() + ","
                + tally->GetPstRelayText() + "," + tally->GetPstTypeText());
    }
    EXPECT_EQ(rows, (std::vector<std::string> { ",,,PULSE" }));
}

// A list that stays closed is not listed afresh: a point another list has taken since it was
// last listed can still be reached there with the keyboard (a digit, the arrow keys). Such a
// choice is refused: the list keeps the point it held, and no point ends up in two places.
TEST(SrcPropSheet, APointTakenElsewhereCannotBeChosenWithTheKeyboard)
{
    struct Case {
        int page;
        const char* taker;
        const char* list;
        const char* held; // what list shows and holds before
    };
    const Case cases[] = {
        { 2, "relay2", "relay1", "3" },
        { 2, "opto2", "opto1", "" },
        { 1, "pstRelay1", "pgmRelay1", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        CSheet s;
        s.Open(c.page);
        s.Choose(c.taker, "5");
        auto* list = s.Find<QComboBox>(c.list);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_5);
        griddriver::Flush();
        EXPECT_EQ(list->currentText(), QString::fromLatin1(c.held));
        EXPECT_EQ(s.Find<QComboBox>(c.taker)->currentText(), "5");
        EXPECT_TRUE(s.sheet.m_relays.IsRelayUsed(4) || s.sheet.m_relays.IsOptoUsed(4));
        if (std::string(c.held) == "3") {
            EXPECT_TRUE(s.Used(3)) << "the point held before stays claimed";
        }
        s.sheet.accept();
        if (c.page == 2) {
            const auto* stored = s.sheet.m_machCtrl.FindByNameAs<CMachCtrlRec>("CAM    1");
            ASSERT_TRUE(stored);
            const bool opto = std::string(c.list).rfind("opto", 0) == 0;
            EXPECT_EQ(opto ? stored->GetOptoText(0) : stored->GetRelayText(0), c.held);
            EXPECT_EQ(opto ? stored->GetOptoText(1) : stored->GetRelayText(1), "5");
        } else {
            const auto* stored = s.sheet.m_tallies.FindByNameAs<CDeviceTallyRec>("CAM    1");
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->GetPgmRelayText(), c.held);
            EXPECT_EQ(stored->GetPstRelayText(), "5");
        }
    }
}
