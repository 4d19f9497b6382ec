#pragma once

#include <QWidget>

class CDorvanteDoc;

// The main window's view: the mock-up of the configured master-control panel. The frame and
// the document ask it to redraw the parts that an edit changed.
class CDorvanteView : public QWidget {
    Q_OBJECT
public:
    explicit CDorvanteView(QWidget* parent = nullptr);

    CDorvanteDoc* GetDocument() const;

    // Runs once, when the view first shows its new document at start-up.
    void OnInitialUpdate();
    // Redraws the areas that show button assignments.
    void InvalidateButtonAreas();
    // Redraws the keypad, on the panel types that draw one.
    void InvalidateKeypad();
};
