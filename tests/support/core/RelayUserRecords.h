/*
 * Each record tells which text describes its use of a relay or opto number, and gives the number
 * up by clearing its own field and calling FreeRelay on the table passed in. The value -1 marks an
 * empty field, and a record counts as assigned while a field holds something else. The
 * configuration hands out one table per section header, so code that knows only headers can reach
 * the records.
 */
#pragma once

#include <string>
#include <vector>

#include "config/ConfigFile.h"
#include "config/ConfigRecord.h"
#include "config/ConfigSection.h"
#include "config/ConfigTable.h"
#include "config/RelayTable.h"
#include "config/RelayUser.h"

// Small records that take relays and optos the way the machine control, device tally,
// miscellaneous relay and GPI records do, and a configuration holding one section of each, so
// that the relay table's search and release can be tested on their own.
class CTestMachineRec : public CConfigRecord, public IRelayUser {
public:
    CTestMachineRec() = default;
    // Passing other as true keeps the record assigned even when every slot is -1, for a record
    // that is in use for a reason besides its relays.
    CTestMachineRec(const std::string& name, std::vector<int> slots, bool other = false)
        : m_slots(std::move(slots))
        , m_bOther(other)
    {
        m_strName = name;
    }
    void Assign(const CTestMachineRec& src)
    {
        AssignBase(src);
        m_slots = src.m_slots;
        m_bOther = src.m_bOther;
    }
    // Slot k (0-based) holding number is described by text 132 + k.
    int GetRelayUsage(int number) const override { return Slot(number) >= 0 ? 132 + Slot(number) : 0; }
    // Relays and optos share the same slots here, so a number gets the same answer whichever of
    // the two is asked for.
    int GetOptoUsage(int number) const override { return GetRelayUsage(number); }
    void ReleaseRelay(int number, CRelayTable& table) override { Clear(number, table); }
    void ReleaseOpto(int number, CRelayTable& table) override { Clear(number, table); }
    bool IsAssigned() const override
    {
        for (int s : m_slots) {
            if (s != -1)
                return true;
        }
        return m_bOther;
    }

    std::vector<int> m_slots;
    bool m_bOther = false;

private:
    // Finds the first slot that holds number, or -1. With slots {5, 7, 5}, number 5 gives 0 and so
    // text 132, while 7 gives 1 and text 133. Since -1 stands for an empty slot, it would match
    // one and is no number to ask about.
    int Slot(int number) const
    {
        for (size_t k = 0; k < m_slots.size(); ++k) {
            if (m_slots[k] == number)
                return int(k);
        }
        return -1;
    }
    // Empties the first matching slot before the table is told. The table's FreeRelay is called
    // even when no slot holds number.
    void Clear(int number, CRelayTable& table)
    {
        const int k = Slot(number);
        if (k >= 0)
            m_slots[size_t(k)] = -1;
        table.FreeRelay(number);
    }
};

class CTestTallyRec : public CConfigRecord, public IRelayUser {
public:
    CTestTallyRec() = default;
    CTestTallyRec(const std::string& name, int program, int preset)
        : m_nProgram(program)
        , m_nPreset(preset)
    {
        m_strName = name;
    }
    void Assign(const CTestTallyRec& src)
    {
        AssignBase(src);
        m_nProgram = src.m_nProgram;
        m_nPreset = src.m_nPreset;
    }
    int GetRelayUsage(int number) const override
    {
        // The program relay is tested first: when both fields hold 12, the answer for 12 is 130,
        // not 131.
        return m_nProgram == number ? 130 : m_nPreset == number ? 131 : 0;
    }
    void ReleaseRelay(int number, CRelayTable& table) override
    {
        // Both fields are tested independently, because one relay may serve program and preset at
        // once and must leave neither behind.
        if (m_nProgram == number)
            m_nProgram = -1;
        if (m_nPreset == number)
            m_nPreset = -1;
        table.FreeRelay(number);
    }
    bool IsAssigned() const override { return m_nProgram != -1 || m_nPreset != -1; }

    int m_nProgram = -1;
    int m_nPreset = -1;
};

// One relay (miscellaneous relay, text 242) or one opto (GPI, text 253).
template <int kTextId, bool kOpto> class CTestSinglePointRec : public CConfigRecord, public IRelayUser {
public:
    CTestSinglePointRec() = default;
    CTestSinglePointRec(const std::string& name, int number)
        : m_nNumber(number)
    {
        m_strName = name;
    }
    void Assign(const CTestSinglePointRec& src)
    {
        AssignBase(src);
        m_nNumber = src.m_nNumber;
    }
    // kOpto is fixed per type, so a relay record answers 0 to opto questions and a GPI record
    // answers 0 to relay questions, even for the number it holds.
    int GetRelayUsage(int number) const override { return !kOpto && m_nNumber == number ? kTextId : 0; }
    int GetOptoUsage(int number) const override { return kOpto && m_nNumber == number ? kTextId : 0; }
    void ReleaseRelay(int number, CRelayTable& table) override { Release(number, table); }
    void ReleaseOpto(int number, CRelayTable& table) override { Release(number, table); }
    bool IsAssigned() const override { return m_nNumber != -1; }

    int m_nNumber = -1;

private:
    // Drops whatever number is held without comparing it with the argument, so a caller should
    // first have learnt from the usage methods that this record holds it.
    void Release(int number, CRelayTable& table)
    {
        m_nNumber = -1;
        table.FreeRelay(number);
    }
};

using CTestMiscRelayRec = CTestSinglePointRec<242, false>;
using CTestGpiRec = CTestSinglePointRec<253, true>;

// A table of a single record type, whose kind has the id 0.
template <class R> class CTestUserTable : public CKindTable {
public:
    CTestUserTable() { SetElementType(0); }

    // Builds a temporary record from the constructor arguments and hands it to Add, so tests can
    // list records by their values.
    template <class... Args> void AddRec(Args&&... args) { Add(R(std::forward<Args>(args)...)); }
    R* At(int i) const { return GetAtAs<R>(i); }

protected:
    const CRecordKind* Kind(int id) const override
    {
        // The kind is static because its address is handed out and must outlive the call. Ids
        // other than 0 have no kind and give null.
        static const CRecordKind kind = KindOf<R>();
        return id == 0 ? &kind : nullptr;
    }
};

class CTestRelayConfig : public CConfigFile {
public:
    // A header that belongs to none of the four sections gives null, not an empty table.
    CConfigTable* GetSectionTable(const std::string& header) override
    {
        switch (FindConfigSection(header)) {
        case kSectionMachCtrl:
            return &machines;
        case kSectionDeviceTally:
            return &tallies;
        case kSectionMiscRelay:
            return &miscRelays;
        case kSectionGPI:
            return &gpis;
        default:
            return nullptr;
        }
    }

    CTestUserTable<CTestMachineRec> machines;
    CTestUserTable<CTestTallyRec> tallies;
    CTestUserTable<CTestMiscRelayRec> miscRelays;
    CTestUserTable<CTestGpiRec> gpis;
};
