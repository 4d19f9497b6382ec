/*
 * Runs a discovery and turns its replies into a list of targets, from which a chassis and card
 * pair is worked out. StartDiscovery and OnRefresh launch the query; the dialog's replies come
 * back through customEvent and add an entry to m_targets and a list row with the same index. A
 * selection, by the user or by matching address, leads to OnSelChange, which pairs entries by
 * model and name and keeps their addresses and ports in members that OnOK writes to the document.
 * Without a window, SelectTargetByName applies the same pairing directly.
 */
#include "app/SelectTargetDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/DiscoveryMessage.h"
#include "app/DorvanteDoc.h"
#include "config/AsciiText.h"
#include "config/DiscoveryDatagram.h"
#include "config/DottedAddress.h"
#include "platform/DialogKit.h"
#include "platform/IPAddressCtrl.h"
#include "platform/ListSearch.h"
#include "platform/TextBoundary.h"

namespace {

QString Text(const std::string& bytes)
{
    return text::ToQt(bytes);
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// Models by which the chassis and the card of a system are told apart.
constexpr const char* kQT730Chassis = "QT730_CHASS";
constexpr const char* kQT730Card = "QT730_CARD";
constexpr const char* kQT8ZChassis = "QT8Z_CHASS";
constexpr const char* kHD7731Chassis = "HD7731 REV A";
// A card's name is its chassis's name followed by this.
constexpr const char* kCardSuffix = "_CRD";

} // namespace

CSelectTargetDlg::CSelectTargetDlg(CDorvanteDoc* document, QWidget* parent)
    : CModalDialog(parent)
    , m_pDocument(document)
{
    BuildControls();
}

// Destroying m_launcher waits for a discovery still running. That happens before the QObject base
// goes, so a thread that reports to this dialog still has an object to post its end to.
CSelectTargetDlg::~CSelectTargetDlg() = default;

void CSelectTargetDlg::BuildControls()
{
    setWindowTitle(QStringLiteral("Select Target to Configure"));
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("targetList"));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_refresh = kit::Button(this, QStringLiteral("Refresh"), "refreshButton");
    m_subnetMask = new CIPAddressCtrl(this);
    m_subnetMask->setObjectName(QStringLiteral("subnetMask"));

    auto* listColumn = new QVBoxLayout;
    listColumn->addWidget(m_list);
    listColumn->addWidget(m_refresh);
    auto* groups = new QVBoxLayout;
    groups->addWidget(BuildGroup(QStringLiteral("Chassis"), QStringLiteral("chassis"), m_chassis));
    groups->addWidget(BuildGroup(QStringLiteral("Card"), QStringLiteral("card"), m_card));
    auto* mask = new QHBoxLayout;
    mask->addWidget(kit::Label(this, QStringLiteral("Subnet Mask:")));
    mask->addWidget(m_subnetMask);
    groups->addLayout(mask);
    auto* top = new QHBoxLayout;
    top->addLayout(listColumn);
    top->addLayout(groups);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(kit::OkCancel(this));

    connect(m_refresh, &QPushButton::clicked, this, &CSelectTargetDlg::OnRefresh);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CSelectTargetDlg::OnSelChange);
}

QWidget* CSelectTargetDlg::BuildGroup(const QString& title, const QString& prefix, Group& group)
{
    auto* box = new QGroupBox(title, this);
    box->setObjectName(prefix + QStringLiteral("Group"));
    auto* form = new QFormLayout(box);
    // Each row holds the address of a pointer in group, so the loop below both creates the label
    // and stores it there. The order must match names: row 2 of the chassis group is "Port:" and
    // its label is called "chassisPort".
    const std::pair<const char*, QLabel** const> rows[] = {
        { "Name:", &group.name },
        { "IP Address:", &group.address },
        { "Port:", &group.port },
        { "Model:", &group.model },
        { "Target Type:", &group.type },
        { "Target Family:", &group.family },
    };
    const char* names[] = { "Name", "Address", "Port", "Model", "Type", "Family" };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const std::string name = text::FromQt(prefix) + names[i];
        auto* value = kit::Label(box, QString(), name.c_str());
        // Texts from the network are shown as they are, never as markup.
        value->setTextFormat(Qt::PlainText);
        // Room for twenty wide letters is reserved, so the column has a useful width while the
        // labels are still empty.
        value->setMinimumWidth(value->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 20);
        form->addRow(text::ToQt(rows[i].first), value);
        *rows[i].second = value;
    }
    return box;
}

