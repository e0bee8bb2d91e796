#include "ui/shell/Traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

#include "ui/shell/Localizador.h"

namespace tessarine {

namespace {

// Qt modules and their catalogs: {file name, required}.
struct TCatalogo {
    const char* arquivo;
    bool base;
};
constexpr TCatalogo kCatalogos[] = {
    {"qtbase_pt_BR", true},        // QtCore, QtGui, QtWidgets, QtSql
    {"qscintilla_pt_br", false},   // QScintilla
};

// In the words qtbase_pt_BR uses for the same commands of the text fields.
const char* const kComplemento = R"(
[QsciScintilla]
&Undo=&Desfazer
&Redo=&Refazer
Cu&t=Recor&tar
&Copy=&Copiar
&Paste=C&olar
Delete=Excluir
Select All=Selecionar tudo
[QAbstractFileIconProvider]
Folder=Pasta
Drive=Unidade
File=Arquivo
%1 File=Arquivo %1
Unknown=Desconhecido
)";

QStringList PastasDeTraducao() {
    const QString pastaPrograma = QCoreApplication::applicationDirPath();
    return {pastaPrograma + QStringLiteral("/translations"), pastaPrograma,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

bool Instalar(QCoreApplication* app, const QString& arquivo) {
    for (const QString& pasta : PastasDeTraducao()) {
        auto* tradutor = new QTranslator(app);
        if (tradutor->load(arquivo, pasta) && QCoreApplication::installTranslator(tradutor)) return true;
        delete tradutor;
    }
    return false;
}

}  // namespace

QTranslator* TraducaoComplementar(QCoreApplication* pai) {
    auto* complemento = new TLocalizador(pai);
    complemento->CarregarTexto(QString::fromUtf8(kComplemento));
    return complemento;
}

bool InstalarTraducaoQt(QCoreApplication* app) {
    if (!app) app = QCoreApplication::instance();
    if (!app) return false;
    bool base = false;
    for (const TCatalogo& c : kCatalogos) {
        const bool instalado = Instalar(app, QString::fromLatin1(c.arquivo));
        if (c.base) base = instalado;
    }
    QCoreApplication::installTranslator(TraducaoComplementar(app));
    return base;
}

}  // namespace tessarine
