/*
 * Puts pane and tree in a row with stretch 3 to 1, which takes the spare height above the buttons.
 */
#include "editors/controls/GridBesideTree.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>

#include "platform/DialogKit.h"

void LayOutGridBesideTree(QDialog* dialog, QLayout* gridPane, QWidget* tree)
{
    auto* panes = new QHBoxLayout;
    panes->addLayout(gridPane, 3);
    panes->addWidget(tree, 1);
    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(panes, 1);
    layout->addWidget(kit::OkCancel(dialog));
}
