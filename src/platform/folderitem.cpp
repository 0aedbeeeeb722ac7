/*
 * Wraps a path as a file or folder item. parent() and child() each make new items from paths, and
 * child() resolves a symbolic link only when asked. openAsSound() hands the path to Sound.
 * applicationBundleResources() climbs from the executable to its folder, then to that folder's
 * parent, and asks that parent for Resources.
 */
#include "folderitem.h"

#include "exceptions.h"
#include "runtime.h"
#include "sound.h"

#include <QDir>
#include <QFileInfo>

namespace platform {

FolderItemPtr FolderItem::parent() const
{
    const QFileInfo info(m_path);
    const QString parentPath = info.absolutePath();
    // The root is its own absolute path, so it has no parent. For example, "/opt/App/bin/prog"
    // gives "/opt/App/bin".
    if (parentPath.isEmpty() || parentPath == info.absoluteFilePath())
        return nullptr;
    return std::make_shared<FolderItem>(parentPath);
}

FolderItemPtr FolderItem::child(const QString &name, bool resolveAlias) const
{
    // Names that would leave this folder or stay in it are refused, so a child is always one level
    // down.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name == QLatin1String("..") ||
        name == QLatin1String("."))
        return nullptr;
    QString path = m_path + QLatin1Char('/') + name;
    QFileInfo info(path);
    // QFileInfo::exists follows links, so a broken link also yields null.
    if (!info.exists())
        return nullptr;
    if (resolveAlias && info.isSymLink())
        path = info.symLinkTarget();
    return std::make_shared<FolderItem>(path);
}

SoundPtr FolderItem::openAsSound() const
{
    return Sound::open(m_path);
}

FolderItemPtr applicationBundleResources()
{
    const QString executablePath = runtime::applicationFilePath();
    if (executablePath.isEmpty())
        throw NilObjectException(QStringLiteral("the application's executable is Nil"));
    // The path is made absolute so that a relative executable path still has parents to climb.
    const FolderItem executable(QFileInfo(executablePath).absoluteFilePath());
    const FolderItemPtr binFolder = executable.parent();
    if (!binFolder)
        throw NilObjectException(QStringLiteral("the executable's folder is Nil"));
    const FolderItemPtr bundle = binFolder->parent();
    if (!bundle)
        throw NilObjectException(QStringLiteral("the bundle folder is Nil"));
    // For example, "/x/App/bin/prog" gives "/x/App/Resources".
    return bundle->child(QStringLiteral("Resources"), true);
}

} // namespace platform
