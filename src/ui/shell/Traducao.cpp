#include "ui/shell/Traducao.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

namespace tessarine {

namespace {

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

bool InstalarTraducaoQt(QCoreApplication* app) {
    if (!app) app = QCoreApplication::instance();
    if (!app) return false;
    const bool base = Instalar(app, QStringLiteral("qtbase_pt_BR"));
    Instalar(app, QStringLiteral("qscintilla_pt_br"));
    return base;
}

}  // namespace tessarine
