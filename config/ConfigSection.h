#pragma once

#include <string>

// The sections of the main configuration file by element type id. The id is the table's
// element type, the index of its record kind and the key of its header.
enum ConfigSection : int {
    kSectionPrimaryOutput = 0,
    kSectionAudioOnlySrcAttr = 1,
    kSectionRouterSrcAttr = 2,
    kSectionRouterSrc = 3,
    kSectionMachCtrl = 4,
    kSectionDeviceTally = 5,
    kSectionMacro = 6,
    kSectionAudioOnlySrc = 7,
    kSectionAudioMonitorSrc = 8,
    kSectionAudioMonitorMode = 9,
    kSectionAudioSrcMode = 10,
    kSectionAudioOnlyButton = 11,
    kSectionPanelButton = 12,
    kSectionKeyInputButton = 13,
    kSectionKeyMarrySrc = 14,
    kSectionMachCtrlSerialPort = 15,
    kSectionControlPanelType = 16,
    kSectionRouterSerialConfig = 17,
    kSectionMiscRelay = 18,
    kSectionMonitorText = 19,
    kSectionPanelKeypadButton = 20,
    kSectionGPI = 21,
    kSectionRouterLogicalToPhysical = 22,
    kSectionLogfileTarget = 23,
    kSectionFlashVersionData = 24,
    kSectionMisc = 25,
    kSectionDebugControl = 26,
    kSectionEASDisplayConfig = 27,
    kSectionRouterSrcIndex = 28,
    kSectionRouterSrcMacro = 29,
    kSectionVideoFormatHD1080I = 30,
    kSectionVideoFormatHD1080I50 = 31,
    kSectionVideoFormatHD720P = 32,
    kSectionVideoFormatHD720P50 = 33,
    kSectionVideoFormatSD525 = 34,
    kSectionVideoFormatSD625 = 35,
    kSectionCount = 36,
};

// The six video-format sections hold consecutive ids, from HD1080I to SD625.
constexpr int kFirstVideoFormatSection = kSectionVideoFormatHD1080I;
constexpr int kLastVideoFormatSection = kSectionVideoFormatSD625;
constexpr bool IsVideoFormatSection(int id)
{
    return id >= kFirstVideoFormatSection && id <= kLastVideoFormatSection;
}

// The header line of a section exactly as the file carries it (misspellings included); the
// empty text for an id outside 0 to 35.
const std::string& ConfigSectionHeader(int id);
// The id of a header, compared exactly; -1 when no section bears it.
int FindConfigSection(const std::string& header);
