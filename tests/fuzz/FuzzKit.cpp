/*
 * Writes fuzz input bytes to a named file in Folder(), stopping the run through FUZZ_CHECK unless
 * every byte is written.
 */
#include "FuzzKit.h"

#include <QFile>

namespace lexaroo::fuzz {

QString PutFile(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder() + name;
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    FUZZ_CHECK(file.write(bytes) == bytes.size());
    return path;
}

} // namespace lexaroo::fuzz
