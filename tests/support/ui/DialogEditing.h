#pragma once

#include <string>

class QDialog;

// What the scenario tests do with a whole dialog: edit everything in it as a user would, and
// describe everything it shows.
namespace dialogediting {

// Edits what the dialog shows as a user would: in every grid the first rows cell by cell (a
// drop-down takes its next entry, a text cell a new text), every other combo box its next entry,
// a click on every check box and radio button, a step on every spin box and slider, new text in
// every line edit; then the buttons that add, remove, fill or open rows. Any dialog that opens
// from inside is closed with OK (Cancel when OK does not close it), so its changes reach the
// dialog's copies.
void EditEverything(QDialog& dialog);
// Everything the dialog shows, a line per control in the order the controls were made: every
// cell of every grid with its colours and the current cell, the items of trees and lists, the
// choice and the entries of every drop-down list (a relay list as it opens), check marks, values
// and texts. A property sheet is described page by page, each page shown in turn.
std::string Describe(QDialog& dialog);

} // namespace dialogediting
