// The connection dialog, offscreen: filling from the settings, connecting, failing,
// cancelling, what is saved, a SQLite file that does not exist, a file that is not a
// database, the file browser, and changing the connection while connected.
#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

#include <QToolButton>

#include <memory>

#include "support/ChaveiroMemoria.h"
#include "support/PromptRoteiro.h"
#include "ui/shell/ConnectionDialog.h"
#include "db/Configuracao.h"
#include "db/DataModule.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

namespace {

// A SQLite database with one table.
void CriarBanco(const QString& arquivo, const char* tabela) {
    TData_Module m;
    m.AbrirConexao({"SQlite", "", "", arquivo.toStdString(), "", ""}, true);
    m.ExecutarScript(std::string("CREATE TABLE ") + tabela + " (id INTEGER PRIMARY KEY);");
}

}  // namespace

class TestConnectionDialog : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    QStringList erros;
    std::unique_ptr<PromptRoteiro> roteiro;
    ChaveiroMemoria chaveiro;  // the desktop's keyring
    int contador = 0;
    std::string Ini() const { return (pasta.path() + "/Tessarine.ini").toStdString(); }
    // A file name of its own for every test: a database that does not exist yet.
    QString Banco() const { return pasta.path() + QStringLiteral("/loja%1.db").arg(contador); }

