#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidgetItem>

#include <gtest/gtest.h>

#include <initializer_list>

#include "editors/controls/MultiTree.h"

// A shown, active multi-selection tree of six items "A" to "F" and an expanded group "G", whose
// selection changes ("+A", "-A") and clicks ("click", "rclick") are logged as they arrive.
class CMultiTreeFixture : public ::testing::Test {
protected:
    void Build(std::initializer_list<const char*> groupItems, int height)
    {
        for (const char* name : { "A", "B", "C", "D", "E", "F" })
            tree.addTopLevelItem(new QTreeWidgetItem(QStringList { name }));
        group = new QTreeWidgetItem(QStringList { "G" });
        for (const char* name : groupItems)
            group->addChild(new QTreeWidgetItem(QStringList { name }));
        tree.addTopLevelItem(group);
        group->setExpanded(true);
        tree.resize(200, height);
        tree.show();
        QApplication::setActiveWindow(&tree);
        (void)QTest::qWaitForWindowActive(&tree);
        QObject::connect(&tree, &CMultiTree::SelChanged, &tree, [this](QTreeWidgetItem* item, bool on) {
            log << QStringLiteral("%1%2").arg(on ? "+" : "-", item->text(0));
        });
        QObject::connect(&tree, &CMultiTree::TreeClicked, &tree,
            [this](bool right) { log << (right ? "rclick" : "click"); });
    }
    QTreeWidgetItem* Item(const char* name) const
    {
        return tree.findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive).value(0);
    }

    CMultiTree tree;
    QTreeWidgetItem* group = nullptr;
    QStringList log;
};