void CSelectTargetDlg::StartDiscovery(QObject* notifyWnd)
{
    DeleteEntries();
    int port = 0;
    // Only the address is needed, to recognise the current target among the replies; the port is
    // read because the call reports it too.
    m_strCurrentTarget = m_pDocument->GetTarget1(&port);
    m_strQueryAddress = m_pDocument->GetSubnetMask();
    // Must come before StartQuery, which copies the notify window into the new socket.
    m_launcher.SetNotifyWnd(notifyWnd);
    m_launcher.StartQuery(m_strQueryAddress);
}

void CSelectTargetDlg::OnInitDialog()
{
    EmptyList();
    StartDiscovery(this);
    // Kept so that OnOK can tell whether the user changed the mask: equal fields mean the
    // document's own text is stored back unchanged.
    m_shownMask = dotted::Parse(m_strQueryAddress);
    m_subnetMask->SetFields(m_shownMask);
}

void CSelectTargetDlg::OnRefresh()
{
    // Entries and rows are emptied together, because a row number is used as an index into
    // m_targets. m_strCurrentTarget is kept, so the target picked before is selected again when it
    // answers.
    DeleteEntries();
    EmptyList();
    m_strQueryAddress = m_subnetMask->GetAddressText();
    m_launcher.SetNotifyWnd(this);
    m_launcher.StartQuery(m_strQueryAddress);
}

CTargetInfo* CSelectTargetDlg::AddTargetFromReply(const QByteArray& reply)
{
    auto entry = CTargetInfo::FromReply(CDiscoveryDatagram(reply.constData(), size_t(reply.size())));
    // The first reply with a given name wins and later ones are dropped, which keeps names unique
    // for the pairing by name.
    if (!entry || IndexOfName(entry->m_strName) >= 0)
        return nullptr;
    // The vector holds pointers, so the entry returned stays where it is when more are added; it
    // is valid until DeleteEntries.
    m_targets.push_back(std::move(entry));
    return m_targets.back().get();
}

void CSelectTargetDlg::customEvent(QEvent* event)
{
    if (event->type() != CDiscoveryMessage::kType)
        return CModalDialog::customEvent(event);
    // Replies that arrive after the dialog closed are dropped, like messages to a closed window.
    const auto* message = static_cast<const CDiscoveryMessage*>(event);
    if (!message->IsEnd() && isVisible())
        OnDiscoveryReply(message->Reply());
}

void CSelectTargetDlg::OnDiscoveryReply(const QByteArray& reply)
{
    const CTargetInfo* entry = AddTargetFromReply(reply);
    if (!entry)
        return;
    {
        // Signals are held back while the row is added and perhaps selected, so that OnSelChange
        // runs once, below, on the finished list.
        const QSignalBlocker block(m_list);
        m_list->addItem(Text(entry->m_strName));
        if (m_strCurrentTarget == entry->m_strAddress)
            PreselectCurrentTarget(*entry);
    }
    // Called for every new entry, even when the selection stays the same, because the new one may
    // complete the pair: with chassis "RACK1" selected, the later arrival of "RACK1_CRD" fills the
    // Card group.
    OnSelChange();
}

