#include "ui/shell/ConnectionDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "db/Configuracao.h"
#include "db/DataModule.h"
#include "db/Drivers.h"
#include "db/TextoQt.h"

namespace tessarine {
std::function<void(QWidget*, const QString&)> TFormConnectionDialog::MostrarErro =
    [](QWidget* pai, const QString& mensagem) { QMessageBox::critical(pai, QStringLiteral("Erro"), mensagem); };

TFormConnectionDialog::TFormConnectionDialog(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent)
    : QDialog(parent), FConexao(AConexao), FArquivoConfig(AArquivoConfig) {
    setWindowTitle(QStringLiteral("Conectar Banco de Dados"));
    setModal(true);

    auto* imagem = new QLabel(this);
    imagem->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(64, 64));
    imagem->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    FDriver = new QComboBox(this);
    FDriver->setObjectName(QStringLiteral("cbxDriver"));
    FDriver->setEditable(false);
    for (const auto& d : DriversConhecidos()) FDriver->addItem(QString::fromLatin1(d.ID.data(), static_cast<qsizetype>(d.ID.size())));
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

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Driver"), FDriver);
    form->addRow(QStringLiteral("Database"), FDatabase);
    form->addRow(QStringLiteral("Server"), FServer);
    form->addRow(QStringLiteral("Port"), FPort);
    form->addRow(QStringLiteral("User"), FUser);
    form->addRow(QStringLiteral("Password"), FPassword);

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
}

bool TFormConnectionDialog::Conectar(TData_Module& AConexao, QWidget* parent) {
    return Conectar(AConexao, CaminhoConfiguracao(), parent);
}

bool TFormConnectionDialog::Conectar(TData_Module& AConexao, const std::string& AArquivoConfig, QWidget* parent) {
    {
        TFormConnectionDialog dialogo(AConexao, AArquivoConfig, parent);
        dialogo.Iniciar();
        dialogo.exec();
    }
    return AConexao.Conectado();
}

void TFormConnectionDialog::Iniciar() {
    FDriver->setCurrentIndex(0);
    const TConfigBD c = LerConfigBD(FArquivoConfig);
    const int i = FDriver->findText(Q(c.DriverID), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!c.DriverID.empty() && i >= 0) FDriver->setCurrentIndex(i);
    FUser->setText(Q(c.UserName));
    FPassword->setText(Q(c.Password));
    FDatabase->setText(Q(c.Database));
    FServer->setText(Q(c.Server));
    FPort->setText(Q(c.Port));
}

void TFormConnectionDialog::Gravar() {
    GravarConfigBD(FArquivoConfig, {S(FDriver->currentText()), S(FUser->text()), S(FPassword->text()),
                                    S(FDatabase->text()), S(FServer->text()), S(FPort->text())});
}

void TFormConnectionDialog::btnConectarClick() {
    if (FConexao.Conectado()) return;
    // Empty fields keep the parameter the connection already has.
    const TParametrosConexao p{S(FDriver->currentText()), S(FUser->text()), S(FPassword->text()),
                               S(FDatabase->text()), S(FServer->text()), S(FPort->text())};
    try {
        FConexao.AbrirConexao(p);
    } catch (const std::exception& e) {
        MostrarErro(this, QString::fromUtf8(e.what()));
        return;  // the dialog stays open; nothing is saved
    }
    try {
        Gravar();
    } catch (const std::exception& e) {
        MostrarErro(this, QString::fromUtf8(e.what()));  // connected all the same
    }
    done(QDialog::Accepted);
}

void TFormConnectionDialog::SpeedButton1Click() { done(QDialog::Rejected); }

}  // namespace tessarine
