/*
 * Drives the target selection dialog against a scripted responder on the loopback address and
 * checks what it lists, shows and writes to the document. The fixture points the dialog's
 * discovery at the responder, showing the dialog starts a discovery, and the replies become list
 * entries that are paired into a chassis group and a card group. The tests then press OK or Cancel
 * and compare the document's two targets and its subnet mask with the expected values. Waiting
 * relies on a running count of ended discoveries, so a test that refreshes has to wait for the
 * next higher number.
 */
#include "app/SelectTargetDlg.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/DiscoveryMessage.h"
#include "app/DorvanteDoc.h"
#include "app/MainFrame.h"
#include "platform/IPAddressCtrl.h"
#include "support/core/TestReply.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/DiscoveryEndWatcher.h"
#include "support/ui/DiscoveryResponder.h"
#include "support/ui/EventWait.h"
#include "support/ui/LoopbackDiscoveryScope.h"
#include "support/ui/TargetSnapshot.h"
#include "support/ui/TestApp.h"

namespace {

using Datagram = CDiscoveryResponder::Datagram;
using Stored = CTargetSnapshot;

// The dialog opened on a document, with its discovery aimed at a responder on the loopback
// address.
struct DialogFixture {
    DialogFixture(
        std::vector<Datagram> script, const std::string& target1, const std::string& mask = "127.0.0.1")
        : responder(std::move(script))
        , document(app.Doc())
        , dialog(&document)
    {
        // The dialog is already built when the document gets its target and mask, so it has to
        // read them later, when it is shown. Port and reply wait must also be set before the first
        // show, because showing starts a discovery.
        document.SetTarget1(target1, 6749);
        document.SetSubnetMask(mask);
        dialog.Launcher().SetDiscoveryPort(responder.Port());
        dialog.Launcher().SetReplyWait(CDiscoveryResponder::kReplyWaitMs);
        dialog.installEventFilter(&watcher);
    }

    void OpenAndWait()
    {
        // Uses show() and not exec(), so control returns to the test while the discovery runs.
        dialog.show();
        WaitForEnds(1);
    }
    // The number n counts from the construction of the fixture, not from the last action: the
    // opening gives 1, the first refresh 2, the second 3. A timeout fails the test but, as ASSERT
    // leaves just this function, the caller runs on.
    void WaitForEnds(int n)
    {
        ASSERT_TRUE(WaitUntil([&] { return watcher.ends >= n; }));
    }

    QListWidget* List() const { return dialogdriver::Child<QListWidget>(dialog, "targetList"); }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < List()->count(); ++i)
            names.push_back(List()->item(i)->text().toStdString());
        return names;
    }
    // Reads the selection and not the current row, since a Qt list can have a current item with
    // nothing selected. The result is a zero-based row, or -1 for no selection.
    int Selected() const
    {
        const auto rows = List()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    std::string Shown(const char* name) const
    {
        return dialogdriver::Child<QLabel>(dialog, name)->text().toStdString();
    }
    void Press(QDialogButtonBox::StandardButton which)
    {
        dialogdriver::Child<QDialogButtonBox>(dialog)->button(which)->click();
    }
    CIPAddressCtrl* Mask() const { return dialogdriver::Child<CIPAddressCtrl>(dialog, "subnetMask"); }

    // Members are built in this order and destroyed in reverse: the dialog needs the document,
    // which belongs to the application, so the dialog must go before the application does. The
    // responder comes first because its port is needed to aim the dialog.
    CDiscoveryResponder responder;
    CTestApp app;
    CDorvanteDoc& document;
    CSelectTargetDlg dialog;
    CDiscoveryEndWatcher watcher;
};

// These two form a pair through their names: "CHS1" plus "_CRD" gives the name of the card. The
// third reply has a chassis model too, but its name matches neither.
const CTestReply kChassis = TargetReply("CHS1", "QT730_CHASS rev 3", "127.0.0.2", 6749);
const CTestReply kCard = TargetReply("CHS1_CRD", "QT730_CARD", "127.0.0.3", 6750);
const CTestReply kOther = TargetReply("X", "QT730_CHASS", "127.0.0.4", 7000);

} // namespace

