#pragma once

#include <string>

// Where the subnet mask lives beyond the document: the application keeps it in the settings
// file. A new document starts from it, and the document's own changes go back to it.
class ISubnetMaskSetting {
public:
    virtual ~ISubnetMaskSetting() = default;
    virtual std::string GetSubnetMask() const = 0;
    virtual void SetSubnetMask(const std::string& mask) = 0;
};
