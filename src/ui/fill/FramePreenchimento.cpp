/*
 * Builds the fill tab and keeps its state: the schema read from the connection, a fill project
 * inferred or loaded, the set of chosen tables and a tree that lists them in foreign-key order.
 * The constructor reads the schema, infers the project, builds the widgets and fills the tree in
 * that order, because PreencherArvore needs both the project and the widgets. Checks in the tree
 * go through Marcar into FEscolhidas and AtualizarMarcas, which also checks every table a chosen
 * one cannot be written without; edits of the Linhas cell are parsed by LinhasEditadas into the
 * project. The Amostra page shows rows kept from the last sample run, and AtualizarComandos
 * enables controls by whether a job object exists.
 */
#include "ui/fill/FramePreenchimento.h"

#include <QComboBox>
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
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <Qsci/qsciscintilla.h>

#include <map>
#include <stdexcept>

#include "core/fill/Mapeamento.h"
#include "core/fill/Ordem.h"
#include "core/fill/Restricoes.h"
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

// Only a configured, non-auto-increment field that uses a method gets "method (category)". All
// others get DescreverFonte's text, which can be empty; callers then show their own placeholder.
QString FonteLegivel(const TCampoConfig& c) {
    // A method by its readable names; the project file keeps the identifiers.
    return c.Configurado() && !c.IsAutoIncrement && c.UsarMetodo()
               ? QStringLiteral("%1 (%2)").arg(NomeMetodoLegivel(c.Metodo), NomeCategoriaLegivel(c.Categoria))
               : Q(DescreverFonte(c));
}

// Always Brazilian Portuguese, so 1234567 reads "1.234.567" whatever the system locale is.
QString NumeroBR(qint64 n) { return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(n); }

TFramePreenchimento::TFramePreenchimento(TData_Module& dm, QWidget* pai) : QWidget(pai), FDm(dm) {
    setObjectName(QStringLiteral("FramePreenchimento"));
    // The schema is read first, because the project is inferred from it.
    FEsquema = FDm.LerEsquema();
    FProjeto = InferirProjeto(FEsquema, {}, std::nullopt, FDm.Dialeto());
    CriarControles();
    // Every table starts chosen; AtualizarMarcas, called from PreencherArvore, turns this into
    // check marks.
    for (const auto& t : FEsquema.Tabelas) FEscolhidas.insert(Q(t.Nome));
    PreencherArvore();
    // A fresh tab counts as saved until checks, the default count or the project change.
    FTextoSalvo = TextoProjeto();
}

TFramePreenchimento::~TFramePreenchimento() {
    // The job cancels and waits for its thread; nothing it reports afterwards arrives here.
    if (FTrabalho) {
        FTrabalho->disconnect(this);
        // Deleted at once rather than with deleteLater, since the frame itself is going away.
        delete FTrabalho;
    }
}

