/*
 * Converts window ids to and from text and condenses a window list into a fingerprint, with ids
 * kept in full and the other details hashed.
 */
#include "DesktopWindows.h"

#include <QCryptographicHash>

#include <cstring>
#include <limits>

namespace platform {

QString windowIdText(WindowId id) { return QString::number(id); }

std::optional<WindowId> windowIdFromText(QStringView text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    // Zero stands for no window, and a larger value would be cut to another window's id by the
    // cast.
    if (!ok || value == 0 || value > std::numeric_limits<WindowId>::max())
        return std::nullopt;
    return static_cast<WindowId>(value);
}

WindowFingerprint fingerprintOf(const std::vector<DesktopWindow>& windows)
{
    WindowFingerprint fp;
    fp.ids.reserve(windows.size());
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const DesktopWindow& w : windows) {
        fp.ids.push_back(w.id);
        const QByteArray caption = w.caption.toUtf8();
        // The last number packs two states into bits: minimised 1, maximised 2, both 3.
        const qint32 numbers[] = {
            qint32(caption.size()), w.frame.x(),      w.frame.y(),
            w.frame.width(),        w.frame.height(), qint32(w.minimised) | qint32(w.maximised) << 1};
        hash.addData(caption);
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(numbers), sizeof numbers));
    }
    const QByteArray digest = hash.result();
    // Only the digest's first eight bytes are kept.
    std::memcpy(&fp.detailsHash, digest.constData(), sizeof fp.detailsHash);
    return fp;
}

} // namespace platform
