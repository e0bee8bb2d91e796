// The "Preencher Banco" tab, offscreen, on a copy of the example shop (SQLite): the order
// and the parents checked with a child, the row counts typed into the tree, the project
// saved and opened (with the schema's differences shown), the script, the fill through the
// tab's buttons on a worker thread, its cancel (nothing stays), and the refresh of the
// "Dados" page of an open editor.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <Qsci/qsciscintilla.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <memory>

#include "core/fill/Projeto.h"
#include "db/DataModule.h"
#include "support/LojaExemplo.h"
#include "support/PromptRoteiro.h"
#include "ui/editor/GradeDados.h"
#include "ui/editor/TableEditor.h"
#include "ui/fill/FramePreenchimento.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/shell/EdicaoProjeto.h"
#include "ui/shell/Main.h"
#include "ui/shell/Ribbon.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

class TestPreencher : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    TData_Module dm;
    std::unique_ptr<PromptRoteiro> roteiro;
    std::unique_ptr<TfrmMain> janela;

    QString Banco() const { return pasta.filePath("loja.db"); }

    qint64 Linhas(const QString& tabela) {
        return std::stoll(dm.ObterValorReferencia("SELECT COUNT(*) FROM " + tabela.toStdString()));
    }
    QMap<QString, qint64> Contagens() {
        QMap<QString, qint64> r;
        for (const char* t : {"clientes", "produtos", "pedidos", "itens_pedido"}) r[t] = Linhas(t);
        return r;
    }
    TFramePreenchimento& Aba() {
        janela->btnPreencherBanco->click();
        TFramePreenchimento* aba = janela->FramePreenchimento();
        if (!aba) throw std::runtime_error("a aba Preencher Banco não abriu");
        return *aba;
    }
    static bool Esperar(TFramePreenchimento& aba) {
        QElapsedTimer t;
        t.start();
        while (aba.Executando() && t.elapsed() < 60000) QTest::qWait(20);
        return !aba.Executando();
    }

