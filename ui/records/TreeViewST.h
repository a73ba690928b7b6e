#pragma once

#include <QTreeView>

// The record tree: a QTreeView that reports every change of its current node.
class TreeViewST : public QTreeView
{
    Q_OBJECT
public:
    using QTreeView::QTreeView;

signals:
    void selectItemChanged(const QModelIndex &current, const QModelIndex &previous);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};
