#include "events/qt/events_file_watch.h"

#include <QDir>
#include <QFileInfo>

namespace lumo {

namespace {

// Long enough for a writer's lock, temporary file and rename to make one
// change, short enough to show it at once.
constexpr int kSettleMs = 150;

} // namespace

EventsFileWatch::EventsFileWatch(const std::string& folder, QObject* parent)
    : QObject(parent), m_folder(QDir::cleanPath(QString::fromStdString(folder))),
      m_file(QDir(m_folder).filePath(QStringLiteral("events.txt")))
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, [this] {
        update(); // the file may have come or gone during the burst
        emit changed();
    });
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &EventsFileWatch::noticed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &EventsFileWatch::noticed);
    update();
}

QStringList EventsFileWatch::wanted() const
{
    if (m_folder.isEmpty())
        return {}; // no data folder: nothing to watch
    const QFileInfo folder(m_folder);
    if (!folder.isDir()) {
        // Not made yet: the nearest folder above that exists tells when it is.
        QString above = m_folder;
        while (!QFileInfo(above).isDir() && QFileInfo(above).path() != above)
            above = QFileInfo(above).path();
        return QFileInfo(above).isDir() ? QStringList{above} : QStringList{};
    }
    QStringList paths = {m_folder};
    const QFileInfo file(m_file);
    if (file.exists())
        paths << m_file; // written in place: the folder does not see it
    if (file.isSymLink() && file.exists()) {
        const QString targetFolder = QFileInfo(file.canonicalFilePath()).absolutePath();
        if (targetFolder != folder.canonicalFilePath())
            paths << targetFolder; // the target replaced by a rename beside it
    }
    return paths;
}

void EventsFileWatch::update()
{
    const QStringList paths = wanted();
    // The file afresh: a watch stays on the file replaced while anything
    // holds it open, and on a symlink's old target when the link is replaced.
    m_watcher.removePath(m_file);
    const QStringList now = watched();
    for (const QString& path : now)
        if (!paths.contains(path))
            m_watcher.removePath(path);
    for (const QString& path : paths)
        if (!now.contains(path))
            m_watcher.addPath(path);
}

QStringList EventsFileWatch::watched() const
{
    return m_watcher.directories() + m_watcher.files();
}

void EventsFileWatch::noticed(const QString& path)
{
    // A change above a folder not made yet matters only once it is there.
    if (path != m_folder && path != m_file && !QFileInfo(m_folder).isDir()) {
        update();
        return;
    }
    update();
    if (!m_settle.isActive())
        m_settle.start();
}

} // namespace lumo
