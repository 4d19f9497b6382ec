/*
 * Exercises the document both alone, built from hand-made collaborators, and inside a started or
 * unstarted test application. The standalone cases change a collaborator directly and look for the
 * effect through the document, or the other way round, which shows that the two share state. The
 * rest cover retrieval from a target, the check on typed active levels, the reset done by a new
 * document, and saving and opening. Ports, counts and names are set to telltale values first, so
 * that a value left alone can be told from one that was reset or read.
 */
#include "app/DorvanteDoc.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "app/DorvanteApp.h"
#include "app/TargetLink.h"
#include "app/TargetSocket.h"
#include "config/ConfigSection.h"
#include "config/SystemConfigFile.h"
#include "platform/TextBoundary.h"
#include "support/ui/FakeSwitcher.h"
#include "support/ui/TestApp.h"

namespace {

// The subnet mask setting of a document that stands alone.
struct CHeldSubnetMask : ISubnetMaskSetting {
    std::string GetSubnetMask() const override { return mask; }
    void SetSubnetMask(const std::string& m) override { mask = m; }
    // Open to the tests, which set it behind the document's back and read what the document
    // stored.
    std::string mask;
};

// A document with no application: it works only through what it was given.
struct StandaloneDoc {
    StandaloneDoc()
        : link(socket, config)
        , doc(config, link, messages, files, setting)
    {
        // Runs after the document is built, yet still reaches it, because the document works on
        // this same configuration object. The tests need it for the audio source mode table to
        // have a first entry to rename.
        config.SetDefaults();
    }

