#include "support/LojaExemplo.h"

#include <QFile>

#include <stdexcept>

#include "db/DataModule.h"

namespace tessarine {

std::string ScriptLoja() {
    QFile f(QStringLiteral(TESSARINE_RAIZ "/resources/exemplo/loja.sql"));
    if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("não foi possível ler " + f.fileName().toStdString());
    return f.readAll().toStdString();
}

void CriarLoja(TData_Module& dm, const QString& arquivo, const std::string& extra) {
    dm.AbrirConexao({"SQlite", "", "", arquivo.toStdString(), "", ""}, true);
    dm.ExecutarScript(ScriptLoja() + (extra.empty() ? std::string() : "\n" + extra + "\n"));
    dm.Desconectar();
}

}  // namespace tessarine
