#include "ui/fill/FramePreenchimento.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <map>
#include <stdexcept>

#include "core/fill/Mapeamento.h"
#include "core/fill/Ordem.h"
#include "db/DataModule.h"
#include "db/TextoQt.h"
#include "ui/common/Comando.h"
#include "ui/common/Dica.h"
#include "ui/common/NomesCatalogo.h"
#include "ui/common/Prompt.h"
#include "ui/editor/EditorSQL.h"
#include "ui/fill/TrabalhoPreenchimento.h"

namespace tessarine {

namespace {

QString Plural(qint64 n, const QString& um, const QString& varios) {
    return NumeroBR(n) + QLatin1Char(' ') + (n == 1 ? um : varios);
}

}  // namespace

QString NumeroBR(qint64 n) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n); }

TFramePreenchimento::TFramePreenchimento(TData_Module& dm, QWidget* pai) : QWidget(pai), FDm(dm) {
    setObjectName(QStringLiteral("FramePreenchimento"));
    FEsquema = FDm.LerEsquema();
    FProjeto = InferirProjeto(FEsquema, {}, std::nullopt, FDm.Dialeto());
    CriarControles();
    for (const auto& t : FEsquema.Tabelas) FEscolhidas.insert(Q(t.Nome));
    PreencherArvore();
    FTextoSalvo = TextoProjeto();
}

TFramePreenchimento::~TFramePreenchimento() {
    // The job cancels and waits for its thread; nothing it reports afterwards arrives here.
    if (FTrabalho) {
        FTrabalho->disconnect(this);
        delete FTrabalho;
    }
}