    // Members are constructed in this order and destroyed in reverse, so whatever link and doc are
    // given must be declared above them. The document stays last.
    CTestContext context;
    CSystemConfigFile config;
    CTargetSocket socket;
    CTargetLink link;
    CScriptedMessages messages;
    CScriptedFilePrompt files;
    CHeldSubnetMask setting;
    CDorvanteDoc doc;
};

TEST(DorvanteDocTest, WorksOnlyThroughWhatItIsGiven)
{
    StandaloneDoc s;
    s.setting.mask = "127.0.0.4";
    ASSERT_TRUE(s.doc.OnNewDocument());
    EXPECT_EQ(s.doc.GetSubnetMask(), "127.0.0.4");
    s.doc.SetSubnetMask("127.0.0.5");
    EXPECT_EQ(s.setting.mask, "127.0.0.5");

    // The archive carries the configuration the document was given.
    s.config.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("GIVEN");
    s.doc.SetModifiedFlag(true);
    QTemporaryDir dir;
    const std::string path = text::PathFromQt(dir.filePath(QStringLiteral("doc.dvd")));
    ASSERT_TRUE(s.doc.OnSaveDocument(path));
    // Overwritten after the save, so that finding GIVEN again can only come from the archive.
    s.config.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("OTHER");
    ASSERT_TRUE(s.doc.OnOpenDocument(path));
    EXPECT_EQ(s.config.GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "GIVEN");

    // Its messages go to the messages it was given.
    EXPECT_FALSE(s.doc.StoreActiveLevelsText("99"));
    EXPECT_EQ(s.messages.Texts(), std::vector<std::string> { "Value out of range 1 to 16" });
    // The context's own message list stays empty: the refusal above went only to the messages
    // handed to the document.
    EXPECT_TRUE(s.context.messages.Texts().empty());
}

TEST(DorvanteDocTest, ARetrievalTellsThatTheContentsWereReplaced)
{
    StandaloneDoc s;
    QSignalSpy replaced(&s.doc, &CDorvanteDoc::ContentsReplaced);
    s.doc.RetrieveFromTarget(); // no target: the contents are reset
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_TRUE(s.messages.Texts().empty());

    // A retrieval that fails replaces nothing: it only says so.
    CFakeSwitcher refusing;
    refusing.SetRefusing(true);
    s.doc.SetTarget1(refusing.Address(), refusing.Port());
    s.doc.RetrieveFromTarget();
    // The spy counts from its creation, so a total still at 1 means the failed retrieval emitted
    // nothing.
    EXPECT_EQ(replaced.count(), 1);
    EXPECT_EQ(
        s.messages.Texts(), std::vector<std::string> { "Error retrieving configuration file from target" });
}

TEST(DorvanteDocTest, RetrieveWithOnlyTheSecondTargetResetsWithoutATransfer)
{
    StandaloneDoc s;
    CFakeSwitcher card;
    // An empty first address means no target, whatever the second holds. The port of 1234 is there
    // to show the reset, which brings it back to 6749.
    s.doc.SetTarget1("", 1234);
    s.doc.SetTarget2(card.Address(), card.Port());
    s.doc.m_nActiveLevels = 7;
    s.doc.m_nSourceInputs = 40;
    s.doc.m_strPanelType = "ZQTR_PANEL";
    s.config.GetTable(kSectionAudioSrcMode).GetAt(0)->SetName("KEPT");
    QSignalSpy replaced(&s.doc, &CDorvanteDoc::ContentsReplaced);

    s.doc.RetrieveFromTarget();
    EXPECT_TRUE(s.messages.Texts().empty());
    EXPECT_TRUE(card.Received().empty()) << "the second target is never asked";
    EXPECT_EQ(replaced.count(), 1);
    int port1 = 0;
    int port2 = 0;
    EXPECT_EQ(s.doc.GetTarget1(&port1), "");
    EXPECT_EQ(port1, 6749);
    // The second target outlives this reset, address and port alike, whereas OnNewDocument empties
    // the second address.
    EXPECT_EQ(s.doc.GetTarget2(&port2), card.Address());
    EXPECT_EQ(port2, card.Port());
    EXPECT_EQ(s.doc.m_nActiveLevels, 0);
    EXPECT_EQ(s.doc.m_nSourceInputs, 0);
    EXPECT_EQ(s.doc.m_strPanelType, "ZQTR_PANEL");
    // Stops the test before GetAt(0) if the reset had emptied the table.
    ASSERT_GT(s.config.GetTable(kSectionAudioSrcMode).GetSize(), 0);
    EXPECT_EQ(s.config.GetTable(kSectionAudioSrcMode).GetAt(0)->GetName(), "KEPT") << "nothing is read";
}

TEST(DorvanteDocTest, ActiveLevelsTakeOnlyANumberFromOneToSixteen)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    struct Case {
        const char* text;
        int stored;
        const char* message;
    };
    for (const Case& c : {
             // Text that starts with a number is judged by its range, so -3 gets the range
             // message, while text without a number gets the other one. Leading blanks and
             // trailing characters are ignored: " 12x" stores 12.
             Case { "0", 5, "Value out of range 1 to 16" },
             Case { "17", 5, "Value out of range 1 to 16" },
             Case { "-3", 5, "Value out of range 1 to 16" },
             Case { "abc", 5, "Invalid value was entered" },
             Case { "", 5, "Invalid value was entered" },
             Case { "1", 1, nullptr },
             Case { "16", 16, nullptr },
             Case { " 12x", 12, nullptr },
         }) {
        // None of the accepted texts yields 5, so finding 5 afterwards proves that a refused text
        // left the old value in place.
        t.Doc().m_nActiveLevels = 5;
        t.messages.Clear();
        EXPECT_EQ(t.Doc().StoreActiveLevelsText(c.text), c.message == nullptr) << c.text;
        EXPECT_EQ(t.Doc().m_nActiveLevels, c.stored) << c.text;
        EXPECT_EQ(t.messages.Texts(),
            c.message ? std::vector<std::string> { c.message } : std::vector<std::string> {})
            << c.text;
        // The size check keeps a missing message from being indexed; the comparison above has
        // already reported it. The mask leaves only the button bits of the style.
        if (c.message && !t.messages.m_shown.empty()) {
            EXPECT_EQ(t.messages.m_shown[0].style & kMsgButtonMask, kMsgOk);
        }
        // Storing the levels does not mark the document as modified, even when the value was
        // accepted.
        EXPECT_FALSE(t.Doc().IsModified()) << c.text;
    }
}

