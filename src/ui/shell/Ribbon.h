#pragma once
// A ribbon: a row of tabs; each tab holds groups side by side, each group a row of
// commands above its caption. Commands are large buttons (icon above the caption, the
// hint as tool tip), drop-down lists with a label, and buttons that open a menu.
#include <QFrame>
#include <QIcon>
#include <QList>
#include <QString>
#include <QWidget>

class QAction;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QStackedWidget;
class QTabBar;
class QToolButton;

namespace tessarine {

class RibbonGroup : public QFrame {
    Q_OBJECT
public:
    explicit RibbonGroup(const QString& titulo, QWidget* pai = nullptr);

    QString Titulo() const;
    // A large button; the hint is the caption when none is given.
    QToolButton* AdicionarBotao(const QString& texto, const QIcon& icone, const QString& dica = {});
    // A drop-down list with its label above; not editable unless asked.
    QComboBox* AdicionarLista(const QString& rotulo, int largura, bool editavel = false);
    // A large button that opens a menu; add its entries with AdicionarItemMenu.
    QToolButton* AdicionarMenu(const QString& texto, const QIcon& icone, const QString& dica = {});
    QAction* AdicionarItemMenu(QToolButton* botaoMenu, const QString& texto, const QIcon& icone,
                               const QString& dica = {});

    // The button whose caption is texto (menu buttons included); null when none.
    QToolButton* Botao(const QString& texto) const;
    QList<QToolButton*> Botoes() const;
    // Shown state as set by setVisible, independent of whether the ribbon is on screen.
    bool Visivel() const { return !isHidden(); }

private:
    QToolButton* NovoBotao(const QString& texto, const QIcon& icone, const QString& dica);

    QHBoxLayout* FComandos;
    QLabel* FTitulo;
    QList<QToolButton*> FBotoes;
};

class RibbonTab : public QWidget {
    Q_OBJECT
public:
    explicit RibbonTab(const QString& titulo, QWidget* pai = nullptr);

    QString Titulo() const { return FTitulo; }
    RibbonGroup* AdicionarGrupo(const QString& titulo);
    // The group with that caption; null when none.
    RibbonGroup* Grupo(const QString& titulo) const;
    QList<RibbonGroup*> Grupos() const { return FGrupos; }

private:
    QString FTitulo;
    QHBoxLayout* FLayout;
    QList<RibbonGroup*> FGrupos;
};

class Ribbon : public QWidget {
    Q_OBJECT
public:
    explicit Ribbon(QWidget* pai = nullptr);

    RibbonTab* AdicionarAba(const QString& titulo);
    // The tab with that caption; null when none.
    RibbonTab* Aba(const QString& titulo) const;
    QList<RibbonTab*> Abas() const { return FAbas; }

    RibbonTab* AbaAtiva() const;
    void DefinirAbaAtiva(RibbonTab* aba);
    // A hidden tab keeps its groups and commands; hiding the active tab activates another
    // visible one.
    void DefinirAbaVisivel(RibbonTab* aba, bool visivel);
    bool AbaVisivel(RibbonTab* aba) const;

    QTabBar* BarraDeAbas() const { return FBarra; }

signals:
    void abaAtivaAlterada(tessarine::RibbonTab* aba);

private:
    QTabBar* FBarra;
    QStackedWidget* FPaginas;
    QList<RibbonTab*> FAbas;
};

}  // namespace tessarine