void TFramePreenchimento::CriarControles() {
    auto* coluna = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto botao = [&](const QString& texto, const QString& dica) {
        auto* b = new QPushButton(texto, this);
        DefinirDica(b, dica);
        barra->addWidget(b);
        return b;
    };
    btnAbrirProjeto = botao(QStringLiteral("Abrir Projeto"),
                            QStringLiteral("Abre um projeto de preenchimento (.tessproj) e o ajusta ao banco conectado"));
    btnSalvarProjeto = botao(QStringLiteral("Salvar Projeto"),
                             QStringLiteral("Salva as tabelas, quantidades e fontes das colunas num projeto (.tessproj)"));
    barra->addSpacing(12);
    btnMarcarTodas = botao(QStringLiteral("Marcar Todas"), QStringLiteral("Marca todas as tabelas para o preenchimento"));
    btnDesmarcarTodas = botao(QStringLiteral("Desmarcar Todas"), QStringLiteral("Desmarca todas as tabelas"));
    btnEditarTabela = botao(QStringLiteral("Editar tabela"),
                            QStringLiteral("Abre a tabela selecionada numa aba do editor, com a configuração do projeto; "
                                           "o que for alterado lá volta para o projeto"));
    barra->addSpacing(12);
    auto* rotulo = new QLabel(QStringLiteral("Linhas por tabela:"), this);
    barra->addWidget(rotulo);
    spnLinhasPadrao = new QSpinBox(this);
    spnLinhasPadrao->setRange(0, 100000000);
    spnLinhasPadrao->setValue(100);
    spnLinhasPadrao->setGroupSeparatorShown(true);
    spnLinhasPadrao->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));  // "1.000", whatever the system's locale
    DefinirDica(spnLinhasPadrao, QStringLiteral("Linhas de cada tabela cuja quantidade não foi informada na coluna "
                                                "\"Linhas\""));
    DefinirDica(rotulo, spnLinhasPadrao->toolTip());
    barra->addWidget(spnLinhasPadrao);
    barra->addStretch(1);
    btnGerarScript = botao(QStringLiteral("Gerar Script"),
                           QStringLiteral("Escreve o preenchimento das tabelas marcadas como um script SQL, na ordem das "
                                          "chaves estrangeiras, na página \"SQL\" (nada é gravado no banco)"));
    btnExecutar = botao(QStringLiteral("Executar"),
                        QStringLiteral("Preenche as tabelas marcadas no banco, numa única transação: tudo ou nada"));
    btnCancelar = botao(QStringLiteral("Cancelar"),
                        QStringLiteral("Interrompe o preenchimento e desfaz tudo o que ele gravou"));
    coluna->addLayout(barra);

    lblDiferencas = new QLabel(QStringLiteral("Diferenças entre o projeto e o banco (o projeto foi ajustado):"), this);
    lstDiferencas = new QListWidget(this);
    lstDiferencas->setMaximumHeight(90);
    DefinirDica(lstDiferencas, QStringLiteral("O que mudou no banco desde que o projeto foi salvo e como o projeto "
                                              "foi ajustado"));
    DefinirDica(lblDiferencas, lstDiferencas->toolTip());
    lblDiferencas->hide();
    lstDiferencas->hide();
    coluna->addWidget(lblDiferencas);
    coluna->addWidget(lstDiferencas);

    pgcPaginas = new QTabWidget(this);
    tvTabelas = new QTreeWidget(pgcPaginas);
    tvTabelas->setColumnCount(5);
    tvTabelas->setHeaderLabels({QStringLiteral("Tabela"), QStringLiteral("Linhas"), QStringLiteral("Fontes das colunas"),
                                QStringLiteral("Observação"), QStringLiteral("Progresso")});
    tvTabelas->setAlternatingRowColors(true);
    tvTabelas->header()->setStretchLastSection(false);
    tvTabelas->setColumnWidth(ColTabela, 200);
    tvTabelas->setColumnWidth(ColLinhas, 130);
    tvTabelas->setColumnWidth(ColFontes, 520);
    tvTabelas->setColumnWidth(ColObservacao, 220);
    tvTabelas->setColumnWidth(ColProgresso, 160);
    tvTabelas->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::SelectedClicked);
    DefinirDica(tvTabelas, QStringLiteral("As tabelas na ordem em que são preenchidas (mães antes das filhas). "
                                          "Marque as que deseja preencher; dê um duplo clique em \"Linhas\" para "
                                          "informar a quantidade (\"1000\", ou \"1-5 por pedidos\" por linha da "
                                          "tabela-mãe). Expanda uma tabela para ver a fonte de cada coluna."));
    pgcPaginas->addTab(tvTabelas, QStringLiteral("Tabelas"));
    edtSQL = CriarEditorSQL(pgcPaginas, true, FDm.Dialeto());
    DefinirDica(edtSQL, QStringLiteral("O script gerado por \"Gerar Script\""));
    pgcPaginas->addTab(edtSQL, QStringLiteral("SQL"));
    pgcPaginas->setTabToolTip(0, tvTabelas->toolTip());
    pgcPaginas->setTabToolTip(1, edtSQL->toolTip());
    coluna->addWidget(pgcPaginas, 1);

    auto* progresso = new QHBoxLayout;
    auto* lblTabela = new QLabel(QStringLiteral("Tabela:"), this);
    pbTabela = new QProgressBar(this);
    DefinirDica(pbTabela, QStringLiteral("Linhas da tabela em preenchimento"));
    DefinirDica(lblTabela, pbTabela->toolTip());
    auto* lblTotal = new QLabel(QStringLiteral("Total:"), this);
    pbTotal = new QProgressBar(this);
    DefinirDica(pbTotal, QStringLiteral("Linhas de todas as tabelas marcadas"));
    DefinirDica(lblTotal, pbTotal->toolTip());
    for (QProgressBar* b : {pbTabela, pbTotal}) b->setRange(0, 1), b->setValue(0);
    progresso->addWidget(lblTabela);
    progresso->addWidget(pbTabela, 1);
    progresso->addWidget(lblTotal);
    progresso->addWidget(pbTotal, 1);
    coluna->addLayout(progresso);
    lblSituacao = new QLabel(this);
    lblSituacao->setWordWrap(true);
    lblSituacao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DefinirDica(lblSituacao, QStringLiteral("O andamento e o resultado do último preenchimento"));
    coluna->addWidget(lblSituacao);

    connect(btnAbrirProjeto, &QPushButton::clicked, this, [this] { AbrirProjeto(); });
    connect(btnSalvarProjeto, &QPushButton::clicked, this, [this] { SalvarProjeto(); });
    connect(btnGerarScript, &QPushButton::clicked, this, [this] { GerarScript(); });
    connect(btnExecutar, &QPushButton::clicked, this, [this] { Executar(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(btnEditarTabela, &QPushButton::clicked, this, [this] {
        if (const QString t = TabelaSelecionada(); !t.isEmpty()) emit EditarTabela(t);
    });
    connect(tvTabelas, &QTreeWidget::currentItemChanged, this, [this] { AtualizarComandos(); });
    connect(btnMarcarTodas, &QPushButton::clicked, this, [this] {
        for (const QString& t : FOrdem) FEscolhidas.insert(t);
        AtualizarMarcas();
    });
    connect(btnDesmarcarTodas, &QPushButton::clicked, this, [this] {
        FEscolhidas.clear();
        AtualizarMarcas();
    });
    connect(tvTabelas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int col) {
        if (FPreenchendoArvore || item->parent()) return;
        if (col == ColTabela) {
            Marcar(item->text(ColTabela), item->checkState(ColTabela) == Qt::Checked);
        } else if (col == ColLinhas) {
            LinhasEditadas(item);
        }
    });
}

// ---- the tree --------------------------------------------------------------------------------

void TFramePreenchimento::PreencherArvore() {
    std::vector<std::string> nomes;
    for (const auto& t : FEsquema.Tabelas) nomes.push_back(t.Nome);
    FOrdem.clear();
    QString aviso;
    try {
        for (const std::string& n : OrdenarTabelas(FEsquema, nomes).Tabelas) FOrdem << Q(n);
    } catch (const std::exception& e) {
        // A cycle of keys that do not accept NULL: shown in name order; the fill says why it
        // cannot run.
        for (const std::string& n : nomes) FOrdem << Q(n);
        aviso = Q(e.what());
    }
    FPreenchendoArvore = true;
    tvTabelas->clear();
    for (const QString& nome : FOrdem) {
        auto* item = new QTreeWidgetItem(tvTabelas);
        item->setText(ColTabela, nome);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        PreencherItem(item, FProjeto.Tabela(S(nome)));
    }
    FPreenchendoArvore = false;
    AtualizarMarcas();
    lblSituacao->setText(aviso.isEmpty() ? QStringLiteral("%1 na ordem das chaves estrangeiras.")
                                               .arg(Plural(FOrdem.size(), QStringLiteral("tabela"),
                                                           QStringLiteral("tabelas")))
                                         : aviso);
}

void TFramePreenchimento::PreencherItem(QTreeWidgetItem* item, const TTabelaProjeto* t) {
    const bool guardado = FPreenchendoArvore;
    FPreenchendoArvore = true;
    qDeleteAll(item->takeChildren());
    QStringList resumo;
    item->setText(ColLinhas, t ? Q(t->TextoQuantidade()) : QString());
    item->setToolTip(ColLinhas, QStringLiteral("Linhas a gerar: um número, ou \"mínimo-máximo por tabela-mãe\"; "
                                               "vazio usa \"Linhas por tabela\". Duplo clique para editar."));
    if (t) {
        for (const auto& c : t->Modelo.Campos) {
            // A method by its readable names; the project file keeps the identifiers.
            const QString fonte = c->Configurado() && !c->IsAutoIncrement && c->UsarMetodo()
                                      ? QStringLiteral("%1 (%2)").arg(NomeMetodoLegivel(c->Metodo),
                                                                      NomeCategoriaLegivel(c->Categoria))
                                      : Q(DescreverFonte(*c));
            resumo << Q(c->Nome) + QStringLiteral(": ") + (fonte.isEmpty() ? QStringLiteral("padrão do banco") : fonte);
            auto* filho = new QTreeWidgetItem(item);
            filho->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            filho->setText(ColTabela, Q(c->Nome));
            filho->setText(ColLinhas, Q(c->TipoCampo));
            filho->setText(ColFontes, fonte.isEmpty() ? QStringLiteral("(sem fonte: o padrão do banco)") : fonte);
            QStringList opcoes;
            if (c->PercentualNulos > 0)
                opcoes << QStringLiteral("%1% nulos").arg(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                             .toString(c->PercentualNulos, 'g', 4));
            if (c->Unico) opcoes << QStringLiteral("Único");
            if (c->PercentualInvalidos > 0) opcoes << QStringLiteral("%1% inválidos").arg(c->PercentualInvalidos);
            filho->setText(ColObservacao, opcoes.join(QStringLiteral(", ")));
            filho->setToolTip(ColFontes, QStringLiteral("De onde vêm os valores da coluna %1").arg(Q(c->Nome)));
        }
    }
    item->setText(ColFontes, resumo.join(QStringLiteral("; ")));
    item->setToolTip(ColFontes, resumo.join(QLatin1Char('\n')));
    item->setToolTip(ColTabela, QStringLiteral("Marque para preencher a tabela %1").arg(item->text(ColTabela)));
    FPreenchendoArvore = guardado;
}

void TFramePreenchimento::AtualizarTabela(const QString& tabela) {
    if (QTreeWidgetItem* item = Item(tabela)) PreencherItem(item, FProjeto.Tabela(S(tabela)));
}

QString TFramePreenchimento::TabelaSelecionada() const {
    const QTreeWidgetItem* item = tvTabelas->currentItem();
    if (item && item->parent()) item = item->parent();
    return item ? item->text(ColTabela) : QString();
}

void TFramePreenchimento::DefinirModelo(const QString& tabela, const TTabelaFake& modelo) {
    TTabelaProjeto* t = FProjeto.Tabela(S(tabela));
    if (!t) return;
    ExecutarComando(this, [&] {
        TTabelaFake copia;
        copia.CarregarTemplateDeBytes(modelo.BytesTemplate());
        t->Modelo.Campos = std::move(copia.Campos);
        t->Modelo.RegistrosCoerentes = copia.RegistrosCoerentes;
        const bool expandida = Item(tabela) && Item(tabela)->isExpanded();
        AtualizarTabela(tabela);
        if (expandida) Item(tabela)->setExpanded(true);
    });
}

TProjetoPreenchimento TFramePreenchimento::ProjetoMarcado() const {
    TProjetoPreenchimento copia = CopiarProjeto(FProjeto);
    const QStringList marcadas = Marcadas();
    std::erase_if(copia.Tabelas, [&](const auto& t) { return !marcadas.contains(Q(t->Nome)); });
    return copia;
}

std::string TFramePreenchimento::TextoProjeto() const { return ProjetoMarcado().Texto(); }

bool TFramePreenchimento::ProjetoNaoSalvo() const { return TextoProjeto() != FTextoSalvo; }

QTreeWidgetItem* TFramePreenchimento::Item(const QString& tabela) const {
    for (int i = 0; i < tvTabelas->topLevelItemCount(); ++i)
        if (tvTabelas->topLevelItem(i)->text(ColTabela) == tabela) return tvTabelas->topLevelItem(i);
    return nullptr;
}

QStringList TFramePreenchimento::Ordem() const { return FOrdem; }

QStringList TFramePreenchimento::Marcadas() const {
    QStringList r;
    for (const QString& t : FOrdem)
        if (Marcada(t)) r << t;
    return r;
}

bool TFramePreenchimento::Marcada(const QString& tabela) const {
    const QTreeWidgetItem* item = Item(tabela);
    return item && item->checkState(ColTabela) == Qt::Checked;
}

void TFramePreenchimento::Marcar(const QString& tabela, bool marcar) {
    if (marcar)
        FEscolhidas.insert(tabela);
    else
        FEscolhidas.remove(tabela);
    AtualizarMarcas();
}

void TFramePreenchimento::AtualizarMarcas() {
    // Who needs each table: the chosen tables whose rows cannot be written without it.
    std::map<QString, QStringList> exigidaPor;
    for (const QString& escolhida : FOrdem) {
        if (!FEscolhidas.contains(escolhida)) continue;
        for (const std::string& pai : TabelasComPais(FEsquema, {S(escolhida)}))
            if (Q(pai) != escolhida) exigidaPor[Q(pai)] << escolhida;
    }
    const bool guardado = FPreenchendoArvore;
    FPreenchendoArvore = true;
    for (const QString& nome : FOrdem) {
        QTreeWidgetItem* item = Item(nome);
        const auto motivo = exigidaPor.find(nome);
        const bool exigida = motivo != exigidaPor.end();
        item->setCheckState(ColTabela, FEscolhidas.contains(nome) || exigida ? Qt::Checked : Qt::Unchecked);
        const QString texto = exigida ? QStringLiteral("Exigida por: ") + motivo->second.join(QStringLiteral(", ")) : QString();
        item->setText(ColObservacao, texto);
        item->setToolTip(ColObservacao,
                         exigida ? QStringLiteral("Marcada porque as linhas de %1 não podem ser gravadas sem linhas "
                                                  "desta tabela (chave estrangeira que não aceita NULL)")
                                       .arg(motivo->second.join(QStringLiteral(", ")))
                                 : QString());
    }
    FPreenchendoArvore = guardado;
    AtualizarComandos();
}

void TFramePreenchimento::LinhasEditadas(QTreeWidgetItem* item) {
    const QString nome = item->text(ColTabela);
    TTabelaProjeto* t = FProjeto.Tabela(S(nome));
    if (!t) t = FProjeto.AdicionarTabela(S(nome));
    const QString texto = item->text(ColLinhas).trimmed();
    TTabelaProjeto lido;
    lido.Nome = t->Nome;
    const bool ok = ExecutarComando(this, [&] {
        if (texto.isEmpty()) return;
        QString quantidade = texto, pai;
        const int por = texto.indexOf(QStringLiteral(" por "));
        if (por >= 0) {
            quantidade = texto.left(por).trimmed();
            pai = texto.mid(por + 5).trimmed();
        }
        LerQuantidade(S(quantidade), lido);
        if (lido.Quantidade) {
            if (!pai.isEmpty())
                throw std::runtime_error(S(QStringLiteral("Para linhas por linha de %1, informe um intervalo como "
                                                          "\"1-5 por %1\".").arg(pai)));
            return;
        }
        const TTabelaEsquema* te = FEsquema.Tabela(t->Nome);
        QStringList maes;
        for (const auto& fk : te->ChavesEstrangeiras)
            if (fk.TabelaReferenciada != t->Nome && !maes.contains(Q(fk.TabelaReferenciada))) maes << Q(fk.TabelaReferenciada);
        if (pai.isEmpty() && maes.size() == 1) pai = maes.front();
        if (pai.isEmpty())
            throw std::runtime_error(S(QStringLiteral("Informe a tabela-mãe do intervalo, como \"%1 por tabela\"; a "
                                                      "tabela %2 tem chave estrangeira para: %3.")
                                           .arg(quantidade, nome, maes.isEmpty() ? QStringLiteral("nenhuma") : maes.join(", "))));
        if (!maes.contains(pai))
            throw std::runtime_error(S(QStringLiteral("A tabela %1 não tem chave estrangeira para %2.").arg(nome, pai)));
        lido.PorLinhaDe = S(pai);
    });
    if (ok) {
        t->Quantidade = lido.Quantidade;
        t->PorLinhaDe = lido.PorLinhaDe;
        t->Minimo = lido.Minimo;
        t->Maximo = lido.Maximo;
    }
    // The text the project holds now, the bad input dropped.
    FPreenchendoArvore = true;
    item->setText(ColLinhas, Q(t->TextoQuantidade()));
    FPreenchendoArvore = false;
}

void TFramePreenchimento::AtualizarComandos() {
    const bool livre = FTrabalho == nullptr;
    const bool algo = !FEscolhidas.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{btnAbrirProjeto, btnSalvarProjeto, btnMarcarTodas,
                                                      btnDesmarcarTodas, spnLinhasPadrao})
        w->setEnabled(livre);
    btnGerarScript->setEnabled(livre && algo);
    btnExecutar->setEnabled(livre && algo);
    btnCancelar->setEnabled(!livre && !FTrabalho->CancelamentoPedido());
    btnEditarTabela->setEnabled(livre && tvTabelas->currentItem() != nullptr);
    tvTabelas->setEnabled(livre);
}

QStringList TFramePreenchimento::Diferencas() const {
    QStringList r;
    for (int i = 0; i < lstDiferencas->count(); ++i) r << lstDiferencas->item(i)->text();
    return r;
}

QString TFramePreenchimento::Situacao() const { return lblSituacao->text(); }
QString TFramePreenchimento::TextoScript() const { return edtSQL->text(); }

}  // namespace tessarine
