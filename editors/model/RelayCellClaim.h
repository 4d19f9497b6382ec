#pragma once

#include <string>

class CRelayTable;

// How a relay or opto cell of an editor moves its claim in the editor's working relay table:
// the point the cell held is freed and the one its new text names is claimed, so that the
// choice lists beside it offer the freed point again and no longer the new one.
namespace relaycell {

// The number at the start of a cell's text ("%d"); -1 when it holds none.
int Number(const std::string& text);

// Frees held (when not -1) and claims the point newText names (when it names one). Returns the
// point now held: the new number when its claim succeeded, else -1. A text naming the point
// already held keeps it as it is.
int MoveRelay(CRelayTable& relays, int held, const std::string& newText);
int MoveOpto(CRelayTable& relays, int held, const std::string& newText);

} // namespace relaycell
