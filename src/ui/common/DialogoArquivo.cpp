#include "ui/common/DialogoArquivo.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLocale>
#include <QTimer>
#include <QTreeView>

namespace tessarine {

namespace {

const QLocale& PtBR() {
    static const QLocale local(QLocale::Portuguese, QLocale::Brazil);
    return local;
}

// The list's columns: as wide as their headers and their values, whatever the list holds.
void AjustarColunas(QFileDialog& dialogo) {
    auto* lista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!lista || !lista->model()) return;
    QHeaderView* cabecalho = lista->header();
    for (int c = 1; c < cabecalho->count(); ++c) {
        const int antes = cabecalho->sectionSize(c);
        lista->resizeColumnToContents(c);  // the header's text and the values shown
        if (cabecalho->sectionSize(c) < antes) cabecalho->resizeSection(c, antes);
    }
}

// Fits the columns once the dialog is up, and again whenever a folder has been read.
class AjusteAoMostrar : public QObject {
public:
    explicit AjusteAoMostrar(QFileDialog* dialogo) : QObject(dialogo), FDialogo(dialogo) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (objeto == FDialogo && evento->type() == QEvent::Show) {
            if (!FLigado) {
                FLigado = true;
                if (auto* modelo = FDialogo->findChild<QFileSystemModel*>())
                    connect(modelo, &QFileSystemModel::directoryLoaded, this,
                            [this] { QTimer::singleShot(0, this, [this] { AjustarColunas(*FDialogo); }); });
            }
            QTimer::singleShot(0, this, [this] { AjustarColunas(*FDialogo); });
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    QFileDialog* FDialogo;
    bool FLigado = false;
};

}  // namespace

QVariant TProxyArquivos::data(const QModelIndex& indice, int papel) const {
    const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (papel != Qt::DisplayRole || !arquivos || !indice.isValid() || indice.column() == 0)
        return QIdentityProxyModel::data(indice, papel);
    const QModelIndex origem = mapToSource(indice);
    const QFileInfo info = arquivos->fileInfo(origem);
    switch (indice.column()) {
        case 1:  // size: folders have none
            return info.isDir() ? QString() : PtBR().formattedDataSize(info.size());
        case 2:  // type
            if (info.isDir()) return QStringLiteral("Pasta");
            return info.suffix().isEmpty() ? QStringLiteral("Arquivo")
                                           : QStringLiteral("Arquivo ") + info.suffix().toUpper();
        case 3:  // date modified
            return PtBR().toString(arquivos->lastModified(origem), QStringLiteral("dd/MM/yyyy HH:mm"));
        default:
            return QIdentityProxyModel::data(indice, papel);
    }
}

void PrepararDialogoArquivo(QFileDialog& dialogo) {
    dialogo.setProxyModel(new TProxyArquivos(&dialogo));
    dialogo.resize(std::max(dialogo.width(), 860), std::max(dialogo.height(), 520));
    dialogo.installEventFilter(new AjusteAoMostrar(&dialogo));
}

}  // namespace tessarine
