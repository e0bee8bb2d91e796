#pragma once
// The fill of the "Preencher Banco" tab run on a thread of its own: the window stays
// responsive and learns what happens through signals (queued to its thread). The schema
// and the project are copied at the start, so the window may change them meanwhile.
//
//     auto* t = new TTrabalhoPreenchimento(dm, esquema, projeto, opcoes, TTrabalhoPreenchimento::Modo::Executar);
//     connect(t, &TTrabalhoPreenchimento::Andamento, ...);
//     connect(t, &TTrabalhoPreenchimento::Concluido, ...);  // or Falhou
//     t->Iniciar();  // the owner deletes it (deleteLater) once Concluido or Falhou arrived
#include <QObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "core/fill/Esquema.h"
#include "core/fill/Preenchimento.h"
#include "core/fill/Projeto.h"

namespace tessarine {

class TData_Module;

// One report of progress, in the window's terms.
struct TAndamentoTela {
    QString Tabela;
    int Etapa = 0;        // TEtapaPreenchimento
    int Indice = 0;       // the table's position in the order, from 0
    int Tabelas = 0;      // tables in the order
    qint64 Feitas = 0;    // rows of this step handed over
    qint64 Linhas = 0;    // rows of this step
    qint64 Total = 0;     // rows of every load step handed over so far
    double Segundos = 0;  // since the start
};

class TTrabalhoPreenchimento : public QObject {
    Q_OBJECT
public:
    // Amostra: the first LinhasAmostra rows of each table (TEscritorAmostra), in Amostra()
    // once Concluido arrived; nothing is written.
    enum class Modo { Executar, Script, Amostra };

    TTrabalhoPreenchimento(TData_Module& dm, const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                           TOpcoesPreenchimento opcoes, Modo modo, QObject* pai = nullptr);
    ~TTrabalhoPreenchimento() override;

    // Starts the thread. Deleting the object cancels the fill and waits for the thread.
    void Iniciar();
    // Asks the fill to stop: it rolls back and Falhou reports the cancel.
    void Cancelar() { FCancelar = true; }
    bool CancelamentoPedido() const { return FCancelar; }
    // Modo::Amostra: rows kept per table (set before Iniciar) and, after Concluido, the rows.
    int64_t LinhasAmostra = 5;
    const std::vector<TAmostraTabela>& Amostra() const { return FAmostra; }

signals:
    void Andamento(const tessarine::TAndamentoTela& andamento);
    // Rows per table in order; the script (Modo::Script) as UTF-8 text.
    void Concluido(const tessarine::TResultadoPreenchimento& resultado, const QString& script);
    // cancelado: the user asked for it; the message is the engine's.
    void Falhou(const QString& mensagem, bool cancelado);

private:
    void Rodar();

    TData_Module& FDm;
    TEsquema FEsquema;
    TProjetoPreenchimento FProjeto;
    TOpcoesPreenchimento FOpcoes;
    Modo FModo;
    std::atomic<bool> FCancelar{false};
    QThread* FThread = nullptr;
    std::vector<TAmostraTabela> FAmostra;  // written by the thread before Concluido
};

// A copy of a project (its records included), through its own text.
TProjetoPreenchimento CopiarProjeto(const TProjetoPreenchimento& projeto);

}  // namespace tessarine

Q_DECLARE_METATYPE(tessarine::TAndamentoTela)
Q_DECLARE_METATYPE(tessarine::TResultadoPreenchimento)
