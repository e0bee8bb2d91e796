// The desktop program under a real X server with a window manager (run through
// tests/ui/janelas_x11.sh): what the screen shows, not only what the widgets say. The start-up
// with the terms of use and the splash, and Qt's own file dialog in Portuguese.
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

#include <functional>
#include <memory>

#include "support/LojaExemplo.h"
#include "db/DataModule.h"
#include "ui/editor/FormularioCampo.h"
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
        for (QWidget* w : std::initializer_list<QWidget*>{aba->btnAbrirProjeto, aba->btnSalvarProjeto, aba->btnMarcarTodas,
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
};

QTEST_MAIN(TestJanelasX11)
#include "test_janelas_x11.moc"
