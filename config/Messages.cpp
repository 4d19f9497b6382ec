#include "config/Messages.h"

int IMessages::ShowWithPath(const std::string& format, const std::string& path, int style)
{
    return Show(WithPath(format, path), style);
}

std::string WithPath(const std::string& format, const std::string& path)
{
    const size_t at = format.find("%s");
    if (at == std::string::npos)
        return format;
    return format.substr(0, at) + path + format.substr(at + 2);
}

int DefaultAnswer(int style)
{
    switch (style & kMsgButtonMask) {
    case kMsgYesNo:
    case kMsgYesNoCancel:
        return kAnswerYes;
    default:
        return kAnswerOk;
    }
}
