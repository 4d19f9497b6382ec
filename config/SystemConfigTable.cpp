/*
 * Binds each section id of the main file to the record class that the generic table code works
 * with. A table holds an element type id, and Kind turns it into an entry of one constant array
 * shared by all tables. Copying, comparing and updating references then go to inherited routines,
 * and the methods here fix the arguments those routines get.
 */
#include "config/SystemConfigTable.h"

#include "config/AudioMonitorModeRec.h"
#include "config/AudioMonitorSrcRec.h"
#include "config/AudioOnlyButtonRec.h"
#include "config/AudioOnlySrcAttrRec.h"
#include "config/AudioOnlySrcRec.h"
#include "config/AudioSrcModeRec.h"
#include "config/ControlPanelTypeRec.h"
#include "config/DebugControlRec.h"
#include "config/DeviceTallyRec.h"
#include "config/EASDisplayConfigRec.h"
#include "config/FlashVersionDataRec.h"
#include "config/GPIRec.h"
#include "config/KeyInputButtonRec.h"
#include "config/KeyMarrySrcRec.h"
#include "config/LogfileTargetRec.h"
#include "config/MachCtrlRec.h"
#include "config/MachCtrlSerialPortRec.h"
#include "config/MacroRec.h"
#include "config/MiscRec.h"
#include "config/MiscRelayRec.h"
#include "config/MonitorTextRec.h"
#include "config/PanelButtonRec.h"
#include "config/PanelKeypadButtonRec.h"
#include "config/QT730VideoFormatHD1080I50Rec.h"
#include "config/QT730VideoFormatHD1080IRec.h"
#include "config/QT730VideoFormatHD720P50Rec.h"
#include "config/QT730VideoFormatHD720PRec.h"
#include "config/QT730VideoFormatSD525Rec.h"
#include "config/QT730VideoFormatSD625Rec.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterPrimaryOutputRec.h"
#include "config/RouterSerialConfigRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcIndexDorvanteRec.h"
#include "config/RouterSrcMacroRec.h"
#include "config/RouterSrcRec.h"
#include "config/SubsectionTable.h"

namespace {

// A video format reads its whole section; the six formats share one assignment.
template <class R> constexpr CRecordKind VideoFormatKind()
{
    // Naming the common base as the copy type lets a record of one format be assigned from
    // another's; true marks the kind as one that takes its whole section.
    return KindCopiedAs<R, CQT730VideoFormatRec>(true);
}

// The record kind of each section of the main file, by element type id.
const CRecordKind kKinds[kSectionCount] = {
    KindOf<CRouterPrimaryOutputRec>(), // 0
    KindOf<CAudioOnlySrcAttrRec>(), // 1
    KindOf<CRouterSrcAttrRec>(), // 2
    KindOf<CRouterSrcRec>(), // 3
    KindOf<CMachCtrlRec>(), // 4
    KindOf<CDeviceTallyRec>(), // 5
    KindOf<CMacroRec>(), // 6
    KindOf<CAudioOnlySrcRec>(), // 7
    KindOf<CAudioMonitorSrcRec>(), // 8
    KindOf<CAudioMonitorModeRec>(), // 9
    KindOf<CAudioSrcModeRec>(), // 10
    KindOf<CAudioOnlyButtonRec>(), // 11
    KindOf<CPanelButtonRec>(), // 12
    KindOf<CKeyInputButtonRec>(), // 13
    KindOf<CKeyMarrySrcRec>(), // 14
    KindOf<CMachCtrlSerialPortRec>(), // 15
    KindOf<CControlPanelTypeRec>(), // 16
    KindOf<CRouterSerialConfigRec>(), // 17
    KindOf<CMiscRelayRec>(), // 18
    KindOf<CMonitorTextRec>(), // 19
    KindOf<CPanelKeypadButtonRec>(), // 20
    KindOf<CGPIRec>(), // 21
    KindOf<CRouterLogicalToPhysicalRec>(), // 22
    KindOf<CLogfileTargetRec>(), // 23
    KindOf<CFlashVersionDataRec>(), // 24
    KindOf<CMiscRec>(), // 25
    KindOf<CDebugControlRec>(), // 26
    KindOf<CEASDisplayConfigRec>(), // 27
    KindOf<CRouterSrcIndexDorvanteRec>(), // 28
    KindOf<CRouterSrcMacroRec>(), // 29
    VideoFormatKind<CQT730VideoFormatHD1080IRec>(), // 30
    VideoFormatKind<CQT730VideoFormatHD1080I50Rec>(), // 31
    VideoFormatKind<CQT730VideoFormatHD720PRec>(), // 32
    VideoFormatKind<CQT730VideoFormatHD720P50Rec>(), // 33
    VideoFormatKind<CQT730VideoFormatSD525Rec>(), // 34
    VideoFormatKind<CQT730VideoFormatSD625Rec>(), // 35
};

} // namespace

// The returned entry is static, so callers may keep the pointer but do not own it.
const CRecordKind* CSystemConfigTable::Kind(int id) const
{
    // The position in kKinds is the id, and two swapped rows would still compile, so a new section
    // needs its row at its own number. Id 35 is the last one accepted; 36 gives null.
    if (id < 0 || id >= kSectionCount)
        return nullptr;
    return &kKinds[id];
}

CSystemConfigTable& CSystemConfigTable::Assign(const CSystemConfigTable& src)
{
    // True leaves marked records out, so the copy can be shorter than src and a record's index may
    // differ between the two.
    AssignRecords(src, true);
    return *this;
}

void CSystemConfigTable::AssignSubsection(const CSubsectionTable& src)
{
    // Marked records are dropped on the way into the working copy, whereas
    // CSubsectionTable::AssignSystemTable keeps them on the way back.
    AssignRecords(src, true);
}

bool CSystemConfigTable::IsEqual(const CSystemConfigTable& other) const
{
    return RecordsMatch(other);
}

void CSystemConfigTable::UpdateReferences(CRouterDataFile* routerData, CSrcNameChangeList* changes)
{
    // The order of calls across tables matters: the router source table fills changes, and the
    // tables that follow it read the finished list. The primary output table is updated with a
    // null list.
    UpdateRecordReferences(routerData, changes);
}
