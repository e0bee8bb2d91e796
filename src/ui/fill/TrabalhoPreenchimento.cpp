/*
 * Runs one fill job (executing it, drawing a sample or writing a script) on a thread of its own.
 * The constructor builds the job's own copy of the project. Iniciar starts a QThread that runs
 * Rodar. Rodar calls the data module with a progress callback, which turns reports into throttled
 * Andamento signals and checks the cancel flag. The job ends by emitting Concluido, or Falhou with
 * whether it was cancelled.
 */
#include "ui/fill/TrabalhoPreenchimento.h"

#include <QElapsedTimer>

#include <exception>
#include <string>

#include "db/DataModule.h"

namespace tessarine {

// Rebuilds the project from its bytes, so the worker gets a separate object built from those bytes
// rather than the caller's project.
TProjetoPreenchimento CopiarProjeto(const TProjetoPreenchimento& projeto) {
    TProjetoPreenchimento copia;
    copia.CarregarDeBytes(projeto.Bytes());
    return copia;
}

TTrabalhoPreenchimento::TTrabalhoPreenchimento(TData_Module& dm, const TEsquema& esquema,
                                               const TProjetoPreenchimento& projeto, TOpcoesPreenchimento opcoes,
                                               Modo modo, QObject* pai)
    : QObject(pai), FDm(dm), FEsquema(esquema), FProjeto(CopiarProjeto(projeto)), FOpcoes(std::move(opcoes)), FModo(modo) {
    // A function-local static runs this only once per process; the types must be registered to
    // travel in signals emitted from the worker thread.
    static const bool registrados = [] {
        qRegisterMetaType<TAndamentoTela>();
        qRegisterMetaType<TResultadoPreenchimento>();
        return true;
    }();
    (void)registrados;
}

// Setting FCancelar makes the progress callback return false, which asks the fill to stop; wait()
// then blocks until Rodar returns.
TTrabalhoPreenchimento::~TTrabalhoPreenchimento() {
    if (FThread) {
        FCancelar = true;
        FThread->wait();
        delete FThread;
    }
}

void TTrabalhoPreenchimento::Iniciar() {
    // The lambda captures this, so the job must outlive the thread; the destructor waits for it
    // for that reason.
    FThread = QThread::create([this] { Rodar(); });
    FThread->start();
}

void TTrabalhoPreenchimento::Rodar() {
    QElapsedTimer relogio;
    relogio.start();
    // Starts at -1000 so the first report passes the 50 ms test.
    qint64 ultimoAviso = -1000;
    qint64 total = 0, feitasNaEtapa = 0;
    std::string etapaAtual;
    auto progresso = [&](const TAndamentoPreenchimento& a) {
        if (FCancelar) return false;
        const std::string chave = a.Tabela + '\x1f' + std::to_string(static_cast<int>(a.Etapa));
        if (chave != etapaAtual) {
            etapaAtual = chave;
            feitasNaEtapa = 0;
        }
        if (a.Etapa == TEtapaPreenchimento::Carga) {
            // Adds only the new rows of a Carga step: reports of 0, 400 and 1000 for one table add
            // 0, 400 and 600.
            total += a.Feitas - feitasNaEtapa;
            feitasNaEtapa = a.Feitas;
        }
        const qint64 agora = relogio.elapsed();
        // At most every 50 ms, and always at a step's start and end.
        if (a.Feitas == 0 || a.Feitas == a.Linhas || agora - ultimoAviso >= 50) {
            ultimoAviso = agora;
            TAndamentoTela t;
            t.Tabela = QString::fromStdString(a.Tabela);
            t.Etapa = static_cast<int>(a.Etapa);
            t.Indice = static_cast<int>(a.Indice);
            t.Tabelas = static_cast<int>(a.Tabelas);
            t.Feitas = a.Feitas;
            t.Linhas = a.Linhas;
            t.Total = total;
            t.Segundos = static_cast<double>(agora) / 1000.0;
            emit Andamento(t);
        }
        return !FCancelar.load();
    };
    try {
        TResultadoPreenchimento r;
        QString script;
        if (FModo == Modo::Executar) {
            r = FDm.PreencherBanco(FEsquema, FProjeto, FOpcoes, progresso);
        } else if (FModo == Modo::Amostra) {
            TEscritorAmostra amostra(LinhasAmostra);
            r = FDm.EscreverPreenchimento(FEsquema, FProjeto, FOpcoes, amostra, progresso);
            FAmostra = amostra.Retirar();
        } else {
            std::string texto;
            r = FDm.ScriptPreenchimento(FEsquema, FProjeto, FOpcoes, [&](std::string_view s) { texto.append(s); },
                                        progresso);
            script = QString::fromUtf8(texto.data(), static_cast<qsizetype>(texto.size()));
        }
        emit Concluido(r, script);
    } catch (const std::exception& e) {
        // Passes the cancel flag along, so a cancelled run can be told apart from a failed one.
        emit Falhou(QString::fromUtf8(e.what()), FCancelar.load());
    } catch (...) {
        emit Falhou(QStringLiteral("Ocorreu um erro inesperado."), FCancelar.load());
    }
}

}  // namespace tessarine
