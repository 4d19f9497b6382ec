/*
 * Shows the debug options as a two-level tree and turns them on and off by clicks on their
 * pictures. While the dialog is open, the image number stored in each item is the on/off state:
 * OnInitDialog sets it from m_list, OnClick flips it, and OnOK copies it back into m_list and
 * commits. Mouse events reach the dialog through an event filter on the tree's viewport;
 * OnLeftButton decides what counts as a click and OnClick whether it hit a picture.
 */
#include "editors/DebugControlsDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <utility>

#include "config/DocumentData.h"
#include "config/SystemConfigTable.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

constexpr int kImageSize = 16;
constexpr int kValueRole = Qt::UserRole;
// The image number is stored beside the icon because a QIcon cannot be compared to find out which
// picture it is.
constexpr int kImageRole = Qt::UserRole + 1;

// The three pictures: a folder for a group, a ticked box for an option that is on, an empty
// box for one that is off.
QIcon DrawImage(int image)
{
    QPixmap pixmap(kImageSize, kImageSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    if (image == CDebugControlsDlg::kGroupImage) {
        painter.setPen(QColor(128, 96, 0));
        painter.setBrush(QColor(240, 200, 80));
        painter.drawRect(1, 3, 6, 3);
        painter.drawRect(1, 5, 13, 8);
    } else {
        // Both option pictures share this box; the on picture adds the two strokes of the tick
        // over it.
        painter.setPen(QColor(64, 64, 64));
        painter.setBrush(Qt::white);
        painter.drawRect(2, 2, 11, 11);
        if (image == CDebugControlsDlg::kOnImage) {
            QPen tick(QColor(0, 128, 0));
            tick.setWidth(2);
            painter.setPen(tick);
            painter.drawLine(4, 8, 7, 11);
            painter.drawLine(7, 11, 12, 4);
        }
    }
    return QIcon(pixmap);
}

} // namespace

CDebugControlsDlg::CDebugControlsDlg(CSystemConfigTable& table, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_table(table)
    , m_doc(doc)
    , m_pTree(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("Debug Controls"));
    m_pTree->setObjectName(QStringLiteral("debugTree"));
    m_pTree->setHeaderHidden(true);
    m_pTree->setRootIsDecorated(true);
    m_pTree->setIconSize(QSize(kImageSize, kImageSize));
    m_pTree->setMinimumSize(320, 360);
    // Qt delivers a scroll area's mouse events to its viewport, so the filter belongs there; their
    // positions are then in the coordinates that itemAt and visualItemRect use.
    m_pTree->viewport()->installEventFilter(this);
    // The index is the Image value, so the loop has to cover the whole enum.
    for (int i = 0; i < 3; ++i)
        m_images[i] = DrawImage(i);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pTree, 1);
    layout->addWidget(kit::OkCancel(this));
}

int CDebugControlsDlg::ImageOf(const QTreeWidgetItem* item)
{
    return item->data(0, kImageRole).toInt();
}

int CDebugControlsDlg::ValueOf(const QTreeWidgetItem* item)
{
    return item->data(0, kValueRole).toInt();
}

void CDebugControlsDlg::SetImage(QTreeWidgetItem* item, int image) const
{
    // Number and icon change together here, so that what OnOK reads is what the user sees.
    item->setData(0, kImageRole, image);
    item->setIcon(0, m_images[image]);
}

void CDebugControlsDlg::OnInitDialog()
{
    m_list.Load(m_table);
    m_pTree->clear();
    for (size_t g = 0; g < m_list.m_groups.size(); ++g) {
        const CDebugOptionList::Group& group = m_list.m_groups[g];
        auto* root = new QTreeWidgetItem(m_pTree, { text::ToQt(group.name) });
        SetImage(root, kGroupImage);
        // The value packs group and option: the root of group 2 gets 2 * 256 + 33 = 545.
        root->setData(0, kValueRole, CDebugOptionList::ItemValue(int(g), CDebugOptionList::kGroupItem));
        // OnGetInfoTip looks the text up by the item's value, so the value has to be set first.
        root->setToolTip(0, OnGetInfoTip(root));
        for (const CDebugOptionList::Option& option : group.options) {
            auto* child = new QTreeWidgetItem(root, { text::ToQt(option.keyword) });
            SetImage(child, option.on ? kOnImage : kOffImage);
            child->setData(0, kValueRole, CDebugOptionList::ItemValue(int(g), option.index));
            child->setToolTip(0, OnGetInfoTip(child));
        }
    }
}

