#pragma once

#include <QDialogButtonBox>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/DorvanteDoc.h"
#include "config/SerialPortTable.h"
#include "config/SystemConfigFile.h"
#include "editors/controls/ZVListCtrl.h"
#include "support/ui/DialogDriver.h"
#include "support/ui/TestApp.h"

// A started application whose table of serially connected devices (Section, records of type
// Rec: a name and a port) holds the given records, each claiming its port as the section
// reader does.
template <class Rec, int Section> struct CPortTableFixture {
    explicit CPortTableFixture(const std::vector<std::pair<std::string, int>>& records)
    {
        EXPECT_TRUE(t.Start());
        Table().RemoveAll();
        Ports().ResetAll();
        for (const auto& [name, port] : records) {
            Table().Add(Rec(name, port));
            if (port != -1) {
                Ports().SetInUse(port, true);
                Ports().SetOwner(port, name);
            }
        }
        t.Doc().SetModifiedFlag(false);
    }

    CSystemConfigTable& Table() const { return t.app->Config().GetTable(Section); }
    CSerialPortTable& Ports() const { return t.Doc().m_serialPorts; }
    const Rec* Record(int i) const { return Table().template GetAtAs<Rec>(i); }

    CTestApp t;
};

// The fixture's dialog (made from the configuration and the document), open as the active
// window.
template <class Fixture, class Dialog> struct CPortTableEditor : Fixture {
    explicit CPortTableEditor(const std::vector<std::pair<std::string, int>>& records)
        : Fixture(records)
        , dialog(this->t.app->Config(), this->t.Doc())
    {
        dialogdriver::Open(dialog);
    }

    CZVListCtrl* Grid() const { return dialog.Grid(); }
    void Ok() { dialogdriver::Click(dialog, QDialogButtonBox::Ok); }
    void Cancel() { dialogdriver::Click(dialog, QDialogButtonBox::Cancel); }

    Dialog dialog;
};
