#pragma once

#include <QSortFilterProxyModel>

namespace lumo {

// The open-file dialog's listing of a folder. When only programs are wanted
// it keeps the folders, to move through, and the files the user may run
// (the dialog's own permission filter cannot say this: asked for
// executables, it hides every readable or writable entry, folders too).
// Sizes and dates are written in the program's (Vietnamese) locale; the
// file model writes them in the system's, often English. The order is the
// file model's own: folders first, names as people sort them.
class ProgramFolderModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    bool programsOnly() const { return m_programsOnly; }
    void setProgramsOnly(bool programsOnly);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_programsOnly = true;
};

} // namespace lumo