TEST(SelectTargetDlg, ShowsItsCaptionButtonGroupsAndLabels)
{
    DialogFixture f({}, "127.0.0.2");
    f.OpenAndWait();
    EXPECT_EQ(f.dialog.windowTitle(), QStringLiteral("Select Target to Configure"));
    EXPECT_EQ(dialogdriver::Button(f.dialog, "refreshButton")->text(), QStringLiteral("Refresh"));
    const std::pair<const char*, QString> groups[]
        = { { "chassis", QStringLiteral("Chassis") }, { "card", QStringLiteral("Card") } };
    const std::pair<const char*, const char*> fields[]
        = { { "Name", "Name:" }, { "Address", "IP Address:" }, { "Port", "Port:" }, { "Model", "Model:" },
              { "Type", "Target Type:" }, { "Family", "Target Family:" } };
    for (const auto& [prefix, title] : groups) {
        auto* box = f.dialog.findChild<QGroupBox*>(QString::fromLatin1(prefix) + QStringLiteral("Group"));
        ASSERT_TRUE(box) << prefix;
        EXPECT_EQ(box->title(), title);
        auto* form = qobject_cast<QFormLayout*>(box->layout());
        ASSERT_TRUE(form) << prefix;
        for (const auto& [field, caption] : fields) {
            auto* value = box->findChild<QLabel*>(QString::fromLatin1(prefix) + QString::fromLatin1(field));
            ASSERT_TRUE(value) << prefix << field;
            // Asking the form for the label of this value proves that the caption stands beside
            // the right field, not merely that such a text exists somewhere in the group.
            auto* label = qobject_cast<QLabel*>(form->labelForField(value));
            ASSERT_TRUE(label) << prefix << field;
            EXPECT_EQ(label->text().toStdString(), caption) << prefix;
        }
    }
    bool maskLabelled = false;
    for (const QLabel* label : f.dialog.findChildren<QLabel*>())
        maskLabelled = maskLabelled || label->text() == QStringLiteral("Subnet Mask:");
    EXPECT_TRUE(maskLabelled);
}

