#pragma once

#include <functional>

// Runs the event loop until done() holds or timeoutMs has passed; returns done().
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 10000);

// Runs the event loop for ms, so that whatever is posted meanwhile is delivered.
void RunEventsFor(int ms);
