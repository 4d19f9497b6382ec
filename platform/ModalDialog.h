#pragma once

#include <QDialog>

#include <span>

class QKeyEvent;

// A dialog with the life of a classic modal dialog: OnInitDialog runs each time the dialog is
// shown by the program, before the user sees it; OK and Cancel (buttons, Enter, Escape,
// closing the window) go through OnOK and OnCancel, which close the dialog by calling the
// base versions.
class CModalDialog : public QDialog {
    Q_OBJECT
public:
    explicit CModalDialog(QWidget* parent = nullptr);

    void accept() override { OnOK(); }
    // Before the first show, the pixel sizes of the dialog's lists, trees and fields grow with a
    // font larger than the one they were chosen for.
    void setVisible(bool visible) override;
    void reject() override { OnCancel(); }

    // The width at which the window title shows whole in a title bar: the title in a bold
    // face (as many desktops draw it), the window icon and the title bar's buttons.
    int TitleBarWidth() const;

protected:
    virtual void OnInitDialog() { }
    virtual void OnOK() { QDialog::accept(); }
    virtual void OnCancel() { QDialog::reject(); }

    void showEvent(QShowEvent* event) override;
    // TRUE when key is one of keys (Qt::Key values) held with Alt alone, the keypad aside.
    static bool IsAltKey(const QKeyEvent* key, std::span<const int> keys);
    // For event(): takes the shortcut check of Alt with one of keys, so that the key comes to
    // the dialog as a key press wherever the focus is, rather than as a button's Alt key, which
    // clicks the button only after its pressed look has been shown. TRUE when it took it.
    static bool ClaimAltKeys(QEvent* event, std::span<const int> keys);
    // Keeps the dialog at least as wide as its title needs.
    void FitTitle();

private:
    bool m_bFittedToFont = false;
};
