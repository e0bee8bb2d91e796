#include "ui/shell/ConnectionDialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

#include "db/Configuracao.h"
#include "db/DataModule.h"
#include "db/Drivers.h"
#include "db/TextoQt.h"
#include "ui/common/Dica.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"

namespace tessarine {

std::function<void(QWidget*, const QString&)> TFormConnectionDialog::MostrarErro =
    [](QWidget* pai, const QString& mensagem) { prompt().Erro(pai, mensagem); };
std::function<bool(QWidget*)> TFormConnectionDialog::AntesDeTrocarConexao;

namespace {

bool Iguais(const TParametrosConexao& a, const TParametrosConexao& b) {
    return a.DriverID == b.DriverID && a.User_Name == b.User_Name && a.Password == b.Password &&
           a.Database == b.Database && a.Server == b.Server && a.Port == b.Port;
}

// The one place where the dialog opens a connection. `criarArquivo`: the user agreed that a
// SQLite file that does not exist be created as a new, empty database (the SQLite driver
// creates it on opening).
void AbrirBanco(TData_Module& m, const TParametrosConexao& alteracoes, bool criarArquivo) {
    m.AbrirConexao(alteracoes, criarArquivo);
}

// A connection is usable only when its table list can be read (an SQLite file that is not a
// database opens, and fails only here).
void LerTabelas(TData_Module& m) {
    TStringList tabelas;
    m.ObterTabelas(tabelas);
}

}  // namespace

TFormConnectionDialog::TFormConnectionDialog(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent)
    : QDialog(parent), FConexao(AConexao), FArquivoConfig(AArquivoConfig) {
    setWindowTitle(QStringLiteral("Conectar Banco de Dados"));
    setModal(true);

    auto* imagem = new QLabel(this);
    imagem->setPixmap(Icone(QStringLiteral("conectar")).pixmap(64, 64));
    imagem->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    FDriver = new QComboBox(this);
    FDriver->setObjectName(QStringLiteral("cbxDriver"));
    FDriver->setEditable(false);
    // The databases by name; each entry carries the driver identifier the settings store.
    for (const auto& d : DriversConhecidos()) {
        const QString id = QString::fromLatin1(d.ID.data(), static_cast<qsizetype>(d.ID.size()));
        QString nome = QString::fromUtf8(d.Nome.data(), static_cast<qsizetype>(d.Nome.size()));
        if (d.DriverQt.empty()) nome += QStringLiteral(" (não disponível)");
        FDriver->addItem(nome, id);
        FDriver->setItemData(FDriver->count() - 1, QStringLiteral("Identificador do driver: ") + id, Qt::ToolTipRole);
    }
    auto campo = [this](const char* nome) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setMinimumWidth(260);
        return e;
    };
    FDatabase = campo("edtDatabase");
    FServer = campo("edtServer");
    FPort = campo("edtPort");
    FUser = campo("edtUser");
    FPassword = campo("edtPassword");
    // Shown as typed while editing, hidden once the field is left.
    FPassword->setEchoMode(QLineEdit::PasswordEchoOnEdit);

    FBtnProcurar = new QToolButton(this);
    FBtnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    FBtnProcurar->setText(QStringLiteral("..."));
    DefinirDica(FBtnProcurar, QStringLiteral("Procurar o arquivo do banco de dados (SQLite, Firebird)"));
    auto* linhaBanco = new QHBoxLayout;
    linhaBanco->setContentsMargins(0, 0, 0, 0);
    linhaBanco->setSpacing(4);
    linhaBanco->addWidget(FDatabase, 1);
    linhaBanco->addWidget(FBtnProcurar);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Tipo de banco"), FDriver);
    form->addRow(QStringLiteral("Banco de dados"), linhaBanco);
    form->addRow(QStringLiteral("Servidor"), FServer);
    form->addRow(QStringLiteral("Porta"), FPort);
    form->addRow(QStringLiteral("Usuário"), FUser);
    form->addRow(QStringLiteral("Senha"), FPassword);
    if (auto* rotulo = qobject_cast<QLabel*>(form->labelForField(linhaBanco))) rotulo->setBuddy(FDatabase);

