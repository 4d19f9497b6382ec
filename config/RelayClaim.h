#pragma once

#include <string>

class CConfigTable;

// The claims that section records make in the document's relay table while a file is read, and
// the frees when a record that holds points goes away. Point numbers run 1 to 21.
namespace relayclaim {

// number when the point could be claimed as a relay (an opto), else -1. Without a relay table
// in the context there is nothing to book the point in: numbers 1 to 21 are then kept as read.
int Relay(int number);
int Opto(int number);
// A relay column as read: none (-1) when it is empty after trimming, else the claim of its
// decimal value.
int RelayColumn(const std::string& column);
// Frees the point in the document's relay table, when there is one and number is not -1.
void Free(int number);
// Has every record of table that takes points let them go in the document's relay table.
void FreeAll(CConfigTable& table);

} // namespace relayclaim
