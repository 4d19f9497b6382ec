#pragma once

#include <QEvent>
#include <QIcon>
#include <QPoint>

#include "editors/model/DebugOptionList.h"
#include "platform/ModalDialog.h"

class CDocumentData;
class CSystemConfigTable;
class QTreeWidget;
class QTreeWidgetItem;

// "Debug Controls": the debug groups of the debug-control table as a tree, each group with one
// item per named option whose picture shows whether it is on. A click on an option's picture
// turns it on or off; OK sets the records' options from the pictures and marks the document
// modified; Cancel changes nothing.
class CDebugControlsDlg : public CModalDialog {
    Q_OBJECT
public:
    // The pictures of the items.
    enum Image : int { kGroupImage = 0, kOnImage = 1, kOffImage = 2 };

    CDebugControlsDlg(CSystemConfigTable& table, CDocumentData& doc, QWidget* parent = nullptr);

    QTreeWidget* Tree() const { return m_pTree; }
    // The picture an item shows, and its value (group << 8 | option, option 33 for a group).
    static int ImageOf(const QTreeWidgetItem* item);
    static int ValueOf(const QTreeWidgetItem* item);
    // Where an item's picture lies in the tree's viewport.
    QRect ImageRect(const QTreeWidgetItem* item) const;
    // The tip of an item: a group's title, an option's description.
    QString OnGetInfoTip(const QTreeWidgetItem* item) const;

protected:
    void OnInitDialog() override;
    void OnOK() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void SetImage(QTreeWidgetItem* item, int image) const;
    void OnLeftButton(QEvent::Type type, const QPoint& point);
    void OnClick(const QPoint& point);

    CSystemConfigTable& m_table;
    CDocumentData& m_doc;
    QTreeWidget* m_pTree;
    QIcon m_images[3];
    CDebugOptionList m_list;
    // Where the left button last went down, and whether as the second press of a double-click.
    QPoint m_pressPoint;
    bool m_bDoubleClickPress = false;
};
