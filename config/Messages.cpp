#include "config/Messages.h"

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
