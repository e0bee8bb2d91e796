#include "ui/editor/GradeDados.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/Comando.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"
#include "db/ErroBanco.h"
#include "db/ScriptSQL.h"

namespace tessarine {

TGradeDados::TGradeDados(QWidget* pai) : QWidget(pai) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    grdDados = new QTableView(this);
    grdDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdDados->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDados->setAlternatingRowColors(true);
    grdDados->verticalHeader()->setDefaultSectionSize(22);
    grdDados->setObjectName(QStringLiteral("grdDados"));
    layout->addWidget(grdDados, 1);

    auto* barra = new QHBoxLayout;
    barra->setSpacing(2);
    btnPrimeiro = NovoBotao(QStringLiteral("nav_primeiro"), QStringLiteral("Primeiro"));
    btnAnterior = NovoBotao(QStringLiteral("nav_anterior"), QStringLiteral("Anterior"));
    btnProximo = NovoBotao(QStringLiteral("nav_proximo"), QStringLiteral("Próximo"));
    btnUltimo = NovoBotao(QStringLiteral("nav_ultimo"), QStringLiteral("Último"));
    btnInserir = NovoBotao(QStringLiteral("nav_inserir"), QStringLiteral("Inserir"));
    btnExcluir = NovoBotao(QStringLiteral("nav_excluir"), QStringLiteral("Excluir"));
    btnSalvar = NovoBotao(QStringLiteral("nav_salvar"), QStringLiteral("Salvar"));
    btnCancelar = NovoBotao(QStringLiteral("nav_cancelar"), QStringLiteral("Cancelar"));
    btnAtualizar = NovoBotao(QStringLiteral("nav_atualizar"), QStringLiteral("Atualizar"));
    for (QToolButton* b : {btnPrimeiro, btnAnterior, btnProximo, btnUltimo, btnInserir, btnExcluir, btnSalvar,
                           btnCancelar, btnAtualizar})
        barra->addWidget(b);
    barra->addSpacing(8);
    lblInformacao = new QLabel(this);
    lblInformacao->setObjectName(QStringLiteral("lblInformacao"));
    barra->addWidget(lblInformacao);
    barra->addStretch(1);
    layout->addLayout(barra);

    connect(btnPrimeiro, &QToolButton::clicked, this, Comando(this, [this] { Primeiro(); }));
    connect(btnAnterior, &QToolButton::clicked, this, Comando(this, [this] { Anterior(); }));
    connect(btnProximo, &QToolButton::clicked, this, Comando(this, [this] { Proximo(); }));
    connect(btnUltimo, &QToolButton::clicked, this, Comando(this, [this] { Ultimo(); }));
    connect(btnInserir, &QToolButton::clicked, this, Comando(this, [this] { Inserir(); }));
    connect(btnExcluir, &QToolButton::clicked, this, Comando(this, [this] { Excluir(); }));
    connect(btnSalvar, &QToolButton::clicked, this, Comando(this, [this] { Salvar(); }));
    connect(btnCancelar, &QToolButton::clicked, this, Comando(this, [this] { Cancelar(); }));
    connect(btnAtualizar, &QToolButton::clicked, this, Comando(this, [this] { Atualizar(); }));
    AtualizarEstado();
}

QToolButton* TGradeDados::NovoBotao(const QString& icone, const QString& dica) {
    auto* b = new QToolButton(this);
    b->setIcon(Icone(icone));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    b->setToolTip(dica);
    b->setStatusTip(dica);
    b->setToolTipDuration(10000);
    b->setAccessibleName(dica);
    return b;
}

void TGradeDados::Abrir(const QSqlDatabase& db, const QString& tabela) {
    if (!db.isOpen())
        throw EErroBanco("Não há conexão com o banco de dados: use \"Conectar\" antes de abrir a tabela.");
    // A new model each time: the columns come from the table as it is now.
    auto* modelo = new QSqlTableModel(this, db);
    modelo->setEditStrategy(QSqlTableModel::OnManualSubmit);
    modelo->setTable(tabela);
    if (modelo->record().isEmpty()) {
        const std::string motivo = MensagemServidor(modelo->lastError());
        delete modelo;
        throw EErroBanco("Não foi possível abrir a tabela " + tabela.toStdString() +
                         (motivo.empty() ? std::string(".") : ": " + motivo));
    }
    if (!modelo->select()) {
        const std::string motivo = MensagemServidor(modelo->lastError());
        delete modelo;
        throw EErroBanco("Não foi possível abrir a tabela " + tabela.toStdString() + ": " + motivo);
    }
    QSqlTableModel* anterior = FModelo;
    FModelo = modelo;
    FTabela = tabela;
    BuscarTudo();
    grdDados->setModel(FModelo);
    delete anterior;
    connect(grdDados->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { AtualizarEstado(); });
    connect(FModelo, &QAbstractItemModel::dataChanged, this, [this] { AtualizarEstado(); });
    connect(FModelo, &QAbstractItemModel::rowsInserted, this, [this] { AtualizarEstado(); });
    connect(FModelo, &QAbstractItemModel::rowsRemoved, this, [this] { AtualizarEstado(); });
    grdDados->resizeColumnsToContents();
    for (int c = 0; c < FModelo->columnCount(); ++c)
        if (grdDados->columnWidth(c) > 320) grdDados->setColumnWidth(c, 320);
    IrPara(FModelo->rowCount() > 0 ? 0 : -1);
    AtualizarEstado();
}

