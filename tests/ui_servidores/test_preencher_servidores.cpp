// The "Preencher Banco" tab driven through its controls on SQLite, PostgreSQL and MariaDB
// (the last two when scripts/test started them): the example shop's tables with their
// declared keys, 1,000 rows per table filled on the tab's worker thread, then the keys,
// the unique columns and NOT NULL checked on what the server holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QThread>
#include <QTreeWidget>

#include "support/LojaExemplo.h"
#include "support/BancosTeste.h"
#include "support/PromptRoteiro.h"
#include "ui/fill/FramePreenchimento.h"

namespace tessarine::teste {
namespace {

// The tables of the example shop (its rows left out), in the server's dialect.
std::vector<std::string> TabelasDaLoja(TipoBanco tipo) {
    QString sql = QString::fromStdString(ScriptLoja());
    // Only the text before the first "INSERT INTO" is kept, leaving the table definitions. If no
    // INSERT is present, indexOf returns -1 and left(-1) keeps the whole script.
    sql = sql.left(sql.indexOf(QStringLiteral("INSERT INTO")));
    // Whole-line "--" comments are removed so none ends up inside a command after the split.
    sql.replace(QRegularExpression(QStringLiteral("^--[^\n]*\n"), QRegularExpression::MultilineOption), QString());
    // BOOLEAN defaults written as 1 or 0 become TRUE or FALSE, the form PostgreSQL accepts for a
    // boolean default. \1 keeps the original whitespace.
    sql.replace(QRegularExpression(QStringLiteral("BOOLEAN(\\s+)NOT NULL DEFAULT 1")), QStringLiteral("BOOLEAN\\1NOT NULL DEFAULT TRUE"));
    sql.replace(QRegularExpression(QStringLiteral("BOOLEAN(\\s+)NOT NULL DEFAULT 0")), QStringLiteral("BOOLEAN\\1NOT NULL DEFAULT FALSE"));
    // PostgreSQL has no DATETIME type, so TIMESTAMP is used instead.
    if (tipo == TipoBanco::PostgreSQL) sql.replace(QStringLiteral("DATETIME"), QStringLiteral("TIMESTAMP"));
    std::vector<std::string> comandos;
    // Splitting on ';' relies on no semicolon appearing inside a statement. The empty piece after
    // the last ';' is dropped.
    for (const QString& c : sql.split(QLatin1Char(';')))
        if (!c.trimmed().isEmpty()) comandos.push_back(c.trimmed().toStdString());
    return comandos;
}

class PreencherEmServidor : public BancoConectado {};

TEST_P(PreencherEmServidor, LojaInteiraPelaAbaComMilLinhasPorTabela) {
    const std::vector<std::string> tabelas = TabelasDaLoja(GetParam());
    // The shop has four CREATE TABLE statements, and they run in script order.
    ASSERT_EQ(tabelas.size(), 4u);
    for (const std::string& t : tabelas) Executar(dm, t);

    PromptRoteiro roteiro;
    TFramePreenchimento aba(dm);
    aba.resize(1200, 700);
    aba.show();
    // Ordem must put every parent before its children: clientes before pedidos, and pedidos and
    // produtos before itens_pedido.
    const QStringList ordem = aba.Ordem();
    ASSERT_EQ(ordem.size(), 4);
    EXPECT_LT(ordem.indexOf("clientes"), ordem.indexOf("pedidos"));
    EXPECT_LT(ordem.indexOf("pedidos"), ordem.indexOf("itens_pedido"));
    EXPECT_LT(ordem.indexOf("produtos"), ordem.indexOf("itens_pedido"));

    aba.btnDesmarcarTodas->click();
    aba.Item("itens_pedido")->setCheckState(TFramePreenchimento::ColTabela, Qt::Checked);  // the parents follow
    // Ticking only itens_pedido must leave all four tables marked.
    EXPECT_EQ(aba.Marcadas().size(), 4);
    aba.spnLinhasPadrao->setValue(1000);
    ASSERT_TRUE(aba.btnExecutar->isEnabled());
    aba.btnExecutar->click();
    QElapsedTimer relogio;
    relogio.start();
    // The fill runs on the tab's worker thread. Processing events lets its signals reach the tab,
    // and the wait gives up after 120 seconds.
    while (aba.Executando() && relogio.elapsed() < 120000) {
        QApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    ASSERT_FALSE(aba.Executando());
    ASSERT_EQ(roteiro.Quantidade(PromptRoteiro::Tipo::Erro), 0) << roteiro.Ultimo(PromptRoteiro::Tipo::Erro).toStdString();
    EXPECT_TRUE(aba.Situacao().startsWith("Preenchimento concluído")) << aba.Situacao().toStdString();
    // A full total bar shows every table's work was counted.
    EXPECT_EQ(aba.pbTotal->value(), aba.pbTotal->maximum());

    for (const char* t : {"clientes", "produtos", "pedidos", "itens_pedido"})
        EXPECT_EQ(Valor(dm, std::string("SELECT COUNT(*) FROM ") + t), "1000") << t;
    // Every reference has its row, keys and unique columns hold, NOT NULL columns are filled.
    const std::pair<const char*, const char*> consultas[] = {
        {"pedidos sem cliente", "SELECT COUNT(*) FROM pedidos p LEFT JOIN clientes c ON c.id = p.cliente_id WHERE c.id IS NULL"},
        {"itens sem pedido", "SELECT COUNT(*) FROM itens_pedido i LEFT JOIN pedidos p ON p.id = i.pedido_id WHERE p.id IS NULL"},
        {"itens sem produto", "SELECT COUNT(*) FROM itens_pedido i LEFT JOIN produtos p ON p.id = i.produto_id WHERE p.id IS NULL"},
        {"itens repetidos", "SELECT COUNT(*) FROM (SELECT pedido_id, produto_id FROM itens_pedido GROUP BY pedido_id, produto_id "
                            "HAVING COUNT(*) > 1) x"},
        {"CPF repetido", "SELECT COUNT(*) FROM (SELECT cpf FROM clientes WHERE cpf IS NOT NULL GROUP BY cpf HAVING COUNT(*) > 1) x"},
        {"e-mail repetido", "SELECT COUNT(*) FROM (SELECT email FROM clientes WHERE email IS NOT NULL GROUP BY email "
                            "HAVING COUNT(*) > 1) x"},
        {"id de cliente repetido", "SELECT COUNT(*) FROM (SELECT id FROM clientes GROUP BY id HAVING COUNT(*) > 1) x"},
        {"NULL em NOT NULL", "SELECT COUNT(*) FROM clientes WHERE nome IS NULL OR ativo IS NULL"},
        {"NULL em NOT NULL", "SELECT COUNT(*) FROM pedidos WHERE data_pedido IS NULL OR status IS NULL OR valor_total IS NULL"},
        {"NULL em NOT NULL", "SELECT COUNT(*) FROM produtos WHERE nome IS NULL OR preco IS NULL OR estoque IS NULL"},
    };
    // Each query counts rule breaks and must return 0. Its description labels the failure, and the
    // three NOT NULL checks share one label.
    for (const auto& [descricao, sql] : consultas) EXPECT_EQ(Valor(dm, sql), "0") << descricao;
}

INSTANTIATE_TEST_SUITE_P(Bancos, PreencherEmServidor,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
