#include "ui/editor/GradeDados.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/common/Comando.h"
#include "ui/common/Dica.h"
#include "ui/common/Prompt.h"
#include "ui/common/Recursos.h"
#include "db/ErroBanco.h"
#include "db/ScriptSQL.h"
#include "db/TextoQt.h"

namespace tessarine {

TGradeDados::TGradeDados(QWidget* pai) : QWidget(pai) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);

    FGrade = new QTableView(this);
    FGrade->setSelectionBehavior(QAbstractItemView::SelectRows);
    FGrade->setSelectionMode(QAbstractItemView::SingleSelection);
    FGrade->setAlternatingRowColors(true);
    FGrade->verticalHeader()->setDefaultSectionSize(22);
    FGrade->setObjectName(QStringLiteral("grdDados"));
    layout->addWidget(FGrade, 1);

    auto* barra = new QHBoxLayout;
    barra->setSpacing(2);
    FBtnPrimeiro = NovoBotao(QStringLiteral("nav_primeiro"), QStringLiteral("Primeiro"));
    FBtnAnterior = NovoBotao(QStringLiteral("nav_anterior"), QStringLiteral("Anterior"));
    FBtnProximo = NovoBotao(QStringLiteral("nav_proximo"), QStringLiteral("Próximo"));
    FBtnUltimo = NovoBotao(QStringLiteral("nav_ultimo"), QStringLiteral("Último"));
    FBtnInserir = NovoBotao(QStringLiteral("nav_inserir"), QStringLiteral("Inserir"));
    FBtnExcluir = NovoBotao(QStringLiteral("nav_excluir"), QStringLiteral("Excluir"));
    FBtnSalvar = NovoBotao(QStringLiteral("nav_salvar"), QStringLiteral("Salvar"));
    FBtnCancelar = NovoBotao(QStringLiteral("nav_cancelar"), QStringLiteral("Cancelar"));
    FBtnAtualizar = NovoBotao(QStringLiteral("nav_atualizar"), QStringLiteral("Atualizar"));
    for (QToolButton* b : {FBtnPrimeiro, FBtnAnterior, FBtnProximo, FBtnUltimo, FBtnInserir, FBtnExcluir, FBtnSalvar,
                           FBtnCancelar, FBtnAtualizar})
        barra->addWidget(b);
    barra->addSpacing(8);
    FInformacao = new QLabel(this);
    FInformacao->setObjectName(QStringLiteral("lblInformacao"));
    barra->addWidget(FInformacao);
    barra->addStretch(1);
    layout->addLayout(barra);

    connect(FBtnPrimeiro, &QToolButton::clicked, this, Comando(this, [this] { Primeiro(); }));
    connect(FBtnAnterior, &QToolButton::clicked, this, Comando(this, [this] { Anterior(); }));
    connect(FBtnProximo, &QToolButton::clicked, this, Comando(this, [this] { Proximo(); }));
    connect(FBtnUltimo, &QToolButton::clicked, this, Comando(this, [this] { Ultimo(); }));
    connect(FBtnInserir, &QToolButton::clicked, this, Comando(this, [this] { Inserir(); }));
    connect(FBtnExcluir, &QToolButton::clicked, this, Comando(this, [this] { Excluir(); }));
    connect(FBtnSalvar, &QToolButton::clicked, this, Comando(this, [this] { Salvar(); }));
    connect(FBtnCancelar, &QToolButton::clicked, this, Comando(this, [this] { Cancelar(); }));
    connect(FBtnAtualizar, &QToolButton::clicked, this, Comando(this, [this] { Atualizar(); }));
    AtualizarEstado();
}

QToolButton* TGradeDados::NovoBotao(const QString& icone, const QString& dica) {
    auto* b = new QToolButton(this);
    b->setIcon(Icone(icone));
    b->setIconSize(QSize(16, 16));
    b->setAutoRaise(true);
    DefinirDica(b, dica);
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
        const std::string motivo = ExplicarErroServidor(modelo->lastError());
        delete modelo;
        throw EErroBanco("Não foi possível abrir a tabela " + S(tabela) +
                         (motivo.empty() ? std::string(".") : ": " + motivo));
    }
    if (!modelo->select()) {
        const std::string motivo = ExplicarErroServidor(modelo->lastError());
        delete modelo;
        throw EErroBanco("Não foi possível abrir a tabela " + S(tabela) + ": " + motivo);
    }
    QSqlTableModel* anterior = FModelo;
    FModelo = modelo;
    FTabela = tabela;
    BuscarTudo();
    FGrade->setModel(FModelo);
    delete anterior;
    connect(FGrade->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { AtualizarEstado(); });
    connect(FModelo, &QAbstractItemModel::dataChanged, this, [this] { AtualizarEstado(); });
    connect(FModelo, &QAbstractItemModel::rowsInserted, this, [this] { AtualizarEstado(); });
    connect(FModelo, &QAbstractItemModel::rowsRemoved, this, [this] { AtualizarEstado(); });
    FGrade->resizeColumnsToContents();
    AjustarLarguras();
    IrPara(FModelo->rowCount() > 0 ? 0 : -1);
    AtualizarEstado();
}

