// The desktop program under a real X server with a window manager (run through
// tests/ui/janelas_x11.sh): what the screen shows, not only what the widgets say. The start-up
// with the terms of use and the splash, Qt's own file dialog in Portuguese, and the decimals of
// a fill and of the table editor under the user's number format (LANG=pt_BR.UTF-8).
// TESSARINE_CAPTURAS=<folder> keeps the screenshots (x11_*.png).
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTreeView>
#include <QWindow>
#include <QtTest>

#include <Qsci/qsciscintilla.h>

#include <clocale>
#include <functional>
#include <memory>

#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "support/AcoesUsuario.h"
#include "support/LojaExemplo.h"
#include "support/PromptRoteiro.h"
#include "db/DataModule.h"
#include "db/Localidade.h"
#include "ui/editor/FormularioCampo.h"
#include "ui/editor/GradeDados.h"
#include "ui/editor/PaginaConfiguracoes.h"
#include "ui/editor/TableEditor.h"
#include "ui/fill/FramePreenchimento.h"
#include "ui/common/Prompt.h"
#include "ui/shell/Inicializacao.h"
#include "ui/shell/Main.h"
#include "ui/shell/SplashScreen.h"
#include "ui/shell/TermsOfUse.h"
#include "ui/shell/Traducao.h"

using namespace tessarine;

namespace {

QImage Tela() { return QGuiApplication::primaryScreen()->grabWindow(0).toImage(); }

void Guardar(const QImage& imagem, const char* nome) {
    const QString destino = qEnvironmentVariable("TESSARINE_CAPTURAS");
    if (!destino.isEmpty()) imagem.save(QDir(destino).filePath(QString::fromLatin1(nome)));
}

// The share of the pixels of `area` in the splash's grey.
double ParteCinzaSplash(const QImage& tela, const QRect& area) {
    const QRect r = area.intersected(tela.rect());
    if (r.isEmpty()) return 0;
    qint64 cinza = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (tela.pixelColor(x, y) == QColor(51, 51, 51)) ++cinza;
    return double(cinza) / (double(r.width()) * r.height());
}

template <class T>
T* Visivel() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible()) return t;
    return nullptr;
}

// Calls `quando` every 100 ms until it returns true (at most `tentativas` times). `quando`
// may run events itself: the next call waits for it.
void Esperar(std::function<bool()> quando, int tentativas = 100) {
    auto* relogio = new QTimer(qApp);
    relogio->setInterval(100);
    relogio->setSingleShot(true);
    auto resto = std::make_shared<int>(tentativas);
    QObject::connect(relogio, &QTimer::timeout, qApp, [relogio, quando, resto] {
        if (quando() || --*resto <= 0)
            relogio->deleteLater();
        else
            relogio->start();
    });
    relogio->start();
}

// A window is on screen once the window manager has shown it and it has painted.
bool NaTela(QWidget* w) { return w && w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed(); }

// A control shown whole: visible, and nothing of it cut off by its parents.
bool Inteiro(const QWidget* w) { return w->isVisible() && w->visibleRegion().boundingRect() == w->rect(); }

using teste::Digitar;
using teste::Escolher;

// One number read from the SQLite file through a connection of its own: what was committed,
// as another program sees it. -1 when the query fails.
qint64 Contar(const QString& arquivo, const QString& sql) {
    const QString nome = QStringLiteral("conferencia");
    qint64 n = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nome);
        db.setDatabaseName(arquivo);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql) && q.next()) n = q.value(0).toLongLong();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(nome);
    return n;
}

// The last value of the VALUES list of an INSERT statement ending the text, as written.
QString UltimoValor(const QString& insert) {
    static const QRegularExpression ultimo(QStringLiteral(R"(,\s*([^,\s][^,]*?)\s*\);\s*$)"));
    const QRegularExpressionMatch m = ultimo.match(insert);
    return m.hasMatch() ? m.captured(1) : QString();
}

// A number as SQL writes it: digits and one point.
bool ComPonto(const QString& valor) {
    static const QRegularExpression numero(QStringLiteral(R"(^-?\d+\.\d+$)"));
    return numero.match(valor).hasMatch();
}

}  // namespace

class TestJanelasX11 : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;

