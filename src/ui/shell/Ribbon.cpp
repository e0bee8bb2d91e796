#include "ui/shell/Ribbon.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace tessarine {

namespace {
constexpr int kTamanhoIcone = 32;
constexpr int kAlturaComandos = 66;
}  // namespace

// ---- group ---------------------------------------------------------------------------

RibbonGroup::RibbonGroup(const QString& titulo, QWidget* pai) : QFrame(pai) {
    setObjectName(QStringLiteral("RibbonGroup"));
    setFrameShape(QFrame::NoFrame);
    // [commands above the caption] followed by a thin vertical rule, so the rule comes and
    // goes with the group.
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->setSpacing(0);
    auto* coluna = new QVBoxLayout;
    coluna->setContentsMargins(6, 2, 6, 2);
    coluna->setSpacing(0);
    linha->addLayout(coluna);
    auto* separador = new QFrame(this);
    separador->setFrameShape(QFrame::VLine);
    separador->setFrameShadow(QFrame::Plain);
    separador->setObjectName(QStringLiteral("RibbonSeparador"));
    linha->addWidget(separador);

    auto* comandos = new QWidget(this);
    comandos->setMinimumHeight(kAlturaComandos);
    FComandos = new QHBoxLayout(comandos);
    FComandos->setContentsMargins(0, 0, 0, 0);
    FComandos->setSpacing(2);
    coluna->addWidget(comandos, 1);

    FTitulo = new QLabel(titulo, this);
    FTitulo->setObjectName(QStringLiteral("RibbonGroupTitulo"));
    FTitulo->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    coluna->addWidget(FTitulo);
}

QString RibbonGroup::Titulo() const {
    return FTitulo->text();
}

QToolButton* RibbonGroup::NovoBotao(const QString& texto, const QIcon& icone, const QString& dica) {
    auto* botao = new QToolButton(this);
    botao->setText(texto);
    botao->setIcon(icone);
    botao->setIconSize(QSize(kTamanhoIcone, kTamanhoIcone));
    botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    botao->setAutoRaise(true);
    botao->setToolTip(dica.isEmpty() ? texto : dica);
    botao->setMinimumWidth(64);
    botao->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    FComandos->addWidget(botao);
    FBotoes.append(botao);
    return botao;
}

QToolButton* RibbonGroup::AdicionarBotao(const QString& texto, const QIcon& icone, const QString& dica) {
    return NovoBotao(texto, icone, dica);
}

QComboBox* RibbonGroup::AdicionarLista(const QString& rotulo, int largura, bool editavel) {
    auto* caixa = new QWidget(this);
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(2, 4, 2, 4);
    coluna->setSpacing(2);
    auto* lbl = new QLabel(rotulo, caixa);
    auto* lista = new QComboBox(caixa);
    lista->setEditable(editavel);
    lista->setFixedWidth(largura);
    lista->setToolTip(rotulo);
    lbl->setBuddy(lista);
    coluna->addWidget(lbl);
    coluna->addWidget(lista);
    coluna->addStretch(1);
    FComandos->addWidget(caixa);
    return lista;
}

QToolButton* RibbonGroup::AdicionarMenu(const QString& texto, const QIcon& icone, const QString& dica) {
    QToolButton* botao = NovoBotao(texto, icone, dica);
    auto* menu = new QMenu(botao);
    menu->setToolTipsVisible(true);
    botao->setMenu(menu);
    botao->setPopupMode(QToolButton::InstantPopup);
    return botao;
}

QAction* RibbonGroup::AdicionarItemMenu(QToolButton* botaoMenu, const QString& texto, const QIcon& icone,
                                        const QString& dica) {
    Q_ASSERT(botaoMenu && botaoMenu->menu());
    QAction* item = botaoMenu->menu()->addAction(icone, texto);
    const QString d = dica.isEmpty() ? texto : dica;
    item->setToolTip(d);
    item->setStatusTip(d);
    return item;
}

QToolButton* RibbonGroup::Botao(const QString& texto) const {
    for (QToolButton* b : FBotoes)
        if (b->text() == texto) return b;
    return nullptr;
}