private slots:
    void initTestCase() {
        QVERIFY(pasta.isValid());
        CriarLoja(dm, Banco());
    }

    void init() {
        dm.Desconectar();
        roteiro = std::make_unique<PromptRoteiro>();
        dm.DialogoConexao = [this](TData_Module& m) {
            m.AbrirConexao({"SQlite", "", "", Banco().toStdString(), "", ""});
            return m.Conectado();
        };
        janela = std::make_unique<TfrmMain>(dm, nullptr, pasta.filePath("Tessarine.ini"));
        janela->show();
    }

    void cleanup() {
        janela.reset();
        roteiro.reset();
    }

    // The command is usable only while connected; the tab lists the tables parents first,
    // each with a summary of its columns' sources, and checks the parents a checked child
    // needs, saying why. A needed parent cannot be unchecked while its child is checked.
    void ordemEMarcas() {
        QVERIFY(!janela->btnPreencherBanco->isEnabled());
        janela->Conectar();
        QVERIFY(janela->btnPreencherBanco->isEnabled());
        QVERIFY(!janela->btnPreencherBanco->toolTip().isEmpty());
        TFramePreenchimento& aba = Aba();
        QCOMPARE(janela->pgcWizard->tabText(janela->pgcWizard->currentIndex()), QStringLiteral("Preencher Banco"));
        QCOMPARE(janela->rbnPrincipal->AbaAtiva(), janela->tabBancoDeDados);
        const QStringList ordem = aba.Ordem();
        QCOMPARE(ordem.size(), 4);
        for (const auto& [filha, mae] : {std::pair{"pedidos", "clientes"}, {"itens_pedido", "pedidos"}, {"itens_pedido", "produtos"}})
            QVERIFY2(ordem.indexOf(mae) < ordem.indexOf(filha), qPrintable(ordem.join(",")));
        QTreeWidgetItem* pedidos = aba.Item("pedidos");
        QVERIFY(pedidos->text(TFramePreenchimento::ColFontes).contains("cliente_id: referência clientes.id"));
        QCOMPARE(pedidos->childCount(), aba.Esquema().Tabela("pedidos")->Colunas.size() + 0);
        // Each column row says what the table demands of it.
        for (int i = 0; i < pedidos->childCount(); ++i)
            if (pedidos->child(i)->text(TFramePreenchimento::ColTabela) == "cliente_id") {
                const QString r = pedidos->child(i)->text(TFramePreenchimento::ColObservacao);
                QVERIFY2(r.contains("NOT NULL") && r.contains("FK → clientes.id"), qPrintable(r));
            }
        // Methods by their readable names; the project keeps the identifiers.
        const QString clientes = aba.Item("clientes")->text(TFramePreenchimento::ColFontes);
        QVERIFY2(clientes.contains("cpf: CPF (Documentos)") && !clientes.contains("Gerar"), qPrintable(clientes));
        QVERIFY(QString::fromStdString(aba.TextoProjeto()).contains("GerarCPF"));

        aba.btnDesmarcarTodas->click();
        QVERIFY(aba.Marcadas().isEmpty());
        QVERIFY(!aba.btnExecutar->isEnabled());
        // Checking the child through its check box checks its parents.
        QTreeWidgetItem* itens = aba.Item("itens_pedido");
        itens->setCheckState(TFramePreenchimento::ColTabela, Qt::Checked);
        QCOMPARE(aba.Marcadas(), ordem);
        QCOMPARE(aba.Item("clientes")->text(TFramePreenchimento::ColObservacao), QStringLiteral("Exigida por: itens_pedido"));
        QVERIFY(aba.Item("produtos")->text(TFramePreenchimento::ColObservacao).contains("itens_pedido"));
        QVERIFY(itens->text(TFramePreenchimento::ColObservacao).isEmpty());
        // A needed parent stays checked.
        aba.Item("clientes")->setCheckState(TFramePreenchimento::ColTabela, Qt::Unchecked);
        QVERIFY(aba.Marcada("clientes"));
        // Unchecking the child frees its parents.
        itens->setCheckState(TFramePreenchimento::ColTabela, Qt::Unchecked);
        QVERIFY(aba.Marcadas().isEmpty());
        aba.Marcar("pedidos", true);
        QCOMPARE(aba.Marcadas(), (QStringList{"clientes", "pedidos"}));
        QVERIFY(aba.Item("produtos")->text(TFramePreenchimento::ColObservacao).isEmpty());
        // Every control has a hint.
        for (QWidget* w : aba.findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QProgressBar*>(w))
                QVERIFY2(!w->toolTip().isEmpty(), qPrintable(w->objectName() + " " + w->metaObject()->className()));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // Row counts typed in the tree go into the project; bad ones are refused with a
    // Portuguese message and leave the count as it was. The cell shows every table's count,
    // the default of "Linhas por tabela" too (and follows it), and reads back what it shows.
    void quantidades() {
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        aba.spnLinhasPadrao->setValue(1500);
        struct Caso { const char* tabela; const char* texto; const char* mostra; const char* projeto; bool erro; };
        const Caso casos[] = {
            {"clientes", "250", "250", "250", false},
            {"itens_pedido", "1-3", "1.500", "", true},  // two parents: which one?
            {"itens_pedido", "1-3 por pedidos", "1–3 por pedidos", "1-3 por pedidos", false},
            {"pedidos", "2-4", "2–4 por clientes", "2-4 por clientes", false},     // the only parent
            {"pedidos", "muitas", "2–4 por clientes", "2-4 por clientes", true},
            {"clientes", "5-1 por pedidos", "250", "250", true},
            {"clientes", "12.000", "12.000", "12000", false},  // as the cell shows it
            {"pedidos", "1.000–2.000 por clientes", "1.000–2.000 por clientes", "1000-2000 por clientes", false},
            {"clientes", "", "1.500", "", false},
        };
        for (const Caso& c : casos) {
            const int erros = roteiro->Quantidade(Tipo::Erro);
            aba.Item(c.tabela)->setText(TFramePreenchimento::ColLinhas, QString::fromUtf8(c.texto));
            QCOMPARE(aba.Item(c.tabela)->text(TFramePreenchimento::ColLinhas), QString::fromUtf8(c.mostra));
            QCOMPARE(QString::fromStdString(aba.Projeto().Tabela(c.tabela)->TextoQuantidade()), QString(c.projeto));
            QCOMPARE(roteiro->Quantidade(Tipo::Erro) - erros, c.erro ? 1 : 0);
        }
        QVERIFY(roteiro->Ultimo(Tipo::Erro).contains("clientes"));
        // Tables on the default follow the field; the others keep their own counts.
        aba.spnLinhasPadrao->setValue(40);
        QCOMPARE(aba.Item("clientes")->text(TFramePreenchimento::ColLinhas), QStringLiteral("40"));
        QCOMPARE(aba.Item("produtos")->text(TFramePreenchimento::ColLinhas), QStringLiteral("40"));
        QCOMPARE(aba.Item("itens_pedido")->text(TFramePreenchimento::ColLinhas), QStringLiteral("1–3 por pedidos"));
        // A column's row holds its SQL type in "Tipo", not in "Linhas".
        QTreeWidgetItem* coluna = aba.Item("clientes")->child(0);
        QVERIFY(coluna->text(TFramePreenchimento::ColLinhas).isEmpty());
        QCOMPARE(coluna->text(TFramePreenchimento::ColTipo),
                 QString::fromStdString(aba.Projeto().Tabela("clientes")->Modelo.Campos[0]->TipoCampo));
        QVERIFY(!coluna->text(TFramePreenchimento::ColTipo).isEmpty());
    }

    // The fill through the tab's buttons: every checked table gets its rows, the keys hold,
    // and the "Dados" page of an open editor of a filled table shows them.
    void executarPelaAba() {
        janela->Conectar();
        janela->cmbTabelas->setCurrentText("clientes");
        janela->Adicionar();
        TFormTableEditor* editor = janela->FormAtual();
        QVERIFY(editor);
        QVERIFY(editor->AbrirTabela());
        const int antesGrade = editor->Dados().QuantidadeRegistros();
        const auto antes = Contagens();
        TFramePreenchimento& aba = Aba();
        aba.spnLinhasPadrao->setValue(1000);
        aba.Item("itens_pedido")->setText(TFramePreenchimento::ColLinhas, "1-3 por pedidos");
        // Each change of state as the tab shows it: the commit comes as a step of its own,
        // after every table's rows, without "Cancelar".
        struct Estado { bool gravando; QString situacao; bool cancelar; };
        QList<Estado> estados;
        connect(&aba, &TFramePreenchimento::EstadoAlterado, this, [&] {
            estados.push_back({aba.Gravando(), aba.Situacao(), aba.btnCancelar->isEnabled()});
        });
        aba.btnExecutar->click();
        QVERIFY(aba.Executando());
        QVERIFY(!aba.btnExecutar->isEnabled());
        QVERIFY(aba.btnCancelar->isEnabled());
        QVERIFY(Esperar(aba));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
        QVERIFY2(aba.Situacao().startsWith("Preenchimento concluído"), qPrintable(aba.Situacao()));
        // Started, the commit, ended: in that order.
        QCOMPARE(estados.size(), 3);
        QVERIFY(!estados[0].gravando && estados[0].cancelar);
        QVERIFY(estados[1].gravando && !estados[1].cancelar);
        QVERIFY2(estados[1].situacao.startsWith("Gravando (COMMIT)"), qPrintable(estados[1].situacao));
        QVERIFY(!estados[2].gravando && !aba.Gravando());
        QCOMPARE(aba.pbTabela->maximum(), 1);  // the busy bar is a bar again
        const auto depois = Contagens();
        for (const char* t : {"clientes", "produtos", "pedidos"}) QCOMPARE(depois[t] - antes[t], 1000);
        const qint64 itens = depois["itens_pedido"] - antes["itens_pedido"];
        QVERIFY2(itens >= 1000 && itens <= 3000, qPrintable(QString::number(itens)));
        QCOMPARE(aba.Item("clientes")->text(TFramePreenchimento::ColProgresso), QStringLiteral("1.000 linhas gravadas"));
        QCOMPARE(aba.pbTotal->value(), aba.pbTotal->maximum());
        // Keys hold: every order's customer and every item's order exist.
        QCOMPARE(dm.ObterValorReferencia("SELECT COUNT(*) FROM pedidos p LEFT JOIN clientes c ON c.id = p.cliente_id "
                                         "WHERE c.id IS NULL"),
                 std::string("0"));
        QCOMPARE(dm.ObterValorReferencia("SELECT COUNT(*) FROM itens_pedido i LEFT JOIN pedidos p ON p.id = i.pedido_id "
                                         "WHERE p.id IS NULL"),
                 std::string("0"));
        QCOMPARE(editor->Dados().QuantidadeRegistros(), antesGrade + 1000);
    }

    // A fill of no row at all is refused with a word, for the database and for the script:
    // nothing written, no "concluído", no full bars.
    void zeroLinhas() {
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        const auto antes = Contagens();
        const QString situacao = aba.Situacao();
        aba.spnLinhasPadrao->setValue(0);
        for (QPushButton* botao : {aba.btnExecutar, aba.btnGerarScript}) {
            const int avisos = roteiro->Quantidade(Tipo::Aviso);
            botao->click();
            QVERIFY(!aba.Executando());
            QCOMPARE(roteiro->Quantidade(Tipo::Aviso), avisos + 1);
            QVERIFY2(roteiro->Ultimo(Tipo::Aviso).startsWith("Não há linhas a gerar") &&
                         roteiro->Ultimo(Tipo::Aviso).contains("Nada foi"),
                     qPrintable(roteiro->Ultimo(Tipo::Aviso)));
            QCOMPARE(aba.Situacao(), situacao);
            QCOMPARE(aba.pbTotal->value(), 0);
        }
        QCOMPARE(Contagens(), antes);
        QVERIFY(aba.TextoScript().isEmpty());
        // One table with rows of its own is enough to go.
        aba.Item("clientes")->setText(TFramePreenchimento::ColLinhas, "5");
        aba.btnExecutar->click();
        QVERIFY(Esperar(aba));
        QVERIFY2(aba.Situacao().startsWith("Preenchimento concluído: 5 linhas"), qPrintable(aba.Situacao()));
        QCOMPARE(Linhas("clientes") - antes["clientes"], 5);
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // "Cancelar" during the fill: everything is rolled back and the tab says so.
    void cancelar() {
        janela->Conectar();
        const auto antes = Contagens();
        TFramePreenchimento& aba = Aba();
        // At once, before a row was written.
        aba.spnLinhasPadrao->setValue(1000);
        aba.btnExecutar->click();
        aba.btnCancelar->click();
        QVERIFY(Esperar(aba));
        QVERIFY2(aba.Situacao().contains("cancelado"), qPrintable(aba.Situacao()));
        QCOMPARE(Contagens(), antes);
        // Half-way through the rows.
        aba.spnLinhasPadrao->setValue(300000);
        aba.btnExecutar->click();
        QTRY_VERIFY_WITH_TIMEOUT(aba.Situacao().startsWith("Tabela ") && !aba.Situacao().contains("(planejamento)"), 60000);
        aba.btnCancelar->click();
        QVERIFY(!aba.btnCancelar->isEnabled());
        QVERIFY(Esperar(aba));
        QVERIFY2(aba.Situacao().contains("cancelado") && aba.Situacao().contains("desfeito"), qPrintable(aba.Situacao()));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
        QCOMPARE(Contagens(), antes);
        QVERIFY(aba.btnExecutar->isEnabled());

        // Closing the window during a fill asks; "Não" keeps it running, "Sim" cancels it,
        // undoes what it wrote and closes.
        aba.btnExecutar->click();
        QTRY_VERIFY_WITH_TIMEOUT(aba.Situacao().startsWith("Tabela ") && !aba.Situacao().contains("(planejamento)"), 60000);
        roteiro->confirmacoes = {false};
        QVERIFY(!janela->close());
        QVERIFY(roteiro->Ultimo(Tipo::Confirmacao).contains("em andamento"));
        QVERIFY(aba.Executando());
        // "Linhas por tabela" is part of the project: changed, it is asked about too.
        roteiro->confirmacoes = {true, true};
        QVERIFY(janela->close());
        QVERIFY2(roteiro->Ultimo(Tipo::Confirmacao).contains("alterações não salvas"),
                 qPrintable(roteiro->Ultimo(Tipo::Confirmacao)));
        QVERIFY(!janela->FramePreenchimento());
        QCOMPARE(Contagens(), antes);
    }

    // Saving and opening a project keeps the counts and the choice of tables; a project
    // made for another schema shows its differences in the tab.
    void projeto() {
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        aba.Item("clientes")->setText(TFramePreenchimento::ColLinhas, "77");
        aba.spnLinhasPadrao->setValue(1000);
        const QString arquivo = pasta.filePath("loja");
        roteiro->arquivos.push_back(arquivo);
        QVERIFY(aba.SalvarProjeto());
        QVERIFY(QFile::exists(arquivo + ".tessproj"));
        aba.Item("clientes")->setText(TFramePreenchimento::ColLinhas, "5");
        aba.spnLinhasPadrao->setValue(100);
        QVERIFY(aba.ProjetoNaoSalvo());

        roteiro->arquivos.push_back(arquivo + ".tessproj");
        QVERIFY(aba.AbrirProjeto());
        QCOMPARE(aba.Item("clientes")->text(TFramePreenchimento::ColLinhas), QStringLiteral("77"));
        QCOMPARE(aba.spnLinhasPadrao->value(), 1000);
        QCOMPARE(aba.Item("produtos")->text(TFramePreenchimento::ColLinhas), QStringLiteral("1.000"));
        QVERIFY(!aba.ProjetoNaoSalvo());
        QVERIFY(aba.Diferencas().isEmpty());
        QVERIFY(aba.lstDiferencas->isHidden());

        // Only two tables, one with a column the database lacks.
        TProjetoPreenchimento p;
        p.CarregarDeBytes(aba.Projeto().Bytes());
        std::erase_if(p.Tabelas, [](const auto& t) { return t->Nome != "clientes" && t->Nome != "produtos"; });
        p.Tabela("clientes")->Modelo.AdicionarCampo()->Nome = "apelido";
        p.Tabela("clientes")->Modelo.Campos.back()->TipoCampo = "VARCHAR";
        p.LinhasPorTabela.reset();  // as saved before the project kept it: the field stays
        aba.spnLinhasPadrao->setValue(321);
        const QString outro = pasta.filePath("outro.tessproj");
        p.Salvar(outro.toStdString());
        roteiro->arquivos.push_back(outro);
        QVERIFY(aba.AbrirProjeto());
        QVERIFY(!aba.lstDiferencas->isHidden());
        QVERIFY2(aba.Diferencas().join("\n").contains("apelido"), qPrintable(aba.Diferencas().join("\n")));
        QCOMPARE(aba.Marcadas(), (QStringList{"clientes", "produtos"}));
        QCOMPARE(aba.Ordem().size(), 4);
        QCOMPARE(aba.spnLinhasPadrao->value(), 321);

        // A file that is not a project: an error, the project unchanged.
        const QString ruim = pasta.filePath("ruim.tessproj");
        QFile f(ruim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("não é json");
        f.close();
        roteiro->arquivos.push_back(ruim);
        QVERIFY(!aba.AbrirProjeto());
        QVERIFY(roteiro->Ultimo(Tipo::Erro).startsWith("Erro ao carregar o projeto"));
        QCOMPARE(aba.Marcadas(), (QStringList{"clientes", "produtos"}));
    }

    // "Recarregar esquema" after the database changed: the project keeps what it had for what
    // still exists (counts, the choice of tables, the default), takes in the new table and
    // column, drops what is gone, and lists each change; the tab works with the new schema.
    void recarregarEsquema() {
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        aba.Item("clientes")->setText(TFramePreenchimento::ColLinhas, "77");
        aba.spnLinhasPadrao->setValue(30);
        aba.Marcar("produtos", false);
        const QStringList marcadas = aba.Marcadas();
        QVERIFY(aba.RecarregarEsquema());
        QVERIFY(aba.Diferencas().isEmpty());
        QVERIFY(aba.Situacao().contains("nada mudou"));

        dm.ExecutarScript("ALTER TABLE clientes ADD COLUMN apelido VARCHAR(30);\n"
                          "CREATE TABLE cupons (id INTEGER PRIMARY KEY, codigo VARCHAR(12) NOT NULL);\n");
        aba.btnRecarregarEsquema->click();
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
        const QString diferencas = aba.Diferencas().join("\n");
        QVERIFY2(diferencas.contains("clientes.apelido") && diferencas.contains("cupons"), qPrintable(diferencas));
        // The inferred source by its readable names, not the catalog's identifiers.
        QVERIFY2(!diferencas.contains(".Gerar"), qPrintable(diferencas));
        QVERIFY(!aba.lstDiferencas->isHidden());
        QVERIFY(aba.Situacao().contains("2 mudanças"));
        QCOMPARE(aba.Ordem().size(), 5);
        QCOMPARE(aba.Marcadas(), marcadas);  // the new table comes unchecked
        QCOMPARE(aba.Item("clientes")->text(TFramePreenchimento::ColLinhas), QStringLiteral("77"));
        QCOMPARE(aba.spnLinhasPadrao->value(), 30);
        QVERIFY(aba.Projeto().Tabela("clientes")->Modelo.GetCampo("apelido"));
        QVERIFY(aba.Projeto().Tabela("cupons"));

        // The new table fills like the others.
        aba.btnDesmarcarTodas->click();
        aba.Marcar("cupons", true);
        aba.btnExecutar->click();
        QVERIFY(Esperar(aba));
        QCOMPARE(Linhas("cupons"), 30);

        dm.ExecutarScript("DROP TABLE cupons;\nALTER TABLE clientes DROP COLUMN apelido;\n");
        QVERIFY(aba.RecarregarEsquema());
        const QString depois = aba.Diferencas().join("\n");
        QVERIFY2(depois.contains("clientes.apelido") && depois.contains("cupons"), qPrintable(depois));
        QCOMPARE(aba.Ordem().size(), 4);
        QVERIFY(!aba.Projeto().Tabela("cupons"));
        QVERIFY(!aba.Projeto().Tabela("clientes")->Modelo.GetCampo("apelido"));
        QCOMPARE(aba.Item("clientes")->text(TFramePreenchimento::ColLinhas), QStringLiteral("77"));
        QVERIFY(aba.Marcadas().isEmpty());
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // "Gerar Amostra" shows the first rows of each checked table without writing any, under
    // readable headers; "Executar" then writes those very rows.
    void amostra() {
        janela->Conectar();
        const auto antes = Contagens();
        TFramePreenchimento& aba = Aba();
        aba.btnDesmarcarTodas->click();
        aba.Marcar("pedidos", true);
        aba.spnLinhasPadrao->setValue(40);
        aba.spnLinhasAmostra->setValue(3);
        aba.btnGerarAmostra->click();
        QVERIFY(Esperar(aba));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
        QCOMPARE(Contagens(), antes);
        QCOMPARE(aba.TabelasAmostra(), aba.Marcadas());
        QCOMPARE(aba.pgcPaginas->currentWidget(), aba.pagAmostra);
        QCOMPARE(aba.cmbAmostraTabela->count(), 2);

        aba.MostrarAmostra("clientes");
        QCOMPARE(aba.tblAmostra->rowCount(), 3);
        const auto& campos = aba.Projeto().Tabela("clientes")->Modelo.Campos;
        int colunaNome = -1;
        QStringList cabecalhos;
        for (int c = 0; c < aba.tblAmostra->columnCount(); ++c) {
            const QString h = aba.tblAmostra->horizontalHeaderItem(c)->text();
            cabecalhos << h;
            if (h.section('\n', 0, 0) == "nome") colunaNome = c;
        }
        QVERIFY2(colunaNome >= 0, qPrintable(cabecalhos.join(" | ")));
        // The header names the column and, below, its source by readable names.
        const auto* nome = std::find_if(campos.begin(), campos.end(), [](const auto& c) { return c->Nome == "nome"; })->get();
        QCOMPARE(cabecalhos[colunaNome], "nome\n" + FonteLegivel(*nome));
        QVERIFY2(!cabecalhos[colunaNome].contains("GerarNome"), qPrintable(cabecalhos[colunaNome]));

        QStringList nomesAmostra;
        for (int r = 0; r < 3; ++r) nomesAmostra << aba.tblAmostra->item(r, colunaNome)->text();
        QVERIFY(aba.Situacao().contains("Amostra gerada"));
        aba.btnExecutar->click();
        QVERIFY(Esperar(aba));
        QVERIFY2(aba.Situacao().startsWith("Preenchimento concluído"), qPrintable(aba.Situacao()));
        QStringList nomesGravados;
        for (const auto& n : dm.ObterValoresReferencia("SELECT nome FROM clientes ORDER BY id LIMIT 3 OFFSET " +
                                                        std::to_string(antes["clientes"])))
            nomesGravados << QString::fromStdString(n);
        QCOMPARE(nomesGravados, nomesAmostra);
        QCOMPARE(Linhas("pedidos"), antes["pedidos"] + 40);
        // Another schema or project: the sample no longer tells what a run writes.
        QVERIFY(aba.RecarregarEsquema());
        QVERIFY(aba.TabelasAmostra().isEmpty());
        QCOMPARE(aba.tblAmostra->rowCount(), 0);
        QVERIFY(!aba.cmbAmostraTabela->isEnabled());
    }

    // "Gerar Script" writes one script, parents first, into the "SQL" page; a large one is
    // confirmed first; nothing is written to the database.
    void gerarScript() {
        janela->Conectar();
        const auto antes = Contagens();
        TFramePreenchimento& aba = Aba();
        aba.spnLinhasPadrao->setValue(20);
        aba.btnGerarScript->click();
        QVERIFY(Esperar(aba));
        const QString sql = aba.TextoScript();
        QVERIFY(aba.Situacao().startsWith("Script gerado"));
        QVERIFY(sql.indexOf("INSERT INTO clientes") >= 0);
        QVERIFY(sql.indexOf("INSERT INTO clientes") < sql.indexOf("INSERT INTO pedidos"));
        QVERIFY(sql.indexOf("INSERT INTO pedidos") < sql.indexOf("INSERT INTO itens_pedido"));
        QCOMPARE(aba.pgcPaginas->currentWidget(), static_cast<QWidget*>(aba.edtSQL));
        QCOMPARE(Contagens(), antes);

        aba.spnLinhasPadrao->setValue(5000);
        const int confirmacoes = roteiro->Quantidade(Tipo::Confirmacao);
        aba.btnGerarScript->click();  // answered "Não"
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), confirmacoes + 1);
        QVERIFY(!aba.Executando());
        QCOMPARE(aba.TextoScript(), sql);
    }

    // "Editar tabela": the table's editor opens with the project's configuration; what is
    // changed there is in the project at once (tree and saved file); asking again brings the
    // same editor to front; closing it asks nothing, the project keeps the change; another
    // project opened reaches the open editor.
    void editarTabela() {
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        QVERIFY(!aba.btnEditarTabela->isEnabled());  // nothing selected
        aba.tvTabelas->setCurrentItem(aba.Item("clientes")->child(2));  // a column selects its table
        QCOMPARE(aba.TabelaSelecionada(), QStringLiteral("clientes"));
        QVERIFY(aba.btnEditarTabela->isEnabled());
        const TTabelaFake& projeto = aba.Projeto().Tabela("clientes")->Modelo;
        aba.btnEditarTabela->click();
        TFormTableEditor* editor = janela->FormAtual();
        QVERIFY(editor);
        QCOMPARE(janela->pgcWizard->tabText(janela->pgcWizard->currentIndex()), QStringLiteral("clientes (projeto)"));
        QCOMPARE(editor->Tabela().TextoTemplate(), projeto.TextoTemplate());
        QVERIFY(editor->Configuracoes().chkRegistrosCoerentes()->isChecked());  // on in the fill

        // cpf: 20% NULL, typed in the editor.
        const int linha = static_cast<int>(std::find_if(editor->Colunas().begin(), editor->Colunas().end(),
                                                        [](const auto& c) { return c.COLUMN_NAME == "cpf"; }) -
                                           editor->Colunas().begin());
        editor->IrParaLinha(linha);
        editor->Configuracoes().Formulario().spnPercentualNulos()->setValue(20);
        QCOMPARE(aba.Projeto().Tabela("clientes")->Modelo.GetCampo("cpf")->PercentualNulos, 20.0);
        QTreeWidgetItem* cpf = nullptr;
        for (int i = 0; i < aba.Item("clientes")->childCount(); ++i)
            if (aba.Item("clientes")->child(i)->text(TFramePreenchimento::ColTabela) == "cpf") cpf = aba.Item("clientes")->child(i);
        QVERIFY(cpf);
        QVERIFY2(cpf->text(TFramePreenchimento::ColObservacao).contains("20% nulos"),
                 qPrintable(cpf->text(TFramePreenchimento::ColObservacao)));
        editor->Configuracoes().chkRegistrosCoerentes()->click();
        QVERIFY(!aba.Projeto().Tabela("clientes")->Modelo.RegistrosCoerentes);
        QVERIFY(aba.ProjetoNaoSalvo());

        // Asked again: the same editor, no second tab.
        const int abas = janela->pgcWizard->count();
        janela->pgcWizard->setCurrentWidget(&aba);
        aba.btnEditarTabela->click();
        QCOMPARE(janela->pgcWizard->count(), abas);
        QCOMPARE(janela->FormAtual(), editor);

        // Saved with the change; closing the editor asks nothing and leaves the project as it is.
        const QString arquivo = pasta.filePath("editado.tessproj");
        roteiro->arquivos.push_back(arquivo);
        QVERIFY(aba.SalvarProjeto());
        QVERIFY(!aba.ProjetoNaoSalvo());
        TProjetoPreenchimento salvo;
        salvo.Carregar(arquivo.toStdString());
        QCOMPARE(salvo.Tabela("clientes")->Modelo.GetCampo("cpf")->PercentualNulos, 20.0);
        const int perguntas = roteiro->Quantidade(Tipo::Confirmacao);
        QVERIFY(janela->FecharAba(janela->pgcWizard->indexOf(editor)));
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), perguntas);
        QCOMPARE(aba.Projeto().Tabela("clientes")->Modelo.GetCampo("cpf")->PercentualNulos, 20.0);

        // An open editor takes the configuration of a project opened afterwards.
        aba.tvTabelas->setCurrentItem(aba.Item("clientes"));
        aba.btnEditarTabela->click();
        editor = janela->FormAtual();
        QVERIFY(editor && janela->EdicaoProjeto()->Editor("clientes") == editor);
        TProjetoPreenchimento outro;
        outro.CarregarDeBytes(salvo.Bytes());
        outro.Tabela("clientes")->Modelo.GetCampo("cpf")->PercentualNulos = 35;
        const QString outroArquivo = pasta.filePath("outro_editado.tessproj");
        outro.Salvar(outroArquivo.toStdString());
        roteiro->arquivos.push_back(outroArquivo);
        QVERIFY(aba.AbrirProjeto());
        QCOMPARE(editor->Tabela().GetCampo("cpf")->PercentualNulos, 35.0);
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }

    // The project saved holds the checked tables only (so opening it, or filling with it from
    // the command line, fills what was checked); closing the tab with changes not saved asks
    // first.
    void salvarSoMarcadasEPerguntarAoFechar() {
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        aba.btnDesmarcarTodas->click();
        aba.Marcar("pedidos", true);
        const QString arquivo = pasta.filePath("marcadas.tessproj");
        roteiro->arquivos.push_back(arquivo);
        QVERIFY(aba.SalvarProjeto());
        TProjetoPreenchimento salvo;
        salvo.Carregar(arquivo.toStdString());
        QStringList nomes;
        for (const auto& t : salvo.Tabelas) nomes << QString::fromStdString(t->Nome);
        nomes.sort();
        QCOMPARE(nomes, (QStringList{"clientes", "pedidos"}));
        aba.btnMarcarTodas->click();
        roteiro->arquivos.push_back(arquivo);
        QVERIFY(aba.AbrirProjeto());
        QCOMPARE(aba.Marcadas(), (QStringList{"clientes", "pedidos"}));

        aba.Item("clientes")->setText(TFramePreenchimento::ColLinhas, "10");
        roteiro->confirmacoes.push_back(false);
        QVERIFY(!janela->FecharAba(janela->pgcWizard->indexOf(&aba)));
        QVERIFY(roteiro->Ultimo(Tipo::Confirmacao).contains("alterações não salvas"));
        QVERIFY(janela->FramePreenchimento());
        roteiro->confirmacoes.push_back(true);
        QVERIFY(janela->FecharAba(janela->pgcWizard->indexOf(&aba)));
        QVERIFY(!janela->FramePreenchimento());
    }

    // The tab rendered (saved under $TESSARINE_CAPTURAS when set).
    void capturas() {
        janela->showNormal();
        janela->resize(1280, 800);
        janela->Conectar();
        TFramePreenchimento& aba = Aba();
        aba.btnDesmarcarTodas->click();
        aba.Marcar("pedidos", true);
        aba.Item("pedidos")->setText(TFramePreenchimento::ColLinhas, "500");
        aba.Item("pedidos")->setExpanded(true);
        aba.spnLinhasPadrao->setValue(200);
        aba.btnExecutar->click();
        QVERIFY(Esperar(aba));
        QApplication::processEvents();
        const QImage imagem = janela->grab().toImage();
        const QString destino = qEnvironmentVariable("TESSARINE_CAPTURAS");
        if (!destino.isEmpty()) QVERIFY(imagem.save(QDir(destino).filePath("preencher_banco.png")));
        // The "Amostra" page of the same tables.
        aba.btnGerarAmostra->click();
        QVERIFY(Esperar(aba));
        QApplication::processEvents();
        const QImage amostra = janela->grab().toImage();
        if (!destino.isEmpty()) QVERIFY(amostra.save(QDir(destino).filePath("preencher_amostra.png")));
        QCOMPARE(roteiro->Quantidade(Tipo::Erro), 0);
    }
};

QTEST_MAIN(TestPreencher)
#include "test_preencher.moc"
