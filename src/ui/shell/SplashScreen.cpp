#include "ui/shell/SplashScreen.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/common/Recursos.h"

namespace tessarine {

namespace {
QLabel* Rotulo(const QString& texto, int pontos, bool negrito, const QColor& cor, QWidget* pai) {
    auto* lbl = new QLabel(texto, pai);
    QFont fonte = lbl->font();
    fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    lbl->setFont(fonte);
    lbl->setAlignment(Qt::AlignCenter);
    QPalette p = lbl->palette();
    p.setColor(QPalette::WindowText, cor);
    lbl->setPalette(p);
    return lbl;
}
}  // namespace

TfrmSplash::TfrmSplash(QWidget* pai)
    : QWidget(pai, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Tessarine"));
    setFixedSize(kLargura, kAltura);
    setAutoFillBackground(true);
    QPalette fundo = palette();
    fundo.setColor(QPalette::Window, QColor(51, 51, 51));
    setPalette(fundo);

    imgLogo = new QLabel(this);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setPixmap(Imagem(QStringLiteral("splash"), QSize(150, 150)));
    lblTitulo = Rotulo(QStringLiteral("Tessarine"), 34, true, Qt::white, this);
    lblVersao = Rotulo(QStringLiteral("Versão 1.0"), 12, false, QColor(200, 200, 200), this);
    lblSlogan = Rotulo(QStringLiteral("Gerador de dados fictícios para SQL"), 14, false, QColor(230, 230, 230), this);
    lblRodape = Rotulo(TextoRodape(QDate::currentDate().year()), 9, false, QColor(160, 160, 160), this);

    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(24, 36, 24, 16);
    coluna->setSpacing(6);
    coluna->addWidget(imgLogo);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(lblVersao);
    coluna->addSpacing(8);
    coluna->addWidget(lblSlogan);
    coluna->addStretch(1);
    coluna->addWidget(lblRodape);

    FTimerFadeOut = new QTimer(this);
    FTimerFadeOut->setInterval(kIntervaloFadeOut);
    connect(FTimerFadeOut, &QTimer::timeout, this, &TfrmSplash::TimerFadeOutTimer);
}

QString TfrmSplash::TextoRodape(int ano) {
    return QStringLiteral("Tessarine - Todos os direitos reservados © %1").arg(ano, 4, 10, QLatin1Char('0'));
}

void TfrmSplash::showEvent(QShowEvent* evento) {
    lblRodape->setText(TextoRodape(QDate::currentDate().year()));
    if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    QWidget::showEvent(evento);
}

void TfrmSplash::StartFadeOut() {
    if (!isVisible()) {
        // Nothing to fade: end at once.
        FAlphaBlendValue = 0;
        emit fadeOutConcluido();
        close();
        return;
    }
    FTimerFadeOut->start();
}

bool TfrmSplash::FadeOutAtivo() const {
    return FTimerFadeOut->isActive();
}

void TfrmSplash::TimerFadeOutTimer() {
    if (FAlphaBlendValue - kPassoFadeOut > 0) {
        FAlphaBlendValue -= kPassoFadeOut;
        setWindowOpacity(FAlphaBlendValue / 255.0);
        return;
    }
    FAlphaBlendValue = 0;
    setWindowOpacity(0.0);
    FTimerFadeOut->stop();
    emit fadeOutConcluido();
    close();
}

}  // namespace tessarine
