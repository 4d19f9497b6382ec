#pragma once

#include <QWidget>

#include <memory>

class CDiscoveryMessage;
class CDorvanteDoc;
class CSelectTargetDlg;

// The main window's view: the mock-up of the configured master-control panel. The frame and
// the document ask it to redraw the parts that an edit changed.
class CDorvanteView : public QWidget {
    Q_OBJECT
public:
    explicit CDorvanteView(QWidget* parent = nullptr);
    ~CDorvanteView() override;

    CDorvanteDoc* GetDocument() const;

    // Runs once, when the view first shows its new document at start-up. When the program was
    // started with a router database file, it starts the start-up target discovery.
    void OnInitialUpdate();
    // Start-up has given the configuration its defaults. The end of the start-up discovery
    // is handled only from now on, so that the retrieved configuration is not replaced by
    // the defaults; an end that came earlier is handled now.
    void OnStartupComplete();
    // Redraws the areas that show button assignments.
    void InvalidateButtonAreas();
    // Redraws the keypad, on the panel types that draw one.
    void InvalidateKeypad();

protected:
    void customEvent(QEvent* event) override;

private:
    // A reply of the start-up discovery, or its end.
    void OnDiscoveryReply(const CDiscoveryMessage& message);
    // Takes the command line's subnet mask, selects the target named like the router and
    // retrieves its configuration.
    void FinishStartupDiscovery();

    // The start-up target selection; it never shows a window.
    std::unique_ptr<CSelectTargetDlg> m_pStartupSelection;
    bool m_bStartupComplete = false;
    bool m_bDiscoveryEnded = false;
};
