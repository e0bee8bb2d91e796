#include "ui/shell/QuantidadeDialog.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/common/Prompt.h"

namespace tessarine {

namespace {
bool SoDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (!c.isDigit()) return false;
    return true;
}
}  // namespace

SpinQuantidade::SpinQuantidade(QWidget* pai) : QSpinBox(pai) {
    // A new text typed: whatever was said about the previous one no longer holds.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { FAjuste.clear(); });
}

QValidator::State SpinQuantidade::validate(QString& texto, int& posicao) const {
    const QValidator::State estado = QSpinBox::validate(texto, posicao);
    // QSpinBox refuses keystrokes that make a number above the maximum; let them through
    // so that, e.g., 20000 can be typed and becomes the maximum.
    if (estado == QValidator::Invalid && SoDigitos(texto.trimmed())) return QValidator::Intermediate;
    return estado;
}

void SpinQuantidade::fixup(QString& texto) const {
    bool numero = false;
    const qlonglong n = locale().toLongLong(texto.trimmed(), &numero);
    qlonglong valor = numero ? n : minimum();
    if (!numero) {
        // Digits only, but too long for a 64-bit number: certainly above the maximum.
        if (SoDigitos(texto.trimmed())) valor = maximum();
    }
    const qlonglong lido = valor;
    valor = std::clamp<qlonglong>(valor, minimum(), maximum());
    const QLocale br(QLocale::Portuguese, QLocale::Brazil);
    const QString usado = br.toString(valor) + (valor == 1 ? QStringLiteral(" registro") : QStringLiteral(" registros"));
    const QString digitado = numero ? br.toString(n) : texto.trimmed();
    if (texto.trimmed().isEmpty() || (!numero && !SoDigitos(texto.trimmed())))
        FAjuste = QStringLiteral("A quantidade de registros não foi informada: será gerado %1.").arg(usado);
    else if (lido > maximum() || (!numero && valor == maximum()))
        FAjuste = QStringLiteral("A quantidade %1 passa do limite de %2 registros do editor: serão gerados %3. Para mais "
                                 "registros, use \"Preencher Banco\" ou o programa de linha de comando (tessarine-cli).")
                      .arg(digitado, br.toString(maximum()), br.toString(valor));
    else if (lido < minimum())
        FAjuste = QStringLiteral("A quantidade %1 é menor que o mínimo de %2: será gerado %3.")
                      .arg(digitado, br.toString(minimum()) + (minimum() == 1 ? QStringLiteral(" registro")
                                                                               : QStringLiteral(" registros")),
                           usado);
    texto = textFromValue(static_cast<int>(valor));
}

TFormQuantidadeDialog::TFormQuantidadeDialog(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormQuantidadeDialog"));
    setWindowTitle(QStringLiteral("Gerar SQL"));

    grpQuantidade = new QGroupBox(QStringLiteral("Informe a quantidade de registros para Geração do SQL"), this);
    edtQuantidade = new SpinQuantidade(grpQuantidade);
    edtQuantidade->setRange(kMinimo, kMaximo);
    edtQuantidade->setValue(1);
    edtQuantidade->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    edtQuantidade->setMinimumWidth(120);
    auto* grupo = new QHBoxLayout(grpQuantidade);
    grupo->addWidget(edtQuantidade);
    grupo->addStretch(1);

    btnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    btnCancelar->setAutoDefault(false);
    btnOk = new QPushButton(QStringLiteral("Ok"), this);
    btnOk->setDefault(true);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(btnCancelar);
    botoes->addWidget(btnOk);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(grpQuantidade);
    coluna->addLayout(botoes);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnOk, &QPushButton::clicked, this, [this] {
        edtQuantidade->interpretText();
        accept();
    });
    edtQuantidade->setFocus();
    edtQuantidade->selectAll();
}

int TFormQuantidadeDialog::Quantidade() {
    edtQuantidade->interpretText();
    return edtQuantidade->value();
}

bool TFormQuantidadeDialog::SelecionarQuantidade(int& AQuantidade, QWidget* pai) {
    if (!pai) pai = QApplication::activeWindow();
    TFormQuantidadeDialog dialogo(pai);
    dialogo.edtQuantidade->setMaximum(kMaximo);
    const int resultado = prompt().ExecutarDialogo(dialogo);
    AQuantidade = dialogo.Quantidade();
    if (resultado != QDialog::Accepted) return false;
    if (const QString ajuste = dialogo.edtQuantidade->Ajuste(); !ajuste.isEmpty()) prompt().Informacao(pai, ajuste);
    return true;
}

}  // namespace tessarine
