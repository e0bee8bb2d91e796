#include "ui/editor/PaginaSQL.h"

#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <string>

#include "core/sql/GeradorSQL.h"
#include "db/ReferenciasBanco.h"
#include "db/TextoQt.h"
#include "ui/common/Dica.h"
#include "ui/editor/EditorSQL.h"
#include "ui/editor/Progresso.h"

namespace tessarine {

TPaginaSQL::TPaginaSQL(TDialetoSQL dialeto, QWidget* pai) : QWidget(pai) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    FSQL = CriarEditorSQL(this, true, dialeto);
    FSQL->setObjectName(QStringLiteral("edtSQL"));
    DefinirDica(FSQL, QStringLiteral("SQL final"));
    layout->addWidget(FSQL);
    connect(FSQL, &QsciScintilla::textChanged, this, &TPaginaSQL::TextoAlterado);
}

QString TPaginaSQL::Texto() const { return FSQL->text(); }

bool TPaginaSQL::TemScript() const { return TemScript(FSQL->text()); }

bool TPaginaSQL::TemScript(const QString& texto) {
    const QString nada = QString::fromUtf8(TextoNenhumCampoConfigurado);
    // Usually decided by the first lines: a generated script starts with its statements.
    for (qsizetype inicio = 0; inicio <= texto.size();) {
        qsizetype fim = texto.indexOf(QLatin1Char('\n'), inicio);
        if (fim < 0) fim = texto.size();
        const QString linha = texto.mid(inicio, fim - inicio).trimmed();
        inicio = fim + 1;
        if (linha.isEmpty() || linha.startsWith(QLatin1String("--")) || linha == nada) continue;
        return true;
    }
    return false;
}

bool TPaginaSQL::Gerar(const TContextoEditor& contexto, int64_t QtdRegistros, int AOperacao,
                       TProgresso& progresso) {
    FSQL->clear();
    TReferenciasBanco referencias(contexto.DataModule);
    TGeradorSQL gerador(*contexto.Tabela, contexto.TabelaNome, contexto.DataModule.Dialeto(), &referencias);
    std::string texto;
    bool algumStatus = false;

    TAcompanhamento a;
    a.Saida = [&](std::string_view parte) { texto.append(parte); };
    a.Status = [&](const std::string& s) {
        if (!algumStatus) {
            algumStatus = true;
            progresso.Iniciar(QtdRegistros);
        }
        progresso.Texto(Q(s));
        progresso.Repintar();
    };
    a.Progresso = [&](int64_t atual, int64_t total) {
        const bool continuar = progresso.Passo(
            atual, total, [](int64_t n, int64_t t) { return Q(TextoGerandoRegistro(n, t)); });
        if (!continuar) throw EJanelaDestruida{};  // nothing to cancel here: the window is gone
    };

    try {
        gerador.GerarSQLFinal(QtdRegistros, AOperacao, a);
    } catch (const EJanelaDestruida&) {
        throw;
    } catch (...) {
        // What was generated before the failure stays in the page.
        if (progresso.JanelaViva() && !texto.empty()) FSQL->setText(Q(texto));
        throw;
    }
    FSQL->setText(Q(texto));
    return algumStatus;  // no status: nothing configured, the single message line
}

TResultadoScript TPaginaSQL::Executar(const TContextoEditor& contexto, TProgresso& progresso) {
    progresso.NoDialogo(QStringLiteral("Executando scripts para tabela: ") + Q(contexto.TabelaNome));
    progresso.Texto(QStringLiteral("Executando script..."));
    progresso.Iniciar(0);

    const std::string script = S(FSQL->text());
    auto passo = [&](std::size_t atual, std::size_t total) {
        return progresso.Passo(static_cast<int64_t>(atual), static_cast<int64_t>(total), [](int64_t n, int64_t t) {
            return QStringLiteral("Executando comando %1 de %2...").arg(n).arg(t);
        });
    };
    TResultadoScript resultado;
    try {
        resultado = contexto.DataModule.ExecutarScript(script, passo);
    } catch (...) {
        if (!progresso.JanelaViva()) throw EJanelaDestruida{};
        throw;  // rolled back; the script stays in the page
    }
    if (!progresso.JanelaViva()) throw EJanelaDestruida{};
    FSQL->setText(QStringLiteral("-- Script executado com sucesso!"));
    return resultado;
}

}  // namespace tessarine
