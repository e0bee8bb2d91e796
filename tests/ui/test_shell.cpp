// The shell's pieces: command helper, translations, splash, ribbon, count and about dialogs,
// and the pictures.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMap>
#include <QTemporaryDir>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <stdexcept>

#include <Qsci/qsciscintilla.h>

#include "ui/shell/About.h"
#include "ui/common/Comando.h"
#include "support/PromptRoteiro.h"
#include "ui/common/Recursos.h"
#include "ui/shell/QuantidadeDialog.h"
#include "ui/shell/Ribbon.h"
#include "ui/shell/SplashScreen.h"
#include "ui/shell/Traducao.h"
#include "ui/common/DialogoArquivo.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

// Each private slot is one test case that QtTest runs in declaration order, and quantidade_data
// feeds the rows for quantidade; the slots share no state, and each one makes its own
// PromptRoteiro, widgets or temporary folders.
class TestShell : public QObject {
    Q_OBJECT

private slots:
    // An exception from a command reaches the error dialog with its message; the command
    // can run again afterwards.
    void comandoComErro() {
        // The test reads back what p recorded through Quantidade and Ultimo, per Tipo, while p is
        // alive.
        PromptRoteiro p;
        // A lambda that does not throw makes ExecutarComando return true and records no error;
        // nullptr is passed as the parent.
        QVERIFY(ExecutarComando(nullptr, [] {}));
        QCOMPARE(p.Quantidade(Tipo::Erro), 0);

        // A std::exception's what() text becomes the error message verbatim, and the call returns
        // false.
        QVERIFY(!ExecutarComando(nullptr, [] { throw std::runtime_error("Erro ao carregar tabelas: sem conexão"); }));
        QCOMPARE(p.Ultimo(Tipo::Erro), QString("Erro ao carregar tabelas: sem conexão"));
        // Anything thrown that is not a std::exception, here an int, still returns false, with the
        // fixed generic message instead.
        QVERIFY(!ExecutarComando(nullptr, [] { throw 42; }));
        QCOMPARE(p.Ultimo(Tipo::Erro), QString("Ocorreu um erro inesperado."));

        // Comando wraps the lambda so it can be a slot; the first click throws, and the second
        // must still run, proving one failure does not disconnect or disable the command.
        QWidget janela;
        auto* botao = new QPushButton("Executar", &janela);
        int execucoes = 0;
        connect(botao, &QPushButton::clicked, &janela, Comando(&janela, [&] {
                    ++execucoes;
                    if (execucoes == 1) throw std::invalid_argument("Nome da tabela não informado");
                }));
        janela.show();
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(p.Ultimo(Tipo::Erro), QString("Nome da tabela não informado"));
        QTest::mouseClick(botao, Qt::LeftButton);
        QCOMPARE(execucoes, 2);
        // Three errors in total: the two from the direct ExecutarComando calls and the one from
        // the first click.
        QCOMPARE(p.Quantidade(Tipo::Erro), 3);
    }

    void traducaoDoQt() {
        // Returns false when the Qt catalog cannot be loaded, so the test skips rather than fails
        // on machines without it.
        if (!InstalarTraducaoQt()) QSKIP("qtbase_pt_BR.qm não está instalado (qt6-translations-l10n)");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancelar"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Sim"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Files of type:"), QString("Arquivos do tipo:"));
        // What the catalogs leave out: the SQL editors' menu, in the words of the text fields'.
        for (const char* comando : {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"}) {
            // The QLineEdit text must differ from the English source, or the comparison below
            // would pass trivially on untranslated strings.
            const QString campo = QCoreApplication::translate("QLineEdit", comando);
            QVERIFY2(campo != QLatin1String(comando), comando);
            // Each QsciScintilla string must resolve to the same Portuguese text as QLineEdit's.
            QCOMPARE(QCoreApplication::translate("QsciScintilla", comando), campo);
        }
        QCOMPARE(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QString("Pasta"));
        // The SQL editor's own menu, as the user opens it.
        QsciScintilla editor;
        // The menu is created on each call and belongs to the caller; unique_ptr deletes it at
        // scope end.
        std::unique_ptr<QMenu> menu(editor.createStandardContextMenu());
        QStringList itens;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) itens << a->text();
        // Separators are skipped, so this is the order and wording of the visible entries only.
        QCOMPARE(itens, (QStringList{"&Desfazer", "&Refazer", "Recor&tar", "&Copiar", "C&olar", "Excluir",
                                     "Selecionar tudo"}));
    }