void TGradeDados::AjustarLarguras() {
    if (!FModelo) return;
    // The header sizes a column from the rows around the top only; the widest value may be
    // further down (the 5-digit ids after 9999 rows): every row is measured here, by its
    // text as the grid shows it.
    constexpr int kMaxima = 320;
    constexpr int kCaracteres = 60;  // more never fits in kMaxima
    const QFontMetrics medida(FGrade->font());
    const auto* delegado = qobject_cast<const QStyledItemDelegate*>(FGrade->itemDelegate());
    const QLocale local = FGrade->locale();
    const int margem = 2 * FGrade->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, FGrade) + 12;
    const int linhas = FModelo->rowCount();
    for (int c = 0; c < FModelo->columnCount(); ++c) {
        int largura = FGrade->columnWidth(c);
        qsizetype maisLonga = 0;
        for (int r = 0; r < linhas; ++r) {
            const QVariant valor = FModelo->data(FModelo->index(r, c));
            QString texto = delegado ? delegado->displayText(valor, local) : valor.toString();
            if (texto.size() + 2 < maisLonga) continue;  // cannot be wider than the longest
            maisLonga = std::max(maisLonga, texto.size());
            texto.truncate(kCaracteres);
            largura = std::max(largura, medida.horizontalAdvance(texto) + margem);
        }
        FGrade->setColumnWidth(c, std::min(largura, kMaxima));
    }
}

void TGradeDados::Fechar() {
    FGrade->setModel(nullptr);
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
    return FGrade->currentIndex().isValid() ? FGrade->currentIndex().row() : -1;
}

int TGradeDados::QuantidadeRegistros() const { return FModelo ? FModelo->rowCount() : 0; }

bool TGradeDados::AlteracoesPendentes() const { return FModelo && FModelo->isDirty(); }

void TGradeDados::IrPara(int linha) {
    if (!FModelo) return;
    if (linha < 0 || linha >= FModelo->rowCount()) {
        FGrade->setCurrentIndex(QModelIndex());
    } else {
        const int coluna = FGrade->currentIndex().isValid() ? FGrade->currentIndex().column() : 0;
        const QModelIndex i = FModelo->index(linha, coluna);
        FGrade->setCurrentIndex(i);
        FGrade->scrollTo(i);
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
        throw EErroBanco("Não foi possível inserir o registro: " + ExplicarErroServidor(FModelo->lastError()));
    IrPara(linha);
    FGrade->edit(FGrade->currentIndex());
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
        const std::string motivo = ExplicarErroServidor(FModelo->lastError());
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
    FGrade->setFocus();
    const int linha = RegistroAtual();
    if (!FModelo->submitAll()) {
        const std::string motivo = ExplicarErroServidor(FModelo->lastError());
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
        throw EErroBanco("Não foi possível atualizar os dados: " + ExplicarErroServidor(FModelo->lastError()));
    BuscarTudo();
    AjustarLarguras();
    IrPara(std::min(std::max(linha, 0), FModelo->rowCount() - 1));
}

void TGradeDados::AtualizarEstado() {
    const int n = QuantidadeRegistros();
    const int atual = RegistroAtual();
    const bool aberta = FModelo != nullptr;
    const bool pendente = AlteracoesPendentes();
    FBtnPrimeiro->setEnabled(aberta && atual > 0);
    FBtnAnterior->setEnabled(aberta && atual > 0);
    FBtnProximo->setEnabled(aberta && atual + 1 < n);
    FBtnUltimo->setEnabled(aberta && atual + 1 < n);
    FBtnInserir->setEnabled(aberta);
    FBtnExcluir->setEnabled(aberta && atual >= 0);
    FBtnSalvar->setEnabled(pendente);
    FBtnCancelar->setEnabled(pendente);
    FBtnAtualizar->setEnabled(aberta);
    // Before "Abrir Tabela" nothing was read: no count to show, whatever the table holds.
    QString texto;
    if (!aberta)
        texto = QStringLiteral("Registros não carregados: use \"Abrir Tabela\" para vê-los");
    else if (n == 0)
        texto = QStringLiteral("Nenhum registro na tabela");
    else if (atual < 0)
        texto = n == 1 ? QStringLiteral("1 registro") : QStringLiteral("%1 registros").arg(n);
    else
        texto = QStringLiteral("Registro %1 de %2").arg(atual + 1).arg(n);
    if (FInformacao->text() != texto) {
        FInformacao->setText(texto);
        emit InformacaoAlterada(texto);
    }
}

}  // namespace tessarine
