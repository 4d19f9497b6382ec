/*
 * Builds one line edit for each row of kFields, fills the edits from the dialog's own copy of the
 * values when the dialog opens, and reads them back into that copy on OK. A single index ties the
 * parts together: row f of the table, edit f in m_fields and text f in m_values belong to the same
 * field. The table also decides which edits take typing.
 */
#include "editors/SysConfigDataDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "config/FieldText.h"
#include "editors/controls/TypingFilter.h"
#include "platform/DialogKit.h"
#include "platform/TextBoundary.h"

namespace {

struct FieldRow {
    const char* label;
    const char* name;
    bool editable;
};

// The row order must match the order of the texts in CSystemInfoValues, since the index alone
// links a label to its value.
const FieldRow kFields[CSystemInfoValues::kFieldCount] = {
    { "System Name", "systemName", true },
    { "Customer Name", "customerName", true },
    { "Configuration Revision Date", "revisionDate", false },
    { "Configuration File Format", "fileFormat", false },
    { "Configuration File Revision", "fileRevision", false },
};

} // namespace

CSysConfigDataDlg::CSysConfigDataDlg(const CSystemInfoValues& values, QWidget* parent)
    : CModalDialog(parent)
    , m_values(values)
{
    setWindowTitle(QStringLiteral("System Configuration Data"));
    auto* form = new QFormLayout;
    for (int f = 0; f < CSystemInfoValues::kFieldCount; ++f) {
        auto* field = new QLineEdit(this);
        field->setObjectName(text::ToQt(kFields[f].name));
        field->setMinimumWidth(260);
        field->setReadOnly(!kFields[f].editable);
        if (kFields[f].editable) {
            // A value is read back up to its field length and without double quotes.
            auto* filter = new CTypingFilter(field, field);
            filter->SetLimit(int(fieldtext::kFieldLimit));
            filter->SetRefused(QStringLiteral("\""));
        }
        form->addRow(kit::Label(this, text::ToQt(kFields[f].label)), field);
        m_fields[size_t(f)] = field;
    }
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(kit::OkCancel(this));
}

void CSysConfigDataDlg::OnInitDialog()
{
    for (int f = 0; f < CSystemInfoValues::kFieldCount; ++f)
        m_fields[size_t(f)]->setText(text::ToQt(m_values.m_values[size_t(f)]));
}

void CSysConfigDataDlg::OnOK()
{
    // The copy is filled before the base class handles OK, so Values() is already current when
    // that runs.
    for (int f = 0; f < CSystemInfoValues::kFieldCount; ++f)
        m_values.m_values[size_t(f)] = text::FromQt(m_fields[size_t(f)]->text());
    CModalDialog::OnOK();
}
