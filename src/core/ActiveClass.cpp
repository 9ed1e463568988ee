/*
 * Holds a snapshot of the desktop's windows that stays as it is until the next Refresh, which
 * replaces the list, the availability flag and the fingerprint together. Lookups by number or by
 * listed id read the snapshot; icons, captions by id and activation go on to windows_, which may
 * be null. The free functions at the end give the ids of the program's own forms and the text of a
 * fingerprint.
 */
#include "ActiveClass.h"

#include "BaseForm.h"

#include "forms/Form.h"
#include "platform/NetWmIcon.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>

namespace core {

ActiveClass::ActiveClass(platform::DesktopWindows* windows) : windows_(windows) {}

void ActiveClass::Refresh()
{
    entries_ = windows_ ? windows_->windows() : std::vector<platform::DesktopWindow>{};
    // Only an empty list needs asking why: the usual tick saves the round trips.
    available_ = !entries_.empty() || (windows_ && windows_->isAvailable());
    // Computed from the list just stored, so it has to stay after the assignment to entries_.
    fingerprint_ = platform::fingerprintOf(entries_);
}

QString ActiveClass::Caption(int index) const
{
    return index >= 1 && index <= Count() ? entries_[index - 1].caption : QString();
}

platform::WindowId ActiveClass::hwnd(int index) const
{
    return index >= 1 && index <= Count() ? entries_[index - 1].id : 0;
}

QImage ActiveClass::hIcon(int index) const
{
    // A number out of range gives a null image, while a listed window without usable info gets the
    // generic icon.
    if (index < 1 || index > Count())
        return {};
    const auto info = GetActiveIconAndInfo(hwnd(index));
    return info ? info->icon : platform::genericWindowIcon(platform::BigIconSize);
}

QImage ActiveClass::hIconSm(int index) const
{
    if (index < 1 || index > Count())
        return {};
    const auto info = GetActiveIconAndInfo(hwnd(index));
    return info ? info->smallIcon : platform::genericWindowIcon(platform::SmallIconSize);
}

bool ActiveClass::IsActive(platform::WindowId hwnd) const { return Entry(hwnd) != nullptr; }

const platform::DesktopWindow* ActiveClass::Entry(platform::WindowId hwnd) const
{
    if (hwnd == 0)
        return nullptr;
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [hwnd](const platform::DesktopWindow& w) { return w.id == hwnd; });
    // Points into entries_, so the result must not be kept across a Refresh.
    return it == entries_.end() ? nullptr : &*it;
}

std::optional<platform::WindowInfo> ActiveClass::GetActiveIconAndInfo(platform::WindowId hwnd) const
{
    if (!windows_ || hwnd == 0)
        return std::nullopt;
    auto info = windows_->listedInfo(hwnd);
    if (info && info->caption.isEmpty())
        return std::nullopt;
    return info;
}

bool ActiveClass::BringForward(platform::WindowId hwnd) const
{
    // The order matters: an id that is not listed never reaches windows_.
    return windows_ && IsActive(hwnd) && windows_->bringForward(hwnd);
}

QString ActiveClass::IdSetText() const
{
    // Sorted on a copy, because fingerprint_ has to keep the list order.
    std::vector<platform::WindowId> ids = fingerprint_.ids;
    std::sort(ids.begin(), ids.end());
    QString text;
    for (const platform::WindowId id : ids)
        text += platform::windowIdText(id) + u',';
    return text;
}

platform::WindowId WindowIdOf(const forms::Form& form)
{
    const QWidget* window = form.widget();
    // Visibility is tested first because winId() would create a native window for a widget that
    // has none.
    if (!window || !window->isVisible() || QGuiApplication::platformName() != u"xcb")
        return 0;
    return platform::WindowId(window->winId());
}

bool IsOwnWindow(const BaseForm& form, platform::WindowId hwnd)
{
    return hwnd == WindowIdOf(form) || hwnd == WindowIdOf(form.ConfigForm);
}

QString FingerprintText(const platform::WindowFingerprint& fingerprint)
{
    QString text;
    for (const platform::WindowId id : fingerprint.ids)
        text += platform::windowIdText(id) + u',';
    // The hash is written in hexadecimal: 255 ends the text with #ff.
    return text + u'#' + QString::number(fingerprint.detailsHash, 16);
}

} // namespace core
