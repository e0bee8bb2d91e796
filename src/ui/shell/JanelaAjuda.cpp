#include "ui/shell/JanelaAjuda.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "ui/common/Dica.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"

namespace tessarine {

TJanelaAjuda::TJanelaAjuda(const QUrl& guia, QWidget* pai)
    : QDialog(pai, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                       Qt::WindowCloseButtonHint),
      FGuia(guia) {
    setObjectName(QStringLiteral("JanelaAjuda"));
    setWindowTitle(QStringLiteral("Ajuda e Documentação - Tessarine"));
    setWindowIcon(Icone(QStringLiteral("ajuda")));
    setModal(false);
    resize(900, 680);

    txtGuia = new QTextBrowser(this);
    txtGuia->setObjectName(QStringLiteral("txtGuia"));
    // Links within the guide are followed here; the others go to the default browser.
    txtGuia->setOpenLinks(false);
    connect(txtGuia, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
        const QUrl alvo = FGuia.resolved(link);
        if (alvo.scheme() == FGuia.scheme() && alvo.path() == FGuia.path()) {
            txtGuia->setSource(alvo);
        } else if (!prompt().AbrirEndereco(alvo)) {
            prompt().Aviso(this, QStringLiteral("Não foi possível abrir o endereço %1: não há um navegador disponível.")
                                     .arg(alvo.toString()));
        }
    });
    txtGuia->setSource(FGuia);

    btnInicio = new QPushButton(QStringLiteral("Início do guia"), this);
    DefinirDica(btnInicio, QStringLiteral("Volta ao começo do guia"));
    connect(btnInicio, &QPushButton::clicked, this, [this] { txtGuia->setSource(FGuia); });
    btnNavegador = new QPushButton(QStringLiteral("Abrir no navegador"), this);
    DefinirDica(btnNavegador, QStringLiteral("Abre o mesmo guia no navegador padrão, quando houver um"));
    // A guide compiled into the program has no address a browser could open.
    btnNavegador->setVisible(FGuia.isLocalFile());
    connect(btnNavegador, &QPushButton::clicked, this, [this] {
        if (!prompt().AbrirEndereco(FGuia))
            prompt().Aviso(this, QStringLiteral("Não há um navegador disponível para abrir o guia; ele continua "
                                                "aberto nesta janela."));
    });
    btnFechar = new QPushButton(QStringLiteral("Fechar"), this);
    btnFechar->setDefault(true);
    connect(btnFechar, &QPushButton::clicked, this, &QDialog::close);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnInicio);
    botoes->addStretch(1);
    botoes->addWidget(btnNavegador);
    botoes->addWidget(btnFechar);
    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(txtGuia, 1);
    coluna->addLayout(botoes);
}

}  // namespace tessarine
