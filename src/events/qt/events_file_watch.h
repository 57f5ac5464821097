#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

#include <string>

namespace lumo {

// Tells when the events file in a folder may have changed, by this program
// or another: replaced by a rename (the command-line tool, an editor that
// saves a copy), written in place (an editor appending to it), or, when
// events.txt is a symlink, its target replaced. Through inotify, so nothing
// wakes the program while nothing changes; a burst of changes (the lock,
// the temporary file, the rename) makes one changed() a short time after
// the first of them.
class EventsFileWatch : public QObject {
    Q_OBJECT
public:
    // `folder` is absolute, or empty when there is none to watch.
    explicit EventsFileWatch(const std::string& folder, QObject* parent = nullptr);

    // Brings the watch up to date: the folder, the file and a symlink
    // target's folder, the file watched afresh (it may have been replaced).
    // A folder not made yet is waited for through the nearest one above it
    // that exists.
    void update();

    // The paths watched now, and whether a change waits to be told (tests).
    QStringList watched() const;
    bool settling() const { return m_settle.isActive(); }

signals:
    void changed();

private:
    QStringList wanted() const;
    void noticed(const QString& path);

    QString m_folder;
    QString m_file;
    QFileSystemWatcher m_watcher;
    QTimer m_settle;
};

} // namespace lumo
