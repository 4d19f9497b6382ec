/*
 * Gives each keypad key a group box and a digit box and stores the changed choices in the
 * document's keypad data. OnInitDialog fills the boxes with sorted entries, selects each key's
 * current value and remembers the selected indexes; OnOK compares against those and stores only
 * what differs. The boxes can be typed into, but OnEditChanged ties the text to the list entries.
 * Changes the code itself makes to a box's entries or text are done with its signals blocked, so
 * that handler answers only to the user.
 */
#include "editors/PanelKeypadDlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "config/DocumentData.h"
#include "editors/controls/ComboSelect.h"
#include "editors/model/KeypadAssignments.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

constexpr int kColumns = 4;

QStringList SortedEntries(const std::vector<std::string>& texts)
{
    QStringList entries = text::ToQt(texts);
    CComboSelect::Sort(entries);
    return entries;
}

// Filling an empty box makes its first entry current, and in an editable box that changes the
// text; without the blocker OnEditChanged would run in the middle of it.
void Refill(QComboBox* box, const QStringList& entries)
{
    const QSignalBlocker blocker(box);
    box->clear();
    box->addItems(entries);
    // Nothing is selected until the key's own value selects an entry.
    box->setCurrentIndex(-1);
}

} // namespace

CPanelKeypadDlg::CPanelKeypadDlg(CDocumentData& doc, QWidget* parent)
    : CModalDialog(parent)
    , m_doc(doc)
{
    setWindowTitle(QStringLiteral("Panel Keypad Configuration"));
    auto* keys = new QGridLayout;
    for (int k = 0; k < kKeys; ++k) {
        auto* frame = new QGroupBox(QString::number(k + 1), this);
        frame->setObjectName(QStringLiteral("key%1").arg(k + 1));
        auto* boxes = new QVBoxLayout(frame);
        m_groups[size_t(k)] = kit::Combo(frame, QStringLiteral("group%1").arg(k + 1), {}, true);
        m_digits[size_t(k)] = kit::Combo(frame, QStringLiteral("digit%1").arg(k + 1), {}, true);
        for (QComboBox* box : { m_groups[size_t(k)], m_digits[size_t(k)] }) {
            box->setMinimumContentsLength(6);
            boxes->addWidget(box);
            connect(box, &QComboBox::editTextChanged, box,
                [box](const QString& text) { OnEditChanged(box, text); });
        }
        // Keys run left to right, then down: index 5, labelled 6, lands in row 1, column 1,
        // counted from 0.
        keys->addWidget(frame, k / kColumns, k % kColumns);
    }

    auto* patterns = new QGroupBox(QStringLiteral("Select Standard Button Numbering Pattern"), this);
    auto* patternButtons = new QHBoxLayout(patterns);
    QPushButton* calculator = kit::Button(patterns, QStringLiteral("Calculator Style"), "calculatorStyle");
    QPushButton* telephone = kit::Button(patterns, QStringLiteral("Telephone Style"), "telephoneStyle");
    patternButtons->addWidget(calculator);
    patternButtons->addWidget(telephone);
    connect(calculator, &QPushButton::clicked, this, &CPanelKeypadDlg::OnCalculatorStyle);
    connect(telephone, &QPushButton::clicked, this, &CPanelKeypadDlg::OnTelephoneStyle);

    auto* hints = new QVBoxLayout;
    hints->addWidget(kit::Label(this, QStringLiteral("Select Device Group Name in Top Box")));
    hints->addWidget(kit::Label(this, QStringLiteral("Select Digit Specifier in Bottom box")));
    auto* below = new QHBoxLayout;
    below->addLayout(hints);
    below->addStretch(1);
    below->addWidget(patterns);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(keys);
    layout->addLayout(below);
    layout->addWidget(kit::OkCancel(this));
}

void CPanelKeypadDlg::OnInitDialog()
{
    const CKeypadData& keypad = m_doc.m_keypad;
    const QStringList groups = SortedEntries(CKeypadAssignments::GroupEntries(keypad));
    const QStringList digits = SortedEntries(CKeypadAssignments::DigitEntries(keypad));
    for (int k = 0; k < kKeys; ++k) {
        QComboBox* group = m_groups[size_t(k)];
        QComboBox* digit = m_digits[size_t(k)];
        Refill(group, groups);
        Refill(digit, digits);
        {
            const QSignalBlocker blocker(group);
            CComboSelect::SelectText(group, CKeypadAssignments::GroupText(keypad, k));
        }
        // A key without a digit text keeps the -1 that Refill set, so its box opens empty.
        if (const auto unit = CKeypadAssignments::DigitText(keypad, k)) {
            const QSignalBlocker blocker(digit);
            CComboSelect::SelectText(digit, *unit);
        }
        // Must follow the selection above: taken earlier, the indexes would be -1 and OnOK would
        // treat every shown value as a change.
        m_initialGroup[size_t(k)] = group->currentIndex();
        m_initialDigit[size_t(k)] = digit->currentIndex();
    }
}

// Snaps the text to the list. With AUX current, typing AUXB puts AUX back unless AUXB is an entry,
// which then becomes current. With nothing current, a partial text such as AU stays until it
// matches.
void CPanelKeypadDlg::OnEditChanged(QComboBox* box, const QString& text)
{
    const int entry = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // Both calls below can change the edit text, which would raise editTextChanged and enter this
    // method again.
    const QSignalBlocker blocker(box);
    if (entry >= 0)
        box->setCurrentIndex(entry);
    else if (box->currentIndex() >= 0)
        box->setEditText(box->itemText(box->currentIndex()));
}

void CPanelKeypadDlg::SelectPattern(int pattern)
{
    for (int k = 0; k < kKeys; ++k) {
        QComboBox* digit = m_digits[size_t(k)];
        const QSignalBlocker blocker(digit);
        // findText gives -1 for a digit that is not in the list; the box then goes empty, and OnOK
        // leaves that key's stored digit alone.
        digit->setCurrentIndex(digit->findText(
            text::ToQt(CKeypadAssignments::PatternDigit(CKeypadAssignments::Pattern(pattern), k)),
            Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    update();
}

void CPanelKeypadDlg::OnCalculatorStyle()
{
    SelectPattern(CKeypadAssignments::kCalculator);
}

void CPanelKeypadDlg::OnTelephoneStyle()
{
    SelectPattern(CKeypadAssignments::kTelephone);
}

void CPanelKeypadDlg::OnOK()
{
    CKeypadData& keypad = m_doc.m_keypad;
    for (int k = 0; k < kKeys; ++k) {
        const QComboBox* group = m_groups[size_t(k)];
        const QComboBox* digit = m_digits[size_t(k)];
        // A box left as it opened keeps the key's value as it is: the names as assigned and a
        // unit that its entry only begins with are not rewritten from what the box shows.
        if (group->currentIndex() >= 0 && group->currentIndex() != m_initialGroup[size_t(k)])
            CKeypadAssignments::StoreGroup(keypad, k, text::FromQt(group->itemText(group->currentIndex())));
        // Opened on entry 3 and left on 5, the box stores entry 5's text; moved to 5 and back to
        // 3, it stores nothing.
        if (digit->currentIndex() >= 0 && digit->currentIndex() != m_initialDigit[size_t(k)])
            CKeypadAssignments::StoreDigit(keypad, k, text::FromQt(digit->itemText(digit->currentIndex())));
    }
    // Set on every OK, even when no key has changed.
    m_doc.SetModifiedFlag(true);
    CModalDialog::OnOK();
}