QList<QToolButton*> RibbonGroup::Botoes() const {
    return FBotoes;
}

// ---- tab -----------------------------------------------------------------------------

RibbonTab::RibbonTab(const QString& titulo, QWidget* pai) : QWidget(pai), FTitulo(titulo) {
    FLayout = new QHBoxLayout(this);
    FLayout->setContentsMargins(2, 2, 2, 2);
    FLayout->setSpacing(0);
    FLayout->addStretch(1);
}

RibbonGroup* RibbonTab::AdicionarGrupo(const QString& titulo) {
    auto* grupo = new RibbonGroup(titulo, this);
    FLayout->insertWidget(FLayout->count() - 1, grupo);  // the trailing stretch stays last
    FGrupos.append(grupo);
    return grupo;
}

RibbonGroup* RibbonTab::Grupo(const QString& titulo) const {
    for (RibbonGroup* g : FGrupos)
        if (g->Titulo() == titulo) return g;
    return nullptr;
}

// ---- ribbon --------------------------------------------------------------------------

Ribbon::Ribbon(QWidget* pai) : QWidget(pai) {
    setObjectName(QStringLiteral("Ribbon"));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    FBarra = new QTabBar(this);
    FBarra->setDrawBase(false);
    FBarra->setExpanding(false);
    FBarra->setObjectName(QStringLiteral("RibbonAbas"));
    coluna->addWidget(FBarra);

    FPaginas = new QStackedWidget(this);
    FPaginas->setObjectName(QStringLiteral("RibbonPaginas"));
    FPaginas->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    coluna->addWidget(FPaginas);

    setStyleSheet(QStringLiteral(
        "#RibbonPaginas { background: #f5f6f8; border-top: 1px solid #c8ccd2;"
        " border-bottom: 1px solid #c8ccd2; }"
        "#RibbonGroupTitulo { color: #5a6270; font-size: 8pt; }"
        "#RibbonSeparador { color: #d5d9de; }"
        "QTabBar#RibbonAbas::tab { padding: 4px 14px; }"));

    connect(FBarra, &QTabBar::currentChanged, this, [this](int indice) {
        if (indice < 0 || indice >= FAbas.size()) return;
        FPaginas->setCurrentIndex(indice);
        emit abaAtivaAlterada(FAbas[indice]);
    });
}

RibbonTab* Ribbon::AdicionarAba(const QString& titulo) {
    auto* aba = new RibbonTab(titulo, FPaginas);
    FAbas.append(aba);
    FPaginas->addWidget(aba);
    FBarra->addTab(titulo);
    return aba;
}

RibbonTab* Ribbon::Aba(const QString& titulo) const {
    for (RibbonTab* a : FAbas)
        if (a->Titulo() == titulo) return a;
    return nullptr;
}

RibbonTab* Ribbon::AbaAtiva() const {
    const int i = FBarra->currentIndex();
    return i >= 0 && i < FAbas.size() ? FAbas[i] : nullptr;
}

void Ribbon::DefinirAbaAtiva(RibbonTab* aba) {
    const int i = static_cast<int>(FAbas.indexOf(aba));
    if (i < 0) return;
    if (!FBarra->isTabVisible(i)) FBarra->setTabVisible(i, true);
    FBarra->setCurrentIndex(i);
}

void Ribbon::DefinirAbaVisivel(RibbonTab* aba, bool visivel) {
    const int i = static_cast<int>(FAbas.indexOf(aba));
    if (i < 0) return;
    FBarra->setTabVisible(i, visivel);
    // QTabBar moves the current index off a hidden tab; keep the page in step.
    const int atual = FBarra->currentIndex();
    if (atual >= 0) FPaginas->setCurrentIndex(atual);
}

bool Ribbon::AbaVisivel(RibbonTab* aba) const {
    const int i = static_cast<int>(FAbas.indexOf(aba));
    return i >= 0 && FBarra->isTabVisible(i);
}

}  // namespace tessarine
