#pragma once

#include <array>

#include "platform/ModalDialog.h"

class CDocumentData;
class QComboBox;

// "Panel Keypad Configuration": for each of the panel keypad's 16 keys a device group (top
// box, one of the keypad's source groups) and a digit specifier (bottom box, a unit 0 to F),
// with the calculator and telephone numbering patterns. OK stores each key whose boxes the user
// changed into the document's keypad data and marks the document modified; Cancel stores
// nothing.
class CPanelKeypadDlg : public CModalDialog {
    Q_OBJECT
public:
    static constexpr int kKeys = 16;

    explicit CPanelKeypadDlg(CDocumentData& doc, QWidget* parent = nullptr);

    // Key k's boxes (0 to 15), named "group<k+1>" and "digit<k+1>".
    QComboBox* GroupBox(int key) const { return m_groups[size_t(key)]; }
    QComboBox* DigitBox(int key) const { return m_digits[size_t(key)]; }

    void OnCalculatorStyle();
    void OnTelephoneStyle();

protected:
    void OnInitDialog() override;
    void OnOK() override;

private:
    void SelectPattern(int pattern);
    // Typed text that is no entry gives way to the selected entry; an entry typed whole is
    // selected.
    static void OnEditChanged(QComboBox* box, const QString& text);

    CDocumentData& m_doc;
    std::array<QComboBox*, kKeys> m_groups {};
    std::array<QComboBox*, kKeys> m_digits {};
    // The entries selected when the dialog opened; OK stores only boxes changed since.
    std::array<int, kKeys> m_initialGroup {};
    std::array<int, kKeys> m_initialDigit {};
};
