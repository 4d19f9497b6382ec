#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "config/DottedAddress.h"

class QLineEdit;

// An IPv4 address entered as four numbers of 0 to 255 (object names "field0" to "field3"). An
// empty field counts as 0; a number above 255 is taken as 255. A field that takes the focus
// other than by a click has its text selected. Typing "." after a number, or a third digit, goes
// on to the next field, so an address is typed in one go; a number leaves its field written
// without leading zeros.
class CIPAddressCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CIPAddressCtrl(QWidget* parent = nullptr);

    void SetFields(const dotted::Fields& fields);
    dotted::Fields GetFields() const;
    // The address as a 32-bit number whose most significant byte is the first field.
    void SetAddress(uint32_t address) { SetFields(dotted::FromNumber(address)); }
    uint32_t GetAddress() const { return dotted::ToNumber(GetFields()); }
    std::string GetAddressText() const { return dotted::Format(GetFields()); }

    QLineEdit* Field(int i) const { return m_fields[size_t(i)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int kFieldDigits = 3;

    // A finished number shows as it is read: above 255 as 255, without leading zeros.
    static void ShowAsRead(QLineEdit* field);
    // The field after field i takes the focus with its text selected; nothing after the last.
    void MoveToNextField(size_t i);

    std::array<QLineEdit*, 4> m_fields {};
};
