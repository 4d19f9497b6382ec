#pragma once

// A small macro format for the macro editor's tests: actions ON and OFF (and one too wide for
// the action column), areas CONTROL (DONE, WAIT 1:10, HOLD with a huge range) and SOURCE_SEL
// (SELECT: a source, a bus choice, digits), and an area whose name is too wide for its column.
inline constexpr const char* kSmallMacroFormat = R"([START_CONFIG_FILE]
[TEXT]
TYPE=ACTION
SEL=ON
SEL=OFF
SEL=TOGGLE
[TEXT]
TYPE=BUS
SEL=PGM
SEL=PST
[FCN]
TYPE=DONE
NAME=End
VALUE=NONE
STATE=NONE
TEXT8=NONE
[FCN]
TYPE=WAIT
NAME=Wait
VALUE=NUMBER,1:10
STATE=NONE
TEXT8=NONE
[FCN]
TYPE=SELECT
NAME=Select
VALUE=SOURCE
STATE=BUS
TEXT8=NUMBER
[FCN]
TYPE=HOLD
NAME=Hold
VALUE=NUMBER,0:2000000000
STATE=NONE
TEXT8=NONE
[AREA]
TYPE=CONTROL
FCN=DONE
FCN=WAIT
FCN=HOLD
[AREA]
TYPE=SOURCE_SEL
FCN=SELECT
[AREA]
TYPE=MUCH_TOO_WIDE
FCN=DONE
[END_CONFIG_FILE]
)";
