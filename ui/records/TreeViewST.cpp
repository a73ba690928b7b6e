/*
 * Passes each change of the current node on as selectItemChanged, after the base view has handled
 * it.
 */
#include "ui/records/TreeViewST.h"

void TreeViewST::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTreeView::currentChanged(current, previous);
    emit selectItemChanged(current, previous);
}
