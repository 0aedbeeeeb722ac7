#pragma once

#include <QString>

#include <memory>

namespace platform {

class FolderItem;
using FolderItemPtr = std::shared_ptr<FolderItem>;
class Sound;
using SoundPtr = std::shared_ptr<Sound>;

// A file or folder on disk, as the program's resource loaders see it.
class FolderItem {
public:
    explicit FolderItem(const QString &path) : m_path(path) {}

    QString path() const { return m_path; }
    FolderItemPtr parent() const;
    // The item of that name in this folder, or null when there is none. With resolveAlias a
    // symbolic link stands for the file it points to.
    FolderItemPtr child(const QString &name, bool resolveAlias = true) const;
    // A sound for a readable WAV file, or null: decided here, not at the first play.
    SoundPtr openAsSound() const;

private:
    QString m_path;
};

// The bundle's Resources folder: the executable's folder's parent holds it. Null when that
// parent has no such child; the nil-object exception when the executable or a parent is
// missing.
FolderItemPtr applicationBundleResources();

} // namespace platform
