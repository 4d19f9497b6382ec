#pragma once

#include <QObject>

#include <memory>

class CDiscoveryMessage;
class CDorvanteApp;
class CSelectTargetDlg;

// The start-up target discovery of a run started with a router database file: a target
// selection that never shows a window collects the replies; at the end the document takes the
// command line's subnet mask, the target named like the selected router becomes the document's
// target and its configuration is retrieved. The end is handled only once start-up has given
// the configuration its defaults, so that the retrieved configuration is not replaced by them;
// an end that came earlier is handled then.
class CStartupDiscovery : public QObject {
    Q_OBJECT
public:
    explicit CStartupDiscovery(CDorvanteApp& app);
    ~CStartupDiscovery() override;

    // Starts the discovery; its messages come to this object.
    void Start();
    void OnStartupComplete();

protected:
    void customEvent(QEvent* event) override;

private:
    void OnDiscoveryReply(const CDiscoveryMessage& message);
    void Finish();

    CDorvanteApp& m_app;
    std::unique_ptr<CSelectTargetDlg> m_pSelection;
    bool m_bStartupComplete = false;
    bool m_bDiscoveryEnded = false;
};
