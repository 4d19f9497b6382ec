#pragma once

#include <QWidget>

// One tab of a CPropertySheet. OnSetActive runs every time the page is brought to the front
// (the first time before the user sees it); OnOK runs when the sheet closes with OK, and only
// for pages that were shown at least once, so a page the user never opened changes nothing.
class CPropertyPage : public QWidget {
    Q_OBJECT
public:
    explicit CPropertyPage(const QString& caption, QWidget* parent = nullptr);

    QString Caption() const { return m_strCaption; }
    bool WasShown() const { return m_bShown; }

    // Called by the sheet.
    void Activate();
    virtual void OnOK() { }

protected:
    virtual void OnSetActive() { }

private:
    QString m_strCaption;
    bool m_bShown = false;
};