// Lays out, top to bottom, the button bar, the differences panel, the pages, the progress bars and
// the status label, then wires every signal.
void TFramePreenchimento::CriarControles() {
    auto* coluna = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    // Each call adds its button to the bar, so the order of the calls below is the order on
    // screen.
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
    btnRecarregarEsquema = botao(QStringLiteral("Recarregar esquema"),
                                 QStringLiteral("Lê de novo as tabelas e colunas do banco (depois de criar, excluir ou "
                                                "alterar tabelas) e ajusta o projeto, mantendo a configuração do que "
                                                "ainda existe e listando o que mudou"));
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
    // 0 is allowed: LinhasEstimadas then counts 0 for tables without their own count, and Iniciar
    // refuses when the total is 0. AbrirProjeto checks a project's count against this maximum.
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
    // Capped at 90 px so a long list scrolls instead of pushing the tree down.
    lstDiferencas->setMaximumHeight(90);
    DefinirDica(lstDiferencas, QStringLiteral("O que mudou no banco desde que o projeto foi salvo e como o projeto "
                                              "foi ajustado"));
    DefinirDica(lblDiferencas, lstDiferencas->toolTip());
    // Both stay hidden until MostrarDiferencas has something to list.
    lblDiferencas->hide();
    lstDiferencas->hide();
    coluna->addWidget(lblDiferencas);
    coluna->addWidget(lstDiferencas);

    pgcPaginas = new QTabWidget(this);
    tvTabelas = new QTreeWidget(pgcPaginas);
    tvTabelas->setColumnCount(6);
    tvTabelas->setHeaderLabels({QStringLiteral("Tabela"), QStringLiteral("Linhas"), QStringLiteral("Tipo"),
                                QStringLiteral("Fontes das colunas"), QStringLiteral("Observação"),
                                QStringLiteral("Progresso")});
    tvTabelas->setAlternatingRowColors(true);
    // Off so the last column, Progresso, keeps its width while Fontes takes the rest.
    tvTabelas->header()->setStretchLastSection(false);
    tvTabelas->setColumnWidth(ColTabela, 200);
    tvTabelas->setColumnWidth(ColLinhas, 150);
    tvTabelas->setColumnWidth(ColTipo, 120);
    tvTabelas->setColumnWidth(ColObservacao, 220);
    tvTabelas->setColumnWidth(ColProgresso, 160);
    // The sources take whatever width the window has left.
    tvTabelas->header()->setSectionResizeMode(ColFontes, QHeaderView::Stretch);
    tvTabelas->header()->setMinimumSectionSize(60);
    tvTabelas->headerItem()->setToolTip(ColLinhas, QStringLiteral("Linhas a gerar em cada tabela; em cinza, o padrão "
                                                                  "de \"Linhas por tabela\""));
    tvTabelas->headerItem()->setToolTip(ColTipo, QStringLiteral("O tipo SQL de cada coluna (expanda a tabela)"));
    // Editing is enabled on the tree, but column rows are created without ItemIsEditable, and only
    // edits of the Linhas cell of a table row are acted on.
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
    CriarPaginaAmostra();
    // Tab indexes 0, 1 and 2 follow the addTab order: Tabelas, SQL, then Amostra, which
    // CriarPaginaAmostra adds.
    pgcPaginas->setTabToolTip(0, tvTabelas->toolTip());
    pgcPaginas->setTabToolTip(1, edtSQL->toolTip());
    pgcPaginas->setTabToolTip(2, QStringLiteral("As primeiras linhas que o preenchimento gera em cada tabela marcada, "
                                                "sem gravar nada"));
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
    // Both bars start as empty 0..1 bars.
    for (QProgressBar* b : {pbTabela, pbTotal}) b->setRange(0, 1), b->setValue(0);
    progresso->addWidget(lblTabela);
    progresso->addWidget(pbTabela, 1);
    progresso->addWidget(lblTotal);
    progresso->addWidget(pbTotal, 1);
    coluna->addLayout(progresso);
    lblSituacao = new QLabel(this);
    lblSituacao->setWordWrap(true);
    // Selectable so an error or a seed in the status line can be copied.
    lblSituacao->setTextInteractionFlags(Qt::TextSelectableByMouse);
    DefinirDica(lblSituacao, QStringLiteral("O andamento e o resultado do último preenchimento"));
    coluna->addWidget(lblSituacao);

    connect(btnAbrirProjeto, &QPushButton::clicked, this, [this] { AbrirProjeto(); });
    connect(btnSalvarProjeto, &QPushButton::clicked, this, [this] { SalvarProjeto(); });
    connect(btnRecarregarEsquema, &QPushButton::clicked, this, [this] { RecarregarEsquema(); });
    connect(btnGerarScript, &QPushButton::clicked, this, [this] { GerarScript(); });
    connect(btnExecutar, &QPushButton::clicked, this, [this] { Executar(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { Cancelar(); });
    connect(btnEditarTabela, &QPushButton::clicked, this, [this] {
        if (const QString t = TabelaSelecionada(); !t.isEmpty()) emit EditarTabela(t);
    });
    connect(tvTabelas, &QTreeWidget::currentItemChanged, this, [this] { AtualizarComandos(); });
    // A new default changes the shown count of tables without their own count; MostrarLinhas shows
    // those in grey.
    connect(spnLinhasPadrao, &QSpinBox::valueChanged, this, [this] {
        for (const QString& t : FOrdem)
            if (QTreeWidgetItem* item = Item(t)) MostrarLinhas(item, FProjeto.Tabela(S(t)));
    });
    connect(btnMarcarTodas, &QPushButton::clicked, this, [this] {
        // Only FEscolhidas changes here; AtualizarMarcas turns the set into check marks and
        // observations.
        for (const QString& t : FOrdem) FEscolhidas.insert(t);
        AtualizarMarcas();
    });
    connect(btnDesmarcarTodas, &QPushButton::clicked, this, [this] {
        FEscolhidas.clear();
        AtualizarMarcas();
    });
    // FPreenchendoArvore is raised whenever the code itself writes items, so only user edits reach
    // Marcar or LinhasEditadas; rows that have a parent are column rows and are ignored.
    connect(tvTabelas, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item, int col) {
        if (FPreenchendoArvore || item->parent()) return;
        if (col == ColTabela) {
            Marcar(item->text(ColTabela), item->checkState(ColTabela) == Qt::Checked);
        } else if (col == ColLinhas) {
            LinhasEditadas(item);
        }
    });
}

void TFramePreenchimento::CriarPaginaAmostra() {
    pagAmostra = new QWidget(pgcPaginas);
    auto* coluna = new QVBoxLayout(pagAmostra);
    auto* barra = new QHBoxLayout;
    auto* lblTabela = new QLabel(QStringLiteral("Tabela:"), pagAmostra);
    cmbAmostraTabela = new QComboBox(pagAmostra);
    cmbAmostraTabela->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Enabled again by TerminouAmostra when a sample has at least one table.
    cmbAmostraTabela->setEnabled(false);  // until there is a sample
    DefinirDica(cmbAmostraTabela, QStringLiteral("A tabela cujas linhas de amostra aparecem abaixo"));
    DefinirDica(lblTabela, cmbAmostraTabela->toolTip());
    auto* lblLinhas = new QLabel(QStringLiteral("Linhas por tabela na amostra:"), pagAmostra);
    spnLinhasAmostra = new QSpinBox(pagAmostra);
    // From 1 to 100 rows kept per table.
    spnLinhasAmostra->setRange(1, 100);
    spnLinhasAmostra->setValue(5);
    DefinirDica(spnLinhasAmostra, QStringLiteral("Quantas das primeiras linhas de cada tabela a amostra guarda"));
    DefinirDica(lblLinhas, spnLinhasAmostra->toolTip());
    btnGerarAmostra = new QPushButton(QStringLiteral("Gerar Amostra"), pagAmostra);
    DefinirDica(btnGerarAmostra, QStringLiteral("Gera o preenchimento das tabelas marcadas sem gravar nada e mostra as "
                                                "primeiras linhas de cada uma: as mesmas que \"Executar\" gravará em "
                                                "seguida"));
    barra->addWidget(lblTabela);
    barra->addWidget(cmbAmostraTabela);
    barra->addSpacing(12);
    barra->addWidget(lblLinhas);
    barra->addWidget(spnLinhasAmostra);
    barra->addWidget(btnGerarAmostra);
    barra->addStretch(1);
    coluna->addLayout(barra);
    lblAmostra = new QLabel(QStringLiteral("Use \"Gerar Amostra\" para ver as primeiras linhas que o preenchimento "
                                           "das tabelas marcadas gera, sem gravar nada."),
                            pagAmostra);
    lblAmostra->setWordWrap(true);
    coluna->addWidget(lblAmostra);
    tblAmostra = new QTableWidget(pagAmostra);
    tblAmostra->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAmostra->setAlternatingRowColors(true);
    tblAmostra->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    DefinirDica(tblAmostra, QStringLiteral("As primeiras linhas da tabela escolhida; o cabeçalho de cada coluna diz de "
                                           "onde vêm os valores"));
    coluna->addWidget(tblAmostra, 1);
    pgcPaginas->addTab(pagAmostra, QStringLiteral("Amostra"));
    connect(btnGerarAmostra, &QPushButton::clicked, this, [this] { GerarAmostra(); });
    // Index -1 comes when the combo is emptied; then nothing is shown.
    connect(cmbAmostraTabela, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) MostrarAmostra(cmbAmostraTabela->itemData(i).toString());
    });
}

