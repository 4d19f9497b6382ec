#include "platform/TextBoundary.h"

#include <gtest/gtest.h>

#include <string>

#include "res/StringTable.h"

TEST(TextBoundary, EveryByteBecomesOneCharacterAndComesBack)
{
    std::string all;
    for (int b = 1; b <= 255; ++b)
        all.push_back(char(b));
    const QString shown = text::ToQt(all);
    ASSERT_EQ(shown.size(), 255);
    for (int b = 1; b <= 255; ++b)
        EXPECT_EQ(shown[b - 1].unicode(), b) << b;
    EXPECT_EQ(text::FromQt(shown), all);
    EXPECT_EQ(text::ToQt(all.c_str()), shown);
    // Byte 0 is the end of a text: on its own it is the empty text both ways.
    EXPECT_TRUE(text::ToQt(std::string(1, '\0')).isEmpty());
    EXPECT_EQ(text::FromQt(QString(QChar(0))), "");
}

TEST(TextBoundary, ANulEndsTheTextBothWays)
{
    EXPECT_EQ(text::ToQt(std::string("AB\0CD", 5)), QStringLiteral("AB"));
    QString withNul = QStringLiteral("AB");
    withNul.append(QChar(0));
    withNul.append(QStringLiteral("CD"));
    EXPECT_EQ(text::FromQt(withNul), "AB");
    EXPECT_TRUE(text::ToQt(static_cast<const char*>(nullptr)).isEmpty());
}

TEST(TextBoundary, ACharacterBeyondLatin1BecomesAQuestionMark)
{
    const QString pasted
        = QStringLiteral("CAM") + QChar(0x20AC) + QChar(0x0100) + QStringLiteral("1") + QChar(0xFF);
    EXPECT_EQ(text::FromQt(pasted), "CAM??1\xFF");
}

TEST(TextBoundary, PathsKeepTheFileSystemsEncoding)
{
    const std::string path = "/tmp/caf\xC3\xA9/x.conf"; // UTF-8, as the file system names it
    const QString shown = text::PathToQt(path);
    EXPECT_EQ(shown, QStringLiteral("/tmp/caf") + QChar(0xE9) + QStringLiteral("/x.conf"));
    EXPECT_EQ(text::PathFromQt(shown), path);
}

// A folder named in an 8-bit encoding is no UTF-8: its name is shown byte for byte, not as
// replacement marks.
TEST(TextBoundary, APathTheEncodingDoesNotReadIsShownByteForByte)
{
    EXPECT_EQ(text::PathToQt("/tmp/caf\xE9 \xDC/x.conf"),
        QStringLiteral("/tmp/caf") + QChar(0xE9) + QStringLiteral(" ") + QChar(0xDC)
            + QStringLiteral("/x.conf"));
}

TEST(TextBoundary, TableTextIsTheStringTablesText)
{
    EXPECT_EQ(text::TableText(IDS_NAME), QStringLiteral("Name"));
    EXPECT_EQ(text::TableText(IDS_LATCH), QStringLiteral("LATCH"));
    EXPECT_TRUE(text::TableText(-1).isEmpty()); // an id the table does not hold
}