TEST(SelectTargetDlg, ListsRepliesPairsChassisAndCardAndStoresThemOnOK)
{
    // Differs from the plain chassis reply by its trailing blanks alone. The blanks must go before
    // names are compared, or the card "CHS1_CRD" would not find its chassis.
    CTestReply padded = kChassis;
    padded.name = "CHS1     ";
    CTestReply qt8z = TargetReply("Q8", "QT8Z_CHASS", "127.0.0.5", 6800);
    // The leading "x" shows that the model text is recognised inside the string and not just at
    // its start.
    CTestReply hd = TargetReply("HD", "xHD7731 REV A", "127.0.0.6", 6801);
    CTestReply unknown = TargetReply("U", "QT731", "127.0.0.7");
    // Carries the address of the current target, so if it were listed it would also be preselected
    // and the expected row would no longer be -1.
    CTestReply wrongType = TargetReply("T", "QT730_CHASS", "127.0.0.2");
    wrongType.type = 2;
    CTestReply router = kChassis;
    router.family = 1;
    // Twenty characters, which fill the name field completely, so the name has to be read by
    // length and cannot count on a terminating zero.
    CTestReply fullName = TargetReply("ABCDEFGHIJKLMNOPQRST", "QT8Z_CHASS", "127.0.0.8", 1);
    // Starts with "chs1" in lower case and has a model that fits no rule, so when the search lands
    // on it both groups stay empty.
    CTestReply lowerCase = TargetReply("chs1x", "QT731", "127.0.0.7");

    // One run of the dialog: what the responder sends, which address the document holds
    // beforehand, and what must be listed, selected, shown and stored after OK.
    struct Case {
        const char* what;
        std::vector<Datagram> script;
        std::string currentTarget;
        std::vector<std::string> listed;
        int selected;
        std::string chassisName, cardName;
        Stored stored;
    };
    const Stored none { "", 0, "", 0 };
    const Case cases[] = {
        { "no answer", {}, "127.0.0.2", {}, -1, "", "", none },
        { "chassis then card", { Send(kChassis), Send(kCard) }, "127.0.0.2", { "CHS1", "CHS1_CRD" }, 0,
            "CHS1", "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "card first, preselected", { Send(kCard), Send(kChassis) }, "127.0.0.3", { "CHS1_CRD", "CHS1" }, 0,
            "CHS1", "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "prefix search picks the card", { Send(kOther), Send(kCard), Send(kChassis) }, "127.0.0.2",
            { "X", "CHS1_CRD", "CHS1" }, 1, "CHS1", "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "prefix search starts after the first item", { Send(kCard), Send(kChassis) }, "127.0.0.2",
            { "CHS1_CRD", "CHS1" }, 1, "CHS1", "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "prefix search ignores case", { Send(kOther), Send(lowerCase), Send(kChassis) }, "127.0.0.2",
            { "X", "chs1x", "CHS1" }, 1, "", "", none },
        { "trailing blanks removed", { Send(padded), Send(kCard) }, "127.0.0.2", { "CHS1", "CHS1_CRD" }, 0,
            "CHS1", "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "QT8Z is its own card", { Send(qt8z) }, "127.0.0.5", { "Q8" }, 0, "Q8", "Q8",
            { "127.0.0.5", 6800, "127.0.0.5", 6800 } },
        { "HD7731 has no card", { Send(hd) }, "127.0.0.6", { "HD" }, 0, "HD", "",
            { "127.0.0.6", 6801, "", 0 } },
        { "card without its chassis", { Send(kCard) }, "127.0.0.3", { "CHS1_CRD" }, 0, "", "CHS1_CRD",
            { "", 0, "127.0.0.3", 6750 } },
        { "model of no rule", { Send(unknown) }, "127.0.0.7", { "U" }, 0, "", "", none },
        { "not preselected", { Send(kChassis), Send(kCard) }, "127.0.0.99", { "CHS1", "CHS1_CRD" }, -1, "",
            "", none },
        { "repeated name listed once",
            { Send(kChassis), Send(TargetReply("CHS1", "QT8Z_CHASS", "127.0.0.9")) }, "127.0.0.9", { "CHS1" },
            -1, "", "", none },
        { "wrong device type ignored", { Send(wrongType), Send(kOther) }, "127.0.0.2", { "X" }, -1, "", "",
            none },
        { "any family", { Send(router) }, "127.0.0.2", { "CHS1" }, 0, "CHS1", "",
            { "127.0.0.2", 6749, "", 0 } },
        { "name fills its field", { Send(fullName) }, "127.0.0.8", { "ABCDEFGHIJKLMNOPQRST" }, 0,
            "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", { "127.0.0.8", 1, "127.0.0.8", 1 } },
        { "short datagram first", { Sized(100), Send(kChassis) }, "127.0.0.2", {}, -1, "", "", none },
        { "long datagram first", { Sized(147), Send(kChassis) }, "127.0.0.2", {}, -1, "", "", none },
        { "late reply lost", { Send(kChassis), Send(kCard, 2000) }, "127.0.0.2", { "CHS1" }, 0, "CHS1", "",
            { "127.0.0.2", 6749, "", 0 } },
    };
    for (const Case& c : cases) {
        // A new fixture for each case, because OK changes the document and the responder's script
        // belongs to one case.
        DialogFixture f(c.script, c.currentTarget);
        // OK stores both groups as shown: an empty Card group empties the second target.
        f.document.SetTarget2("127.0.0.50", 99);
        f.OpenAndWait();
        EXPECT_EQ(f.Names(), c.listed) << c.what;
        EXPECT_EQ(f.Selected(), c.selected) << c.what;
        EXPECT_EQ(f.Shown("chassisName"), c.chassisName) << c.what;
        EXPECT_EQ(f.Shown("cardName"), c.cardName) << c.what;
        f.Press(QDialogButtonBox::Ok);
        EXPECT_EQ(f.dialog.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(CTargetSnapshot::Of(f.document), c.stored) << c.what;
        EXPECT_EQ(f.document.GetSubnetMask(), "127.0.0.1") << c.what;
        // Closing the dialog drops its entries, so the stored values must be compared through the
        // document.
        EXPECT_TRUE(f.dialog.Targets().empty()) << c.what;
    }
}

TEST(SelectTargetDlg, GroupsShowEveryTextOfTheSelectedPair)
{
    CTestReply chassis = kChassis;
    chassis.family = 4;
    DialogFixture f({ Send(chassis), Send(kCard) }, "127.0.0.99");
    f.OpenAndWait();
    // Picking the card has to fill the Chassis group as well: the chassis is looked up by the
    // card's name without "_CRD".
    f.List()->setCurrentRow(1); // the user picks the card
    EXPECT_EQ(f.Shown("chassisName"), "CHS1");
    EXPECT_EQ(f.Shown("chassisAddress"), "127.0.0.2");
    EXPECT_EQ(f.Shown("chassisPort"), "6749");
    EXPECT_EQ(f.Shown("chassisModel"), "QT730_CHASS rev 3");
    EXPECT_EQ(f.Shown("chassisType"), "Signal Processor");
    EXPECT_EQ(f.Shown("chassisFamily"), "Miscellaneous");
    EXPECT_EQ(f.Shown("cardName"), "CHS1_CRD");
    EXPECT_EQ(f.Shown("cardAddress"), "127.0.0.3");
    EXPECT_EQ(f.Shown("cardPort"), "6750");
    EXPECT_EQ(f.Shown("cardFamily"), "Master Control");
    dialogdriver::Grab(f.dialog, "select_target");

    // A target whose model matches no rule empties both groups.
    DialogFixture g({ Send(kChassis), Send(TargetReply("U", "QT731", "127.0.0.7")) }, "127.0.0.2");
    g.OpenAndWait();
    // Row 0 was preselected and filled the groups, so this change shows that they are emptied and
    // not just left blank from the start.
    g.List()->setCurrentRow(1);
    EXPECT_EQ(g.Shown("chassisName"), "");
    EXPECT_EQ(g.Shown("cardAddress"), "");
    g.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(CTargetSnapshot::Of(g.document), (Stored { "", 0, "", 0 }));
}

TEST(SelectTargetDlg, RefreshQueriesTheAddressInTheSubnetMaskControl)
{
    // 383 keeps its low 8 bits: the control shows 127.0.0.1, but the document's text is no
    // address, so the first discovery sends nothing.
    DialogFixture f({ Send(kChassis), Send(kCard) }, "127.0.0.2", "383.0.0.1");
    f.OpenAndWait();
    // 383 is 256 + 127, so its low 8 bits give 127. The control therefore holds a usable address
    // although the document's text is none.
    EXPECT_EQ(f.Mask()->GetAddressText(), "127.0.0.1");
    EXPECT_TRUE(f.Names().empty());

    dialogdriver::Child<QPushButton>(f.dialog, "refreshButton")->click();
    // The opening counted as the first end even though it sent nothing, so the refresh is the
    // second.
    f.WaitForEnds(2);
    EXPECT_EQ(f.Names(), (std::vector<std::string> { "CHS1", "CHS1_CRD" }));
    EXPECT_EQ(f.Selected(), 0);

    // A second refresh empties the list first and lists the same targets once.
    dialogdriver::Child<QPushButton>(f.dialog, "refreshButton")->click();
    // Checked before events are processed again, so the click itself must have emptied the list.
    EXPECT_TRUE(f.Names().empty());
    f.WaitForEnds(3);
    EXPECT_EQ(f.Names(), (std::vector<std::string> { "CHS1", "CHS1_CRD" }));
    // Three discoveries have ended but the responder is expected to report two: the one at opening
    // had no address to query.
    EXPECT_EQ(f.responder.Stop().size(), 2u);

    f.Mask()->Field(3)->setText("2");
    f.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(f.document.GetSubnetMask(), "127.0.0.2");
    EXPECT_EQ(CTargetSnapshot::Of(f.document), (Stored { "127.0.0.2", 6749, "127.0.0.3", 6750 }));
}

TEST(SelectTargetDlg, UnreadableMaskShowsAsZerosAndCancelChangesNothing)
{
    DialogFixture f({ Send(kChassis) }, "127.0.0.2", "");
    f.document.SetTarget2("127.0.0.50", 99);
    f.OpenAndWait();
    EXPECT_EQ(f.Mask()->GetAddressText(), "0.0.0.0");
    const auto bytes = kChassis.Bytes();
    // Puts an entry in by hand, so that the check for an empty target list after Cancel has
    // something to remove. The length of 146 bytes is that of a complete reply, and QByteArray
    // copies the bytes.
    ASSERT_TRUE(f.dialog.AddTargetFromReply(QByteArray(reinterpret_cast<const char*>(bytes.data()), 146)));
    f.Press(QDialogButtonBox::Cancel);
    EXPECT_EQ(f.dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(f.dialog.Targets().empty()) << "Cancel deletes the entries too";
    EXPECT_EQ(CTargetSnapshot::Of(f.document), (Stored { "127.0.0.2", 6749, "127.0.0.50", 99 }));
    EXPECT_EQ(f.document.GetSubnetMask(), "");
}

TEST(SelectTargetDlg, SelectTargetByNameWorksWithoutAWindow)
{
    CTestReply qt8z = TargetReply("Q8", "QT8Z_CHASS", "127.0.0.5", 6800);
    CTestReply hd = TargetReply("HD", "HD7731 REV A", "127.0.0.6", 6801);
    // A card's chassis is named by the part of its name before the first "_CRD"; a card whose
    // name holds none has no chassis.
    CTestReply cardOfCard = TargetReply("CHS1_CRD_CRD", "QT730_CARD", "127.0.0.7", 6751);
    CTestReply loneCard = TargetReply("CARD9", "QT730_CARD", "127.0.0.8", 6752);
    struct Case {
        std::string name;
        Stored stored;
    };
    // Both targets start with values of their own, so a target left alone can be told from one
    // that was emptied.
    const Stored before { "127.0.0.40", 1, "127.0.0.50", 2 };
    const Case cases[] = {
        { "CHS1", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "CHS1_CRD", { "127.0.0.2", 6749, "127.0.0.3", 6750 } },
        { "CHS1_CRD_CRD", { "127.0.0.2", 6749, "127.0.0.7", 6751 } },
        { "CARD9", { "127.0.0.40", 1, "127.0.0.8", 6752 } }, // the chassis keeps its value
        { "Q8", { "127.0.0.5", 6800, "127.0.0.5", 6800 } },
        { "HD", { "127.0.0.6", 6801, "127.0.0.50", 2 } }, // the card keeps its value
        { "chs1", before },
        { "", before },
    };
    for (const Case& c : cases) {
        CTestApp app;
        CDorvanteDoc& document = app.Doc();
        document.SetTarget1(before.target1, before.port1);
        document.SetTarget2(before.target2, before.port2);
        // Declared after the application so that it is destroyed first, while the document it
        // points to still exists.
        CSelectTargetDlg selection(&document);
        for (const CTestReply& r : { kChassis, kCard, qt8z, hd, cardOfCard, loneCard }) {
            const auto bytes = r.Bytes();
            EXPECT_TRUE(
                selection.AddTargetFromReply(QByteArray(reinterpret_cast<const char*>(bytes.data()), 146)));
        }
        // Data that is no complete reply is refused through the return value, and the entries
        // added before it stay usable.
        EXPECT_FALSE(selection.AddTargetFromReply(QByteArray()));
        // Writes to the document at once; no OK is needed and no window appears.
        selection.SelectTargetByName(c.name);
        EXPECT_EQ(CTargetSnapshot::Of(document), c.stored) << c.name;
        EXPECT_FALSE(selection.isVisible());
    }
}

TEST(SelectTargetDlg, OpenedAgainStartsWithAnEmptyList)
{
    DialogFixture f({ Send(kChassis), Send(kCard) }, "127.0.0.2");
    f.OpenAndWait();
    f.Press(QDialogButtonBox::Cancel);
    // Showing the same dialog object again starts a second discovery, which the responder answers
    // with the same script. The list must be empty before those replies come in.
    f.dialog.show();
    EXPECT_TRUE(f.Names().empty());
    f.WaitForEnds(2);
    EXPECT_EQ(f.Names(), (std::vector<std::string> { "CHS1", "CHS1_CRD" }));
    EXPECT_EQ(f.Shown("cardName"), "CHS1_CRD");
}

TEST(SelectTargetDlg, TheCommandOpensTheDialogOnTheDocument)
{
    CDiscoveryResponder responder({ Send(kChassis), Send(kCard) });
    // The command creates its own dialog, so the test cannot reach its launcher beforehand as the
    // fixture does. This object sets the port and reply wait from outside and has to live until
    // the command has returned.
    CLoopbackDiscoveryScope aim(responder.Port(), CDiscoveryResponder::kReplyWaitMs);
    CTestApp t;
    t.app->SetSubnetMask("127.0.0.1");
    ASSERT_TRUE(t.Start());
    t.Doc().SetTarget1("127.0.0.3", 1);
    std::vector<std::string> listed;
    // Queued before the command is triggered, because the trigger does not return until the modal
    // dialog closes. The timer fires in the dialog's own event loop, and the captured locals are
    // still alive then.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CSelectTargetDlg*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        auto* list = dialog->findChild<QListWidget*>("targetList");
        // Waits for the two entries themselves, since no watcher is installed on this dialog to
        // count ended discoveries.
        EXPECT_TRUE(WaitUntil([&] { return list->count() == 2; }));
        for (int i = 0; i < list->count(); ++i)
            listed.push_back(list->item(i)->text().toStdString());
        dialogdriver::Child<QDialogButtonBox>(*dialog)->button(QDialogButtonBox::Ok)->click();
    });
    t.app->GetMainFrame()->GetAction(CMainFrame::ID_SELECT_TARGET)->trigger();
    EXPECT_EQ(listed, (std::vector<std::string> { "CHS1", "CHS1_CRD" }));
    EXPECT_EQ(CTargetSnapshot::Of(t.Doc()), (Stored { "127.0.0.2", 6749, "127.0.0.3", 6750 }));
    EXPECT_EQ(t.Doc().GetSubnetMask(), "127.0.0.1");
}

