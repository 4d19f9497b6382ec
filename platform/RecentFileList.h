#pragma once

#include <QString>
#include <QStringList>

class QSettings;

// The most recently opened or saved documents, newest first, kept in the platform's settings
// store so that they survive the run.
class CRecentFileList {
public:
    enum { kDefaultSize = 4 };

    // Reads the list from store, which must outlive this object.
    explicit CRecentFileList(QSettings& store, int size = kDefaultSize);

    // Puts path first (moving it when it is already listed) and drops entries beyond the size.
    void Add(const QString& path);
    void Remove(int index);
    const QStringList& Entries() const { return m_entries; }
    int GetSize() const { return m_size; }

private:
    void Write();

    QSettings& m_store;
    int m_size;
    QStringList m_entries;
};