// Table names of the sample in the order the job returned them; TerminouAmostra uses it to decide
// what to show.
QStringList TFramePreenchimento::TabelasAmostra() const {
    QStringList r;
    for (const TAmostraTabela& a : FLinhasAmostra) r << Q(a.Tabela);
    return r;
}

// Clears the grid first, so a name without a sample leaves it empty. Otherwise it brings the combo
// to the table, builds headers from each column's name and readable source, and fills the cells,
// showing nulls as a grey, italic "(nulo)".
void TFramePreenchimento::MostrarAmostra(const QString& tabela) {
    const auto a = std::find_if(FLinhasAmostra.begin(), FLinhasAmostra.end(),
                                [&](const TAmostraTabela& x) { return Q(x.Tabela) == tabela; });
    tblAmostra->clear();
    tblAmostra->setRowCount(0);
    tblAmostra->setColumnCount(0);
    if (a == FLinhasAmostra.end()) return;
    // Changing the index emits currentIndexChanged, which calls MostrarAmostra again for the same
    // table; that inner call finds the index already current, so the recursion stops there.
    if (const int i = cmbAmostraTabela->findData(tabela); i >= 0 && i != cmbAmostraTabela->currentIndex())
        cmbAmostraTabela->setCurrentIndex(i);
    const TTabelaProjeto* t = FProjeto.Tabela(a->Tabela);
    tblAmostra->setColumnCount(static_cast<int>(a->Colunas.size()));
    tblAmostra->setRowCount(static_cast<int>(a->Linhas.size()));
    for (size_t c = 0; c < a->Colunas.size(); ++c) {
        // The column's name over where its values come from.
        const TCampoConfig* campo = t ? t->Modelo.GetCampo(a->Colunas[c]) : nullptr;
        const QString fonte = campo ? FonteLegivel(*campo) : QString();
        auto* cabeca = new QTableWidgetItem(Q(a->Colunas[c]) + (fonte.isEmpty() ? QString() : QLatin1Char('\n') + fonte));
        cabeca->setToolTip(QStringLiteral("%1 (%2): %3")
                               .arg(Q(a->Colunas[c]), c < a->Tipos.size() ? Q(a->Tipos[c]) : QString(),
                                    fonte.isEmpty() ? QStringLiteral("sem fonte") : fonte));
        tblAmostra->setHorizontalHeaderItem(static_cast<int>(c), cabeca);
    }
    for (size_t r = 0; r < a->Linhas.size(); ++r)
        for (size_t c = 0; c < a->Linhas[r].size() && c < a->Colunas.size(); ++c) {
            const auto& v = a->Linhas[r][c];
            auto* celula = new QTableWidgetItem(v ? Q(*v) : QStringLiteral("(nulo)"));
            if (!v) {
                celula->setForeground(tblAmostra->palette().brush(QPalette::PlaceholderText));
                QFont f = celula->font();
                f.setItalic(true);
                celula->setFont(f);
            }
            tblAmostra->setItem(static_cast<int>(r), static_cast<int>(c), celula);
        }
    tblAmostra->resizeColumnsToContents();
    // Sized to content, then capped at 320 px so one long value does not widen a column past that.
    for (int c = 0; c < tblAmostra->columnCount(); ++c)
        tblAmostra->setColumnWidth(c, std::min(tblAmostra->columnWidth(c), 320));
}

