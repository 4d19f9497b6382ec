#include "editors/RouterSourcesDlg.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "config/LevelRec.h"
#include "config/RouterLogicalToPhysicalRec.h"
#include "config/RouterSrcAttrRec.h"
#include "config/RouterSrcRec.h"
#include "config/SystemConfigFile.h"
#include "editors/ReplicateDlg.h"
#include "editors/SrcPropSheet.h"
#include "editors/controls/LevelCaptions.h"
#include "editors/controls/ZVListCtrl.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

// The dialog's own Alt keys: New, Properties and Replicate.
constexpr int kAltKeys[] = { Qt::Key_N, Qt::Key_P, Qt::Key_R };

// Column widths are multiples of the grid's client width divided by this.
constexpr int kWidthUnits = 90;
constexpr int kLevelCount = CLevelRec::kFixedNameCount;
// Item data of a row without a record; 0 is a record index like any other.
constexpr qint64 kNoRecord = -1;

// The heading of logical level i (0-based): its physical level plus one, "0" when unmapped.
QString LevelHeading(const CSystemConfigFile& config, int i)
{
    const CSystemConfigTable& table = config.GetTable(kSectionRouterLogicalToPhysical);
    const auto* mapping = table.GetAtAs<CRouterLogicalToPhysicalRec>(0);
    const int physical
        = mapping ? mapping->GetPhysicalLevel(i) : CRouterLogicalToPhysicalRec().GetPhysicalLevel(i);
    return QString::number(physical + 1);
}
} // namespace

CRouterSourcesDlg::CRouterSourcesDlg(CSystemConfigFile& config, CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_config(config)
    , m_doc(doc)
    , m_pGrid(new CZVListCtrl(this))
    , m_pNew(kit::Button(this, QStringLiteral("&New"), "newButton"))
    , m_pDelete(kit::Button(this, QStringLiteral("Delete"), "deleteButton"))
    , m_pProperties(kit::Button(this, QStringLiteral("&Properties"), "propertiesButton"))
    , m_pReplicate(kit::Button(this, QStringLiteral("&Replicate"), "replicateButton"))
    , m_pRangeLong(new QLabel(this))
    , m_pRangeShort(new QLabel(this))
    , m_pCaptions(new CLevelCaptions(this))
{
    setWindowTitle(QStringLiteral("Router Sources"));
    m_pGrid->setObjectName(QStringLiteral("sourceGrid"));
    m_pGrid->setMinimumSize(720, 360);
    m_pRangeLong->setObjectName(QStringLiteral("rangeLong"));
    m_pRangeShort->setObjectName(QStringLiteral("rangeShort"));

    auto* range = new QGroupBox(QStringLiteral("Valid Replication Range"), this);
    auto* rangeLayout = new QVBoxLayout(range);
    rangeLayout->addWidget(m_pRangeLong);
    rangeLayout->addWidget(m_pRangeShort);

    auto* commands = new QHBoxLayout;
    for (QPushButton* button : { m_pNew, m_pDelete, m_pProperties, m_pReplicate })
        commands->addWidget(button);
    commands->addWidget(range, 1);

    QDialogButtonBox* buttons = kit::OkCancel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pCaptions);
    layout->addWidget(m_pGrid, 1);
    layout->addLayout(commands);
    layout->addWidget(buttons);

    connect(m_pNew, &QPushButton::clicked, this, &CRouterSourcesDlg::OnNew);
    connect(m_pDelete, &QPushButton::clicked, this, &CRouterSourcesDlg::OnDelete);
    connect(m_pProperties, &QPushButton::clicked, this, &CRouterSourcesDlg::OnProperties);
    connect(m_pReplicate, &QPushButton::clicked, this, &CRouterSourcesDlg::OnReplicate);
    connect(m_pGrid, &CZVListCtrl::CellChanged, this, &CRouterSourcesDlg::OnCellChanged);
    connect(m_pGrid, &CZVListCtrl::CurrentCellChanged, this, &CRouterSourcesDlg::UpdateButtons);
    connect(m_pGrid, &CZVListCtrl::PreviewKey, this, &CRouterSourcesDlg::OnPreviewKey);
    connect(m_pGrid, &CZVListCtrl::HeaderClicked, this, &CRouterSourcesDlg::OnSort);
}

