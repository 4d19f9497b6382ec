#pragma once

#include <QWidget>

#include "panelview/AudioSelect.h"
#include "panelview/AutomationSel.h"
#include "panelview/BreakawayArea.h"
#include "panelview/ChannelSelArea.h"
#include "panelview/KeyerArea.h"
#include "panelview/Keypad.h"
#include "panelview/LCDArea.h"
#include "panelview/MachineCtrlArea.h"
#include "panelview/PanelContext.h"
#include "panelview/SourceSel.h"
#include "panelview/TakeArea.h"
#include "panelview/TransitionArea.h"
#include "panelview/Utility2Area.h"
#include "panelview/UtilityArea.h"

class CDC;
class QPrinter;

// The main window's view: the mock-up of the configured master-control panel. On every paint
// it lays the areas out for the document's panel type as integer fractions of its client
// rectangle and lets each draw; clicks go to the clickable areas, which open their editors
// through the main window's actions. The frame and the document ask it to redraw the parts
// that an edit changed. It prints the same picture.
class CDorvanteView : public QWidget {
    Q_OBJECT
public:
    // Command numbers of the print commands the view takes.
    enum Command : int {
        ID_FILE_PRINT = 57607,
        ID_FILE_PRINT_DIRECT = 57608,
        ID_FILE_PRINT_PREVIEW = 57609,
    };

    explicit CDorvanteView(const CPanelContext& context, QWidget* parent = nullptr);
    ~CDorvanteView() override;

    // Runs once, when the view first shows its new document at start-up. When the program was
    // started with a router database file, it has the start-up target discovery started.
    void OnInitialUpdate();
    // Redraws the areas that show button assignments, as they last recorded them.
    void InvalidateButtonAreas();
    // Redraws the keypad, for "ZQTR_PANEL" only.
    void InvalidateKeypad();

    // Lays the areas out for client and lets them draw, in their order.
    void OnDraw(CDC& dc, const CRect& client);
    // Computes every area's rectangles for the document's panel type; an unknown type lays
    // nothing out.
    void LayoutAreas(const CRect& client);
    // A left button released or pressed at point, passed to the areas.
    void OnLButtonUp(unsigned flags, CPoint point);
    void OnLButtonDown(unsigned flags, CPoint point);

    // File Print: the print dialog, then the printout. Print Direct: the printout on the
    // default printer. Print Preview: the preview window.
    void OnFilePrint();
    void OnFilePrintDirect();
    void OnFilePrintPreview();
    // Draws the picture on printer, laid out for the view's size in the printer's units.
    bool PrintTo(QPrinter& printer);

    const CRect& GetKeypadRect() const { return m_keypad.GetOuterRect(); }
    CAudioSelect& AudioSelect() { return m_audioSelect; }
    CSourceSel& SourceSel() { return m_sourceSel; }
    CKeyerArea& KeyerArea() { return m_keyerArea; }
    CKeypad& Keypad() { return m_keypad; }
    CTakeArea& TakeArea() { return m_takeArea; }
    CTransitionArea& TransitionArea() { return m_transitionArea; }
    CUtilityArea& UtilityArea() { return m_utilityArea; }
    CUtility2Area& Utility2Area() { return m_utility2Area; }
    CAutomationSel& AutomationSel() { return m_automationSel; }
    CBreakawayArea& BreakawayArea() { return m_breakawayArea; }
    CLCDArea& LCDArea() { return m_lcdArea; }
    CMachineCtrlArea& MachineCtrlArea() { return m_machineCtrlArea; }
    CChannelSelArea& ChannelSelArea() { return m_channelSelArea; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void LayoutQT7731(int W, int H);
    void LayoutSevenTypes(int W, int H);
    CRect ClientRect() const;
    void Invalidate(const CRect& rect);

    CPanelContext m_context;
    CUtility2Area m_utility2Area;
    CUtilityArea m_utilityArea;
    CAutomationSel m_automationSel;
    CKeypad m_keypad;
    CChannelSelArea m_channelSelArea;
    CTransitionArea m_transitionArea;
    CKeyerArea m_keyerArea;
    CLCDArea m_lcdArea;
    CBreakawayArea m_breakawayArea;
    CMachineCtrlArea m_machineCtrlArea;
    CTakeArea m_takeArea;
    CAudioSelect m_audioSelect;
    CSourceSel m_sourceSel;
};
