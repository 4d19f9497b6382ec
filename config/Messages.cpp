/*
 * Puts a path into a message format by joining texts, not by printf, so percent signs in the path
 * stay as they are, and picks a style's default answer.
 */
#include "config/Messages.h"

int IMessages::ShowWithPath(const std::string& format, const std::string& path, int style)
{
    return Show(WithPath(format, path), style);
}

CAroundPath AroundPath(const std::string& format)
{
    const size_t at = format.find("%s");
    if (at == std::string::npos)
        return { format, {}, false };
    return { format.substr(0, at), format.substr(at + 2), true };
}

std::string WithPath(const std::string& format, const std::string& path)
{
    const CAroundPath parts = AroundPath(format);
    return parts.holdsPath ? parts.before + path + parts.after : format;
}

int DefaultAnswer(int style)
{
    // The mask drops the icon bits: 0x24 becomes 0x4, which is kMsgYesNo.
    switch (style & kMsgButtonMask) {
    case kMsgYesNo:
    case kMsgYesNoCancel:
        return kAnswerYes;
    default:
        return kAnswerOk;
    }
}