// Replies handed to the dialog one by one, as the discovery posts them: the pair shown follows
// the entry the user picked, and a refresh preselects that entry again.
TEST(SelectTargetDlg, TheUsersPickStaysCurrentAsRepliesArriveAndAcrossARefresh)
{
    // With an empty script the responder stays silent, so the entries come from the deliveries
    // below, in a fixed order. The address matches none of them, which leaves the choice to the
    // user.
    DialogFixture f({}, "127.0.0.99");
    f.OpenAndWait();
    const auto deliver = [&](const CTestReply& reply) {
        const auto bytes = reply.Bytes();
        CDiscoveryMessage message(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
        // sendEvent handles the message before it returns and does not take ownership, so the
        // event can live on the stack and the checks can follow without waiting.
        QCoreApplication::sendEvent(&f.dialog, &message);
    };
    deliver(kChassis);
    EXPECT_EQ(f.Selected(), -1);
    f.List()->setCurrentRow(0);
    EXPECT_EQ(f.Shown("chassisName"), "CHS1");
    EXPECT_EQ(f.Shown("cardName"), "");
    // The card answers after the user picked its chassis: the Card group shows it at once.
    deliver(kCard);
    // The new entry must not move the selection: row 0 stays selected while its pair is completed.
    EXPECT_EQ(f.Selected(), 0);
    EXPECT_EQ(f.Shown("cardName"), "CHS1_CRD");

    // The user picks the card; after a refresh the card's reply preselects it again.
    f.List()->setCurrentRow(1);
    dialogdriver::Child<QPushButton>(f.dialog, "refreshButton")->click();
    EXPECT_TRUE(f.Names().empty());
    deliver(kChassis);
    EXPECT_EQ(f.Selected(), -1) << "the chassis is not the entry picked last";
    deliver(kCard);
    EXPECT_EQ(f.Selected(), 1);
    f.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(CTargetSnapshot::Of(f.document), (Stored { "127.0.0.2", 6749, "127.0.0.3", 6750 }));
}

// Refresh empties the list, but the groups keep the pair last shown until another entry is
// selected: OK after a refresh that found nothing stores that pair.
TEST(SelectTargetDlg, RefreshKeepsThePairShownUntilAnotherIsSelected)
{
    DialogFixture f({ Send(kChassis), Send(kCard) }, "127.0.0.2");
    f.OpenAndWait();
    // The rest of the test depends on a pair being shown before the refresh, so it stops here if
    // none is.
    ASSERT_EQ(f.Selected(), 0);
    // Nobody answers on 127.0.0.9.
    f.Mask()->Field(3)->setText("9");
    dialogdriver::Child<QPushButton>(f.dialog, "refreshButton")->click();
    f.WaitForEnds(2);
    EXPECT_TRUE(f.Names().empty());
    EXPECT_EQ(f.Shown("chassisName"), "CHS1");
    EXPECT_EQ(f.Shown("cardName"), "CHS1_CRD");
    f.Press(QDialogButtonBox::Ok);
    EXPECT_EQ(CTargetSnapshot::Of(f.document), (Stored { "127.0.0.2", 6749, "127.0.0.3", 6750 }));
    // The mask comes from the control as edited, while the targets come from the pair found under
    // the earlier address.
    EXPECT_EQ(f.document.GetSubnetMask(), "127.0.0.9");
}
