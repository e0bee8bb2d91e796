#include "ui/shell/About.h"

#include <QDate>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "Versao.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"

namespace tessarine {


TfrmAbout::TfrmAbout(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Sobre Tessarine"));
    setAutoFillBackground(true);
    QPalette branco = palette();
    branco.setColor(QPalette::Window, Qt::white);
    setPalette(branco);

    imgLogo = new QLabel(this);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setPixmap(Imagem(QStringLiteral("logo"), QSize(96, 96)));

    lblNome = new QLabel(QStringLiteral("Tessarine"), this);
    QFont fonteNome = lblNome->font();
    fonteNome.setPointSize(20);
    fonteNome.setBold(true);
    lblNome->setFont(fonteNome);
    lblNome->setAlignment(Qt::AlignCenter);

    lblVersao = new QLabel(this);
    lblVersao->setAlignment(Qt::AlignCenter);
    lblVersao->setText(QStringLiteral("Versão %1").arg(QLatin1String(kVersao)));

    lblDireitos = new QLabel(QStringLiteral("© %1 %2").arg(QDate::currentDate().year()).arg(QLatin1String(kAutor)), this);
    lblDireitos->setAlignment(Qt::AlignCenter);

    linSeparador = new QFrame(this);
    linSeparador->setFrameShape(QFrame::HLine);
    linSeparador->setFrameShadow(QFrame::Sunken);

    lblDescricao = new QLabel(QStringLiteral("Tessarine é uma ferramenta para geração de dados fictícios e realísticos "
                                             "para testes, desenvolvimento e simulações em bancos de dados."),
                              this);
    lblDescricao->setWordWrap(true);
    lblDescricao->setFixedWidth(360);
    lblDescricao->setAlignment(Qt::AlignCenter);

    lblAutor = new QLabel(QStringLiteral("Desenvolvido pela %1").arg(QLatin1String(kAutor)), this);
    lblAutor->setAlignment(Qt::AlignCenter);
    lblAjuda = new QLabel(QStringLiteral("O guia do usuário abre em \"Ajuda e Documentação\"."), this);
    lblAjuda->setAlignment(Qt::AlignCenter);

    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setDefault(true);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnFechar);
    botoes->addStretch(1);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(28, 20, 28, 16);
    coluna->addWidget(imgLogo);
    coluna->addWidget(lblNome);
    coluna->addWidget(lblVersao);
    coluna->addWidget(lblDireitos);
    coluna->addWidget(linSeparador);
    coluna->addWidget(lblDescricao);
    coluna->addSpacing(6);
    coluna->addWidget(lblAutor);
    coluna->addWidget(lblAjuda);
    coluna->addSpacing(8);
    coluna->addLayout(botoes);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TfrmAbout::Abrir(QWidget* pai) {
    TfrmAbout sobre(pai);
    sobre.adjustSize();
    if (QScreen* tela = pai ? pai->screen() : QGuiApplication::primaryScreen())
        sobre.move(tela->availableGeometry().center() - sobre.rect().center());
    prompt().ExecutarDialogo(sobre);
}

}  // namespace tessarine
