#include "platform/TextBoundary.h"

#include <QFile>

#include <cstring>

#include "res/StringTable.h"

namespace text {

QString ToQt(const std::string& bytes)
{
    return ToQt(bytes.c_str());
}

QString ToQt(const char* bytes)
{
    return bytes ? QString::fromLatin1(bytes, qsizetype(std::strlen(bytes))) : QString();
}

QStringList ToQt(const std::vector<std::string>& texts)
{
    QStringList list;
    list.reserve(qsizetype(texts.size()));
    for (const std::string& text : texts)
        list.append(ToQt(text));
    return list;
}

QString TableText(int id)
{
    return ToQt(strings::Get(id));
}

std::string FromQt(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (const QChar c : text) {
        if (c.unicode() == 0)
            break;
        bytes.push_back(c.unicode() <= 0xFF ? char(c.unicode()) : '?');
    }
    return bytes;
}

QString PathToQt(const std::string& path)
{
    const QByteArray bytes = QByteArray::fromStdString(path);
    const QString name = QFile::decodeName(bytes);
    // A name that the file system's encoding does not read (a folder named in an 8-bit
    // encoding) is shown byte for byte, as the files' text is, not as replacement marks.
    return QFile::encodeName(name) == bytes ? name : QString::fromLatin1(bytes);
}

std::string PathFromQt(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

} // namespace text