// ---- the tree --------------------------------------------------------------------------------

void TFramePreenchimento::PreencherArvore() {
    // Rebuilds FOrdem and the top-level items from the schema; FOrdem is the order every other
    // method iterates.
    std::vector<std::string> nomes;
    for (const auto& t : FEsquema.Tabelas) nomes.push_back(t.Nome);
    FOrdem.clear();
    QString aviso;
    try {
        // The order the fill writes: with the project's own references and the keys the
        // server checks only at the end.
        const auto noFim = [d = FDm.Dialeto()](const TTabelaEsquema&, const TChaveEstrangeira& fk) { return PodeVerificarNoFim(d, fk); };
        // The project's references are merged into the schema before sorting, so parents the
        // project adds also come before their children.
        for (const std::string& n : OrdenarTabelas(EsquemaComReferenciasDoProjeto(FEsquema, FProjeto), nomes, noFim).Tabelas)
            FOrdem << Q(n);
    } catch (const std::exception& e) {
        // A cycle of keys that do not accept NULL: shown in name order; the fill says why it
        // cannot run.
        for (const std::string& n : nomes) FOrdem << Q(n);
        // The error text replaces the usual table count in the status line.
        aviso = Q(e.what());
    }
    // Raised so creating items and setting check states below do not count as user edits.
    FPreenchendoArvore = true;
    tvTabelas->clear();
    for (const QString& nome : FOrdem) {
        auto* item = new QTreeWidgetItem(tvTabelas);
        item->setText(ColTabela, nome);
        // Checkable for marking and editable for the Linhas cell; the flags hold for every column
        // of the item.
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable | Qt::ItemIsEditable);
        PreencherItem(item, FProjeto.Tabela(S(nome)));
    }
    FPreenchendoArvore = false;
    // Called after the guard is lowered; it raises and restores its own.
    AtualizarMarcas();
    lblSituacao->setText(aviso.isEmpty() ? QStringLiteral("%1 na ordem das chaves estrangeiras.")
                                               .arg(Plural(FOrdem.size(), QStringLiteral("tabela"),
                                                           QStringLiteral("tabelas")))
                                         : aviso);
}

