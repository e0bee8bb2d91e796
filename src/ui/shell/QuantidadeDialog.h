#pragma once
// The dialog that asks how many records the final script gets.
#include <QDialog>
#include <QSpinBox>

class QGroupBox;
class QPushButton;

namespace tessarine {

// A spin field whose typed text is brought into its range when it is interpreted (on
// leaving the field, on Enter, or when the dialog reads it): below the minimum gives the
// minimum, above the maximum the maximum, and text that is not a number the minimum.
class SpinQuantidade : public QSpinBox {
    Q_OBJECT
public:
    explicit SpinQuantidade(QWidget* pai = nullptr);

    // The sentence telling what became of the last text typed when it was not the count used
    // ("A quantidade 20.000 passa do limite..."); empty when the text was used as typed.
    QString Ajuste() const { return FAjuste; }

protected:
    QValidator::State validate(QString& texto, int& posicao) const override;
    void fixup(QString& texto) const override;

private:
    mutable QString FAjuste;
};

class TFormQuantidadeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kMinimo = 1;
    static constexpr int kMaximo = 10000;

    // Asks for the record count. AQuantidade receives the field's value (1..10000); the
    // result is true when the user confirmed with "Ok". A typed count that was brought into
    // range is not taken silently: the user is told which count is used, and why.
    static bool SelecionarQuantidade(int& AQuantidade, QWidget* pai = nullptr);

    explicit TFormQuantidadeDialog(QWidget* pai = nullptr);
    // The field's value after its text is interpreted and brought into range.
    int Quantidade();

    QGroupBox* grpQuantidade;
    SpinQuantidade* edtQuantidade;
    QPushButton* btnCancelar;
    QPushButton* btnOk;
};

}  // namespace tessarine
