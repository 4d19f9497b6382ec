/*
 * Keeps a bounded list of paths in memory and mirrors it into one group of the settings store. The
 * constructor loads the list; Add and Remove change it in memory, then Write replaces the stored
 * group.
 */
#include "platform/RecentFileList.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kGroup = QStringLiteral("Recent File List");

QString KeyOf(int i)
{
    // Stored numbers start at 1: index 0 is File1.
    return QStringLiteral("File%1").arg(i + 1);
}

// Two spellings of one file are one entry.
bool SameFile(const QString& a, const QString& b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

CRecentFileList::CRecentFileList(QSettings& store, int size)
    : m_store(store)
    , m_size(size)
{
    m_store.beginGroup(kGroup);
    for (int i = 0; i < m_size; ++i) {
        const QString path = m_store.value(KeyOf(i)).toString();
        if (!path.isEmpty())
            m_entries.append(path);
    }
    m_store.endGroup();
}

void CRecentFileList::Add(const QString& path)
{
    const QString full = QFileInfo(path).absoluteFilePath();
    // Dropping matches before the prepend leaves a reopened file listed once, at the top.
    m_entries.removeIf([&](const QString& e) { return SameFile(e, full); });
    m_entries.prepend(full);
    while (m_entries.size() > m_size)
        m_entries.removeLast();
    Write();
}

void CRecentFileList::Remove(int index)
{
    if (index < 0 || index >= m_entries.size())
        return;
    m_entries.removeAt(index);
    Write();
}

void CRecentFileList::Write()
{
    m_store.beginGroup(kGroup);
    // An empty key clears the whole group; otherwise a shortened list would leave old
    // higher-numbered entries to be loaded again.
    m_store.remove(QString());
    for (int i = 0; i < m_entries.size(); ++i)
        m_store.setValue(KeyOf(i), m_entries[i]);
    m_store.endGroup();
    m_store.sync();
}
