#pragma once

#include <string>

class CRelayTable;

// The point a relay or opto cell of an editor names, and how a relay cell moves its claim in
// the editor's working relay table: the relay the cell held is freed and the one its new text
// names is claimed, so that the choice lists beside it offer the freed relay again and no
// longer the new one.
namespace relaycell {

// The number at the start of a cell's text ("%d"); -1 when it holds none.
int Number(const std::string& text);

// Frees held (when not -1) and claims the relay newText names (when it names one). Returns the
// relay now held: the new number when its claim succeeded, else -1. A text naming the relay
// already held keeps it as it is.
int MoveRelay(CRelayTable& relays, int held, const std::string& newText);

} // namespace relaycell