void TFramePreenchimento::PreencherItem(QTreeWidgetItem* item, const TTabelaProjeto* t) {
    // The previous value is restored instead of false, because PreencherArvore calls this while
    // the guard is already up.
    const bool guardado = FPreenchendoArvore;
    FPreenchendoArvore = true;
    // The old column rows are deleted, so a refresh rebuilds them instead of adding duplicates.
    qDeleteAll(item->takeChildren());
    QStringList resumo;
    MostrarLinhas(item, t);
    if (t) {
        for (const auto& c : t->Modelo.Campos) {
            const QString fonte = FonteLegivel(*c);
            resumo << Q(c->Nome) + QStringLiteral(": ") + (fonte.isEmpty() ? QStringLiteral("padrão do banco") : fonte);
            auto* filho = new QTreeWidgetItem(item);
            filho->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            filho->setText(ColTabela, Q(c->Nome));
            filho->setText(ColTipo, Q(c->TipoCampo));
            filho->setText(ColFontes, fonte.isEmpty() ? QStringLiteral("(sem fonte: o padrão do banco)") : fonte);
            QStringList opcoes;
            // Formatted in Brazilian Portuguese with up to 4 significant digits: 12.5 gives "12,5%
            // nulos".
            if (c->PercentualNulos > 0)
                opcoes << QStringLiteral("%1% nulos").arg(QLocale(QLocale::Portuguese, QLocale::Brazil)
                                                             .toString(c->PercentualNulos, 'g', 4));
            if (c->Unico) opcoes << QStringLiteral("Único");
            if (c->PercentualInvalidos > 0) opcoes << QStringLiteral("%1% inválidos").arg(c->PercentualInvalidos);
            // What the table demands of the column: NOT NULL, keys, CHECKs, references.
            QStringList restricoes;
            // A table missing from the schema gets no restrictions, only the options.
            if (const TTabelaEsquema* te = FEsquema.Tabela(t->Nome))
                for (const std::string& r : DescreverRestricoesDaColuna(*te, c->Nome)) restricoes << Q(r);
            filho->setText(ColObservacao, (opcoes + restricoes).join(QStringLiteral(" · ")));
            if (!restricoes.isEmpty())
                filho->setToolTip(ColObservacao, QStringLiteral("Restrições da coluna %1 no banco:\n").arg(Q(c->Nome)) +
                                                     restricoes.join(QLatin1Char('\n')));
            filho->setToolTip(ColFontes, QStringLiteral("De onde vêm os valores da coluna %1").arg(Q(c->Nome)));
        }
    }
    // The table row sums up every column as "name: source", joined by "; " in the cell and by line
    // breaks in the tooltip.
    item->setText(ColFontes, resumo.join(QStringLiteral("; ")));
    item->setToolTip(ColFontes, resumo.join(QLatin1Char('\n')));
    item->setToolTip(ColTabela, QStringLiteral("Marque para preencher a tabela %1").arg(item->text(ColTabela)));
    FPreenchendoArvore = guardado;
}