private slots:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            QSKIP("Precisa de um servidor X (use tests/ui/janelas_x11.sh).");
        QVERIFY(pasta.isValid());
        InstalarTraducaoQt(qApp);
    }

    // First start: the terms are whole on screen (the splash does not cover them) and can be
    // read and accepted with the controls; the splash comes back for the wait, fades out on
    // top of the main window, and the main window stays.
    void inicioComTermos() {
        qputenv("APPDATA", pasta.filePath("appdata").toUtf8());
        double cinzaNosTermos = 1;
        bool splashDuranteTermos = true, termosVistos = false;
        bool splashDepois = false, janelaVista = false;
        Esperar([&] {
            auto* termos = Visivel<TFormTermsOfUse>();
            if (!NaTela(termos)) return false;
            QTest::qWait(400);  // decorations and painting
            const QImage tela = Tela();
            Guardar(tela, "x11_termos.png");
            termosVistos = true;
            splashDuranteTermos = Visivel<TfrmSplash>() != nullptr;
            cinzaNosTermos = ParteCinzaSplash(tela, termos->frameGeometry());
            // Read to the end, agree, accept.
            QScrollBar* barra = termos->reTermos->verticalScrollBar();
            barra->setValue(barra->maximum());
            termos->chkAceito->click();
            termos->btnAceitar->click();
            return true;
        });
        TOpcoesInicio opcoes;
        opcoes.esperaMs = 300;
        opcoes.arquivoConfiguracao = pasta.filePath("Tessarine.ini");
        opcoes.pastaTraducao = pasta.filePath("sem-traducao");
        opcoes.aoMostrarJanela = [&](TfrmMain& janela) {
            splashDepois = Visivel<TfrmSplash>() != nullptr;
            Esperar([&janela, &janelaVista] {
                if (!NaTela(&janela) || Visivel<TfrmSplash>()) return false;
                QTest::qWait(300);
                Guardar(Tela(), "x11_inicio.png");
                janelaVista = janela.isVisible() && (janela.windowState() & Qt::WindowMaximized);
                janela.close();
                return true;
            });
        };
        QTimer::singleShot(60000, qApp, [] {
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            QCoreApplication::quit();
        });
        QCOMPARE(IniciarAplicacao(*qApp, opcoes), 0);
        qApp->setQuitOnLastWindowClosed(false);
        QVERIFY(termosVistos);
        QVERIFY(!splashDuranteTermos);
        QVERIFY2(cinzaNosTermos < 0.01, qPrintable(QString::number(cinzaNosTermos)));
        QVERIFY(TFormTermsOfUse::AceiteRegistrado());
        QVERIFY(splashDepois);
        QVERIFY(janelaVista);
    }

    // Qt's own file dialog, as the program opens it: every text in Portuguese, the list's
    // types and dates too, and its headers whole.
    void dialogoDeArquivoEmPortugues() {
        const QString dir = pasta.filePath("modelos");
        QVERIFY(QDir().mkpath(dir + "/Subpasta"));
        for (const char* nome : {"clientes.sqltpl", "pedidos.sqltpl"}) {
            QFile f(QDir(dir).filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("{}\r\n");
        }
        const QStringList ingles{"Look in:", "File &name:", "Files of type:", "&Open", "Open", "Cancel", "&Cancel",
                                 "Back", "Forward", "Parent Directory", "Create New Folder", "List View",
                                 "Detail View", "Name", "Size", "Type", "Date Modified", "Folder", "File Folder"};
        QStringList textos, tipos, datas;
        bool cabecalhosInteiros = false, visto = false;
        Esperar([&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!NaTela(dialogo)) return false;
            auto* lista = dialogo->findChild<QTreeView*>(QStringLiteral("treeView"));
            if (!lista || lista->model()->rowCount(lista->rootIndex()) < 3) return false;
            QTest::qWait(400);
            Guardar(Tela(), "x11_dialogo_arquivo.png");
            visto = true;
            for (QLabel* l : dialogo->findChildren<QLabel*>())
                if (l->isVisible()) textos << l->text();
            for (QAbstractButton* b : dialogo->findChildren<QAbstractButton*>())
                if (b->isVisible()) textos << b->text() << b->toolTip();
            QAbstractItemModel* modelo = lista->model();
            for (int c = 0; c < modelo->columnCount(); ++c) textos << modelo->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < modelo->rowCount(lista->rootIndex()); ++r) {
                tipos << modelo->index(r, 2, lista->rootIndex()).data().toString();
                datas << modelo->index(r, 3, lista->rootIndex()).data().toString();
            }
            QHeaderView* cabecalho = lista->header();
            cabecalhosInteiros = true;
            for (int c = 1; c < cabecalho->count(); ++c)
                cabecalhosInteiros &= cabecalho->sectionSize(c) >= cabecalho->sectionSizeHint(c);
            dialogo->reject();
            return true;
        });
        PromptPadrao padrao;
        QVERIFY(padrao.ArquivoParaAbrir(nullptr, QStringLiteral("Carregar Template"),
                                        QStringLiteral("SQL Template (*.sqltpl);;Todos os Arquivos (*.*)"), dir)
                    .isEmpty());
        QVERIFY(visto);
        for (const QString& t : textos) QVERIFY2(!ingles.contains(t), qPrintable(t));
        QVERIFY2(textos.contains(QStringLiteral("Data de modificação")), qPrintable(textos.join(" | ")));
        tipos.sort();
        QCOMPARE(tipos, (QStringList{"Arquivo SQLTPL", "Arquivo SQLTPL", "Pasta"}));
        for (const QString& d : datas)
            QVERIFY2(QRegularExpression(R"(^\d\d/\d\d/\d{4} \d\d:\d\d$)").match(d).hasMatch(), qPrintable(d));
        QVERIFY(cabecalhosInteiros);

        // Saving: the suggested name is in the name field.
        QString sugerido;
        Esperar([&] {
            auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!NaTela(dialogo)) return false;
            if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) sugerido = nome->text();
            dialogo->reject();
            return true;
        });
        QVERIFY(padrao.ArquivoParaSalvar(nullptr, QStringLiteral("Salvar Template"),
                                         QStringLiteral("SQL Template (*.sqltpl)"), dir + "/clientes.sqltpl")
                    .isEmpty());
        QCOMPARE(sugerido, QStringLiteral("clientes.sqltpl"));
    }

    // The "Preencher Banco" tab and "Editar tabela" on screen, the main window maximised on
    // 1366 x 900: the tab's commands whole; the project's table opened in an editor tab whose
    // value options and "Registros coerentes" are whole without scrolling.
    void preencherBancoEEditarTabela() {
        const QString banco = pasta.filePath("loja.db");
        TData_Module dm;
        CriarLoja(dm, banco);
        dm.DialogoConexao = [&](TData_Module& m) {
            m.AbrirConexao({"SQlite", "", "", banco.toStdString(), "", ""});
            return m.Conectado();
        };
        TfrmMain janela(dm, nullptr, pasta.filePath("Tessarine.ini"));
        janela.showMaximized();
        janela.Conectar();
        janela.PreencherBanco();
        TFramePreenchimento* aba = janela.FramePreenchimento();
        QVERIFY(aba);
        aba->Item("clientes")->setExpanded(true);
        aba->tvTabelas->setCurrentItem(aba->Item("clientes"));
        QTRY_VERIFY_WITH_TIMEOUT(NaTela(&janela), 10000);
        QTest::qWait(500);
        Guardar(Tela(), "x11_preencher_banco.png");
        for (QWidget* w : std::initializer_list<QWidget*>{aba->btnAbrirProjeto, aba->btnSalvarProjeto,
                                                          aba->btnRecarregarEsquema, aba->btnMarcarTodas,
                                                          aba->btnDesmarcarTodas, aba->spnLinhasPadrao, aba->btnGerarScript,
                                                          aba->btnExecutar, aba->btnCancelar, aba->btnEditarTabela})
            QVERIFY2(Inteiro(w), qPrintable(w->toolTip()));

        aba->btnEditarTabela->click();
        TFormTableEditor* editor = janela.FormAtual();
        QVERIFY(editor);
        editor->IrParaLinha(2);  // cpf
        TFormularioCampo& form = editor->Configuracoes().Formulario();
        form.spnPercentualNulos()->setValue(10);
        form.spnPercentualInvalidos()->setValue(5);
        QTest::qWait(500);
        Guardar(Tela(), "x11_editor_projeto.png");
        for (QWidget* w : std::initializer_list<QWidget*>{form.spnPercentualNulos(), form.spnPercentualInvalidos(),
                                                          form.chkUnico(), editor->Configuracoes().chkRegistrosCoerentes()})
            QVERIFY2(Inteiro(w), qPrintable(w->objectName()));
        QVERIFY(form.spnPercentualInvalidos()->isEnabled());  // a CPF has check digits
        QCOMPARE(aba->Projeto().Tabela("clientes")->Modelo.GetCampo("cpf")->PercentualInvalidos, 5);
    }

    // A desktop in Portuguese (Brazil): Qt gives the C library the user's number format, with
    // a decimal comma. The decimals still reach the database, from the fill of the "Preencher
    // Banco" tab and from a price typed "19,9" in the table editor, and each screen writes the
    // same number its own way: the SQL with a point, the "Dados" grid and the example of a
    // method as the user writes numbers.
    void precoIgualEmTodaParteEmPtBR() {
        SetFormatSettings(LerFormatSettingsDoSistema());  // as the program does at start
        qInfo("LANG=%s; separador decimal da biblioteca C: \"%s\"", qgetenv("LANG").constData(),
              std::localeconv()->decimal_point);
        PromptRoteiro roteiro;  // an error message would be recorded here, not wait for a click
        const QString banco = pasta.filePath("loja_ptbr.db");
        TData_Module dm;
        CriarLoja(dm, banco);
        dm.DialogoConexao = [&](TData_Module& m) {
            m.AbrirConexao({"SQlite", "", "", banco.toStdString(), "", ""});
            return m.Conectado();
        };
        TfrmMain janela(dm, nullptr, pasta.filePath("ptbr/Tessarine.ini"));
        janela.showMaximized();
        janela.Conectar();
        janela.PreencherBanco();
        TFramePreenchimento* aba = janela.FramePreenchimento();
        QVERIFY(aba);
        QTRY_VERIFY_WITH_TIMEOUT(NaTela(&janela), 10000);

        // The whole shop filled on the worker thread with the default rows per table.
        const int linhas = aba->spnLinhasPadrao->value();
        QVERIFY(linhas > 0);
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM pedidos"), 2);
        QVERIFY(aba->btnExecutar->isEnabled());
        aba->btnExecutar->click();
        QVERIFY(aba->Executando());
        QTRY_VERIFY_WITH_TIMEOUT(!aba->Executando(), 300000);
        QVERIFY2(roteiro.Quantidade(PromptRoteiro::Tipo::Erro) == 0,
                 qPrintable(roteiro.Ultimo(PromptRoteiro::Tipo::Erro)));
        QVERIFY2(aba->Situacao().startsWith(QStringLiteral("Preenchimento concluído: ")), qPrintable(aba->Situacao()));
        QCOMPARE(aba->Item("pedidos")->text(TFramePreenchimento::ColProgresso),
                 QStringLiteral("%1 linhas gravadas").arg(NumeroBR(linhas)));
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM pedidos"), 2 + linhas);
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM produtos"), 4 + linhas);
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM pedidos WHERE valor_total IS NULL"), 0);
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM produtos WHERE preco IS NULL"), 0);
        // Numbers, with their cents: neither texts nor values cut at the comma.
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM produtos WHERE typeof(preco) NOT IN ('real', 'integer')"), 0);
        QCOMPARE(Contar(banco, "SELECT COUNT(*) FROM pedidos WHERE typeof(valor_total) NOT IN ('real', 'integer')"), 0);
        QVERIFY(Contar(banco, "SELECT COUNT(*) FROM produtos WHERE id > 4 AND preco <> ROUND(preco)") > 0);
        QTest::qWait(500);  // painting
        Guardar(Tela(), "x11_ptbr_preenchido.png");
        QVERIFY(Inteiro(aba->lblSituacao));

        // The table editor of produtos: the price typed as a Brazilian writes it.
        janela.cmbTabelas->setCurrentText(QStringLiteral("produtos"));
        janela.btnAdicionar->click();
        TFormTableEditor* e = janela.FormAtual();
        QVERIFY(e);
        QCOMPARE(e->TabelaNome(), std::string("produtos"));
        TFormularioCampo& form = e->Configuracoes().Formulario();
        if (!e->Configuracoes().chkAtivo()->isChecked()) e->Configuracoes().chkAtivo()->click();
        e->IrParaLinha(0);  // id: the next free numbers
        form.chkAutoIncremento()->click();
        const int inicio = e->Tabela().GetCampo("id")->AutoIncrementStart;
        QCOMPARE(inicio, 5 + linhas);
        e->IrParaLinha(1);  // nome: NOT NULL
        Digitar(form.edtValorFixo(), QStringLiteral("Caneca Térmica"));
        e->IrParaLinha(4);
        QCOMPARE(form.lblNomeCampo()->text(), QStringLiteral("preco"));
        Digitar(form.edtValorFixo(), QStringLiteral("19,9"));
        const QString preview = e->TextoPreview();
        QVERIFY2(preview.contains(QStringLiteral("-- [ preco ]  -> Valor Padrão ( 19,9 )")), qPrintable(preview));
        QVERIFY2(!preview.contains(QStringLiteral("NULL")) && !preview.contains(QStringLiteral("Atenção")),
                 qPrintable(preview));
        const QString valorPreview = UltimoValor(preview);
        QVERIFY2(ComPonto(valorPreview), qPrintable(preview));
        QCOMPARE(QLocale::c().toDouble(valorPreview), 19.9);
        QVERIFY(e->Configuracoes().edtPreview()->isVisible());
        QTest::qWait(500);
        Guardar(Tela(), "x11_ptbr_editor.png");

        // The final script, executed.
        QVERIFY(e->GerarSQLFinal(5, 0));
        const QStringList comandos = e->TextoSQL().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(comandos.size(), 10);  // two lines per statement
        for (int i = 1; i < comandos.size(); i += 2) {
            QVERIFY2(!comandos[i].contains(QStringLiteral("NULL")), qPrintable(comandos[i]));
            const QString valor = UltimoValor(comandos[i]);
            QVERIFY2(ComPonto(valor), qPrintable(comandos[i]));
            QCOMPARE(QLocale::c().toDouble(valor), 19.9);
        }
        QVERIFY(e->ExecutarScript());
        QCOMPARE(e->TextoSQL(), QStringLiteral("-- Script executado com sucesso!"));
        QCOMPARE(Contar(banco, QStringLiteral("SELECT COUNT(*) FROM produtos WHERE id >= %1 AND preco = 19.9").arg(inicio)),
                 5);
        QCOMPARE(Contar(banco, QStringLiteral("SELECT COUNT(*) FROM produtos WHERE id >= %1").arg(inicio)), 5);

        // The "Dados" page: the new rows, their price as the grid writes a number.
        e->MostrarPagina(TFormTableEditor::PaginaDados);
        QVERIFY(e->AbrirTabela());
        TGradeDados& dados = e->Dados();
        dados.btnUltimo()->click();
        auto* grade = dados.findChild<QTableView*>(QStringLiteral("grdDados"));
        QVERIFY(grade);
        const auto* delegado = qobject_cast<const QStyledItemDelegate*>(grade->itemDelegate());
        QVERIFY(delegado);
        QSqlTableModel* modelo = dados.Modelo();
        const int colId = modelo->fieldIndex(QStringLiteral("id"));
        const int colPreco = modelo->fieldIndex(QStringLiteral("preco"));
        const QString esperado = grade->locale().toString(19.9);
        if (grade->locale().decimalPoint() == QStringLiteral(",")) QCOMPARE(esperado, QStringLiteral("19,9"));
        int novas = 0;
        for (int r = 0; r < modelo->rowCount(); ++r) {
            if (modelo->index(r, colId).data().toInt() < inicio) continue;
            ++novas;
            const QString texto = delegado->displayText(modelo->index(r, colPreco).data(), grade->locale());
            QCOMPARE(texto, esperado);
            QVERIFY(grade->columnWidth(colPreco) > grade->fontMetrics().horizontalAdvance(texto));
        }
        QCOMPARE(novas, 5);
        QCOMPARE(dados.lblInformacao()->text(),
                 QStringLiteral("Registro %1 de %1").arg(modelo->rowCount()));
        QTest::qWait(500);
        Guardar(Tela(), "x11_ptbr_dados.png");

        // A price drawn by a method: the example as the user writes it, the preview with a
        // point. The generator is put back between the two, so both show the same draw (one
        // with cents: a whole price has no separator to tell).
        e->MostrarPagina(TFormTableEditor::PaginaConfiguracoes);
        e->IrParaLinha(4);
        Digitar(form.edtValorFixo(), QString());
        Escolher(form.cbxCategoria(), QStringLiteral("Ecommerce"));
        Escolher(form.cbxMetodo(), QStringLiteral("GerarPreco"));
        QString exemplo;
        TEstadoRandom antes;
        for (int i = 0; i < 100 && !exemplo.contains(QLatin1Char(',')); ++i) {
            antes = EstadoRandom();
            form.btnExemplo()->click();
            exemplo = form.lblExemplo()->text();
        }
        RestaurarRandom(antes);
        e->Configuracoes().btnAtualizar()->click();
        const QString sorteado = UltimoValor(e->TextoPreview());
        QVERIFY2(QRegularExpression(QStringLiteral(R"(^\d+,\d{1,2}$)")).match(exemplo).hasMatch(), qPrintable(exemplo));
        QVERIFY2(ComPonto(sorteado), qPrintable(e->TextoPreview()));
        bool ok = false;
        const double valorExemplo = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(exemplo, &ok);
        QVERIFY(ok);
        QCOMPARE(QLocale::c().toDouble(sorteado), valorExemplo);
        QVERIFY(Inteiro(form.lblExemplo()));
        QTest::qWait(500);
        Guardar(Tela(), "x11_ptbr_exemplo.png");
        QCOMPARE(roteiro.Quantidade(PromptRoteiro::Tipo::Erro), 0);
    }
};

QTEST_MAIN(TestJanelasX11)
#include "test_janelas_x11.moc"
