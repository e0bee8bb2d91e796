#include "ui/editor/Progresso.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace tessarine {
namespace {

const QString kNomeDialogo = QStringLiteral("dlgProgresso");

int Limitado(int64_t n) { return static_cast<int>(std::clamp<int64_t>(n, 0, INT_MAX)); }

}  // namespace

TProgresso::TProgresso(QWidget* janela) : FJanela(janela) { FRelogio.start(); }

TProgresso::~TProgresso() {
    if (JanelaViva()) Encerrar();
}

void TProgresso::NaBarra(QProgressBar* barra, std::function<void(const QString&)> mensagem) {
    FBarra = barra;
    FMensagem = std::move(mensagem);
}

void TProgresso::NoDialogo(const QString& titulo) {
    FDialogo = FJanela->findChild<QProgressDialog*>(kNomeDialogo, Qt::FindDirectChildrenOnly);
    if (!FDialogo) {
        FDialogo = new QProgressDialog(FJanela);
        FDialogo->setObjectName(kNomeDialogo);
        FDialogo->setWindowModality(Qt::WindowModal);
        FDialogo->setAutoClose(false);
        FDialogo->setAutoReset(false);
        FDialogo->setMinimumDuration(500);
        FDialogo->setCancelButtonText(QStringLiteral("Cancelar"));
        FDialogo->reset();
        FDialogo->hide();
    }
    FDialogo->setWindowTitle(titulo);
}

void TProgresso::Iniciar(int64_t total) {
    if (FDialogo) {
        FDialogo->setRange(0, Limitado(total));
        FDialogo->setValue(0);
    } else if (FBarra) {
        FBarra->setRange(0, Limitado(total));
        FBarra->setValue(0);
        FBarra->show();
    }
}

void TProgresso::Texto(const QString& texto) {
    if (FDialogo)
        FDialogo->setLabelText(texto);
    else if (FMensagem)
        FMensagem(texto);
}

void TProgresso::Repintar() {
    QCoreApplication::processEvents();
    if (!JanelaViva()) throw EJanelaDestruida{};
    FRelogio.restart();
}

void TProgresso::MostrarPasso(int64_t atual, int64_t total, const QString& texto) {
    const int maximo = Limitado(total);
    if (FDialogo) {
        FDialogo->setMaximum(maximo);
        FDialogo->setLabelText(texto);
        FDialogo->setValue(std::min(Limitado(atual), maximo));
    } else {
        if (FMensagem) FMensagem(texto);
        if (FBarra) FBarra->setValue(std::min(Limitado(atual), FBarra->maximum()));
    }
    QCoreApplication::processEvents();
    FRelogio.restart();
}

bool TProgresso::Cancelado() const { return FDialogo && FDialogo->wasCanceled(); }

void TProgresso::Encerrar() {
    if (FDialogo) {
        FDialogo->reset();
        FDialogo->hide();
    }
    if (FBarra) FBarra->hide();
}

}  // namespace tessarine
