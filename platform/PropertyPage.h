#pragma once

#include <QStringList>
#include <QWidget>

// One tab of a CPropertySheet. OnSetActive runs every time the page is brought to the front
// (the first time before the user sees it); OnOK runs when the sheet closes with OK, and only
// for pages whose controls the user changed after the page first showed them, so a page the
// user never opened, or opened and left as it was, changes nothing (no records are rebuilt
// from what a page merely shows).
class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyPage(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_strCaption; }
    bool WasShown() const { return m_bShown; }
    // Shown, and a control now holds another value than when the page was first filled.
    bool IsChanged() const { return m_bShown && ControlState() != m_shownState; }

    // Called by the sheet.
    void Activate();
    virtual void OnOK() { }

protected:
    virtual void OnSetActive() { }

private:
    // The values of the page's input controls, in child order.
    QStringList ControlState() const;

    QString m_strCaption;
    QStringList m_shownState;
    bool m_bShown = false;
};
