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
    // Shown, and a control now holds another value than when the page was first filled (or
    // the page reports a change of its own, such as an edited grid cell).
    bool IsChanged() const { return m_bShown && (HasOwnChanges() || ControlState() != m_shownState); }

    // A widget with this property set to true (a grid) keeps its own state: its editors are
    // left out of the controls compared, and the page reports its edits (HasOwnChanges).
    static constexpr const char* kOwnStateProperty = "pageOwnState";

    // Called by the sheet.
    void Activate();
    // Finishes input still open in the page's own controls (a grid's cell editor), as a click
    // on OK would; the sheet calls it before it asks which pages changed.
    virtual void EndEdits() { }
    virtual void OnOK() { }

protected:
    virtual void OnSetActive() { }
    // Changes the input controls do not show: a page with grids tells of the user's cell edits.
    virtual bool HasOwnChanges() const { return false; }

private:
    // The values of the page's input controls, in child order.
    QStringList ControlState() const;
    bool IsOwnState(const QWidget* child) const;

    QString m_strCaption;
    QStringList m_shownState;
    bool m_bShown = false;
};
