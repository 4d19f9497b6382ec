// The tests' headless set-up drops only the platform's notes about missing window features.
#include "support/ui/OffscreenPlatform.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

// Tests the message filter first as a plain predicate over type and text, then the environment the
// tests run in, then what really reaches stderr. A message is dropped only as a warning that
// begins with the platform's phrase: the same words sent as critical, or after "A note: ", are
// kept.
TEST(OffscreenPlatform, DropsOnlyNotesAboutMissingWindowFeatures)
{
    const struct {
        QtMsgType type;
        const char* message;
        bool dropped;
    } cases[] = {
        { QtWarningMsg, "This plugin does not support propagateSizeHints()", true },
        { QtWarningMsg, "This plugin does not support raise()", true },
        { QtWarningMsg, "This plugin does not support grabbing the keyboard", true },
        { QtCriticalMsg, "This plugin does not support raise()", false },
        { QtWarningMsg, "The grid lost its editor", false },
        { QtWarningMsg, "QObject::connect: No such signal CZVListCtrl::Gone()", false },
        { QtWarningMsg, "A note: This plugin does not support raise()", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(offscreen::IsMissingFeatureNote(c.type, QString::fromLatin1(c.message)), c.dropped)
            << c.message;
}

TEST(OffscreenPlatform, TheTestsRunOnTheOffscreenPlatformWithARuntimeDirectory)
{
    // The test creates no application and sets no variable, so both must be in place before it
    // runs.
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    EXPECT_FALSE(qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"));
}

TEST(OffscreenPlatform, OtherWarningsStillReachTheLog)
{
    testing::internal::CaptureStderr();
    qWarning("A warning of our own");
    qWarning("This plugin does not support raise()");
    const std::string log = testing::internal::GetCapturedStderr();
    // This check also proves the capture worked; an empty log would pass the next one by itself.
    EXPECT_NE(log.find("A warning of our own"), std::string::npos) << log;
    EXPECT_EQ(log.find("This plugin does not support"), std::string::npos) << log;
}