void TFramePreenchimento::MostrarLinhas(QTreeWidgetItem* item, const TTabelaProjeto* t) {
    const bool guardado = FPreenchendoArvore;
    FPreenchendoArvore = true;
    // The default applies when the project has no entry for the table or the entry has neither a
    // parent range nor a count.
    const bool padrao = !t || (t->PorLinhaDe.empty() && !t->Quantidade);
    QString texto;
    // Examples: the default 100 shows "100" in grey; a count of 1000 shows "1.000"; a range 1 to 5
    // by pedidos shows "1–5 por pedidos" with an en dash, which LinhasEditadas turns back into a
    // hyphen.
    if (padrao)
        texto = NumeroBR(spnLinhasPadrao->value());
    else if (!t->PorLinhaDe.empty())
        texto = QStringLiteral("%1–%2 por %3").arg(NumeroBR(t->Minimo), NumeroBR(t->Maximo), Q(t->PorLinhaDe));
    else
        texto = NumeroBR(*t->Quantidade);
    item->setText(ColLinhas, texto);
    // An empty QVariant removes the grey, so the cell uses the tree's normal color.
    item->setData(ColLinhas, Qt::ForegroundRole,
                  padrao ? QVariant(tvTabelas->palette().brush(QPalette::PlaceholderText)) : QVariant());
    item->setToolTip(ColLinhas,
                     (padrao ? QStringLiteral("O padrão de \"Linhas por tabela\". ") : QString()) +
                         QStringLiteral("Linhas a gerar: um número, ou \"mínimo-máximo por tabela-mãe\" (\"1-5 por "
                                        "pedidos\"); vazio usa \"Linhas por tabela\". Duplo clique para editar."));
    FPreenchendoArvore = guardado;
}

void TFramePreenchimento::AtualizarTabela(const QString& tabela) {
    // Does nothing for a table without a tree item.
    if (QTreeWidgetItem* item = Item(tabela)) PreencherItem(item, FProjeto.Tabela(S(tabela)));
}

QString TFramePreenchimento::TabelaSelecionada() const {
    const QTreeWidgetItem* item = tvTabelas->currentItem();
    // A selected column row resolves to its table.
    if (item && item->parent()) item = item->parent();
    return item ? item->text(ColTabela) : QString();
}

