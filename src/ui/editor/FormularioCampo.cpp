#include "ui/editor/FormularioCampo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/base/Conversoes.h"
#include "core/base/Texto.h"
#include "core/catalog/Catalogo.h"
#include "core/catalog/Invalidos.h"
#include "core/sql/FamiliasTipo.h"
#include "db/TextoQt.h"
#include "ui/common/Dica.h"
#include "ui/common/NomesCatalogo.h"
#include "ui/common/Recursos.h"
#include "ui/common/RotuloElidido.h"
#include "ui/editor/Conferencias.h"
#include "ui/editor/ListaMRU.h"

namespace tessarine {
namespace {

// The integer of a start-value text: blanks around, an optional sign, decimal digits, within
// 32 bits.
int32_t LerInteiro(const QString& texto) {
    int64_t valor = 0;
    if (!TryStrToInt(Trim(S(texto)), valor) || valor < INT32_MIN || valor > INT32_MAX)
        throw std::runtime_error("'" + S(texto) + "' não é um valor inteiro válido");
    return static_cast<int32_t>(valor);
}

template <class T>
T* Nomeado(T* controle, const char* nome) {
    controle->setObjectName(QString::fromLatin1(nome));
    return controle;
}

}  // namespace

TFormularioCampo::TFormularioCampo(TData_Module& dm, const QString& arquivoMRU, QWidget* pai)
    : QGroupBox(QStringLiteral("Configurações"), pai), FDataModule(dm), FArquivoMRU(arquivoMRU) {
    setObjectName(QStringLiteral("grpConfiguracoes"));
    // Two columns of groups, scrolled when the window is small.
    auto* layoutConfig = new QVBoxLayout(this);
    layoutConfig->setContentsMargins(2, 2, 2, 2);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    // The groups take the width they are given: only a low window scrolls, never a narrow one.
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* conteudo = new QWidget;
    auto* geral = new QVBoxLayout(conteudo);
    geral->setContentsMargins(2, 2, 2, 2);
    geral->setSpacing(4);
    auto* colunas = new QHBoxLayout;
    colunas->setSpacing(8);
    geral->addLayout(colunas);
    auto* esquerda = new QVBoxLayout;
    auto* direita = new QVBoxLayout;
    esquerda->setSpacing(3);
    direita->setSpacing(3);
    colunas->addLayout(esquerda, 1);
    colunas->addLayout(direita, 1);

    // "Campo"
    auto* grpCampo = Nomeado(new QGroupBox(QStringLiteral("Campo"), conteudo), "grpCampo");
    auto* layoutCampo = new QGridLayout(grpCampo);
    auto texto = [&](const char* nome) {
        auto* l = Nomeado(new QLabel(grpCampo), nome);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        l->setFrameShape(QFrame::StyledPanel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumHeight(22);
        return l;
    };
    FPosicao = texto("lblPosicao");
    FNomeCampo = texto("lblNomeCampo");
    FTipoCampo = texto("lblTipoCampo");
    FTamanho = texto("lblTamanho");
    FPosicao->setToolTip(QStringLiteral("Posição"));
    FNomeCampo->setToolTip(QStringLiteral("Nome"));
    FTipoCampo->setToolTip(QStringLiteral("Tipo"));
    FTamanho->setToolTip(QStringLiteral("Tamanho"));
    // Long names and types must not widen the form (the groups beside would move): the
    // texts take the width they are given, and their tool tips show them whole.
    for (QLabel* l : {FNomeCampo, FTipoCampo}) {
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        l->setMinimumWidth(120);
    }
    FPosicao->setFixedWidth(40);
    FPosicao->setAlignment(Qt::AlignCenter);
    FTamanho->setFixedWidth(60);
    FTamanho->setAlignment(Qt::AlignCenter);
    QFont negrito = FNomeCampo->font();
    negrito.setBold(true);
    FNomeCampo->setFont(negrito);
    FChave = Nomeado(new QLabel(grpCampo), "imgChave");
    FChave->setPixmap(Icone(QStringLiteral("chave")).pixmap(24, 24));
    FChave->setFixedSize(26, 26);
    FChave->setToolTip(QStringLiteral("Chave primária"));
    QSizePolicy politicaChave = FChave->sizePolicy();
    politicaChave.setRetainSizeWhenHidden(true);  // hidden or not, the same room
    FChave->setSizePolicy(politicaChave);
    FChave->hide();
    layoutCampo->addWidget(FPosicao, 0, 0);
    layoutCampo->addWidget(FNomeCampo, 0, 1);
    layoutCampo->addWidget(FChave, 0, 2, 2, 1, Qt::AlignCenter);
    layoutCampo->addWidget(FTamanho, 1, 0);
    layoutCampo->addWidget(FTipoCampo, 1, 1);
    // What the schema demands of the column: keys, NOT NULL, CHECK, references.
    // One line whatever the column: a long CHECK ends in "…" and shows whole in the tool tip.
    FRestricoes = Nomeado(new TRotuloElidido(grpCampo), "lblRestricoes");
    FRestricoes->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    layoutCampo->addWidget(FRestricoes, 2, 0, 1, 3);
    layoutCampo->setColumnStretch(1, 1);
    layoutCampo->setColumnMinimumWidth(2, 28);
    esquerda->addWidget(grpCampo);

    // "Autoincremento" and the start value; "Valor Fixo".
    FAutoIncremento = Nomeado(new QCheckBox(QStringLiteral("Autoincremento"), conteudo), "chkAutoIncremento");
    DefinirDica(FAutoIncremento, QStringLiteral("Marque para definir como Autoincremento"));
    esquerda->addWidget(FAutoIncremento);
    FLblIncrementoInicial =
        Nomeado(new QLabel(QStringLiteral("Valor do Incremento Inicial"), conteudo), "lblIncrementoInicial");
    FIncrementoInicial = Nomeado(new QLineEdit(QStringLiteral("1"), conteudo), "edtIncrementoInicial");
    FLblIncrementoInicial->setBuddy(FIncrementoInicial);
    DefinirDica(FIncrementoInicial, QStringLiteral("Defina o valor para iniciar o incremento"));
    FLblIncrementoInicial->setEnabled(false);
    FIncrementoInicial->setEnabled(false);
    esquerda->addWidget(FLblIncrementoInicial);
    esquerda->addWidget(FIncrementoInicial);
    auto* lblValorFixo = Nomeado(new QLabel(QStringLiteral("Valor Fixo"), conteudo), "lblValorFixo");
    FValorFixo = Nomeado(new QLineEdit(conteudo), "edtValorFixo");
    lblValorFixo->setBuddy(FValorFixo);
    DefinirDica(FValorFixo, QStringLiteral("Informe um valor fixo para geração"));
    esquerda->addWidget(lblValorFixo);
    esquerda->addWidget(FValorFixo);

    // "Métodos Fake"
    auto* grpMetodos = Nomeado(new QGroupBox(QStringLiteral("Métodos Fake"), conteudo), "grpMetodos");
    auto* layoutMetodos = new QGridLayout(grpMetodos);
    auto* lblCategoria = Nomeado(new QLabel(QStringLiteral("Categoria"), grpMetodos), "lblCategoria");
    FCategoria = Nomeado(new QComboBox(grpMetodos), "cbxCategoria");
    FCategoria->setEditable(false);
    FCategoria->setMaxVisibleItems(16);
    DefinirDica(FCategoria, QStringLiteral("Selecione uma categoria para escolher o método"));
    FLblMetodo = Nomeado(new QLabel(QStringLiteral("Método"), grpMetodos), "lblMetodo");
    FMetodo = Nomeado(new QComboBox(grpMetodos), "cbxMetodo");
    FMetodo->setEditable(false);
    FMetodo->setMaxVisibleItems(20);
    DefinirDica(FMetodo, QStringLiteral("Selecione o método para geração"));
    lblCategoria->setBuddy(FCategoria);
    FLblMetodo->setBuddy(FMetodo);
    auto* lblExemploTitulo = Nomeado(new QLabel(QStringLiteral("Exemplo:"), grpMetodos), "lblExemploTitulo");
    FBtnExemplo = Nomeado(new QToolButton(grpMetodos), "btnExemplo");
    FBtnExemplo->setText(QStringLiteral("?"));
    FBtnExemplo->setFixedSize(22, 22);
    FBtnExemplo->setToolTip(QStringLiteral("Gerar outro exemplo"));
    FExemplo = Nomeado(new QLabel(QStringLiteral("..."), grpMetodos), "lblExemplo");
    FExemplo->setWordWrap(true);
    FExemplo->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Three lines at most, whatever the method: a long example does not push the groups
    // below it (its tool tip shows it whole).
    FExemplo->setFixedHeight(FExemplo->fontMetrics().lineSpacing() * 3 + 2);
    FExemplo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drop-downs as wide as the form gives them, whatever their entries: refilling them must
    // not move the groups beside.
    for (QComboBox* c : {FCategoria, FMetodo}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(10);
    }
    layoutMetodos->addWidget(lblCategoria, 0, 0, 1, 3);
    layoutMetodos->addWidget(FCategoria, 1, 0, 1, 3);
    layoutMetodos->addWidget(FLblMetodo, 2, 0, 1, 3);
    layoutMetodos->addWidget(FMetodo, 3, 0, 1, 3);
    layoutMetodos->addWidget(lblExemploTitulo, 4, 0);
    layoutMetodos->addWidget(FBtnExemplo, 4, 1);
    layoutMetodos->addWidget(FExemplo, 5, 0, 1, 3);
    layoutMetodos->setColumnStretch(2, 1);
    esquerda->addWidget(grpMetodos);

    // "Referência"
    auto* grpReferencia = Nomeado(new QGroupBox(QStringLiteral("Referência"), conteudo), "grpReferencia");
    auto* layoutRef = new QVBoxLayout(grpReferencia);
    auto* lblTabelas = Nomeado(new QLabel(QStringLiteral("Tabelas"), grpReferencia), "lblTabelas");
    FTabelas = Nomeado(new QComboBox(grpReferencia), "cbxTabelas");
    FTabelas->setEditable(false);
    DefinirDica(FTabelas, QStringLiteral("Selecione uma tabela para referência"));
    auto* lblCampoReferencia = Nomeado(new QLabel(QStringLiteral("Campo"), grpReferencia), "lblCampoReferencia");
    FCampos = Nomeado(new QComboBox(grpReferencia), "cbxCampos");
    FCampos->setEditable(false);
    DefinirDica(FCampos, QStringLiteral("Selecione um campo para referência"));
    for (QComboBox* c : {FTabelas, FCampos}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(10);
    }
    lblTabelas->setBuddy(FTabelas);
    lblCampoReferencia->setBuddy(FCampos);
    for (QWidget* w : {static_cast<QWidget*>(lblTabelas), static_cast<QWidget*>(FTabelas),
                       static_cast<QWidget*>(lblCampoReferencia), static_cast<QWidget*>(FCampos)})
        layoutRef->addWidget(w);
    direita->addWidget(grpReferencia);

    // "Formato": text columns only.
    FGrpFormato = Nomeado(new QGroupBox(QStringLiteral("Formato"), conteudo), "grpFormato");
    auto* layoutFormato = new QVBoxLayout(FGrpFormato);
    FRemoverAcentos = Nomeado(new QCheckBox(QStringLiteral("Remover Acentos"), FGrpFormato), "chkRemoverAcentos");
    DefinirDica(FRemoverAcentos, QStringLiteral("Marque para definir o formato sem caracteres acentuados"));
    auto* lblCharCase = Nomeado(new QLabel(QStringLiteral("Maiúsculas e minúsculas"), FGrpFormato), "lblCharCase");
    FCharCase = Nomeado(new QComboBox(FGrpFormato), "cbxCharCase");
    FCharCase->setEditable(false);
    FCharCase->addItems({QStringLiteral("Normal"), QStringLiteral("MAIÚSCULA"), QStringLiteral("minúscula")});
    DefinirDica(FCharCase, QStringLiteral("Selecione o modo"));
    lblCharCase->setBuddy(FCharCase);
    layoutFormato->addWidget(FRemoverAcentos);
    layoutFormato->addWidget(lblCharCase);
    layoutFormato->addWidget(FCharCase);
    // Its room is kept while it is hidden: the groups beside stay where they are.
    QSizePolicy politicaFormato = FGrpFormato->sizePolicy();
    politicaFormato.setRetainSizeWhenHidden(true);
    FGrpFormato->setSizePolicy(politicaFormato);
    FGrpFormato->hide();

    // "Valores": options of the values, whatever their source.
    auto* grpValores = Nomeado(new QGroupBox(QStringLiteral("Valores"), conteudo), "grpValores");
    auto* layoutValores = new QGridLayout(grpValores);
    auto* lblNulos = Nomeado(new QLabel(QStringLiteral("% nulos"), grpValores), "lblPercentualNulos");
    FPercentualNulos = Nomeado(new QDoubleSpinBox(grpValores), "spnPercentualNulos");
    FPercentualNulos->setRange(0, 100);
    FPercentualNulos->setDecimals(1);
    FPercentualNulos->setSuffix(QStringLiteral(" %"));
    // "12,5 %", whatever the system's locale.
    FPercentualNulos->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    DefinirDica(FPercentualNulos, QStringLiteral("Parte das linhas (0 a 100%) que recebe NULL em vez de um valor"));
    lblNulos->setBuddy(FPercentualNulos);
    FLblPercentualInvalidos = Nomeado(new QLabel(QStringLiteral("% inválidos"), grpValores), "lblPercentualInvalidos");
    FPercentualInvalidos = Nomeado(new QSpinBox(grpValores), "spnPercentualInvalidos");
    FPercentualInvalidos->setRange(0, 100);
    FPercentualInvalidos->setSuffix(QStringLiteral(" %"));
    DefinirDica(FPercentualInvalidos,
                QStringLiteral("Parte dos documentos (0 a 100%) gerada com dígito verificador errado, no mesmo "
                               "formato, para testar a validação; só para métodos com dígito verificador"));
    FLblPercentualInvalidos->setBuddy(FPercentualInvalidos);
    FUnico = Nomeado(new QCheckBox(QStringLiteral("Único"), grpValores), "chkUnico");
    DefinirDica(FUnico, QStringLiteral("Marque para que cada linha receba um valor diferente, também dos que a tabela "
                                       "já tem"));
    layoutValores->addWidget(lblNulos, 0, 0);
    layoutValores->addWidget(FPercentualNulos, 0, 1);
    layoutValores->addWidget(FLblPercentualInvalidos, 1, 0);
    layoutValores->addWidget(FPercentualInvalidos, 1, 1);
    layoutValores->addWidget(FUnico, 2, 0, 1, 2);
    layoutValores->setColumnStretch(1, 1);
    AtualizarHabilitacaoInvalidos();
    direita->addWidget(grpValores);
    direita->addWidget(FGrpFormato);
    direita->addStretch(1);

    // "Lista"
    auto* grpLista = Nomeado(new QGroupBox(QStringLiteral("Lista"), conteudo), "grpLista");
    auto* layoutLista = new QVBoxLayout(grpLista);
    FLista = Nomeado(new QComboBox(grpLista), "cbxLista");
    FLista->setEditable(true);
    FLista->setInsertPolicy(QComboBox::NoInsert);
    FLista->setMaxCount(kMaximoListaMRU);
    FLista->lineEdit()->setPlaceholderText(
        QStringLiteral("Adicione valores separados por vírgula, exemplo (Branco, Azul, Verde, Roxo)"));
    FLista->lineEdit()->setClearButtonEnabled(false);
    DefinirDica(FLista, QStringLiteral("Selecione ou defina uma lista de valores"));
    FLista->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    FLista->setMinimumContentsLength(10);
    layoutLista->addWidget(FLista);
    // Under the options, beside the methods: the form stays as low as its left column.
    direita->insertWidget(direita->indexOf(FGrpFormato), grpLista);
    geral->addStretch(1);
    rolagem->setWidget(conteudo);
    layoutConfig->addWidget(rolagem);
    // Compact groups: the whole form fits a 1366×768 screen without scrolling.
    for (QGroupBox* g : conteudo->findChildren<QGroupBox*>())
        if (QLayout* l = g->layout()) {
            l->setContentsMargins(6, 3, 6, 5);
            l->setSpacing(3);
        }
    setMinimumWidth(420);
}

// ---- the catalog drop-downs ------------------------------------------------------------------

// The drop-downs show readable names; each entry carries its catalog identifier (item data),
// which is what the record stores.
void TFormularioCampo::CarregarCategorias() {
    FCategoria->clear();
    for (const std::string& nome : ItensCategorias()) FCategoria->addItem(NomeCategoriaLegivel(nome), Q(nome));
    FCategoria->setCurrentIndex(0);
    CarregarMetodos(CategoriaEscolhida());
}

void TFormularioCampo::CarregarMetodos(const QString& Categoria) {
    FMetodo->clear();
    for (const std::string& nome : ItensMetodos(S(Categoria))) {
        FMetodo->addItem(NomeMetodoLegivel(nome), Q(nome));
        if (!nome.empty()) FMetodo->setItemData(FMetodo->count() - 1, Q(nome), Qt::ToolTipRole);
    }
    FMetodo->setCurrentIndex(0);
}

QString TFormularioCampo::CategoriaEscolhida() const { return FCategoria->currentData().toString(); }

QString TFormularioCampo::MetodoEscolhido() const { return FMetodo->currentData().toString(); }

void TFormularioCampo::AoMudarCategoria() {
    CarregarMetodos(CategoriaEscolhida());
    AtualizarHabilitacaoMetodo();
    AtualizarHabilitacaoInvalidos();
}

void TFormularioCampo::AtualizarHabilitacaoInvalidos() {
    const bool aceita = AceitaPercentualInvalidos(FCategoria->currentIndex(), FMetodo->currentIndex());
    FLblPercentualInvalidos->setEnabled(aceita);
    FPercentualInvalidos->setEnabled(aceita);
}

void TFormularioCampo::AtualizarHabilitacaoMetodo() {
    const bool categoria = FCategoria->currentIndex() > 0;
    FLblMetodo->setEnabled(categoria);
    FMetodo->setEnabled(categoria);
}

void TFormularioCampo::AcertarMetodo() {
    if (FCategoria->currentIndex() <= 0) FMetodo->setCurrentIndex(0);
}

void TFormularioCampo::GerarExemplo() {
    FExemplo->clear();
    FExemplo->setText(Q(GerarValorMetodo(FCategoria->currentIndex(), FMetodo->currentIndex())));
    FExemplo->setToolTip(FExemplo->text());
}

// ---- references ----------------------------------------------------------------------------------

void TFormularioCampo::DefinirTabelas(const QStringList& tabelas, const QString& propria) {
    FTabelas->clear();
    FTabelas->addItem(QString());
    for (const QString& t : tabelas)
        if (t != propria) FTabelas->addItem(t);
    FTabelas->setCurrentIndex(0);
    FCampos->clear();
}

void TFormularioCampo::PreencherCamposReferencia(const TColunaTabela* coluna) {
    const std::optional<TStringList> campos =
        FDataModule.ObterCamposTabela(S(FTabelas->currentText()), coluna ? coluna->DATA_TYPE : std::string());
    if (!campos) return;
    for (const std::string& nome : *campos) FCampos->addItem(Q(nome));
}

bool TFormularioCampo::OferecerCamposReferencia(const TColunaTabela* coluna) {
    if (FTabelas->currentIndex() <= 0) return false;
    FCampos->clear();
    PreencherCamposReferencia(coluna);
    if (FCampos->count() > 0) FCampos->setCurrentIndex(0);
    return true;
}

// ---- showing and storing ---------------------------------------------------------------------------

void TFormularioCampo::MostrarColuna(const TColunaTabela* c) {
    auto opcional = [](const std::optional<int>& v) { return v ? QString::number(*v) : QString(); };
    FPosicao->setText(c ? opcional(c->COLUMN_POSITION) : QString());
    FNomeCampo->setText(c ? Q(c->COLUMN_NAME) : QString());
    FTipoCampo->setText(c ? Q(c->TYPE_NAME) : QString());
    FNomeCampo->setToolTip(QStringLiteral("Nome: ") + FNomeCampo->text());
    FTipoCampo->setToolTip(QStringLiteral("Tipo: ") + FTipoCampo->text());
    FTamanho->setText(c ? opcional(c->DATA_LENGTH) : QString());
    FChave->setVisible(c && c->PRIMARY_KEY);
}

void TFormularioCampo::MostrarRestricoes(const std::optional<std::vector<std::string>>& restricoes) {
    if (!restricoes) {
        FRestricoes->setText(QStringLiteral("Restrições não lidas"));
        FRestricoes->setToolTip(QStringLiteral("As restrições da tabela não puderam ser lidas do banco de dados."));
        return;
    }
    QStringList itens;
    for (const std::string& r : *restricoes) itens << Q(r);
    const bool naoNulo = itens.contains(QStringLiteral("NOT NULL"));
    if (!naoNulo) itens << QStringLiteral("aceita NULL");
    FRestricoes->setText(itens.join(QStringLiteral(" · ")));
    FRestricoes->setToolTip(QStringLiteral("Restrições da coluna no banco de dados:\n") + itens.join(QLatin1Char('\n')));
}

void TFormularioCampo::LimitarNulos(const TColunaTabela* coluna) {
    const QSignalBlocker b(FPercentualNulos);
    if (!coluna || AceitaNulos(*coluna)) {
        FPercentualNulos->setMaximum(100);
        FPercentualNulos->setEnabled(true);
        DefinirDica(FPercentualNulos, QStringLiteral("Parte das linhas (0 a 100%) que recebe NULL em vez de um valor"));
        return;
    }
    // A share read from a template can still be taken down; nothing can raise it.
    FPercentualNulos->setMaximum(FPercentualNulos->value());
    FPercentualNulos->setEnabled(FPercentualNulos->value() > 0);
    DefinirDica(FPercentualNulos, QStringLiteral("A coluna %1 é NOT NULL: não aceita nulos, \"% nulos\" fica em 0")
                                      .arg(Q(coluna->COLUMN_NAME)));
}

void TFormularioCampo::Mostrar(const TColunaTabela* coluna, const TCampoConfig* campo) {
    MostrarColuna(coluna);
    struct Limite {
        TFormularioCampo* f;
        const TColunaTabela* c;
        ~Limite() { f->LimitarNulos(c); }
    } limite{this, coluna};
    if (!coluna || coluna->COLUMN_NAME.empty()) return;
    FCategoria->setCurrentIndex(0);
    FMetodo->setCurrentIndex(0);
    if (!campo) {
        MostrarSemRegistro(*coluna);
        return;
    }

    FAutoIncremento->setChecked(campo->IsAutoIncrement);
    FLblIncrementoInicial->setEnabled(campo->IsAutoIncrement);
    FIncrementoInicial->setEnabled(campo->IsAutoIncrement);
    FIncrementoInicial->setText(campo->IsAutoIncrement ? QString::number(campo->AutoIncrementStart) : QString());

    if (campo->CategoriaID > 0) {
        CarregarCategorias();
        if (campo->CategoriaID < FCategoria->count()) FCategoria->setCurrentIndex(campo->CategoriaID);
        if (FCategoria->currentIndex() > 0) {
            CarregarMetodos(Q(campo->Categoria));
            if (campo->MetodoID > 0 && campo->MetodoID < FMetodo->count()) FMetodo->setCurrentIndex(campo->MetodoID);
        }
    } else {
        CarregarMetodos(QString());
    }
    AtualizarHabilitacaoMetodo();

    FValorFixo->setText(Q(campo->ValorPadrao));
    FLista->setEditText(Q(campo->Listagem));

    FTabelas->setCurrentIndex(0);
    FCampos->clear();
    if (!campo->ReferenciaTabela.empty()) {
        // A stored reference is shown even when its table or column is not offered
        // (a template of another database): a later store must not drop it silently.
        int t = FTabelas->findText(Q(campo->ReferenciaTabela));
        if (t < 0) {
            if (FTabelas->count() == 0) FTabelas->addItem(QString());
            FTabelas->addItem(Q(campo->ReferenciaTabela));
            t = FTabelas->count() - 1;
        }
        FTabelas->setCurrentIndex(t);
        if (!campo->ReferenciaCampo.empty()) {
            PreencherCamposReferencia(coluna);
            int c = FCampos->findText(Q(campo->ReferenciaCampo));
            if (c < 0) {
                FCampos->addItem(Q(campo->ReferenciaCampo));
                c = FCampos->count() - 1;
            }
            FCampos->setCurrentIndex(c);
        }
    }

    FExemplo->clear();
    FRemoverAcentos->setChecked(campo->RemoverAcentos);
    FCharCase->setCurrentIndex(std::clamp(campo->Charcase, 0, 2));
    FGrpFormato->setVisible(isTextType(coluna->TYPE_NAME));
    MostrarOpcoes(campo->PercentualNulos, campo->PercentualInvalidos, campo->Unico);
}

void TFormularioCampo::MostrarOpcoes(double nulos, int invalidos, bool unico) {
    const QSignalBlocker b1(FPercentualNulos), b2(FPercentualInvalidos);
    FPercentualNulos->setMaximum(100);  // LimitarNulos narrows it again for the column
    FPercentualNulos->setValue(nulos);
    FPercentualInvalidos->setValue(invalidos);
    FUnico->setChecked(unico);
    AtualizarHabilitacaoInvalidos();
}

void TFormularioCampo::MostrarSemRegistro(const TColunaTabela& coluna) {
    FAutoIncremento->setChecked(false);
    FLblIncrementoInicial->setEnabled(false);
    FIncrementoInicial->setEnabled(false);
    FIncrementoInicial->clear();
    CarregarMetodos(QString());
    AtualizarHabilitacaoMetodo();
    FValorFixo->clear();
    FLista->setEditText(QString());
    FTabelas->setCurrentIndex(0);
    FCampos->clear();
    FExemplo->clear();
    FRemoverAcentos->setChecked(false);
    FCharCase->setCurrentIndex(0);
    FGrpFormato->setVisible(isTextType(coluna.TYPE_NAME));
    MostrarOpcoes(0, 0, false);
}

void TFormularioCampo::Armazenar(TCampoConfig& campo, const TColunaTabela& coluna) {
    campo.IsAutoIncrement = FAutoIncremento->isChecked();
    campo.TipoCampo = coluna.TYPE_NAME;
    if (campo.IsAutoIncrement) {
        if (!FIncrementoInicial->text().isEmpty())
            campo.AutoIncrementStart = LerInteiro(FIncrementoInicial->text());
        else
            FIncrementoInicial->setText(QStringLiteral("1"));
    }
    campo.Categoria = S(CategoriaEscolhida());
    campo.Metodo = S(MetodoEscolhido());
    campo.CategoriaID = std::max(0, FCategoria->currentIndex());
    campo.MetodoID = std::max(0, FMetodo->currentIndex());
    campo.ValorPadrao = Trim(S(FValorFixo->text()));
    campo.Listagem = S(FLista->currentText());

    campo.ReferenciaTabela.clear();
    campo.ReferenciaCampo.clear();
    campo.ReferenciaSQL.clear();
    if (FTabelas->currentIndex() > 0) {
        campo.ReferenciaTabela = S(FTabelas->currentText());
        campo.ReferenciaCampo = S(FCampos->currentText());
        // Without a column there is nothing to select: no query (it could only fail).
        if (!campo.ReferenciaCampo.empty())
            campo.ReferenciaSQL = " SELECT " + FDataModule.CitarIdentificador(campo.ReferenciaCampo) + " FROM " +
                                  FDataModule.CitarIdentificador(campo.ReferenciaTabela);
    }
    campo.RemoverAcentos = FRemoverAcentos->isChecked();
    campo.Charcase = std::max(0, FCharCase->currentIndex());
    // The box shows one decimal: a finer share read from a template stays as it was until
    // the user changes the box.
    if (FPercentualNulos->value() != std::round(campo.PercentualNulos * 10) / 10)
        campo.PercentualNulos = FPercentualNulos->value();
    campo.PercentualInvalidos = AceitaPercentualInvalidos(campo.CategoriaID, campo.MetodoID) ? FPercentualInvalidos->value() : 0;
    campo.Unico = FUnico->isChecked();
}

void TFormularioCampo::Limpar() {
    FAutoIncremento->setChecked(false);
    FValorFixo->clear();
    FLista->setEditText(QString());
    CarregarCategorias();
    AtualizarHabilitacaoMetodo();
    FTabelas->setCurrentIndex(0);
    FCampos->clear();
    MostrarOpcoes(0, 0, FUnico->isChecked());
}

QString TFormularioCampo::FonteAntesDaLista() const {
    // The order in which generation picks a column's source.
    if (FAutoIncremento->isChecked()) return QStringLiteral("o Autoincremento");
    if (FCategoria->currentIndex() > 0 && FMetodo->currentIndex() > 0)
        return QStringLiteral("o método %1 (%2)").arg(FMetodo->currentText(), FCategoria->currentText());
    if (FTabelas->currentIndex() > 0 && !FCampos->currentText().isEmpty())
        return QStringLiteral("a referência %1.%2").arg(FTabelas->currentText(), FCampos->currentText());
    return {};
}

void TFormularioCampo::DeixarSoALista() {
    FAutoIncremento->setChecked(false);
    MostrarInicioContador(std::nullopt);
    FCategoria->setCurrentIndex(0);
    AoMudarCategoria();
    FExemplo->clear();
    FTabelas->setCurrentIndex(0);
    FCampos->clear();
}

bool TFormularioCampo::AutoIncremento() const { return FAutoIncremento->isChecked(); }

void TFormularioCampo::MostrarInicioContador(const std::optional<std::string>& inicio) {
    if (inicio) FIncrementoInicial->setText(Q(*inicio));
    FLblIncrementoInicial->setEnabled(FAutoIncremento->isChecked());
    FIncrementoInicial->setEnabled(FAutoIncremento->isChecked());
}

// ---- the remembered list entries -------------------------------------------------------------------

void TFormularioCampo::CarregarListaMRU() {
    FListaMRU = LerListaMRU(FArquivoMRU);
    FLista->addItems(FListaMRU);
    FLista->setEditText(QString());
}

std::exception_ptr TFormularioCampo::LembrarLista() {
    const QString texto = FLista->currentText();
    const QStringList lembradas = LembrarEntrada(FListaMRU, texto);
    if (lembradas == FListaMRU) return nullptr;
    FListaMRU = lembradas;
    FLista->blockSignals(true);
    FLista->clear();
    FLista->addItems(FListaMRU);
    FLista->setEditText(texto);
    FLista->blockSignals(false);
    try {
        GravarListaMRU(FArquivoMRU, FListaMRU);
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

}  // namespace tessarine