void CRouterSourcesDlg::OnInitDialog()
{
    m_tables.Load(m_config, m_doc.m_relays, false);
    m_bSortDescending.fill(false);
    m_pGrid->DeleteAllItems();
    CreateColumns();
    m_pGrid->setUpdatesEnabled(false); // one repaint for the whole list
    const auto properties = m_tables.AllPropertiesTexts();
    for (int i = 0; i < m_tables.m_sources.GetSize(); ++i) {
        const CRouterSrcRec* source = m_tables.Source(i);
        const auto it = source ? properties.find(source->GetName()) : properties.end();
        const std::string none;
        AppendRow(i, it == properties.end() ? &none : &it->second);
    }
    m_pGrid->setUpdatesEnabled(true);
    m_pGrid->setFocus();
    UpdateButtons();
}

void CRouterSourcesDlg::CreateColumns()
{
    if (m_pGrid->GetColumnCount() == kColumnCount)
        return;
    layout()->activate(); // the grid's width decides the column widths
    const CZVColumn level { {}, 8, CZVCellInfo::kEdit, CZVCellInfo::kDefaultEditStyle, 4,
        QStringLiteral("0123456789") };
    std::vector<CZVColumn> columns = NameColumns();
    for (int i = 0; i < kLevelCount; ++i) {
        columns.push_back(level);
        columns.back().title = LevelHeading(m_config, i);
    }
    columns.push_back(PropertiesColumn());
    m_pGrid->LayoutColumns(columns, kWidthUnits);
    m_pCaptions->Place(*m_pGrid, kColFirstLevel);
}

std::vector<CZVColumn> CRouterSourcesDlg::NameColumns()
{
    return {
        { {}, 4, CZVCellInfo::kReadOnly },
        // A name goes into a comma-separated line: a comma or a quote typed into it would
        // split or lose the source's fields on the next read. The long name begins its line.
        { QStringLiteral("Name"), 10, CZVCellInfo::kEdit, 0, 8, {}, CZVListCtrl::kCommaFieldRefused, 1, {},
            {}, CZVListCtrl::kLineStartRefused },
        { QStringLiteral("Name 4"), 8, CZVCellInfo::kEdit, 0, 4, {}, CZVListCtrl::kCommaFieldRefused, 1 },
    };
}

CZVColumn CRouterSourcesDlg::PropertiesColumn()
{
    return { QStringLiteral("Properties"), 9, CZVCellInfo::kReadOnly, 0, 10 };
}

void CRouterSourcesDlg::resizeEvent(QResizeEvent* event)
{
    CModalDialog::resizeEvent(event);
    m_pCaptions->Place(*m_pGrid, kColFirstLevel);
}

// A row's cells show its record's texts. Set with notification, each text would come back to
// OnCellChanged as the record's own value and change nothing, as long as the cell shows the
// whole text: so the row is filled in one go without notification. A name or short name that
// holds a NUL byte shows only what comes before it, and the notification would give the source
// that shortened name; such a row is still filled cell by cell with notification.
void CRouterSourcesDlg::AppendRow(int recordIndex, const std::string* propertiesText)
{
    const CRouterSrcRec* source = m_tables.Source(recordIndex);
    const int end = m_pGrid->GetItemCount();
    const QString label = QString::number(end + 1);
    if (!source) {
        m_pGrid->InsertRow(end, label, {}, kNoRecord);
        return;
    }
    const std::string name = source->GetName();
    const std::string shortName = source->GetShortName();
    if (name.find('\0') != std::string::npos || shortName.find('\0') != std::string::npos) {
        AppendRowNotified(recordIndex, propertiesText);
        return;
    }
    QStringList texts;
    texts.reserve(kColumnCount - 1);
    texts << text::ToQt(name) << text::ToQt(shortName);
    for (int i = 0; i < kLevelCount; ++i)
        texts << text::ToQt(source->GetLevelText(i));
    texts << text::ToQt(propertiesText ? *propertiesText : m_tables.PropertiesText(name));
    m_pGrid->InsertRow(end, label, texts, recordIndex);
}

