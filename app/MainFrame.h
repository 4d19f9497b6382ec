#pragma once

#include <QMainWindow>

class CDorvanteApp;
class CDorvanteView;

// The program's one top-level window: the menu with every command, and the panel view.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(CDorvanteApp& app);
    ~CMainFrame() override;

    CDorvanteView* GetView() const { return m_pView; }
    // Shows the new document: the title, then the view's start-up work.
    void InitialUpdateFrame();

protected:
    // Asks to save a modified document before the window closes.
    void closeEvent(QCloseEvent* event) override;

private:
    void UpdateTitle();

    CDorvanteApp& m_app;
    CDorvanteView* m_pView = nullptr;
};
