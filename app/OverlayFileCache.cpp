#include "app/OverlayFileCache.h"

#include <algorithm>
#include <system_error>
#include <utility>

OverlayFileCache::Key OverlayFileCache::KeyOf(const std::filesystem::path& path, bool xyFile, std::int32_t capacity)
{
    Key key;
    key.path = path;
    key.xyFile = xyFile;
    key.capacity = capacity;
    std::error_code error;
    key.size = std::filesystem::file_size(path, error);
    if (error)
        return key;
    key.modified = std::filesystem::last_write_time(path, error);
    key.valid = !error;
    return key;
}

std::shared_ptr<const CDocFile> OverlayFileCache::Find(const Key& key)
{
    if (!key.valid)
        return nullptr;
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&key](const Entry& entry) { return entry.key == key; });
    if (found == m_entries.end())
        return nullptr;
    std::rotate(found, found + 1, m_entries.end());
    return m_entries.back().file;
}

void OverlayFileCache::Keep(const Key& key, std::shared_ptr<const CDocFile> file)
{
    std::erase_if(m_entries, [&key](const Entry& entry) {
        return entry.key.path == key.path && entry.key.xyFile == key.xyFile;
    });
    if (!key.valid || key.size > kKeptBytes)
        return;
    m_entries.push_back({key, std::move(file)});
    const auto keptBytes = [this] {
        std::uintmax_t bytes = 0;
        for (const Entry& entry : m_entries)
            bytes += entry.key.size;
        return bytes;
    };
    while (m_entries.size() > kKeptFiles || keptBytes() > kKeptBytes)
        m_entries.erase(m_entries.begin());
}
