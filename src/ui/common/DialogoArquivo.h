#pragma once
// Qt's own file dialog in Brazilian Portuguese where its translations leave it in English:
// the list's "Tipo" column ("Folder", the type names of files) and its "Data de modificação"
// column (month names and order of the system locale, "12 Dec 2024"); and the list's
// columns wide enough for their headers and values. A dialog of the platform (a native one)
// is left as the platform shows it.
#include <QIdentityProxyModel>

class QFileDialog;

namespace tessarine {

// Between the dialog and its file system model: sizes, types and dates in Portuguese.
class TProxyArquivos : public QIdentityProxyModel {
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
};

// Prepares a file dialog before it is shown: the proxy above, a roomier size, and the list's
// columns fitted to their headers and values whenever a folder is shown.
void PrepararDialogoArquivo(QFileDialog& dialogo);

}  // namespace tessarine
