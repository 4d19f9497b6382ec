#pragma once

// Stops the fuzz run with a finding when a property the target checks does not hold.
inline void FuzzCheck(bool holds)
{
    if (!holds)
        __builtin_trap();
}
