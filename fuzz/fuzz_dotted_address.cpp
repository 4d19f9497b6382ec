// Arbitrary text through the dotted address reader: every field it gives is 0 to 255, and the
// text it formats reads back to the same fields and the same number.
#include <cstdint>
#include <string_view>

#include "config/DottedAddress.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const dotted::Fields fields = dotted::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    for (int field : fields)
        FuzzCheck(field >= 0 && field <= 255);
    FuzzCheck(dotted::Parse(dotted::Format(fields)) == fields);
    const uint32_t number = dotted::ToNumber(fields);
    FuzzCheck(dotted::FromNumber(number) == fields);
    FuzzCheck(dotted::ToNumber(dotted::FromNumber(~number)) == ~number);
    return 0;
}
