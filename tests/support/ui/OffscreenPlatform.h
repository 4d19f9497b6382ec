#pragma once

#include <QString>
#include <QtGlobal>

// The headless set-up the user-interface tests and benchmarks share, made before their
// QApplication: the offscreen platform unless another is asked for, a runtime directory of
// their own when the environment names none (Qt warns of a missing one and falls back to a
// shared path), and a message handler that drops the offscreen platform's notes about window
// features it lacks. Every other message goes on to the handler that was there before.
namespace offscreen {

void Prepare();
// TRUE for a note of a platform about a window feature it does not support ("This plugin does
// not support raise()", "... propagateSizeHints()", "... grabbing the keyboard", ...).
bool IsMissingFeatureNote(QtMsgType type, const QString& message);

} // namespace offscreen
