#include "ui/common/Recursos.h"

#include <QImage>
#include <QImageReader>

// The resource file is compiled into the static UI library, whose unreferenced objects the
// linker would drop: register it explicitly, once, before the first picture is read.
static void RegistrarRecursos() {
    static const bool registrados = [] {
        Q_INIT_RESOURCE(tessarine);
        return true;
    }();
    (void)registrados;
}

namespace tessarine {

QString CaminhoIcone(const QString& nome) {
    return QStringLiteral(":/icones/") + nome + QStringLiteral(".svg");
}

QString CaminhoImagem(const QString& nome) {
    return QStringLiteral(":/imagens/") + nome + QStringLiteral(".svg");
}

QIcon Icone(const QString& nome) {
    RegistrarRecursos();
    return QIcon(CaminhoIcone(nome));
}

QPixmap Imagem(const QString& nome, QSize tamanho) {
    RegistrarRecursos();
    QImageReader leitor(CaminhoImagem(nome));
    QSize natural = leitor.size();
    if (natural.isValid() && tamanho.isValid()) leitor.setScaledSize(natural.scaled(tamanho, Qt::KeepAspectRatio));
    QImage imagem = leitor.read();
    return imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem);
}

}  // namespace tessarine