    // The file dialog's list in Portuguese: folders are "Pasta", files "Arquivo" and their
    // extension, dates day first with the year in full; names and what is not shown as text
    // pass through unchanged.
    void listaDeArquivosEmPortugues() {
        // The folder holds one subfolder and two 2048-byte files, one with an extension and one
        // without, so each type label has a case.
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("Subpasta"));
        for (const char* nome : {"clientes.sqltpl", "LEIAME"}) {
            QFile f(QDir(dir.path()).filePath(QString::fromLatin1(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(2048, 'x'));
        }
        QFileSystemModel arquivos;
        // The spy is connected before setRootPath so a fast load is not missed; QFileSystemModel
        // fills its rows asynchronously.
        QSignalSpy lido(&arquivos, &QFileSystemModel::directoryLoaded);
        const QModelIndex raiz = arquivos.setRootPath(dir.path());
        // Either the load signal arrives within 5 s or the rows are already there; QTRY_COMPARE
        // then retries until all three rows show.
        QVERIFY(lido.wait(5000) || arquivos.rowCount(raiz) == 3);
        QTRY_COMPARE(arquivos.rowCount(raiz), 3);
        TProxyArquivos proxy;
        proxy.setSourceModel(&arquivos);
        const QModelIndex raizProxy = proxy.mapFromSource(raiz);
        QMap<QString, QStringList> linhas;
        for (int r = 0; r < proxy.rowCount(raizProxy); ++r) {
            QStringList colunas;
            // Columns 0 to 3 are name, size, type and date, read as display text through the
            // proxy.
            for (int c = 0; c < 4; ++c) colunas << proxy.index(r, c, raizProxy).data().toString();
            linhas[colunas[0]] = colunas;
            // The proxy must keep or drop an icon exactly as the source model does for the same
            // row.
            QCOMPARE(proxy.index(r, 0, raizProxy).data(Qt::DecorationRole).isNull(),
                     arquivos.index(r, 0, raiz).data(Qt::DecorationRole).isNull());
        }
        // QMap sorts keys by code unit, so the capitalised LEIAME and Subpasta come before
        // clientes.sqltpl.
        QCOMPARE(linhas.keys(), (QStringList{"LEIAME", "Subpasta", "clientes.sqltpl"}));
        // Folders show no size.
        QCOMPARE(linhas["Subpasta"][1], QString());
        QCOMPARE(linhas["Subpasta"][2], QStringLiteral("Pasta"));
        // 2048 bytes is exactly 2 KiB, shown with two decimals and a comma as the decimal sign.
        QCOMPARE(linhas["clientes.sqltpl"][1], QStringLiteral("2,00 KiB"));  // decimal comma
        QCOMPARE(linhas["clientes.sqltpl"][2], QStringLiteral("Arquivo SQLTPL"));
        QCOMPARE(linhas["LEIAME"][2], QStringLiteral("Arquivo"));
        const QRegularExpression data(R"(^\d\d/\d\d/\d{4} \d\d:\d\d$)");
        // Every row's date must be dd/MM/yyyy HH:mm, with no seconds.
        for (const QStringList& l : linhas) QVERIFY2(data.match(l[3]).hasMatch(), qPrintable(l[3]));
        // Checked against the file's own modification time, so the proxy must not shift or round
        // it.
        QCOMPARE(linhas["LEIAME"][3], QFileInfo(QDir(dir.path()).filePath("LEIAME")).lastModified().toString("dd/MM/yyyy HH:mm"));
    }

    void splash() {
        TfrmSplash s;
        // Fixed size, frameless and a dark grey window background.
        QCOMPARE(s.size(), QSize(716, 456));
        QVERIFY(s.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s.palette().color(QPalette::Window), QColor(51, 51, 51));
        QCOMPARE(s.lblTitulo->text(), QString("Tessarine"));
        QCOMPARE(s.lblVersao->text(), QString("Versão 1.0"));
        QCOMPARE(s.lblSlogan->text(), QString("Gerador de dados fictícios para SQL"));
        // TextoRodape takes the year as an argument, so the ending can be checked for a fixed
        // year.
        QVERIFY(TfrmSplash::TextoRodape(2031).endsWith(" 2031"));
        // The footer is overwritten before show, so the check below only passes if showing writes
        // it again with the current year.
        s.lblRodape->setText("x");
        s.show();
        QVERIFY(s.lblRodape->text().endsWith(QString::number(QDate::currentDate().year())));
        for (QLabel* l : {s.lblTitulo, s.lblVersao, s.lblSlogan, s.lblRodape})
            QCOMPARE(l->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }

    // The fade-out runs visibly step by step after start-up has moved on, and the window
    // closes (and here destroys itself) at the end.
    void splashFadeOut() {
        // Created on the heap because WA_DeleteOnClose deletes the window on close; a stack object
        // would be deleted twice.
        auto* s = new TfrmSplash;
        s->setAttribute(Qt::WA_DeleteOnClose);
        // The QPointer becomes null once the window is destroyed, which the last check waits for.
        QPointer<TfrmSplash> vivo(s);
        QSignalSpy fim(s, &TfrmSplash::fadeOutConcluido);
        s->show();
        s->StartFadeOut();
        QVERIFY(s->isVisible());
        QVERIFY(s->FadeOutAtivo());
        // Right after StartFadeOut nothing has faded yet: still visible, fully opaque at 255, with
        // the fade marked active.
        QCOMPARE(s->AlphaBlendValue(), 255);
        // Some intermediate alpha strictly between 0 and 255 must be observed, so the fade cannot
        // jump straight to closed.
        QTRY_VERIFY(vivo && vivo->AlphaBlendValue() < 255 && vivo->AlphaBlendValue() > 0);
        QTRY_COMPARE(fim.count(), 1);
        QTRY_VERIFY(vivo.isNull());
    }

    void ribbon() {
        Ribbon r;
        // The first tab added, banco, becomes the active one, as checked below.
        RibbonTab* banco = r.AdicionarAba("Banco de dados");
        RibbonTab* ferramentas = r.AdicionarAba("Ferramentas");
        RibbonGroup* objetos = banco->AdicionarGrupo("Objetos");
        // The list is 200 pixels wide and is not editable.
        QComboBox* lista = objetos->AdicionarLista("Tabelas", 200);
        QToolButton* adicionar = objetos->AdicionarBotao("Adicionar", QIcon());
        RibbonGroup* acoes = ferramentas->AdicionarGrupo("Ações");
        QToolButton* limpar = acoes->AdicionarMenu("Limpar Definições", QIcon());
        // Items go into the menu of the button AdicionarMenu returned; their tooltip is the longer
        // text passed last.
        QAction* campo = acoes->AdicionarItemMenu(limpar, "Campo Atual", QIcon(), "Limpar Definições do Campo Atual");
        acoes->AdicionarItemMenu(limpar, "Todos os Campos", QIcon(), "Limpar Definições de TODOS os Campos");
        r.show();

        QCOMPARE(r.Aba("Ferramentas"), ferramentas);
        QCOMPARE(banco->Grupo("Objetos"), objetos);
        QCOMPARE(objetos->Titulo(), QString("Objetos"));
        QCOMPARE(objetos->Botao("Adicionar"), adicionar);
        QCOMPARE(adicionar->toolTip(), QString("Adicionar"));
        QCOMPARE(adicionar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        QVERIFY(!lista->isEditable());
        QCOMPARE(lista->width(), 200);
        QCOMPARE(limpar->menu()->actions().size(), 2);
        QCOMPARE(campo->toolTip(), QString("Limpar Definições do Campo Atual"));

        // The spy is attached after building, so only the single switch below is counted.
        QSignalSpy troca(&r, &Ribbon::abaAtivaAlterada);
        QCOMPARE(r.AbaAtiva(), banco);
        r.DefinirAbaAtiva(ferramentas);
        QCOMPARE(r.AbaAtiva(), ferramentas);
        QVERIFY(ferramentas->isVisible() && !banco->isVisible());
        QCOMPARE(troca.count(), 1);
        // Hiding the active tab moves the active tab back to banco, which becomes visible again.
        r.DefinirAbaVisivel(ferramentas, false);
        QVERIFY(!r.AbaVisivel(ferramentas));
        QCOMPARE(r.AbaAtiva(), banco);
        QVERIFY(banco->isVisible());

        // Group visibility is independent of its tab's: re-activating the tab must not show a
        // group hidden on purpose.
        objetos->setVisible(false);
        QVERIFY(!objetos->Visivel());
        r.DefinirAbaAtiva(ferramentas);  // makes it visible again
        QVERIFY(r.AbaVisivel(ferramentas));
        QVERIFY(!objetos->Visivel());
    }

    // A count brought into range is said, never taken silently; a count used as typed says
    // nothing.
    void quantidade_data() {
        // Each row gives the typed text, whether OK or Cancel is clicked, the count and return
        // value expected, and the notice text, empty when none.
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("confirmar");
        QTest::addColumn<int>("esperado");
        QTest::addColumn<bool>("resultado");
        QTest::addColumn<QString>("aviso");
        // Shared tail of the above-limit notice; numbers in notices use a dot as thousands
        // separator, 20000 becoming 20.000.
        const QString acima = "passa do limite de 10.000 registros do editor: serão gerados 10.000. Para mais "
                              "registros, use \"Preencher Banco\" ou o programa de linha de comando (tessarine-cli).";
        QTest::newRow("250") << "250" << true << 250 << true << "";
        QTest::newRow("zero vira 1") << "0" << true << 1 << true
                                     << "A quantidade 0 é menor que o mínimo de 1 registro: será gerado 1 registro.";
        QTest::newRow("20000 vira 10000") << "20000" << true << 10000 << true << "A quantidade 20.000 " + acima;
        QTest::newRow("10.000.000 vira 10000") << "10000000" << true << 10000 << true << "A quantidade 10.000.000 " + acima;
        QTest::newRow("10000") << "10000" << true << 10000 << true << "";
        // Far beyond int range: the notice repeats the typed digits as they are, and the count is
        // clamped to 10000.
        QTest::newRow("número enorme") << "99999999999999999999999" << true << 10000 << true
                                       << "A quantidade 99999999999999999999999 " + acima;
        // Non-numeric and empty input both give 1 with the not-informed notice, not the
        // below-minimum one used for 0.
        QTest::newRow("texto não numérico") << "abc" << true << 1 << true
                                            << "A quantidade de registros não foi informada: será gerado 1 registro.";
        QTest::newRow("vazio") << "" << true << 1 << true
                               << "A quantidade de registros não foi informada: será gerado 1 registro.";
        // On cancel the call returns false but still writes the typed count, clamped as in the
        // last row, and says nothing.
        QTest::newRow("cancelar") << "30" << false << 30 << false << "";
        QTest::newRow("cancelar acima do limite") << "20000" << false << 10000 << false << "";
    }
    void quantidade() {
        QFETCH(QString, digitado);
        QFETCH(bool, confirmar);
        QFETCH(int, esperado);
        QFETCH(bool, resultado);
        QFETCH(QString, aviso);
        PromptRoteiro p;
        // The queued callback runs when the dialog opens and plays the user; the cast assumes that
        // dialog is the TFormQuantidadeDialog.
        p.dialogos.push_back([&](QDialog& d) {
            auto& q = static_cast<TFormQuantidadeDialog&>(d);
            QCOMPARE(q.edtQuantidade->value(), 1);
            QCOMPARE(q.edtQuantidade->minimum(), 1);
            QCOMPARE(q.edtQuantidade->maximum(), 10000);
            QLineEdit* texto = q.edtQuantidade->findChild<QLineEdit*>();
            QVERIFY(texto);
            // Select-all then Delete clears the initial 1, so the typed text replaces it rather
            // than being appended.
            texto->selectAll();
            QTest::keyClick(texto, Qt::Key_Delete);
            QTest::keyClicks(texto, digitado);
            QTest::mouseClick(confirmar ? q.btnOk : q.btnCancelar, Qt::LeftButton);
        });
        // -1 shows the output is written in every row, including cancelled ones.
        int quantidade = -1;
        QCOMPARE(TFormQuantidadeDialog::SelecionarQuantidade(quantidade), resultado);
        QCOMPARE(quantidade, esperado);
        // Ultimo yields an empty string when nothing of that type was recorded, so rows without a
        // notice compare equal to "".
        QCOMPARE(p.Ultimo(Tipo::Informacao), aviso);
        QCOMPARE(p.Quantidade(Tipo::Informacao), aviso.isEmpty() ? 0 : 1);
        // The dialog's title is recorded as a Dialogo entry.
        QCOMPARE(p.Ultimo(Tipo::Dialogo), QString("Gerar SQL"));
    }

    void sobre() {
        PromptRoteiro p;
        // Set inside the callback, because Abrir does not return until the dialog is closed.
        bool fechou = false;
        p.dialogos.push_back([&](QDialog& d) {
            auto& s = static_cast<TfrmAbout&>(d);
            QCOMPARE(s.lblNome->text(), QString("Tessarine"));
            QCOMPARE(s.lblVersao->text(), QString("Versão 1.0"));
            // The year in the rights line must be the current one, not a fixed one.
            QVERIFY(s.lblDireitos->text().contains(QString::number(QDate::currentDate().year())));
            QCOMPARE(s.lblDescricao->text(),
                     QString("Tessarine é uma ferramenta para geração de dados fictícios e realísticos para testes, "
                             "desenvolvimento e simulações em bancos de dados."));
            // No made-up site or e-mail address: the box points to the guide that comes with
            // the program.
            for (const QLabel* l : s.findChildren<QLabel*>())
                QVERIFY2(!l->text().contains("example") && !l->text().contains("http") && !l->text().contains('@'),
                         qPrintable(l->text()));
            QVERIFY(s.lblAjuda->text().contains("Ajuda e Documentação"));
            QTest::mouseClick(s.btnFechar, Qt::LeftButton);
            // Clicking Fechar must hide the dialog, which lets Abrir return.
            fechou = !d.isVisible();
        });
        TfrmAbout::Abrir();
        QVERIFY(fechou);
        QCOMPARE(p.Ultimo(Tipo::Dialogo), QString("Sobre Tessarine"));
    }

    // Every picture listed in the resource file exists and draws; every SVG in the picture
    // folders is listed. (The file also holds the user guide, which is no picture.)
    void imagens() {
        // QFINDTESTDATA locates the resource file relative to the test; an empty result means it
        // was not found.
        const QString qrc = QFINDTESTDATA("../../resources/tessarine.qrc");
        QVERIFY(!qrc.isEmpty());
        QFile f(qrc);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        const QDir pasta = QFileInfo(qrc).dir();
        QStringList listados;
        for (const auto& m : QRegularExpression("<file>([^<]+)</file>").globalMatch(texto)) {
            // The guide is only checked to exist; it is neither read as a picture nor counted.
            if (m.captured(1).endsWith(".html")) {
                QVERIFY2(QFileInfo(pasta.filePath(m.captured(1))).isFile(), qPrintable(m.captured(1)));
                continue;
            }
            listados << m.captured(1);
            QImageReader leitor(pasta.filePath(m.captured(1)));
            // Without the SVG plug-in no SVG can be read, so the test skips instead of failing.
            if (!QImageReader::supportedImageFormats().contains("svg")) QSKIP("sem o plug-in SVG do Qt");
            QVERIFY2(!leitor.read().isNull(), qPrintable(m.captured(1) + ": " + leitor.errorString()));
        }
        // Reverse check: an SVG left in icones or imagens but missing from the resource list fails
        // here.
        for (const QString& sub : {QString("icones"), QString("imagens")})
            for (const QString& svg : QDir(pasta.filePath(sub)).entryList({"*.svg"}))
                QVERIFY2(listados.contains(sub + "/" + svg), qPrintable(sub + "/" + svg));
        // A lower bound, so an accidentally emptied list cannot pass.
        QVERIFY(listados.size() >= 20);
    }

    // The pictures as the program reads them, from the compiled-in resources.
    void recursosCompilados() {
        // When the resources are not compiled into the library the :/icones folder is absent and
        // the test skips.
        if (!QDir(":/icones").exists()) QSKIP("resources/tessarine.qrc não está compilado em tessarine_ui");
        for (const char* nome : {"conectar", "adicionar", "executar", "tabela", "chave", "tessarine"})
            QVERIFY2(!Icone(nome).pixmap(32, 32).isNull(), nome);
        for (const char* nome : {"logo", "splash", "home"}) {
            // Imagem fits the picture inside 150x150 keeping its proportions: both sides within
            // 150 and one equal to it, as a 300x200 picture would come back 150x100.
            const QPixmap imagem = Imagem(nome, QSize(150, 150));
            QVERIFY2(!imagem.isNull(), nome);
            QVERIFY(imagem.width() <= 150 && imagem.height() <= 150);
            QVERIFY(imagem.width() == 150 || imagem.height() == 150);
        }
        TfrmSplash s;
        // The splash's logo label must actually receive a picture from the resources.
        QVERIFY(!s.imgLogo->pixmap().isNull());
    }

    // File dialogs open in the user's documents folder, never in the program's or the
    // working folder, and then where the user last chose a file; a folder asked for wins.
    void pastaDosDialogos() {
        QTemporaryDir casa;
        QVERIFY(casa.isValid());
        // Saved so the real environment can be restored at the end.
        const QByteArray homeAntes = qgetenv("HOME"), xdgAntes = qgetenv("XDG_CONFIG_HOME");
        // HOME and XDG_CONFIG_HOME point into the temporary folder, so the documents folder and
        // the config path resolve there.
        qputenv("HOME", casa.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", casa.filePath(".config").toUtf8());
        const QString documentos = casa.filePath("Documents");
        // Documents must exist to be picked as the starting folder.
        QVERIFY(QDir().mkpath(documentos));
        // The folder the real dialog shows when it opens; it is then cancelled.
        auto pastaMostrada = [](const std::function<void()>& abrir) {
            QString vista;
            // The zero-delay timer fires once the modal dialog's event loop runs; it reads the
            // dialog's folder and rejects it so abrir returns.
            QTimer::singleShot(0, [&vista] {
                if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                    vista = d->directory().absolutePath();
                    d->reject();
                }
            });
            abrir();
            return vista;
        };
        // PromptPadrao opens the real QFileDialog, which the timer above captures.
        PromptPadrao padrao;
        QCOMPARE(PastaInicialDialogo(), documentos);
        QCOMPARE(pastaMostrada([&] { padrao.ArquivoParaAbrir(nullptr, "Carregar Template", "*", QString()); }), documentos);
        QCOMPARE(pastaMostrada([&] { padrao.ArquivoParaSalvar(nullptr, "Salvar Template", "*", "clientes.sqltpl"); }),
                 documentos);

        const QString projetos = casa.filePath("projetos");
        QVERIFY(QDir().mkpath(projetos));
        // A file path is passed, and the folder it sits in becomes the one remembered.
        LembrarPastaDialogo(projetos + "/loja.tessproj");
        QCOMPARE(pastaMostrada([&] { padrao.ArquivoParaAbrir(nullptr, "Abrir Projeto", "*", QString()); }), projetos);
        QCOMPARE(pastaMostrada([&] { padrao.ArquivoParaSalvar(nullptr, "Salvar Projeto", "*", "p.tessproj"); }), projetos);
        // An explicit folder wins over the remembered one.
        QCOMPARE(PastaInicialDialogo(casa.path()), casa.path());
        // A remembered folder that is gone: back to the documents.
        QVERIFY(QDir(projetos).removeRecursively());
        QCOMPARE(PastaInicialDialogo(), documentos);
        qputenv("HOME", homeAntes);
        // If XDG_CONFIG_HOME was unset or empty before, it is removed rather than set to an empty
        // value.
        if (xdgAntes.isEmpty()) qunsetenv("XDG_CONFIG_HOME"); else qputenv("XDG_CONFIG_HOME", xdgAntes);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs the slots; the moc include
// is required because Q_OBJECT sits in this .cpp.
QTEST_MAIN(TestShell)
#include "test_shell.moc"
