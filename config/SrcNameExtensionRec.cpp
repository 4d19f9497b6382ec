/*
 * Ties the inherited name-extension record to its own section header.
 */
#include "config/SrcNameExtensionRec.h"

std::string CSrcNameExtensionRec::GetSectionHeader() const
{
    return "[SRC_NAME_EXTENSION]";
}
