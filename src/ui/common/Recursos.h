#pragma once
// The program's pictures: SVG files compiled in as Qt resources (resources/tessarine.qrc).
// Icons live under ":/icones/", larger pictures under ":/imagens/".
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace tessarine {

// ":/icones/<nome>.svg" as an icon (sharp at every size).
QIcon Icone(const QString& nome);
// ":/imagens/<nome>.svg" drawn to fit tamanho, keeping its proportions; a null pixmap when
// the picture cannot be read.
QPixmap Imagem(const QString& nome, QSize tamanho);
// Resource paths of both kinds, for checks.
QString CaminhoIcone(const QString& nome);
QString CaminhoImagem(const QString& nome);

}  // namespace tessarine