private slots:
    void initTestCase() {
        // The dialog opens an existing SQLite file; an empty file is an empty database.
        QFile banco(Banco());
        QVERIFY(banco.open(QIODevice::WriteOnly));
    }

    void init() {
        QFile::remove(QString::fromStdString(Ini()));
        erros.clear();
        ++contador;
        roteiro = std::make_unique<PromptRoteiro>();
        TFormConnectionDialog::MostrarErro = [this](QWidget*, const QString& m) { erros << m; };
        TFormConnectionDialog::AntesDeTrocarConexao = nullptr;
    }

    void cleanup() { roteiro.reset(); }

    void primeiraVezSemArquivo() {
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        QCOMPARE(d.windowTitle(), QStringLiteral("Conectar Banco de Dados"));
        QVERIFY(d.isModal());
        // The databases by name, each carrying the identifier the settings store; those without
        // a driver here say so.
        QStringList drivers, nomes;
        for (int i = 0; i < d.cbxDriver()->count(); ++i) {
            drivers << d.cbxDriver()->itemData(i).toString();
            nomes << d.cbxDriver()->itemText(i);
        }
        QCOMPARE(drivers, (QStringList{"ADS", "ASA", "DB2", "DS", "FB", "IB", "IBLite", "Ifx", "Mongo", "MSSQL", "MySQL",
                                       "ODBC", "Ora", "PG", "SQlite"}));
        QCOMPARE(nomes, (QStringList{"Advantage Database Server (não disponível)", "SQL Anywhere (não disponível)",
                                     "IBM Db2 (não disponível)", "DataSnap (não disponível)", "Firebird", "InterBase",
                                     "InterBase Lite", "Informix (não disponível)", "MongoDB (não disponível)",
                                     "SQL Server", "MySQL / MariaDB", "ODBC", "Oracle (não disponível)", "PostgreSQL",
                                     "SQLite"}));
        QVERIFY(!d.cbxDriver()->isEditable());
        QCOMPARE(d.Driver(), QStringLiteral("ADS"));
        for (QLineEdit* e : {d.edtDatabase(), d.edtServer(), d.edtPort(), d.edtUser(), d.edtPassword()})
            QVERIFY(e->text().isEmpty());
        QStringList rotulos;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (!l->text().isEmpty()) rotulos << l->text();
        for (const char* r : {"Tipo de banco", "Banco de dados", "Servidor", "Porta", "Usuário", "Senha"})
            QVERIFY2(rotulos.contains(QString::fromUtf8(r)), r);
        QCOMPARE(d.btnConectar()->text(), QStringLiteral("Conectar"));
        QCOMPARE(d.btnCancelar()->text(), QStringLiteral("Cancelar"));
        // The file browser: for the drivers that work on a database file.
        QVERIFY(!d.btnProcurar()->toolTip().isEmpty());
        for (const QString& driver : drivers) {
            QVERIFY(d.SelecionarDriver(driver));
            const bool arquivo = driver == "SQlite" || driver == "FB" || driver == "IB" || driver == "IBLite";
            QVERIFY2(d.btnProcurar()->isEnabled() == arquivo, qPrintable(driver));
        }
        d.cbxDriver()->setCurrentIndex(0);
        d.show();
        QCOMPARE(d.minimumSize(), d.maximumSize());  // fixed border
    }

    void driverDesconhecidoFicaNoPrimeiro() {
        GravarConfigBD(Ini(), {"Oracle", "scott", "tiger", "orcl", "srv", "1521"});
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        QCOMPARE(d.Driver(), QStringLiteral("ADS"));
        QCOMPARE(d.edtUser()->text(), QStringLiteral("scott"));
        QCOMPARE(d.edtPort()->text(), QStringLiteral("1521"));
        GravarConfigBD(Ini(), {"PG", "", "", "", "", ""});
        d.Iniciar();
        QCOMPARE(d.Driver(), QStringLiteral("PG"));
        QVERIFY(d.edtUser()->text().isEmpty());
    }

    void conectarGravaEMantemOServidorAnterior() {
        TData_Module dm;
        dm.DefinirParametro("Server", "servidor-anterior");
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        d.edtDatabase()->setText(Banco());
        d.edtPassword()->setText(QStringLiteral("segredo ç"));
        d.show();
        roteiro->confirmacoes = {true};
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(roteiro->Ultimo(Tipo::Confirmacao),
                 QStringLiteral("O arquivo %1 não existe. Criar um banco novo?").arg(QDir::toNativeSeparators(Banco())));
        QVERIFY(QFile::exists(Banco()));
        QVERIFY(erros.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(dm.Conectado());
        QCOMPARE(QString::fromStdString(dm.Parametro("Server")), QStringLiteral("servidor-anterior"));

        const TConfigBD c = LerConfigBD(Ini());
        QCOMPARE(QString::fromStdString(c.DriverID), QStringLiteral("SQlite"));
        QCOMPARE(QString::fromStdString(c.Database), Banco());
        QCOMPARE(QString::fromStdString(c.Password), QStringLiteral("segredo ç"));
        QVERIFY(c.Server.empty() && c.Port.empty() && c.UserName.empty());
        // The password went to the keyring, not into the file.
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), 1);
        QCOMPARE(chaveiro.Senhas.size(), size_t(1));
        QFile f(QString::fromStdString(Ini()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY2(!texto.contains("segredo") && texto.contains("SenhaNoChaveiro=1"), qPrintable(texto));
        QVERIFY(texto.contains("Port=\n") || texto.contains("Port=\r\n"));
        struct stat st {};
        ::stat(Ini().c_str(), &st);
        QCOMPARE(st.st_mode & 0777, 0600u);  // readable by its owner only
    }

    // Without a keyring the user is asked: "Sim" keeps the password in the file as plain
    // text (and is not asked again for the same password), "Não" keeps it nowhere.
    void semChaveiroPerguntaAntesDoTextoSimples() {
        chaveiro.Responde = false;
        const QString banco = pasta.path() + "/chaveiro.db";
        if (!QFile::exists(banco)) CriarBanco(banco, "t");
        for (const bool sim : {true, false}) {
            QFile::remove(QString::fromStdString(Ini()));
            TData_Module dm;
            TFormConnectionDialog d(dm, Ini());
            d.Iniciar();
            QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
            d.edtDatabase()->setText(banco);
            d.edtPassword()->setText(QStringLiteral("segredo ç"));
            roteiro->confirmacoes = {sim};
            QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QVERIFY(roteiro->Ultimo(Tipo::Confirmacao).startsWith("O chaveiro do sistema não está disponível"));
            QCOMPARE(QString::fromStdString(LerConfigBD(Ini()).Password), sim ? QStringLiteral("segredo ç") : QString());
            if (!sim) continue;
            const int perguntas = roteiro->Quantidade(Tipo::Confirmacao);
            dm.Desconectar();
            TFormConnectionDialog outra(dm, Ini());
            outra.Iniciar();
            QTest::mouseClick(outra.btnConectar(), Qt::LeftButton);
            QCOMPARE(outra.result(), int(QDialog::Accepted));
            QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), perguntas);
        }
        chaveiro.Responde = true;
    }

    void falhaMostraErroFicaAbertoENaoGrava() {
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.show();
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        d.edtDatabase()->setText(QStringLiteral("/pasta/que/nao/existe/x.db"));
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].startsWith("Não foi possível conectar ao banco de dados (SQlite)"), qPrintable(erros[0]));
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), 0);
        QVERIFY(!dm.Conectado());
        QVERIFY(!QFile::exists(QString::fromStdString(Ini())));

        QVERIFY(d.SelecionarDriver(QStringLiteral("Mongo")));
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 2);
        QCOMPARE(erros[1], QStringLiteral("O driver Mongo não está disponível nesta instalação."));
        QVERIFY(d.isVisible());

        // Corrected fields: the second press connects.
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        CriarBanco(Banco(), "t");
        d.edtDatabase()->setText(Banco());
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), 0);  // the file exists: no question
        QCOMPARE(erros.size(), 2);
        QVERIFY(dm.Conectado());
        QVERIFY(ExisteConfigBD(Ini()));
    }

    // A SQLite file that does not exist: created only when the user says so. "Não" connects
    // nothing, creates nothing and saves nothing; the dialog stays open.
    void arquivoInexistentePerguntaAntesDeCriar() {
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.show();
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        d.edtDatabase()->setText(Banco());
        roteiro->confirmacoes = {false};
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), 1);
        QVERIFY(!dm.Conectado());
        QVERIFY(!QFile::exists(Banco()));
        QVERIFY(!QFile::exists(QString::fromStdString(Ini())));
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), 0);
        QVERIFY(erros.isEmpty());
    }

    // A file that is not a database opens (SQLite reads it lazily) but its tables cannot be
    // listed: the connection is closed again and nothing is saved; the dialog stays open.
    void arquivoQueNaoEBancoNaoFicaConectado() {
        QFile lixo(Banco());
        QVERIFY(lixo.open(QIODevice::WriteOnly));
        lixo.write(QByteArray(4096, 'x'));
        lixo.close();
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.show();
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        d.edtDatabase()->setText(Banco());
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].startsWith("Erro ao carregar tabelas: "), qPrintable(erros[0]));
        QVERIFY(!dm.Conectado());
        QVERIFY(d.isVisible());
        QVERIFY(!QFile::exists(QString::fromStdString(Ini())));
        QCOMPARE(roteiro->Quantidade(Tipo::Confirmacao), 0);
    }

    // The file browser puts the chosen file into the database field; cancelling leaves it.
    void procurarArquivo() {
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.show();
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        d.edtDatabase()->setText(QStringLiteral("antes.db"));
        roteiro->arquivos = {Banco()};
        QTest::mouseClick(d.btnProcurar(), Qt::LeftButton);
        QCOMPARE(roteiro->Ultimo(Tipo::ArquivoAbrir), QStringLiteral("Selecionar o Banco de Dados"));
        QCOMPARE(d.edtDatabase()->text(), QDir::toNativeSeparators(Banco()));
        QTest::mouseClick(d.btnProcurar(), Qt::LeftButton);  // cancelled
        QCOMPARE(d.edtDatabase()->text(), QDir::toNativeSeparators(Banco()));
        QVERIFY(!dm.Conectado());
    }

    // While connected: the same parameters close the dialog with nothing changed; other ones
    // replace the connection, once the main window agrees (AntesDeTrocarConexao); a new
    // connection that fails, or a "no" from the main window, leaves the current one as it is.
    // "Cancelar" keeps the state, and the result says whether a connection is open.
    void trocarAConexaoConectado() {
        const QString a = Banco();
        const QString b = pasta.path() + QStringLiteral("/outra%1.db").arg(contador);
        const QString lixo = pasta.path() + QStringLiteral("/lixo%1.db").arg(contador);
        CriarBanco(a, "de_a");
        CriarBanco(b, "de_b");
        QFile l(lixo);
        QVERIFY(l.open(QIODevice::WriteOnly));
        l.write(QByteArray(4096, 'x'));
        l.close();
        TData_Module dm;
        dm.AbrirConexao({"SQlite", "", "", a.toStdString(), "", ""});
        auto tabelas = [&dm] {
            TStringList t;
            dm.ObterTabelas(t);
            return t.empty() ? std::string() : t.front();
        };
        int perguntas = 0;
        bool resposta = false;
        TFormConnectionDialog::AntesDeTrocarConexao = [&](QWidget*) {
            ++perguntas;
            return resposta;
        };

        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.show();
        QVERIFY(d.SelecionarDriver(QStringLiteral("SQlite")));
        d.edtDatabase()->setText(a);
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);  // the same: nothing to change
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(perguntas, 0);
        QCOMPARE(tabelas(), std::string("de_a"));

        d.setResult(0);
        d.show();
        d.edtDatabase()->setText(lixo);  // fails: the current connection stays, nobody asked
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].startsWith("Erro ao carregar tabelas: "), qPrintable(erros[0]));
        QCOMPARE(perguntas, 0);
        QVERIFY(d.isVisible());
        QCOMPARE(tabelas(), std::string("de_a"));

        d.edtDatabase()->setText(b);  // the main window says no
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(perguntas, 1);
        QVERIFY(d.isVisible());
        QCOMPARE(tabelas(), std::string("de_a"));
        QVERIFY(!QFile::exists(QString::fromStdString(Ini())));

        resposta = true;  // and now yes
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(perguntas, 2);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(tabelas(), std::string("de_b"));
        QCOMPARE(QString::fromStdString(LerConfigBD(Ini()).Database), b);
        QCOMPARE(erros.size(), 1);

        // Through Conectar: "Cancelar" while connected gives true, after Desconectar false.
        roteiro->dialogos.push_back([](QDialog& dd) {
            QTest::mouseClick(static_cast<TFormConnectionDialog&>(dd).btnCancelar(), Qt::LeftButton);
        });
        const std::string ini = Ini();
        dm.DialogoConexao = [ini](TData_Module& m) { return TFormConnectionDialog::Conectar(m, ini, nullptr); };
        QVERIFY(dm.Conectar());
        QCOMPARE(roteiro->Ultimo(Tipo::Dialogo), QStringLiteral("Conectar Banco de Dados"));
        dm.Desconectar();
        QVERIFY(!dm.Conectar());
        QCOMPARE(roteiro->Quantidade(Tipo::Dialogo), 2);
    }
};

QTEST_MAIN(TestConnectionDialog)
#include "test_connection_dialog.moc"
