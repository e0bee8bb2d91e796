#include "app/Recursos.h"

#include <QImage>
#include <QImageReader>

namespace tessarine {

QString CaminhoIcone(const QString& nome) {
    return QStringLiteral(":/icones/") + nome + QStringLiteral(".svg");
}

QString CaminhoImagem(const QString& nome) {
    return QStringLiteral(":/imagens/") + nome + QStringLiteral(".svg");
}

QIcon Icone(const QString& nome) {
    return QIcon(CaminhoIcone(nome));
}

QPixmap Imagem(const QString& nome, QSize tamanho) {
    QImageReader leitor(CaminhoImagem(nome));
    QSize natural = leitor.size();
    if (natural.isValid() && tamanho.isValid()) leitor.setScaledSize(natural.scaled(tamanho, Qt::KeepAspectRatio));
    QImage imagem = leitor.read();
    return imagem.isNull() ? QPixmap() : QPixmap::fromImage(imagem);
}

}  // namespace tessarine
