#pragma once

class QDialog;
class QLayout;
class QWidget;

// The frame of the editors that show a grid beside the router database's tree: the grid's pane
// (the grid with whatever goes above and below it) on the left, three quarters of the width,
// the tree on the right, and OK and Cancel beneath both.
void LayOutGridBesideTree(QDialog* dialog, QLayout* gridPane, QWidget* tree);
