// The connection dialog, offscreen: filling from the settings, connecting, failing,
// cancelling, and what is saved.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <sys/stat.h>

#include "ui/shell/ConnectionDialog.h"
#include "db/Configuracao.h"
#include "db/DataModule.h"

using namespace tessarine;

class TestConnectionDialog : public QObject {
    Q_OBJECT

    QTemporaryDir pasta;
    QStringList erros;
    std::string Ini() const { return (pasta.path() + "/Tessarine.ini").toStdString(); }
    QString Banco() const { return pasta.path() + "/loja.db"; }

private slots:
    void initTestCase() {
        // The dialog opens an existing SQLite file; an empty file is an empty database.
        QFile banco(Banco());
        QVERIFY(banco.open(QIODevice::WriteOnly));
    }

    void init() {
        QFile::remove(QString::fromStdString(Ini()));
        erros.clear();
        TFormConnectionDialog::MostrarErro = [this](QWidget*, const QString& m) { erros << m; };
    }

    void primeiraVezSemArquivo() {
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        QCOMPARE(d.windowTitle(), QStringLiteral("Conectar Banco de Dados"));
        QVERIFY(d.isModal());
        QStringList drivers;
        for (int i = 0; i < d.cbxDriver()->count(); ++i) drivers << d.cbxDriver()->itemText(i);
        QCOMPARE(drivers, (QStringList{"ADS", "ASA", "DB2", "DS", "FB", "IB", "IBLite", "Ifx", "Mongo", "MSSQL", "MySQL",
                                       "ODBC", "Ora", "PG", "SQlite"}));
        QVERIFY(!d.cbxDriver()->isEditable());
        QCOMPARE(d.cbxDriver()->currentText(), QStringLiteral("ADS"));
        for (QLineEdit* e : {d.edtDatabase(), d.edtServer(), d.edtPort(), d.edtUser(), d.edtPassword()})
            QVERIFY(e->text().isEmpty());
        QStringList rotulos;
        for (QLabel* l : d.findChildren<QLabel*>())
            if (!l->text().isEmpty()) rotulos << l->text();
        for (const char* r : {"Driver", "Database", "Server", "Port", "User", "Password"})
            QVERIFY2(rotulos.contains(QString::fromLatin1(r)), r);
        QCOMPARE(d.btnConectar()->text(), QStringLiteral("Conectar"));
        QCOMPARE(d.btnCancelar()->text(), QStringLiteral("Cancelar"));
        d.show();
        QCOMPARE(d.minimumSize(), d.maximumSize());  // fixed border
    }

    void driverDesconhecidoFicaNoPrimeiro() {
        GravarConfigBD(Ini(), {"Oracle", "scott", "tiger", "orcl", "srv", "1521"});
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        QCOMPARE(d.cbxDriver()->currentText(), QStringLiteral("ADS"));
        QCOMPARE(d.edtUser()->text(), QStringLiteral("scott"));
        QCOMPARE(d.edtPort()->text(), QStringLiteral("1521"));
        GravarConfigBD(Ini(), {"PG", "", "", "", "", ""});
        d.Iniciar();
        QCOMPARE(d.cbxDriver()->currentText(), QStringLiteral("PG"));
        QVERIFY(d.edtUser()->text().isEmpty());
    }

    void conectarGravaEMantemOServidorAnterior() {
        TData_Module dm;
        dm.DefinirParametro("Server", "servidor-anterior");
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.cbxDriver()->setCurrentText(QStringLiteral("SQlite"));
        d.edtDatabase()->setText(Banco());
        d.edtPassword()->setText(QStringLiteral("segredo ç"));
        d.show();
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QVERIFY(erros.isEmpty());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(dm.Conectado());
        QCOMPARE(QString::fromStdString(dm.Parametro("Server")), QStringLiteral("servidor-anterior"));

        const TConfigBD c = LerConfigBD(Ini());
        QCOMPARE(QString::fromStdString(c.DriverID), QStringLiteral("SQlite"));
        QCOMPARE(QString::fromStdString(c.Database), Banco());
        QCOMPARE(QString::fromStdString(c.Password), QStringLiteral("segredo ç"));
        QVERIFY(c.Server.empty() && c.Port.empty() && c.UserName.empty());
        QFile f(QString::fromStdString(Ini()));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString texto = QString::fromUtf8(f.readAll());
        QVERIFY2(texto.contains("Password=segredo ç"), qPrintable(texto));  // plain text, as described
        QVERIFY(texto.contains("Port=\n") || texto.contains("Port=\r\n"));
        struct stat st {};
        ::stat(Ini().c_str(), &st);
        QCOMPARE(st.st_mode & 0777, 0600u);  // but readable by its owner only
    }

    void falhaMostraErroFicaAbertoENaoGrava() {
        TData_Module dm;
        TFormConnectionDialog d(dm, Ini());
        d.Iniciar();
        d.show();
        d.cbxDriver()->setCurrentText(QStringLiteral("SQlite"));
        d.edtDatabase()->setText(QStringLiteral("/pasta/que/nao/existe/x.db"));
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 1);
        QVERIFY2(erros[0].startsWith("Não foi possível conectar ao banco de dados (SQlite)"), qPrintable(erros[0]));
        QVERIFY(d.isVisible());
        QCOMPARE(d.result(), 0);
        QVERIFY(!dm.Conectado());
        QVERIFY(!QFile::exists(QString::fromStdString(Ini())));

        d.cbxDriver()->setCurrentText(QStringLiteral("Mongo"));
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 2);
        QCOMPARE(erros[1], QStringLiteral("O driver Mongo não está disponível nesta instalação."));
        QVERIFY(d.isVisible());

        // Corrected fields: the second press connects.
        d.cbxDriver()->setCurrentText(QStringLiteral("SQlite"));
        d.edtDatabase()->setText(Banco());
        QTest::mouseClick(d.btnConectar(), Qt::LeftButton);
        QCOMPARE(erros.size(), 2);
        QVERIFY(dm.Conectado());
        QVERIFY(ExisteConfigBD(Ini()));
    }

    void jaConectadoConectarNaoFazNadaECancelarDevolveVerdadeiro() {
        TData_Module dm;
        dm.AbrirConexao({"SQlite", "", "", Banco().toStdString(), "", ""});
        bool continuavaAberto = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<TFormConnectionDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            d->cbxDriver()->setCurrentText(QStringLiteral("PG"));
            QTest::mouseClick(d->btnConectar(), Qt::LeftButton);
            continuavaAberto = d->isVisible();
            QTest::mouseClick(d->btnCancelar(), Qt::LeftButton);
        });
        const std::string ini = Ini();
        dm.DialogoConexao = [ini](TData_Module& m) { return TFormConnectionDialog::Conectar(m, ini, nullptr); };
        QVERIFY(dm.Conectar());
        QVERIFY(continuavaAberto);
        QCOMPARE(dm.Dialeto(), TDialetoSQL::SQLite);
        QVERIFY(erros.isEmpty());

        // Not connected: Cancelar leaves it so and the result is false.
        dm.Desconectar();
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TFormConnectionDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            QTest::mouseClick(d->btnCancelar(), Qt::LeftButton);
        });
        QVERIFY(!dm.Conectar());
    }
};

QTEST_MAIN(TestConnectionDialog)
#include "test_connection_dialog.moc"
