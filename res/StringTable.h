#pragma once

#include <string>

// The program's texts by number. Every message, header and label that the program shows is
// taken from here, so that each text exists once and exactly as the user sees it.
namespace strings {

// The text of id, or an empty text for an id the table does not hold.
const std::string& Get(int id);

// The text of id formatted with printf arguments.
std::string Format(int id, ...);

} // namespace strings

// Ids used by name in the code.
enum StringId : int {
    IDS_OLE_INIT_FAILED = 100,
    IDS_ROUTER_LEVEL_1 = 101,
    IDS_ROUTER_LEVEL_2 = 102,
    IDS_ROUTER_LEVEL_3 = 103,
    IDS_SOCKETS_INIT_FAILED = 104,
    IDS_NAME = 121,
    IDS_REPLICATE_SOURCE = 123,
    IDS_PROPERTIES = 126,
    IDS_ROUTER_LEVEL_4 = 147,
    IDS_ROUTER_LEVEL_5 = 148,
    IDS_ROUTER_LEVEL_6 = 149,
    IDS_ROUTER_LEVEL_7 = 150,
    IDS_ROUTER_LEVEL_8 = 151,
    IDS_VIDEO_FORMAT_CAPTION = 152,
    IDS_RELAY_FREE_RELAYS = 153,
    IDS_RELAY_FREE_OPTOS = 154,
    IDS_RELAY_MAKE_CHANGE = 155,
    IDS_SELECT_ROUTER_CONFIG = 156,
    IDS_ROUTER_CONFIG_CURRENT = 157,
    IDS_ROUTER_CONFIG_OUT_OF_DATE = 158,
    IDS_CLEAR_ROUTER_CONFIG = 159,
    IDS_RELAY_FREE_LINE = 186,
    IDS_VERIFY_NO_ERRORS = 200,
    IDS_INPUT_GROUP = 203,
    IDS_LEVEL_USED_TWICE = 204,
    IDS_LEVEL_OUT_OF_RANGE = 205,
    IDS_LEVEL_USED_BY_MONITOR = 206,
    IDS_ASSIGNMENT = 207,
    IDS_PRIMARY_OUTPUT_FIRST_NAME = 211,
    IDS_OUTPUT_PROGRAM = 237,
    IDS_OUTPUT_PRESET = 238,
    IDS_OUTPUT_PREVIEW = 239,
    IDS_OUTPUT_AUX_BUS_1 = 240,
    IDS_OUTPUT_AUX_BUS_2 = 241,
    IDS_LATCH = 243,
    IDS_PULSE = 244,
    IDS_DEVICE_TYPE = 254,
    IDS_BAUD_RATE = 255,
    IDS_CHAR_LENGTH = 256,
    IDS_PARITY = 257,
    IDS_STOP_BITS = 258,
    IDS_XON_XOFF = 259,
    IDS_RTS_CTS = 260,
    IDS_YES = 261,
    IDS_NO = 262,
    IDS_PARITY_EVEN = 263,
    IDS_PARITY_NONE = 264,
    IDS_PARITY_ODD = 265,
    IDS_PORT = 270,
    IDS_PANEL_QT7731 = 271,
    IDS_ENABLE = 279,
    IDS_DISABLE = 280,
    IDS_LEVEL_USED_BY_AUDIO_ONLY = 288,
    IDS_PROGRAM_RELAY = 291,
    IDS_PROGRAM_TYPE = 292,
    IDS_PRESET_RELAY = 293,
    IDS_PRESET_TYPE = 294,
    IDS_PANEL_AVAILABLE = 283,
    IDS_ROUTER_VLM_RQLS = 297,
    IDS_ROUTER_VLM_KPX4C = 298,
    IDS_READ_ERROR_CONTINUE = 32777,
    IDS_PARSE_ERROR = 32778,
};
