// The commands of the "Preencher Banco" tab: the project file, the script and the fill.
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QSet>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <Qsci/qsciscintilla.h>

#include <map>

#include "core/fill/Ordem.h"
#include "db/DataModule.h"
#include "db/TextoQt.h"
#include "ui/common/Comando.h"
#include "ui/common/Prompt.h"
#include "ui/fill/FramePreenchimento.h"
#include "ui/fill/TrabalhoPreenchimento.h"

namespace tessarine {

namespace {

// Passed to both the open and the save dialogs, so project files are listed first and any other
// file can still be picked.
const QString kFiltroProjeto = QStringLiteral("Projetos de preenchimento (*.tessproj);;Todos os arquivos (*)");
// Given to the save dialog helper twice: as the suffix of the default name "projeto.tessproj" and
// as the extension the chosen name must carry.
const QString kExtensaoProjeto = QStringLiteral(".tessproj");
// Above this many rows the script is confirmed first (the editor's own limit).
constexpr int64_t kLimiteScript = 10000;

// Formats the count with Brazilian grouping and uses the singular word only when n is exactly 1.
// Plural(0, "tabela", "tabelas") gives "0 tabelas", Plural(1, …) gives "1 tabela" and Plural(1000,
// …) gives "1.000 tabelas".
QString Plural(qint64 n, const QString& um, const QString& varios) {
    return NumeroBR(n) + QLatin1Char(' ') + (n == 1 ? um : varios);
}

QString Velocidade(qint64 linhas, double segundos) {
    return segundos > 0 ? NumeroBR(static_cast<qint64>(static_cast<double>(linhas) / segundos)) + QStringLiteral(" linhas/s")
                        : QStringLiteral("— linhas/s");
}

}  // namespace

// Returns false without doing anything while a job runs. Otherwise it returns the result of
// ExecutarComando for the lambda, which loads, checks and adjusts the file before the frame takes
// it.
bool TFramePreenchimento::AbrirProjeto() {
    if (Executando()) return false;
    return ExecutarComando(this, [this] {
        const QString arquivo = prompt().ArquivoParaAbrir(this, QStringLiteral("Abrir Projeto"), kFiltroProjeto);
        // An empty name means the dialog was dismissed: the current project, checks and tree stay
        // as they were.
        if (arquivo.isEmpty()) return;
        // The file is read into a separate object, so a read error or the limit check below throws
        // before FProjeto, FEscolhidas or the tree are touched.
        TProjetoPreenchimento lido;
        lido.Carregar(S(arquivo));
        // The spin box cannot hold more than its maximum (set in CriarControles), so a larger
        // stored count is refused here instead of being silently clamped by setValue later.
        if (lido.LinhasPorTabela && *lido.LinhasPorTabela > spnLinhasPadrao->maximum())
            throw std::runtime_error(S(QStringLiteral("O projeto %1 pede %2 linhas por tabela, mais do que o máximo "
                                                      "de %3.")
                                           .arg(QFileInfo(arquivo).fileName(), NumeroBR(*lido.LinhasPorTabela),
                                                NumeroBR(spnLinhasPadrao->maximum()))));
        // Adjusts the loaded project to the connected schema; the returned differences feed both
        // the list above the tree and the status line.
        const std::vector<TDiferencaEsquema> diferencas = AjustarProjetoAoEsquema(lido, FEsquema, FDm.Dialeto());
        // The tables of the database the project does not name get the inferred records
        // (shown unchecked).
        FEscolhidas.clear();
        // Iterates the schema, not the project, so only tables the project names that still exist
        // in the database end up chosen.
        for (const auto& t : FEsquema.Tabelas)
            if (lido.Tabela(t.Nome)) FEscolhidas.insert(Q(t.Nome));
        // Runs after FEscolhidas is filled, so the tables it adds for the database's new tables
        // stay unchecked.
        AcrescentarTabelasNovas(lido, FEsquema, FDm.Dialeto());
        // A project saved before it kept "Linhas por tabela" leaves the field as it is.
        if (lido.LinhasPorTabela) spnLinhasPadrao->setValue(static_cast<int>(*lido.LinhasPorTabela));
        // Only from here does the frame hold the new project; every step above could still throw
        // without changing anything.
        FProjeto = std::move(lido);
        // The sample and its seed came from the previous project, so they are dropped.
        DescartarAmostra();
        PreencherArvore();
        MostrarDiferencas(diferencas);
        // Taken after PreencherArvore has applied the check marks and after the spin box got its
        // new value, since TextoProjeto reads both; a project just opened therefore counts as
        // saved.
        FTextoSalvo = TextoProjeto();
        emit ProjetoSubstituido();
        // With 3 tables and no differences the line reads "Projeto aberto: x.tessproj (3 tabelas
        // do projeto; nenhuma diferença em relação ao banco)."
        lblSituacao->setText(QStringLiteral("Projeto aberto: %1 (%2 do projeto; %3).")
                                 .arg(QFileInfo(arquivo).fileName(),
                                      Plural(FEscolhidas.size(), QStringLiteral("tabela"), QStringLiteral("tabelas")),
                                      diferencas.empty() ? QStringLiteral("nenhuma diferença em relação ao banco")
                                                         : Plural(static_cast<qint64>(diferencas.size()),
                                                                  QStringLiteral("diferença"), QStringLiteral("diferenças")) +
                                                               QStringLiteral(" em relação ao banco, listadas acima")));
    });
}

// Rereads the schema and adjusts a copy of the project; FEsquema and FProjeto are replaced only
// after every step that can throw has succeeded.
bool TFramePreenchimento::RecarregarEsquema() {
    if (Executando()) return false;
    return ExecutarComando(this, [this] {
        TEsquema novo = FDm.LerEsquema();
        // The project holds every table of the tab, checked or not: each keeps what it had
        // where its table and columns still exist.
        TProjetoPreenchimento ajustado = CopiarProjeto(FProjeto);
        std::vector<TDiferencaEsquema> diferencas = AjustarProjetoAoEsquema(ajustado, novo, FDm.Dialeto());
        // Tables new to the database are added to the project but not to FEscolhidas, so their
        // messages get an extra sentence telling the user to check them.
        for (TDiferencaEsquema& d : AcrescentarTabelasNovas(ajustado, novo, FDm.Dialeto())) {
            d.Mensagem += " Ela está desmarcada: marque-a para preenchê-la.";
            diferencas.push_back(std::move(d));
        }
        // The old order is kept to look up which items were expanded before PreencherArvore clears
        // the tree.
        const QStringList antes = FOrdem;
        FEsquema = std::move(novo);
        FProjeto = std::move(ajustado);
        DescartarAmostra();
        // Drops chosen tables that no longer exist in the new schema. erase returns the following
        // iterator, so the loop advances only through the ternary.
        for (auto it = FEscolhidas.begin(); it != FEscolhidas.end();)
            it = FEsquema.Tabela(S(*it)) ? std::next(it) : FEscolhidas.erase(it);
        // Expansion is read from the old tree before it is rebuilt; a table that vanished has no
        // item afterwards and is simply skipped.
        QSet<QString> expandidas;
        for (const QString& t : antes)
            if (QTreeWidgetItem* item = Item(t); item && item->isExpanded()) expandidas.insert(t);
        PreencherArvore();
        for (const QString& t : expandidas)
            if (QTreeWidgetItem* item = Item(t)) item->setExpanded(true);
        MostrarDiferencas(diferencas);
        emit ProjetoSubstituido();
        // With two changes the line reads "Esquema relido: 2 mudanças, listadas acima; …"; with
        // none it gives the table count of the new FOrdem.
        lblSituacao->setText(diferencas.empty()
                                 ? QStringLiteral("Esquema relido: nada mudou (%1).")
                                       .arg(Plural(FOrdem.size(), QStringLiteral("tabela"), QStringLiteral("tabelas")))
                                 : QStringLiteral("Esquema relido: %1 acima; o projeto foi ajustado e mantém a "
                                                  "configuração do que ainda existe.")
                                       .arg(Plural(static_cast<qint64>(diferencas.size()), QStringLiteral("mudança, listada"),
                                                   QStringLiteral("mudanças, listadas"))));
    });
}

// Replaces the list contents on every call; an empty vector hides both the label and the list.
void TFramePreenchimento::MostrarDiferencas(const std::vector<TDiferencaEsquema>& diferencas) {
    lstDiferencas->clear();
    for (const TDiferencaEsquema& d : diferencas) {
        // A new column's inferred source by its readable names, as the tree shows it.
        const TTabelaProjeto* t = FProjeto.Tabela(d.Tabela);
        // Only a ColunaNova difference on a table the project has, whose model knows the column,
        // gets the rewritten message; every other difference shows its own Mensagem unchanged.
        const TCampoConfig* c = d.Tipo == TDiferencaEsquema::TTipo::ColunaNova && t ? t->Modelo.GetCampo(d.Coluna) : nullptr;
        const QString fonte = c ? FonteLegivel(*c) : QString();
        // If the new column's readable source is empty, the message ends with "fonte inferida:
        // nenhuma".
        lstDiferencas->addItem(c ? QStringLiteral("A coluna %1.%2 não está no projeto; fonte inferida: %3.")
                                       .arg(Q(d.Tabela), Q(d.Coluna), fonte.isEmpty() ? QStringLiteral("nenhuma") : fonte)
                                 : Q(d.Mensagem));
    }
    lblDiferencas->setVisible(!diferencas.empty());
    lstDiferencas->setVisible(!diferencas.empty());
}

// Writes ProjetoMarcado rather than FProjeto: only checked tables, plus the current "Linhas por
// tabela", go to the file.
bool TFramePreenchimento::SalvarProjeto() {
    if (Executando()) return false;
    return ExecutarComando(this, [this] {
        const QString arquivo = ArquivoParaSalvarComExtensao(this, QStringLiteral("Salvar Projeto"), kFiltroProjeto,
                                                             QStringLiteral("projeto") + kExtensaoProjeto, kExtensaoProjeto);
        if (arquivo.isEmpty()) return;
        ProjetoMarcado().Salvar(S(arquivo));
        // Resets the baseline that ProjetoNaoSalvo compares against to what was just written.
        FTextoSalvo = TextoProjeto();
        lblSituacao->setText(QStringLiteral("Projeto salvo: ") + QFileInfo(arquivo).fileName());
    });
}

// Builds the job options from the widgets and the frame's state at the moment the job starts.
TOpcoesPreenchimento TFramePreenchimento::Opcoes() const {
    TOpcoesPreenchimento o;
    o.LinhasPorTabela = spnLinhasPadrao->value();
    o.InformarGravacao = true;
    // The seed of the sample shown, so that the run writes its rows; a project's own seed
    // has the last word.
    if (!FProjeto.Semente && FSementeAmostra) o.Semente = FSementeAmostra;
    // Tables are listed in FOrdem order, filtered by FEscolhidas.
    for (const QString& t : FOrdem)
        if (FEscolhidas.contains(t)) o.Tabelas.push_back(S(t));
    return o;
}

// Estimates the rows of all checked tables. Marcadas follows FOrdem, so a parent seen earlier is
// already in the map when its child needs it. A per-parent range counts Maximo times the parent's
// rows, or times the default if the parent was not seen; otherwise the table's Quantidade, else
// the spin box. Example: pedidos at the default 100 and itens at "1-5 por pedidos" give 100 + 5 ×
// 100 = 600.
int64_t TFramePreenchimento::LinhasEstimadas() const {
    std::map<QString, int64_t> linhas;
    int64_t total = 0;
    for (const QString& nome : Marcadas()) {
        const TTabelaProjeto* t = FProjeto.Tabela(S(nome));
        int64_t n = spnLinhasPadrao->value();
        if (t && !t->PorLinhaDe.empty()) {
            const auto pai = linhas.find(Q(t->PorLinhaDe));
            n = t->Maximo * (pai != linhas.end() ? pai->second : spnLinhasPadrao->value());
        } else if (t && t->Quantidade) {
            n = *t->Quantidade;
        }
        linhas[nome] = n;
        // With ranges this is an upper bound, since each parent row counts for its maximum.
        total += n;
    }
    return total;
}

// The three commands share Iniciar: script (neither flag), sample (amostra set, nothing executed)
// and execution.
bool TFramePreenchimento::GerarScript() { return Iniciar(false); }
bool TFramePreenchimento::GerarAmostra() { return Iniciar(false, true); }
bool TFramePreenchimento::Executar() { return Iniciar(true); }

// Validates, resets the progress display and starts a TTrabalhoPreenchimento; the frame learns how
// the job ended only through the Concluido and Falhou signals connected below.
bool TFramePreenchimento::Iniciar(bool executar, bool amostra) {
    if (Executando()) return false;
    return ExecutarComando(this, [this, executar, amostra] {
        // Checked on FEscolhidas: an empty choice gives a warning and returns without an error.
        if (FEscolhidas.isEmpty()) {
            prompt().Aviso(this, QStringLiteral("Marque ao menos uma tabela para preencher."));
            return;
        }
        if (!FDm.Conectado())
            throw std::runtime_error("Não há conexão com o banco de dados. Use \"Conectar\" e abra \"Preencher Banco\" "
                                     "novamente.");
        // Kept in a member so the confirmation and the total bar use the same estimate.
        FLinhasEsperadas = LinhasEstimadas();
        // Zero happens when every checked table resolves to 0 rows, for example a default of 0 and
        // no table with its own count.
        if (FLinhasEsperadas == 0) {
            prompt().Aviso(this, QStringLiteral("Não há linhas a gerar: as tabelas marcadas estão com 0 linhas (em "
                                                "\"Linhas por tabela\" ou na coluna \"Linhas\"). Nada foi %1.")
                                     .arg(executar ? QStringLiteral("gravado no banco") : QStringLiteral("gerado")));
            return;
        }
        // Only script generation asks; execution and the sample never prompt here. With a limit of
        // 10000, an estimate of exactly 10000 passes and 10001 asks.
        if (!executar && !amostra && FLinhasEsperadas > kLimiteScript &&
            !prompt().Confirmar(this, QStringLiteral("O script terá cerca de %1 linhas, mais do que o limite de %2 do "
                                                     "editor, e pode ficar grande e lento para exibir. Deseja gerá-lo "
                                                     "mesmo assim?")
                                          .arg(NumeroBR(FLinhasEsperadas), NumeroBR(kLimiteScript))))
            return;
        // Remembered for Terminou and Falhou, which run later and must know which mode ended.
        FExecutar = executar;
        FAmostra = amostra;
        // The checked tables at the start, so Falhou knows which progress cells to reset.
        FTabelasDoTrabalho = Marcadas();
        // A sample leaves the Progresso column alone, so the last run's results stay visible.
        // Every name in FOrdem has a top-level item, which is why Item(t) is used without a check.
        if (!amostra)
            for (const QString& t : FOrdem) Item(t)->setText(ColProgresso, QString());
        // A 0..1 range at value 0 shows an empty, determinate bar until the first report arrives.
        pbTabela->setRange(0, 1);
        pbTabela->setValue(0);
        // Clamped to 1..INT32_MAX because QProgressBar takes int: an estimate of 3000000000 rows
        // becomes 2147483647, and 0 would become 1.
        pbTotal->setRange(0, static_cast<int>(std::min<int64_t>(std::max<int64_t>(FLinhasEsperadas, 1), INT32_MAX)));
        pbTotal->setValue(0);
        lblSituacao->setText(executar  ? QStringLiteral("Preenchendo o banco...")
                             : amostra ? QStringLiteral("Gerando a amostra (nada é gravado)...")
                                       : QStringLiteral("Gerando o script..."));
        // The job is parented to this frame; Terminou and Falhou schedule its deletion and set
        // FTrabalho to null.
        FTrabalho = new TTrabalhoPreenchimento(FDm, FEsquema, FProjeto, Opcoes(),
                                               executar  ? TTrabalhoPreenchimento::Modo::Executar
                                               : amostra ? TTrabalhoPreenchimento::Modo::Amostra
                                                         : TTrabalhoPreenchimento::Modo::Script,
                                               this);
        // Set after construction and before Iniciar is called on the job.
        FTrabalho->LinhasAmostra = spnLinhasAmostra->value();
        connect(FTrabalho, &TTrabalhoPreenchimento::Andamento, this, &TFramePreenchimento::MostrarAndamento);
        connect(FTrabalho, &TTrabalhoPreenchimento::Concluido, this, &TFramePreenchimento::Terminou);
        connect(FTrabalho, &TTrabalhoPreenchimento::Falhou, this, &TFramePreenchimento::Falhou);
        // With FTrabalho set, AtualizarComandos disables the editing commands and the tree and
        // enables Cancelar.
        AtualizarComandos();
        emit EstadoAlterado();
        // Started right before the job, so the time reported in Terminou covers the whole run.
        FRelogio.start();
        FTrabalho->Iniciar();
    });
}

// Asks the job to stop; the job's end still arrives later by signal. Cancelar's enabled state
// reads FTrabalho->CancelamentoPedido(), which AtualizarComandos consults right after.
void TFramePreenchimento::Cancelar() {
    if (!FTrabalho) return;
    FTrabalho->Cancelar();
    lblSituacao->setText(QStringLiteral("Cancelando: desfazendo o que foi gravado..."));
    AtualizarComandos();
}

void TFramePreenchimento::MostrarAndamento(const TAndamentoTela& a) {
    // Reports that arrive after Terminou or Falhou cleared FTrabalho are ignored.
    if (!FTrabalho) return;
    if (a.Etapa == static_cast<int>(TEtapaPreenchimento::Gravacao)) {
        // Every row is with the server; the commit has no rows to count and cannot be
        // stopped halfway.
        FGravando = true;
        // A 0..0 range makes QProgressBar show a busy indicator; FimDaGravacao turns it back into
        // a normal bar.
        pbTabela->setRange(0, 0);
        pbTotal->setValue(pbTotal->maximum());
        lblSituacao->setText(QStringLiteral("Gravando (COMMIT): %1 em %2 entregues ao banco; aguarde a confirmação "
                                            "do servidor... · %3")
                                 .arg(Plural(a.Total, QStringLiteral("linha"), QStringLiteral("linhas")),
                                      Plural(a.Tabelas, QStringLiteral("tabela"), QStringLiteral("tabelas")),
                                      Velocidade(a.Total, a.Segundos)));
        // With FGravando set, AtualizarComandos disables Cancelar for the rest of the commit.
        AtualizarComandos();
        emit EstadoAlterado();
        return;
    }
    // Suffix for the status line: nothing while loading, and any stage not listed falls to "
    // (sequência)".
    const QString etapa =
        a.Etapa == static_cast<int>(TEtapaPreenchimento::Carga)          ? QString()
        : a.Etapa == static_cast<int>(TEtapaPreenchimento::Atualizacao)  ? QStringLiteral(" (chaves do ciclo)")
        : a.Etapa == static_cast<int>(TEtapaPreenchimento::Planejamento) ? QStringLiteral(" (planejamento)")
                                                                          : QStringLiteral(" (sequência)");
    // The range is at least 1 and the value is 1 for a table with 0 rows, so an empty table shows
    // a full bar.
    pbTabela->setRange(0, static_cast<int>(std::min<qint64>(std::max<qint64>(a.Linhas, 1), INT32_MAX)));
    pbTabela->setValue(static_cast<int>(std::min<qint64>(a.Linhas > 0 ? a.Feitas : 1, INT32_MAX)));
    // The total bar only grows: if the run passes the estimate, say 650 against 600, the maximum
    // becomes 650 so the value stays inside the range.
    if (a.Total > pbTotal->maximum()) pbTotal->setMaximum(static_cast<int>(std::min<qint64>(a.Total, INT32_MAX)));
    pbTotal->setValue(static_cast<int>(std::min<qint64>(a.Total, INT32_MAX)));
    // Only load-stage reports of a run that is not a sample write "X de Y" in the tree; other
    // stages leave the cell alone.
    if (QTreeWidgetItem* item = Item(a.Tabela); item && !FAmostra && a.Etapa == static_cast<int>(TEtapaPreenchimento::Carga))
        item->setText(ColProgresso, QStringLiteral("%1 de %2").arg(NumeroBR(a.Feitas), NumeroBR(a.Linhas)));
    // The arg calls are chained in steps because the index and table count are ints while the rest
    // are strings; the index is shown one-based.
    lblSituacao->setText(QStringLiteral("Tabela %1%2 (%3 de %4): %5 de %6 linhas. Total: %7 · %8")
                             .arg(a.Tabela, etapa)
                             .arg(a.Indice + 1)
                             .arg(a.Tabelas)
                             .arg(NumeroBR(a.Feitas), NumeroBR(a.Linhas),
                                  Plural(a.Total, QStringLiteral("linha"), QStringLiteral("linhas")),
                                  Velocidade(a.Total, a.Segundos)));
}

// Handles both modes. A sample takes the job's rows and branches off; script and execution update
// the tree, bars and status.
void TFramePreenchimento::Terminou(const TResultadoPreenchimento& r, const QString& script) {
    if (FAmostra && FTrabalho) {
        // Read before deleteLater, while the job object is still valid.
        FLinhasAmostra = FTrabalho->Amostra();
        FTrabalho->deleteLater();
        FTrabalho = nullptr;
        TerminouAmostra(r);
        return;
    }
    if (FTrabalho) FTrabalho->deleteLater();
    FTrabalho = nullptr;
    // Turns the table bar back into a determinate one if the commit stage left it busy.
    FimDaGravacao();
    qint64 total = 0;
    QStringList tabelas;
    // The per-table counts come from the result, not from the estimate, and every table it lists
    // goes into the signal's list.
    for (const auto& [tabela, linhas] : r.Linhas) {
        total += linhas;
        tabelas << Q(tabela);
        if (QTreeWidgetItem* item = Item(Q(tabela)))
            item->setText(ColProgresso, FExecutar ? Plural(linhas, QStringLiteral("linha gravada"),
                                                           QStringLiteral("linhas gravadas"))
                                                  : Plural(linhas, QStringLiteral("linha no script"),
                                                           QStringLiteral("linhas no script")));
    }
    // Ranges per parent row may draw no row at all: then nothing was written, and no bar says
    // otherwise.
    if (total == 0 && r.LinhasAtualizadas == 0) {
        pbTabela->setValue(0);
        pbTotal->setValue(0);
        lblSituacao->setText(FExecutar ? QStringLiteral("Nenhuma linha foi gerada para as tabelas marcadas: nada foi "
                                                        "gravado no banco.")
                                       : QStringLiteral("Nenhuma linha foi gerada para as tabelas marcadas: o script "
                                                        "não tem INSERTs."));
        // The script is still shown and focused even though it has no INSERTs.
        if (!FExecutar) {
            edtSQL->setText(script);
            pgcPaginas->setCurrentWidget(edtSQL);
        }
        AtualizarComandos();
        emit EstadoAlterado();
        return;
    }
    // The total bar now ends at the actual count (at least 1), replacing the estimate.
    pbTotal->setMaximum(static_cast<int>(std::min<qint64>(std::max<qint64>(total, 1), INT32_MAX)));
    pbTotal->setValue(pbTotal->maximum());
    QString fim = FExecutar ? QStringLiteral("Preenchimento concluído: ") : QStringLiteral("Script gerado: ");
    fim += Plural(total, QStringLiteral("linha"), QStringLiteral("linhas")) + QStringLiteral(" em ") +
           Plural(static_cast<qint64>(r.Linhas.size()), QStringLiteral("tabela"), QStringLiteral("tabelas"));
    if (r.LinhasAtualizadas > 0)
        fim += QStringLiteral(", ") + Plural(r.LinhasAtualizadas, QStringLiteral("linha completada"),
                                             QStringLiteral("linhas completadas")) + QStringLiteral(" por UPDATE");
    if (!r.SequenciasAvancadas.empty())
        fim += QStringLiteral(", ") + Plural(static_cast<qint64>(r.SequenciasAvancadas.size()),
                                             QStringLiteral("sequência avançada"), QStringLiteral("sequências avançadas"));
    // Wall time since Iniciar in seconds; under 10 s it is shown with two decimals ("3,45"),
    // otherwise with one ("12,3").
    const double segundos = static_cast<double>(FRelogio.elapsed()) / 1000.0;
    fim += QStringLiteral(" em %1 s, %2 (semente %3).")
               .arg(QLocale(QLocale::Portuguese, QLocale::Brazil).toString(segundos, 'f', segundos < 10 ? 2 : 1),
                    Velocidade(total, segundos))
               .arg(r.Semente);
    lblSituacao->setText(fim);
    if (!FExecutar) {
        edtSQL->setText(script);
        pgcPaginas->setCurrentWidget(edtSQL);
    }
    AtualizarComandos();
    emit EstadoAlterado();
    if (FExecutar) {
        // The sample's rows are written now: the next run draws a seed of its own.
        FSementeAmostra.reset();
        // Emitted only after a real execution, with every table in the result.
        emit Preenchido(tabelas);
    }
}

// Returns at once when there are no sample rows, so the message below appears only when a sample
// was actually dropped.
void TFramePreenchimento::DescartarAmostra() {
    if (FLinhasAmostra.empty()) return;
    FLinhasAmostra.clear();
    FSementeAmostra.reset();
    {
        // Signals are blocked so clearing the combo does not call MostrarAmostra through
        // currentIndexChanged; the grid is emptied explicitly below.
        const QSignalBlocker bloqueio(cmbAmostraTabela);
        cmbAmostraTabela->clear();
    }
    cmbAmostraTabela->setEnabled(false);
    // An empty name matches no sample and just empties the grid.
    MostrarAmostra(QString());
    lblAmostra->setText(QStringLiteral("A amostra anterior foi descartada porque o projeto ou o esquema mudou: use "
                                       "\"Gerar Amostra\" de novo."));
}

void TFramePreenchimento::TerminouAmostra(const TResultadoPreenchimento& r) {
    // Kept so Opcoes passes this seed to the next Executar or Gerar Script while the project has
    // no seed of its own.
    FSementeAmostra = r.Semente;
    pbTabela->setValue(pbTabela->maximum());
    pbTotal->setValue(pbTotal->maximum());
    // The table in view before the regeneration, shown again below if the new sample still has it.
    const QString atual = cmbAmostraTabela->currentData().toString();
    {
        // Blocked while refilling, so adding items does not redraw the grid once per table.
        const QSignalBlocker bloqueio(cmbAmostraTabela);
        cmbAmostraTabela->clear();
        for (const TAmostraTabela& a : FLinhasAmostra)
            cmbAmostraTabela->addItem(QStringLiteral("%1 (%2)").arg(Q(a.Tabela),
                                                                   Plural(a.Total, QStringLiteral("linha"),
                                                                          QStringLiteral("linhas"))),
                                      Q(a.Tabela));
    }
    const QStringList tabelas = TabelasAmostra();
    cmbAmostraTabela->setEnabled(!tabelas.isEmpty());
    // Falls back to the first table; value(0) on an empty list gives an empty string, which leaves
    // the grid empty.
    MostrarAmostra(tabelas.contains(atual) ? atual : tabelas.value(0));
    const QString texto =
        tabelas.isEmpty()
            ? QStringLiteral("A amostra não tem linhas: as tabelas marcadas não geram nenhuma.")
            : QStringLiteral("Amostra de %1 (semente %2): %3 de cada uma. Nada foi gravado; \"Executar\" e \"Gerar "
                             "Script\" usam esta semente e geram estas mesmas linhas enquanto o banco e o projeto não "
                             "mudarem.")
                  .arg(Plural(tabelas.size(), QStringLiteral("tabela"), QStringLiteral("tabelas")))
                  .arg(r.Semente)
                  .arg(spnLinhasAmostra->value() == 1
                           ? QStringLiteral("a primeira linha")
                           : QStringLiteral("as primeiras %1 linhas").arg(NumeroBR(spnLinhasAmostra->value())));
    lblAmostra->setText(texto);
    lblSituacao->setText(QStringLiteral("Amostra gerada (semente %1): veja a página \"Amostra\".").arg(r.Semente));
    pgcPaginas->setCurrentWidget(pagAmostra);
    AtualizarComandos();
    emit EstadoAlterado();
}

// A table bar with maximum 0 can only come from the commit stage. The comma operator keeps both
// calls under the if, restoring a full 0..1 bar.
void TFramePreenchimento::FimDaGravacao() {
    FGravando = false;
    if (pbTabela->maximum() == 0) pbTabela->setRange(0, 1), pbTabela->setValue(pbTabela->maximum());
}

// Common end for failures and cancellations; it releases the job before touching the display.
void TFramePreenchimento::Falhou(const QString& mensagem, bool cancelado) {
    if (FTrabalho) FTrabalho->deleteLater();
    FTrabalho = nullptr;
    FimDaGravacao();
    // A sample run uses an empty list and leaves the tree alone. Otherwise, tables whose progress
    // cell has text show "desfeito" after an execution, or are cleared after a script.
    for (const QString& t : FAmostra ? QStringList() : FTabelasDoTrabalho)
        if (QTreeWidgetItem* item = Item(t); item && !item->text(ColProgresso).isEmpty())
            item->setText(ColProgresso, FExecutar ? QStringLiteral("desfeito") : QString());
    pbTabela->setValue(0);
    pbTotal->setValue(0);
    AtualizarComandos();
    emit EstadoAlterado();
    // A cancel only updates the status line; it opens no dialog.
    if (cancelado) {
        lblSituacao->setText(FExecutar ? QStringLiteral("Preenchimento cancelado: tudo o que foi gravado foi desfeito; "
                                                        "nenhuma linha ficou no banco.")
                             : FAmostra ? QStringLiteral("Geração da amostra cancelada.")
                                        : QStringLiteral("Geração do script cancelada."));
        return;
    }
    lblSituacao->setText((FExecutar  ? QStringLiteral("O preenchimento falhou: ")
                          : FAmostra ? QStringLiteral("A geração da amostra falhou: ")
                                     : QStringLiteral("A geração do script falhou: ")) +
                         mensagem);
    // Only a real failure opens an error dialog, after the status line already shows the message.
    prompt().Erro(this, mensagem);
}

}  // namespace tessarine