void TFramePreenchimento::DefinirModelo(const QString& tabela, const TTabelaFake& modelo) {
    // Unknown tables are ignored, since there is nothing in the project to update.
    TTabelaProjeto* t = FProjeto.Tabela(S(tabela));
    if (!t) return;
    ExecutarComando(this, [&] {
        // Loaded from the model's bytes into a local TTabelaFake whose Campos are then moved into
        // the project; only Campos and RegistrosCoerentes are replaced.
        TTabelaFake copia;
        copia.CarregarTemplateDeBytes(modelo.BytesTemplate());
        t->Modelo.Campos = std::move(copia.Campos);
        t->Modelo.RegistrosCoerentes = copia.RegistrosCoerentes;
        // The expansion is remembered and set again after PreencherItem rebuilds the column rows.
        const bool expandida = Item(tabela) && Item(tabela)->isExpanded();
        AtualizarTabela(tabela);
        if (expandida) Item(tabela)->setExpanded(true);
    });
}

// Copy of the project restricted to checked tables, including those checked only because a chosen
// table needs them, with the current default count stored in it.
TProjetoPreenchimento TFramePreenchimento::ProjetoMarcado() const {
    TProjetoPreenchimento copia = CopiarProjeto(FProjeto);
    copia.LinhasPorTabela = spnLinhasPadrao->value();
    const QStringList marcadas = Marcadas();
    std::erase_if(copia.Tabelas, [&](const auto& t) { return !marcadas.contains(Q(t->Nome)); });
    return copia;
}

std::string TFramePreenchimento::TextoProjeto() const { return ProjetoMarcado().Texto(); }

// Compares whole texts, so any change to checks, the default count or a table's settings makes the
// project unsaved.
bool TFramePreenchimento::ProjetoNaoSalvo() const { return TextoProjeto() != FTextoSalvo; }

// Linear search over the top-level items; returns nullptr for a name not in the tree.
QTreeWidgetItem* TFramePreenchimento::Item(const QString& tabela) const {
    for (int i = 0; i < tvTabelas->topLevelItemCount(); ++i)
        if (tvTabelas->topLevelItem(i)->text(ColTabela) == tabela) return tvTabelas->topLevelItem(i);
    return nullptr;
}

QStringList TFramePreenchimento::Ordem() const { return FOrdem; }

// Follows FOrdem and reads the check marks, so it includes tables that AtualizarMarcas checked for
// being required.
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
    // The marks are recomputed from the whole set, so required tables follow whatever was chosen
    // or unchosen.
    AtualizarMarcas();
}

