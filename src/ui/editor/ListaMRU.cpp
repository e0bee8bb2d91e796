#include "ui/editor/ListaMRU.h"

#include <QDir>
#include <QFileInfo>

#include "core/model/CodificacaoTexto.h"
#include "db/TextoQt.h"

namespace tessarine {

QString CaminhoListaMRU(const QString& arquivoConfiguracao) {
    return QDir(QFileInfo(arquivoConfiguracao).absolutePath()).filePath(QStringLiteral("list.mru"));
}

QStringList LerListaMRU(const QString& arquivo) {
    if (!QFileInfo::exists(arquivo)) return {};
    const std::string texto = DecodificarTextoArquivo(LerArquivo(S(arquivo)));
    QStringList entradas;
    for (QString linha : Q(texto).split(QLatin1Char('\n'))) {
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        if (!linha.isEmpty() && !entradas.contains(linha)) entradas << linha;
    }
    return entradas;
}

void GravarListaMRU(const QString& arquivo, const QStringList& entradas) {
    std::string texto;
    for (const QString& e : entradas) {
        texto += S(e);
        texto += "\r\n";
    }
    GravarArquivo(S(arquivo), CodificarTextoArquivo(texto));
}

QStringList LembrarEntrada(QStringList entradas, const QString& entrada, int maximo) {
    if (entrada.trimmed().isEmpty()) return entradas;
    // An entry holding a line break would come back as two: keep it on one line.
    QString umaLinha = entrada;
    umaLinha.replace(QLatin1String("\r\n"), QLatin1String(" ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    umaLinha.replace(QLatin1Char('\r'), QLatin1Char(' '));
    entradas.removeAll(umaLinha);
    entradas.prepend(umaLinha);
    while (entradas.size() > maximo) entradas.removeLast();
    return entradas;
}

}  // namespace tessarine
