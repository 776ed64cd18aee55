/*
 * Finds one member of a zip archive without a zip library. It reads the end-of-central-directory
 * record, walks the central directory entries until a file name matches, then jumps to that
 * member's local header to reach its data. A stored member (method 0) comes back as it is; any
 * other method is inflated as raw deflate into a buffer of the recorded uncompressed size. Any
 * failure to open, find or fully inflate gives an empty array.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QtEndian>

#include <zlib.h>

// Reads one member of a zip file (an XLSX workbook, say) through its central directory;
// an empty array when the file or the member is missing or damaged.
inline QByteArray zipEntry(const QString &zipFile, const QString &member)
{
    QFile f(zipFile);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray zip = f.readAll();
    const auto u16 = [&zip](qsizetype at) { return qFromLittleEndian<quint16>(zip.constData() + at); };
    const auto u32 = [&zip](qsizetype at) { return qFromLittleEndian<quint32>(zip.constData() + at); };
    // The record is searched from the end because it follows the central directory; its fixed part
    // is 22 bytes, so a shorter tail means the file is not a usable archive.
    const qsizetype end = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (end < 0 || end + 22 > zip.size())
        return {};
    // Offset 16 of the record holds where the central directory starts, and offset 10 holds the
    // total entry count that bounds the loop below.
    qsizetype at = u32(end + 16);
    for (int i = 0; i < u16(end + 10) && at + 46 <= zip.size(); ++i) {
        const quint16 method = u16(at + 10);
        const quint32 packed = u32(at + 20), size = u32(at + 24);
        const quint16 nameLength = u16(at + 28);
        const qsizetype local = u32(at + 42);
        if (zip.mid(at + 46, nameLength) == member.toUtf8()) {
            // The local header is 30 bytes plus its own name and extra-field lengths, which may
            // differ from the central entry's, so they are read there.
            const qsizetype data = local + 30 + u16(local + 26) + u16(local + 28);
            const QByteArray raw = zip.mid(data, packed);
            if (method == 0)
                return raw;
            QByteArray out(qsizetype(size), Qt::Uninitialized);
            z_stream z{};
            // Negative window bits select raw deflate with no zlib header, as zip members are
            // stored.
            if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
                return {};
            z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(raw.constData()));
            z.avail_in = uInt(raw.size());
            z.next_out = reinterpret_cast<Bytef *>(out.data());
            z.avail_out = uInt(out.size());
            const int result = inflate(&z, Z_FINISH);
            inflateEnd(&z);
            // Only a stream that ends exactly counts, so a truncated or damaged member yields an
            // empty array rather than partial data.
            return result == Z_STREAM_END ? out : QByteArray();
        }
        at += 46 + nameLength + u16(at + 30) + u16(at + 32);
    }
    return {};
}