TEST(DorvanteDocTest, NewDocumentEmptiesTargetsAndKeepsThePanelType)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CDorvanteDoc& doc = t.Doc();
    doc.SetTarget1("127.0.0.1", 1000);
    doc.SetTarget2("127.0.0.2", 2000);
    doc.m_strPanelType = "917b";
    doc.m_nActiveLevels = 4;
    t.app->SetSubnetMask("127.0.0.255");
    ASSERT_TRUE(doc.OnNewDocument());
    // Both start at 0, so the ports checked below must have been written by the getters.
    int port1 = 0;
    int port2 = 0;
    EXPECT_EQ(doc.GetTarget1(&port1), "");
    EXPECT_EQ(doc.GetTarget2(&port2), "");
    EXPECT_EQ(port1, 6749);
    EXPECT_EQ(port2, 2000) << "the second port is set only with the second address";
    EXPECT_EQ(doc.m_strPanelType, "917b");
    EXPECT_EQ(doc.m_nActiveLevels, 0);
    // The mask belongs to the application and not to the document's contents, so a new document
    // still reports it.
    EXPECT_EQ(doc.GetSubnetMask(), "127.0.0.255");
}

TEST(DorvanteDocTest, SubnetMaskReachesTheApplication)
{
    CTestApp t;
    t.Doc().SetSubnetMask("127.0.0.3");
    EXPECT_EQ(t.Doc().GetSubnetMask(), "127.0.0.3");
    EXPECT_EQ(t.app->GetSubnetMask(), "127.0.0.3");
}

TEST(DorvanteDocTest, TransferFilesLiveInThePrivateDirectory)
{
    CTestApp t;
    const std::string receive = t.Doc().m_strReceiveFile;
    ASSERT_FALSE(receive.empty());
    // Only the name after the last slash is compared, since the directory differs between runs.
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole string would be
    // compared.
    EXPECT_EQ(receive.substr(receive.rfind('/') + 1), "vlmorconfigreceivefile.conf");
    EXPECT_EQ(t.Doc().m_strSendFile.substr(t.Doc().m_strSendFile.rfind('/') + 1), "vlmorconfigsendfile.conf");
}

TEST(DorvanteDocTest, DocumentFileRoundTripKeepsThePortsOfTheCurrentDocument)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    CDorvanteDoc& doc = t.Doc();
    doc.SetTarget1("127.0.0.1", 7000);
    doc.m_nSourceInputs = 33;
    doc.SetModifiedFlag(true);
    const std::string path = t.ProgramPath("a.dvd");
    ASSERT_TRUE(doc.OnSaveDocument(path));
    EXPECT_FALSE(doc.IsModified());

    // Address, port and inputs all differ now from what was saved. After opening, the address and
    // the 33 inputs return from the file, but the port stays 8000 and not 7000.
    doc.SetTarget1("", 8000);
    doc.m_nSourceInputs = 0;
    ASSERT_TRUE(doc.OnOpenDocument(path));
    int port = 0;
    EXPECT_EQ(doc.GetTarget1(&port), "127.0.0.1");
    EXPECT_EQ(port, 8000);
    EXPECT_EQ(doc.m_nSourceInputs, 33);
    EXPECT_EQ(doc.GetTitle(), "a.dvd");
}

TEST(DorvanteDocTest, ADocumentOfAnotherKindIsTakenWithoutReadingAnything)
{
    CTestApp t;
    ASSERT_TRUE(t.Start());
    t.Doc().m_nSourceInputs = 9;
    const std::string path = t.WriteProgramFile("other.bin", "PK\x03\x04 not ours, but long enough");
    // Success is returned although nothing was loaded, and no message appears, so a caller cannot
    // tell this case from a real load by the result.
    EXPECT_TRUE(t.Doc().OnOpenDocument(path));
    EXPECT_EQ(t.Doc().m_nSourceInputs, 9);
    EXPECT_TRUE(t.messages.Texts().empty());
}

} // namespace