// The list's own keyboard search picks the item: the first, after the top one and wrapping
// round to it, whose text begins with the entry's name.
void CSelectTargetDlg::PreselectCurrentTarget(const CTargetInfo& entry)
{
    const int row = CListSearch::FindStringPrefix(*m_list->model(), 0, Text(entry.m_strName));
    if (row >= 0)
        m_list->setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

int CSelectTargetDlg::SelectedIndex() const
{
    const auto rows = m_list->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void CSelectTargetDlg::OnSelChange()
{
    const int selection = SelectedIndex();
    // The list can still show rows after OnOK or OnCancel has deleted the entries, so a row
    // without an entry is ignored.
    if (selection < 0 || size_t(selection) >= m_targets.size())
        return;
    ShowEntry(m_card, -1, m_strCardAddress, m_nCardPort);
    ShowEntry(m_chassis, -1, m_strChassisAddress, m_nChassisPort);
    m_strCurrentTarget = m_targets[size_t(selection)]->m_strAddress;
    // Either index may be -1, when the model is unknown or the partner has not answered; that
    // group is then shown empty.
    ShowEntry(m_chassis, GetChassisIndex(selection), m_strChassisAddress, m_nChassisPort);
    ShowEntry(m_card, GetCardIndex(selection), m_strCardAddress, m_nCardPort);
}

void CSelectTargetDlg::ShowEntry(const Group& group, int index, std::string& address, int& port)
{
    // Stands in for a missing entry, so clearing a group takes the same path as filling it.
    static const CTargetInfo none;
    const CTargetInfo& entry = index < 0 ? none : *m_targets[size_t(index)];
    group.name->setText(Text(entry.m_strName));
    group.type->setText(Text(entry.m_strType));
    group.family->setText(Text(entry.m_strFamily));
    group.port->setText(Text(entry.m_strPort));
    group.model->setText(Text(entry.m_strModel));
    group.address->setText(Text(entry.m_strAddress));
    address = entry.m_strAddress;
    port = ascii::AtoI(entry.m_strPort);
}

int CSelectTargetDlg::GetChassisIndex(int i) const
{
    const CTargetInfo& entry = *m_targets[size_t(i)];
    const std::string& model = entry.m_strModel;
    if (Contains(model, kQT730Chassis) || Contains(model, kQT8ZChassis) || Contains(model, kHD7731Chassis))
        return i;
    if (Contains(model, kQT730Card)) {
        // The chassis name is what precedes the suffix: "RACK1_CRD" has it at position 5, which
        // gives "RACK1". A card name without the suffix leads to a search for an empty name.
        const size_t suffix = entry.m_strName.find(kCardSuffix);
        return IndexOfName(suffix == std::string::npos ? std::string() : entry.m_strName.substr(0, suffix));
    }
    return -1;
}

int CSelectTargetDlg::GetCardIndex(int i) const
{
    const CTargetInfo& entry = *m_targets[size_t(i)];
    const std::string& model = entry.m_strModel;
    if (Contains(model, kQT730Card))
        return i;
    if (Contains(model, kQT8ZChassis))
        return i; // this chassis is its own card
    if (Contains(model, kHD7731Chassis))
        return -1; // this chassis has no card
    // The reverse of the step in GetChassisIndex: "RACK1" looks for "RACK1_CRD" and gives -1 while
    // that card is not listed.
    if (Contains(model, kQT730Chassis))
        return IndexOfName(entry.m_strName + kCardSuffix);
    return -1;
}

int CSelectTargetDlg::IndexOfName(const std::string& name) const
{
    for (size_t i = 0; i < m_targets.size(); ++i)
        if (m_targets[i]->m_strName == name)
            return int(i);
    return -1;
}

void CSelectTargetDlg::SelectTargetByName(const std::string& name)
{
    const int index = IndexOfName(name);
    if (index < 0)
        return;
    // The name may be that of a chassis or of a card, and both lookups start from it. A lookup
    // that gives -1 leaves the corresponding target in the document as it was.
    const int chassis = GetChassisIndex(index);
    if (chassis >= 0) {
        const CTargetInfo& entry = *m_targets[size_t(chassis)];
        m_pDocument->SetTarget1(entry.m_strAddress, ascii::AtoI(entry.m_strPort));
    }
    const int card = GetCardIndex(index);
    if (card >= 0) {
        const CTargetInfo& entry = *m_targets[size_t(card)];
        m_pDocument->SetTarget2(entry.m_strAddress, ascii::AtoI(entry.m_strPort));
    }
}

void CSelectTargetDlg::OnOK()
{
    // These are the copies made at the last selection, not the entries, so they still hold after
    // Refresh has emptied the list.
    m_pDocument->SetTarget1(m_strChassisAddress, m_nChassisPort);
    m_pDocument->SetTarget2(m_strCardAddress, m_nCardPort);
    // A query address that the control still shows as it read it keeps its text: what the
    // control made of a text that is no address (none, or a number too large) is not stored in
    // its place.
    m_strQueryAddress = m_subnetMask->GetFields() == m_shownMask ? m_pDocument->GetSubnetMask()
                                                                 : m_subnetMask->GetAddressText();
    m_pDocument->SetSubnetMask(m_strQueryAddress);
    DeleteEntries();
    CModalDialog::OnOK();
}

void CSelectTargetDlg::OnCancel()
{
    DeleteEntries();
    CModalDialog::OnCancel();
}

void CSelectTargetDlg::DeleteEntries()
{
    m_targets.clear();
}

void CSelectTargetDlg::EmptyList()
{
    // Clearing drops the selection; with signals blocked OnSelChange does not run, and the groups
    // keep their texts until the next selection.
    const QSignalBlocker block(m_list);
    m_list->clear();
}
