#pragma once

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

#include "config/DottedAddress.h"

class QLineEdit;

// An IPv4 address entered as four numbers of 0 to 255 (object names "field0" to "field3"). An
// empty field counts as 0; a number above 255 is taken as 255.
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

private:
    std::array<QLineEdit*, 4> m_fields {};
};