void CRouterSourcesDlg::AppendRowNotified(int recordIndex, const std::string* propertiesText)
{
    const CRouterSrcRec* source = m_tables.Source(recordIndex);
    const int row
        = m_pGrid->InsertItem(m_pGrid->GetItemCount(), QString::number(m_pGrid->GetItemCount() + 1));
    m_pGrid->SetItemData(row, recordIndex);
    m_pGrid->SetCellText(row, kColName, text::ToQt(source->GetName()));
    m_pGrid->SetCellText(row, kColShortName, text::ToQt(source->GetShortName()));
    for (int i = 0; i < kLevelCount; ++i)
        m_pGrid->SetCellText(row, kColFirstLevel + i, text::ToQt(source->GetLevelText(i)));
    if (propertiesText)
        m_pGrid->SetCellText(row, kColProperties, text::ToQt(*propertiesText));
    else
        SetPropertiesCell(row, true);
}

void CRouterSourcesDlg::SetPropertiesCell(int row, bool notify)
{
    const CRouterSrcRec* source = RecordOf(row);
    if (source)
        m_pGrid->SetCellText(
            row, kColProperties, text::ToQt(m_tables.PropertiesText(source->GetName())), notify);
}

CRouterSrcRec* CRouterSourcesDlg::RecordOf(int row) const
{
    const qint64 index = m_pGrid->GetItemData(row);
    return index == kNoRecord ? nullptr : m_tables.Source(int(index));
}

void CRouterSourcesDlg::OnCellChanged(uint32_t cellCode, const QString&)
{
    const int row = CZVListCtrl::RowOf(cellCode);
    const int column = CZVListCtrl::ColumnOf(cellCode);
    CRouterSrcRec* source = RecordOf(row);
    if (!source)
        return;
    const std::string text = m_pGrid->GetItemBytes(row, column);
    if (column == kColName) {
        if (text.empty()) {
            // An empty name is not taken; the cell shows the name the source keeps, so that
            // what Delete and Properties read is the source's own name.
            m_pGrid->SetCellText(row, kColName, text::ToQt(source->GetName()), false);
            return;
        }
        m_tables.RenameSource(*source, text);
    } else if (column == kColShortName) {
        m_tables.SetShortName(*source, text);
    } else if (column >= kColFirstLevel && column <= kColLastLevel) {
        source->SetLevelText(column - kColFirstLevel, text);
    }
}

void CRouterSourcesDlg::UpdateButtons()
{
    const int selected = m_pGrid->GetSelectedCount();
    m_pDelete->setEnabled(selected >= 1 && m_pGrid->IsFullRowSelect());
    m_pProperties->setEnabled(selected == 1);

    bool replicate = false;
    if (selected == 1) {
        m_nSelectedRow = m_pGrid->GetSelectedRows().first();
        m_nSelectedRecord = int(m_pGrid->GetItemData(m_nSelectedRow));
        replicate = m_range.Set(m_pGrid->GetItemBytes(m_nSelectedRow, kColName),
                        m_pGrid->GetItemBytes(m_nSelectedRow, kColShortName))
            && !m_tables.m_sources.FindByName(m_range.GetFirstLong());
    }
    m_pReplicate->setEnabled(replicate);
    m_pRangeLong->setText(replicate ? QStringLiteral("%1 - %2").arg(
                              text::ToQt(m_range.GetFirstLong()), text::ToQt(m_range.GetLastLong()))
                                    : QString());
    m_pRangeShort->setText(replicate ? QStringLiteral("%1 - %2").arg(
                               text::ToQt(m_range.GetFirstShort()), text::ToQt(m_range.GetLastShort()))
                                     : QString());
}

void CRouterSourcesDlg::OnNew()
{
    const int index = m_tables.m_sources.Add(CRouterSrcRec());
    AppendRow(index);
    m_pGrid->GotoCell(m_pGrid->GetItemCount() - 1, kColName);
    UpdateButtons();
    m_pGrid->setFocus();
}

void CRouterSourcesDlg::OnDelete()
{
    while (m_pGrid->GetSelectedCount() > 0) {
        const int row = m_pGrid->GetSelectedRows().first();
        const qint64 index = m_pGrid->GetItemData(row);
        m_pGrid->DeleteItem(row);
        m_pGrid->GotoCell(row, kColNumber);
        // By the row's record: its name may be empty, and an empty name matches every
        // deleted blank.
        if (index != kNoRecord)
            m_tables.RemoveSource(int(index));
    }
    UpdateButtons();
    m_pGrid->setFocus();
}