    FBtnConectar = new QPushButton(QStringLiteral("Conectar"), this);
    FBtnConectar->setObjectName(QStringLiteral("btnConectar"));
    FBtnConectar->setDefault(true);
    FBtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    FBtnCancelar->setObjectName(QStringLiteral("SpeedButton1"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(FBtnConectar);
    botoes->addWidget(FBtnCancelar);

    auto* direita = new QVBoxLayout;
    direita->addLayout(form);
    direita->addLayout(botoes);
    auto* tudo = new QHBoxLayout(this);
    tudo->addWidget(imagem);
    tudo->addLayout(direita);
    tudo->setSizeConstraint(QLayout::SetFixedSize);  // fixed border

    connect(FBtnConectar, &QPushButton::clicked, this, &TFormConnectionDialog::btnConectarClick);
    connect(FBtnCancelar, &QPushButton::clicked, this, &TFormConnectionDialog::SpeedButton1Click);
    connect(FBtnProcurar, &QToolButton::clicked, this, &TFormConnectionDialog::btnProcurarClick);
    connect(FDriver, &QComboBox::currentIndexChanged, this, &TFormConnectionDialog::AtualizarProcurar);
    AtualizarProcurar();
}

bool TFormConnectionDialog::Conectar(TData_Module& AConexao, QWidget* parent) {
    return Conectar(AConexao, CaminhoConfiguracao(), parent);
}

bool TFormConnectionDialog::Conectar(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent) {
    {
        TFormConnectionDialog dialogo(AConexao, AArquivoConfig, parent);
        dialogo.Iniciar();
        prompt().ExecutarDialogo(dialogo);
    }
    return AConexao.Conectado();
}

bool TFormConnectionDialog::DriverDeArquivo(const QString& driver) {
    return driver == QLatin1String("SQlite") || driver == QLatin1String("FB") || driver == QLatin1String("IB") ||
           driver == QLatin1String("IBLite");
}

QString TFormConnectionDialog::Driver() const { return FDriver->currentData().toString(); }

bool TFormConnectionDialog::SelecionarDriver(const QString& id) {
    const int i = FDriver->findData(id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0) FDriver->setCurrentIndex(i);
    return i >= 0;
}

void TFormConnectionDialog::AtualizarProcurar() {
    FBtnProcurar->setEnabled(DriverDeArquivo(Driver()));
}

void TFormConnectionDialog::Iniciar() {
    FDriver->setCurrentIndex(0);
    const TConfigBD c = LerConfigBD(FArquivoConfig);
    if (!c.DriverID.empty()) SelecionarDriver(Q(c.DriverID));
    FUser->setText(Q(c.UserName));
    FPassword->setText(Q(c.Password));
    FDatabase->setText(Q(c.Database));
    FServer->setText(Q(c.Server));
    FPort->setText(Q(c.Port));
}

void TFormConnectionDialog::Gravar() {
    const TConfigBD c{S(Driver()), S(FUser->text()), S(FPassword->text()),
                      S(FDatabase->text()), S(FServer->text()), S(FPort->text())};
    // The password goes to the system's keyring; in plain text only when the user says so
    // (or said so before: the file has it already), otherwise nowhere.
    TGuardaSenha guarda = TGuardaSenha::Nenhum;
    if (c.Password.empty() || GuardarSenhaNoChaveiro(c))
        guarda = c.Password.empty() ? TGuardaSenha::Nenhum : TGuardaSenha::Chaveiro;
    else if (LerConfigBD(FArquivoConfig).Password == c.Password ||
             prompt().Confirmar(this, QStringLiteral("O chaveiro do sistema não está disponível para guardar a senha. "
                                                     "Gravar a senha em texto simples no arquivo de configuração "
                                                     "(%1, legível só pelo seu usuário)? Com \"Não\", a senha não é "
                                                     "gravada e é digitada a cada conexão.")
                                          .arg(QDir::toNativeSeparators(Q(FArquivoConfig)))))
        guarda = TGuardaSenha::Arquivo;
    GravarConfigBD(FArquivoConfig, c, guarda);
}

TParametrosConexao TFormConnectionDialog::Digitados() const {
    return {S(Driver()),               S(FUser->text()),   S(FPassword->text()),
            S(FDatabase->text()),      S(FServer->text()), S(FPort->text())};
}

TParametrosConexao TFormConnectionDialog::Efetivos() const {
    TParametrosConexao p = FConexao.Parametros();
    const TParametrosConexao d = Digitados();
    for (auto [destino, valor] : {std::pair{&p.DriverID, &d.DriverID}, std::pair{&p.User_Name, &d.User_Name},
                                  std::pair{&p.Password, &d.Password}, std::pair{&p.Database, &d.Database},
                                  std::pair{&p.Server, &d.Server}, std::pair{&p.Port, &d.Port}})
        if (!valor->empty()) *destino = *valor;
    return p;
}

bool TFormConnectionDialog::ConfirmarArquivoNovo(const TParametrosConexao& p, bool& criar) {
    criar = false;
    const TInfoDriver* info = InfoDriver(p.DriverID);
    if (!info || info->Dialeto != TDialetoSQL::SQLite) return true;
    const QString arquivo = Q(p.Database);
    if (arquivo.isEmpty() || arquivo == QLatin1String(":memory:")) return true;
    const QFileInfo fi(arquivo);
    // A missing folder: opening fails and says so.
    if (fi.exists() || !fi.absoluteDir().exists()) return true;
    if (!prompt().Confirmar(this, QStringLiteral("O arquivo %1 não existe. Criar um banco novo?")
                                      .arg(QDir::toNativeSeparators(fi.absoluteFilePath()))))
        return false;
    criar = true;
    return true;
}

void TFormConnectionDialog::btnConectarClick() {
    const TParametrosConexao efetivos = Efetivos();
    const bool conectado = FConexao.Conectado();
    // The connection asked for is the one open: nothing to change.
    if (conectado && Iguais(efetivos, FConexao.Parametros())) {
        done(QDialog::Accepted);
        return;
    }
    bool criar = false;
    if (!ConfirmarArquivoNovo(efetivos, criar)) return;  // nothing connected, nothing saved

    // While connected, the new connection is tried beside the current one first: a
    // connection that fails leaves the current one (and its editors) as they are.
    if (conectado) {
        try {
            TData_Module prova;
            prova.DefinirParametro("DriverID", efetivos.DriverID);
            prova.DefinirParametro("User_Name", efetivos.User_Name);
            prova.DefinirParametro("Password", efetivos.Password);
            prova.DefinirParametro("Database", efetivos.Database);
            prova.DefinirParametro("Server", efetivos.Server);
            prova.DefinirParametro("Port", efetivos.Port);
            AbrirBanco(prova, {}, criar);
            LerTabelas(prova);
        } catch (const std::exception& e) {
            MostrarErro(this, QString::fromUtf8(e.what()));
            return;  // the dialog stays open; nothing changed, nothing saved
        }
    }
    if (!Iguais(efetivos, FConexao.Parametros()) && AntesDeTrocarConexao && !AntesDeTrocarConexao(this)) return;

    try {
        AbrirBanco(FConexao, Digitados(), criar);
    } catch (const std::exception& e) {
        MostrarErro(this, QString::fromUtf8(e.what()));
        return;  // the dialog stays open; nothing is saved
    }
    try {
        LerTabelas(FConexao);
    } catch (const std::exception& e) {
        // A database whose tables cannot be listed is of no use: not kept, not saved.
        FConexao.Desconectar();
        MostrarErro(this, QString::fromUtf8(e.what()));
        return;
    }
    try {
        Gravar();
    } catch (const std::exception& e) {
        MostrarErro(this, QString::fromUtf8(e.what()));  // connected all the same
    }
    done(QDialog::Accepted);
}

void TFormConnectionDialog::SpeedButton1Click() { done(QDialog::Rejected); }

void TFormConnectionDialog::btnProcurarClick() {
    const bool sqlite = Driver() == QLatin1String("SQlite");
    const QString filtro =
        sqlite ? QStringLiteral("Bancos SQLite (*.db *.sqlite *.sqlite3 *.db3);;Todos os arquivos (*)")
               : QStringLiteral("Bancos Firebird (*.fdb *.gdb *.ib);;Todos os arquivos (*)");
    const QString atual = FDatabase->text().trimmed();
    const QString pasta = atual.isEmpty() ? QString() : QFileInfo(atual).absolutePath();
    const QString arquivo =
        prompt().ArquivoParaAbrir(this, QStringLiteral("Selecionar o Banco de Dados"), filtro, pasta);
    if (!arquivo.isEmpty()) FDatabase->setText(QDir::toNativeSeparators(arquivo));
}

}  // namespace tessarine