QString CDebugControlsDlg::OnGetInfoTip(const QTreeWidgetItem* item) const
{
    const int value = ValueOf(item);
    // The cast turns a negative group into a huge number, so the one comparison below rejects it
    // too.
    const size_t g = size_t(CDebugOptionList::GroupOfValue(value));
    const int option = CDebugOptionList::OptionOfValue(value);
    if (g >= m_list.m_groups.size())
        return {};
    const CDebugOptionList::Group& group = m_list.m_groups[g];
    if (option == CDebugOptionList::kGroupItem)
        return text::ToQt(group.title);
    // An option is found by its own index, which need not be its position in the group; no match
    // gives an empty tip.
    for (const CDebugOptionList::Option& o : group.options)
        if (o.index == option)
            return text::ToQt(o.description);
    return {};
}

QRect CDebugControlsDlg::ImageRect(const QTreeWidgetItem* item) const
{
    const QRect cell = m_pTree->visualItemRect(item);
    const int margin = m_pTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_pTree) + 1;
    // The area is wider than the picture by the margin on both sides and as high as the row: a
    // style margin of 2 gives 3 here, hence 16 + 6 = 22 pixels.
    return QRect(cell.left(), cell.top(), kImageSize + 2 * margin, cell.height());
}

bool CDebugControlsDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == m_pTree->viewport()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease)) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            OnLeftButton(type, mouse->position().toPoint());
    }
    // The left-button events are only observed; the base class decides the result, so this
    // override does not consume them.
    return CModalDialog::eventFilter(watched, event);
}

void CDebugControlsDlg::OnLeftButton(QEvent::Type type, const QPoint& point)
{
    // A click is a press and its release within the drag distance; a pointer that moved further
    // dragged. A double-click is a click and a double-click: its second release is no click.
    if (type != QEvent::MouseButtonRelease) {
        m_pressPoint = point;
        m_bDoubleClickPress = type == QEvent::MouseButtonDblClick;
        return;
    }
    const int distance = QApplication::startDragDistance();
    // Each axis is tested alone: with a distance of 10, a move of 10 right and 10 down is still a
    // click, and 11 right is a drag.
    const bool dragged = std::abs(point.x() - m_pressPoint.x()) > distance
        || std::abs(point.y() - m_pressPoint.y()) > distance;
    // The exchange stands first so that the flag is cleared at each release, dragged or not. A
    // double-click therefore flips an option once, at its first release.
    if (!std::exchange(m_bDoubleClickPress, false) && !dragged)
        OnClick(point);
}

void CDebugControlsDlg::OnClick(const QPoint& point)
{
    QTreeWidgetItem* item = m_pTree->itemAt(point);
    // There is no item below the last row, and a group must keep its folder picture, which has no
    // on or off state.
    if (!item || CDebugOptionList::OptionOfValue(ValueOf(item)) == CDebugOptionList::kGroupItem)
        return;
    if (!ImageRect(item).contains(point))
        return;
    SetImage(item, ImageOf(item) == kOffImage ? kOnImage : kOffImage);
}

void CDebugControlsDlg::OnOK()
{
    // Tree items and options are paired by position, which holds because OnInitDialog adds them in
    // the order of m_list; the double bounds keep both sides in range.
    for (int g = 0; g < m_pTree->topLevelItemCount() && size_t(g) < m_list.m_groups.size(); ++g) {
        const QTreeWidgetItem* root = m_pTree->topLevelItem(g);
        auto& options = m_list.m_groups[size_t(g)].options;
        for (int c = 0; c < root->childCount() && size_t(c) < options.size(); ++c)
            options[size_t(c)].on = ImageOf(root->child(c)) != kOffImage;
    }
    m_list.Commit(m_table, m_doc);
    CModalDialog::OnOK();
}
