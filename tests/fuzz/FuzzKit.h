#pragma once
// What the fuzz targets share: a check that stops the run loudly, so the
// fuzzer keeps the input that broke a rule as a crash, and a folder for the
// readers that take a path.
#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition)                                                                     \
    ((condition) ? void() : ::lexaroo::fuzz::CheckFailed(#condition, __FILE__, __LINE__))

namespace lexaroo::fuzz {

[[noreturn]] inline void CheckFailed(const char* what, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

inline QByteArray Bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// A folder of this process's own, with a trailing separator, removed at exit.
inline const QString& Folder()
{
    static const QTemporaryDir dir;
    static const QString path = dir.path() + QLatin1Char('/');
    FUZZ_CHECK(dir.isValid());
    return path;
}

// Writes the bytes to a file of that name in Folder() and gives its path.
QString PutFile(const QString& name, const QByteArray& bytes);

} // namespace lexaroo::fuzz