void TGradeDados::Fechar() {
    grdDados->setModel(nullptr);
    delete FModelo;
    FModelo = nullptr;
    AtualizarEstado();
}

bool TGradeDados::Aberta() const { return FModelo != nullptr; }

void TGradeDados::BuscarTudo() {
    while (FModelo && FModelo->canFetchMore()) FModelo->fetchMore();
}

int TGradeDados::RegistroAtual() const {
    if (!FModelo) return -1;
    return grdDados->currentIndex().isValid() ? grdDados->currentIndex().row() : -1;
}

int TGradeDados::QuantidadeRegistros() const { return FModelo ? FModelo->rowCount() : 0; }

bool TGradeDados::AlteracoesPendentes() const { return FModelo && FModelo->isDirty(); }

void TGradeDados::IrPara(int linha) {
    if (!FModelo) return;
    if (linha < 0 || linha >= FModelo->rowCount()) {
        grdDados->setCurrentIndex(QModelIndex());
    } else {
        const int coluna = grdDados->currentIndex().isValid() ? grdDados->currentIndex().column() : 0;
        const QModelIndex i = FModelo->index(linha, coluna);
        grdDados->setCurrentIndex(i);
        grdDados->scrollTo(i);
    }
    AtualizarEstado();
}

void TGradeDados::Primeiro() { IrPara(0); }

void TGradeDados::Anterior() {
    const int atual = RegistroAtual();
    if (atual > 0) IrPara(atual - 1);
}

void TGradeDados::Proximo() {
    const int atual = RegistroAtual();
    if (FModelo && atual + 1 < FModelo->rowCount()) IrPara(atual + 1);
}

void TGradeDados::Ultimo() {
    BuscarTudo();
    if (FModelo) IrPara(FModelo->rowCount() - 1);
}

void TGradeDados::Inserir() {
    if (!FModelo) return;
    const int linha = RegistroAtual() < 0 ? FModelo->rowCount() : RegistroAtual() + 1;
    if (!FModelo->insertRow(linha))
        throw EErroBanco("Não foi possível inserir o registro: " + MensagemServidor(FModelo->lastError()));
    IrPara(linha);
    grdDados->edit(grdDados->currentIndex());
}

void TGradeDados::Excluir() {
    const int linha = RegistroAtual();
    if (!FModelo || linha < 0) return;
    if (!prompt().Confirmar(this, QStringLiteral("Deseja realmente excluir o registro?"))) return;
    // A row inserted but never saved only has to be dropped.
    if (FModelo->headerData(linha, Qt::Vertical).toString() == QLatin1String("*")) {
        FModelo->revertRow(linha);
        IrPara(std::min(linha, FModelo->rowCount() - 1));
        return;
    }
    FModelo->removeRow(linha);
    // The removal is written at once, together with any other pending edit.
    if (!FModelo->submitAll()) {
        const std::string motivo = MensagemServidor(FModelo->lastError());
        FModelo->revertRow(linha);
        AtualizarEstado();
        throw EErroBanco("Não foi possível excluir o registro: " + motivo);
    }
    BuscarTudo();
    IrPara(std::min(linha, FModelo->rowCount() - 1));
}

void TGradeDados::Salvar() {
    if (!FModelo) return;
    // Whatever is being typed in a cell belongs to the save.
    grdDados->setFocus();
    const int linha = RegistroAtual();
    if (!FModelo->submitAll()) {
        const std::string motivo = MensagemServidor(FModelo->lastError());
        AtualizarEstado();
        throw EErroBanco("Não foi possível salvar os dados: " + motivo);
    }
    BuscarTudo();
    IrPara(std::min(linha, FModelo->rowCount() - 1));
}

void TGradeDados::Cancelar() {
    if (!FModelo) return;
    const int linha = RegistroAtual();
    FModelo->revertAll();
    IrPara(std::min(linha, FModelo->rowCount() - 1));
}

void TGradeDados::Atualizar() {
    if (!FModelo) return;
    const int linha = RegistroAtual();
    if (!FModelo->select())
        throw EErroBanco("Não foi possível atualizar os dados: " + MensagemServidor(FModelo->lastError()));
    BuscarTudo();
    IrPara(std::min(std::max(linha, 0), FModelo->rowCount() - 1));
}

void TGradeDados::AtualizarEstado() {
    const int n = QuantidadeRegistros();
    const int atual = RegistroAtual();
    const bool aberta = FModelo != nullptr;
    const bool pendente = AlteracoesPendentes();
    btnPrimeiro->setEnabled(aberta && atual > 0);
    btnAnterior->setEnabled(aberta && atual > 0);
    btnProximo->setEnabled(aberta && atual + 1 < n);
    btnUltimo->setEnabled(aberta && atual + 1 < n);
    btnInserir->setEnabled(aberta);
    btnExcluir->setEnabled(aberta && atual >= 0);
    btnSalvar->setEnabled(pendente);
    btnCancelar->setEnabled(pendente);
    btnAtualizar->setEnabled(aberta);
    const QString texto = QStringLiteral("Registro %1 de %2").arg(atual + 1).arg(n);
    if (lblInformacao->text() != texto) {
        lblInformacao->setText(texto);
        emit InformacaoAlterada(texto);
    }
}

}  // namespace tessarine
