#pragma once

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <string>

#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

class CSystemConfigFile;

// A started test application with the relay fixture opened through File Open. It holds:
//   machine control "TAKE RLY" (take relay 7) and "VTR1" (relays 3 and 4, optos 5 and 6);
//   miscellaneous relays FAN 9 LATCH, an empty one, LAMP 10 PULSE;
//   GPI inputs on optos 17 (TAKE 0 LATCH) and 18 (MACRO 2 PULSE), hardware type 2;
//   serial devices "PINDRO 1" on port 3 and "EAS_STD" on port 2 (9600, 7, EVEN, 2, Xon/Xoff
//   on), the panel type "AVAILABLE_PANEL" (read as the document's "QT7731_PANEL") on port 1;
//   port 4 free;
//   EAS keywords (mode AUTO, macro 12, live macro 2, ...), both EAS displays and macros 12, 2
//   and 10; "DAUGHTER_CARD_TYPE" 16/5_MIX.
struct CRelayFixture {
    CRelayFixture();

    CSystemConfigFile& Config() const;
    CDorvanteDoc& Doc() const { return t.Doc(); }
    bool RelayUsed(int number) const;
    bool OptoUsed(int number) const;

    // Shows the dialog as the program does and lets its first events run.
    static void Open(QDialog& dialog);
    static void Ok(QDialog& dialog) { dialogdriver::Child<QPushButton>(dialog, "okButton")->click(); }
    static void Cancel(QDialog& dialog) { dialogdriver::Child<QPushButton>(dialog, "cancelButton")->click(); }
    // Saves a picture of the dialog for looking at it.

    CTestApp t;
};