void CRouterSourcesDlg::OnProperties()
{
    // A name still being typed (Alt+P leaves the editor open) is the row's before the sheet
    // copies the records that bear it.
    m_pGrid->EndEdit();
    const int row = m_nSelectedRow;
    if (!m_pProperties->isEnabled() || row < 0 || row >= m_pGrid->GetItemCount())
        return;
    m_pGrid->GotoCell(row, kColNumber);
    if (CSrcPropSheet::Edit(this, m_tables, m_pGrid->GetItemBytes(row, kColName),
            m_pGrid->GetItemBytes(row, kColShortName), m_doc))
        SetPropertiesCell(row, true);
    m_pGrid->setFocus();
}

void CRouterSourcesDlg::OnReplicate()
{
    m_pGrid->EndEdit(); // the range starts from the name as typed
    const int row = m_nSelectedRow;
    const CRouterSrcRec* selected = m_tables.Source(m_nSelectedRecord);
    if (!m_pReplicate->isEnabled() || row < 0 || row >= m_pGrid->GetItemCount() || !selected)
        return;
    m_pGrid->GotoCell(row, kColNumber);
    const std::string name = m_pGrid->GetItemBytes(row, kColName);
    CSrcNameRange range;
    if (!range.Set(name, m_pGrid->GetItemBytes(row, kColShortName)))
        return;
    CReplicateDlg replicate(this);
    replicate.m_strName = name;
    replicate.m_range = range;
    if (replicate.exec() != QDialog::Accepted)
        return;

    const int firstRow = m_pGrid->GetItemCount();
    for (int index :
        m_tables.Replicate(m_nSelectedRecord, range, replicate.m_nCount, replicate.m_bAssignLevels != 0))
        AppendRow(index);
    m_pGrid->SelectRows(firstRow, m_pGrid->GetItemCount() - 1);
    UpdateButtons();
}

void CRouterSourcesDlg::OnSort(int column)
{
    m_pGrid->setFocus();
    if (column < 0 || column >= kColumnCount)
        return;
    const bool descending = m_bSortDescending[size_t(column)];
    m_pGrid->SortItems([this, column, descending](qint64 a, qint64 b) {
        const int order = m_tables.Compare(column, int(a), int(b));
        return descending ? -order : order;
    });
    m_pGrid->SetSortImage(
        column, descending ? CZVListCtrl::kSortDescendingImage : CZVListCtrl::kSortAscendingImage);
    for (int row = 0; row < m_pGrid->GetItemCount(); ++row)
        m_pGrid->SetItemText(row, kColNumber, QString::number(row + 1));
    m_bSortDescending[size_t(column)] = !descending;
    m_pGrid->SetFullRowSelect(true);
    // The selected source has moved: Properties and Replicate act on its new row.
    UpdateButtons();
}

void CRouterSourcesDlg::OnOK()
{
    m_pGrid->EndEdit();
    m_tables.Commit(m_config, m_doc);
    CModalDialog::OnOK();
}

bool CRouterSourcesDlg::HandleCommandKey(QKeyEvent* key)
{
    if (IsAltKey(key, kAltKeys)) {
        if (key->key() == Qt::Key_N)
            OnNew();
        else if (key->key() == Qt::Key_P)
            OnProperties(); // only when enabled
        else
            OnReplicate(); // only when enabled
        return true;
    }
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    if (key->key() == Qt::Key_Insert) {
        OnNew();
        return true;
    }
    if (key->key() == Qt::Key_Delete && m_pDelete->isEnabled() && m_pGrid->hasFocus()) {
        OnDelete();
        return true;
    }
    return false;
}

void CRouterSourcesDlg::OnPreviewKey(QKeyEvent* key, bool& consumed)
{
    if (!consumed && key->type() == QEvent::KeyPress)
        consumed = HandleCommandKey(key);
}

bool CRouterSourcesDlg::event(QEvent* event)
{
    // Alt+N, Alt+P and Alt+R act once, at once, wherever the focus is.
    return ClaimAltKeys(event, kAltKeys) || CModalDialog::event(event);
}

void CRouterSourcesDlg::keyPressEvent(QKeyEvent* event)
{
    if (!HandleCommandKey(event))
        CModalDialog::keyPressEvent(event);
}