void TFramePreenchimento::AtualizarMarcas() {
    // Who needs each table: the chosen tables whose rows cannot be written without it.
    std::map<QString, QStringList> exigidaPor;
    // Every name TabelasComPais returns for a chosen table, other than the table itself, is
    // recorded as required by it; a table needed by two chosen ones lists both.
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
        // A required table is shown checked without joining FEscolhidas. Unchecking it calls
        // Marcar, which removes nothing, and this loop checks it again; it clears only when its
        // children are unchosen.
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
    // A table the project lacks gets an entry, so the edit has somewhere to go.
    if (!t) t = FProjeto.AdicionarTabela(S(nome));
    // As the cell shows it ("1.000", "1–5 por pedidos") or as typed ("1000", "1-5 por pedidos").
    QString texto = item->text(ColLinhas).trimmed();
    // Turns the en dash MostrarLinhas writes back into a hyphen. Dots are group separators and are
    // removed only before " por ", so "1.000" becomes "1000" and a parent name after " por " is
    // left intact.
    texto.replace(QChar(0x2013), QLatin1Char('-'));
    if (const int por = texto.indexOf(QStringLiteral(" por ")); por >= 0)
        texto = texto.left(por).remove(QLatin1Char('.')) + texto.mid(por);
    else
        texto.remove(QLatin1Char('.'));
    TTabelaProjeto lido;
    lido.Nome = t->Nome;
    const bool ok = ExecutarComando(this, [&] {
        // Empty text leaves lido with no count and no parent, so the table goes back to the
        // default.
        if (texto.isEmpty()) return;
        QString quantidade = texto, pai;
        const int por = texto.indexOf(QStringLiteral(" por "));
        if (por >= 0) {
            quantidade = texto.left(por).trimmed();
            // The offset 5 skips the length of " por ".
            pai = texto.mid(por + 5).trimmed();
        }
        // LerQuantidade fills lido from text such as "1000" or "1-5"; a plain count may not name a
        // parent.
        LerQuantidade(S(quantidade), lido);
        if (lido.Quantidade) {
            if (!pai.isEmpty())
                throw std::runtime_error(S(QStringLiteral("Para linhas por linha de %1, informe um intervalo como "
                                                          "\"1-5 por %1\".").arg(pai)));
            return;
        }
        const TTabelaEsquema* te = FEsquema.Tabela(t->Nome);
        QStringList maes;
        // The candidate parents are the tables its foreign keys reference, leaving out
        // self-references and duplicates.
        for (const auto& fk : te->ChavesEstrangeiras)
            if (fk.TabelaReferenciada != t->Nome && !maes.contains(Q(fk.TabelaReferenciada))) maes << Q(fk.TabelaReferenciada);
        // With a single parent the " por …" part may be omitted: "1-5" on itens, whose only
        // foreign key points to pedidos, becomes "1-5 por pedidos".
        if (pai.isEmpty() && maes.size() == 1) pai = maes.front();
        if (pai.isEmpty())
            throw std::runtime_error(S(QStringLiteral("Informe a tabela-mãe do intervalo, como \"%1 por tabela\"; a "
                                                      "tabela %2 tem chave estrangeira para: %3.")
                                           .arg(quantidade, nome, maes.isEmpty() ? QStringLiteral("nenhuma") : maes.join(", "))));
        if (!maes.contains(pai))
            throw std::runtime_error(S(QStringLiteral("A tabela %1 não tem chave estrangeira para %2.").arg(nome, pai)));
        lido.PorLinhaDe = S(pai);
    });
    // Copied only when ExecutarComando reports success; a rejected entry keeps the old values.
    if (ok) {
        t->Quantidade = lido.Quantidade;
        t->PorLinhaDe = lido.PorLinhaDe;
        t->Minimo = lido.Minimo;
        t->Maximo = lido.Maximo;
    }
    // The count the project holds now, the bad input dropped.
    MostrarLinhas(item, t);
}

void TFramePreenchimento::AtualizarComandos() {
    // FTrabalho is the only sign of a running job; it is null between runs.
    const bool livre = FTrabalho == nullptr;
    const bool algo = !FEscolhidas.isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{btnAbrirProjeto, btnSalvarProjeto, btnRecarregarEsquema, btnMarcarTodas,
                                                      btnDesmarcarTodas, spnLinhasPadrao})
        w->setEnabled(livre);
    btnGerarScript->setEnabled(livre && algo);
    btnExecutar->setEnabled(livre && algo);
    // FTrabalho is dereferenced only when livre is false, which the && checks first; Cancelar
    // stays off after a cancel request and during the commit.
    btnCancelar->setEnabled(!livre && !FTrabalho->CancelamentoPedido() && !FGravando);
    // Needs a current item, but a column row is enough, since TabelaSelecionada resolves it to its
    // table.
    btnEditarTabela->setEnabled(livre && tvTabelas->currentItem() != nullptr);
    btnGerarAmostra->setEnabled(livre && algo);
    spnLinhasAmostra->setEnabled(livre);
    tvTabelas->setEnabled(livre);
}

// The messages exactly as the list shows them, rewritten new-column messages included.
QStringList TFramePreenchimento::Diferencas() const {
    QStringList r;
    for (int i = 0; i < lstDiferencas->count(); ++i) r << lstDiferencas->item(i)->text();
    return r;
}

QString TFramePreenchimento::Situacao() const { return lblSituacao->text(); }
QString TFramePreenchimento::TextoScript() const { return edtSQL->text(); }

}  // namespace tessarine
