/*
 * A proxy over the dialog's QFileSystemModel. While programsOnly is set it keeps only folders and
 * executable files, it writes the size and date columns through QLocale, and it leaves the
 * ordering to the file model.
 */
#include "tools/qt/program_folder_model.h"

#include <QFileSystemModel>
#include <QLocale>

namespace lumo {

namespace {

// The file model's columns.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

} // namespace

void ProgramFolderModel::setProgramsOnly(bool programsOnly)
{
    // An unchanged value returns early, which spares a refilter of the whole folder.
    if (m_programsOnly == programsOnly)
        return;
    m_programsOnly = programsOnly;
    invalidateFilter();
}

QVariant ProgramFolderModel::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (!files || role != Qt::DisplayRole || (index.column() != kSizeColumn && index.column() != kDateColumn))
        return QSortFilterProxyModel::data(index, role);
    const QFileInfo entry = files->fileInfo(mapToSource(index));
    if (index.column() == kDateColumn)
        return QLocale().toString(entry.lastModified(), QLocale::ShortFormat);
    // A folder's size cell is empty; columns 0 and 2, and every other role, pass through
    // unchanged.
    return entry.isDir() ? QString() : QLocale().formattedDataSize(entry.size());
}

void ProgramFolderModel::sort(int column, Qt::SortOrder order)
{
    sourceModel()->sort(column, order);
}

bool ProgramFolderModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Without programsOnly, or over a model that is not a QFileSystemModel, every row stays.
    if (!m_programsOnly || !files)
        return true;
    const QFileInfo entry = files->fileInfo(files->index(sourceRow, 0, sourceParent));
    return entry.isDir() || entry.isExecutable();
}

} // namespace lumo
