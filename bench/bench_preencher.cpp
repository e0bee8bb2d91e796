// The whole-database fill on a real database, timed by phase: reading the schema,
// planning (keys, counters, unique values fixed ahead), writing every table through
// the bulk loaders, committing. Driven by bench/bench_preencher.sh; usable alone:
//
//   bench_preencher --driver ID --database BANCO [--server S --port P --user U --password W]
//                   [-n N] [--semente S]
//
// Prints one line per table and one line per phase, then the total and the rows/s.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <QCoreApplication>
#include <QSqlDatabase>

#include "core/base/Conversoes.h"
#include "core/fill/Preenchimento.h"
#include "core/fill/Projeto.h"
#include "db/DataModule.h"
#include "db/Preenchimento.h"

using namespace tessarine;

namespace {

double Desde(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SetFormatSettings(TFormatSettings::PtBR());
    TParametrosConexao p;
    int64_t n = 100000;
    uint64_t semente = 1;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string o = argv[i], v = argv[i + 1];
        if (o == "--driver") p.DriverID = v;
        else if (o == "--database") p.Database = v;
        else if (o == "--server") p.Server = v;
        else if (o == "--port") p.Port = v;
        else if (o == "--user") p.User_Name = v;
        else if (o == "--password") p.Password = v;
        else if (o == "-n") n = std::stoll(v);
        else if (o == "--semente") semente = std::stoull(v);
        else {
            std::fprintf(stderr, "opção desconhecida: %s\n", o.c_str());
            return 2;
        }
    }
    try {
        TData_Module dm;
        dm.AbrirConexao(p);
        const auto t0 = std::chrono::steady_clock::now();
        const TEsquema esquema = dm.LerEsquema();
        const double tEsquema = Desde(t0);
        const TProjetoPreenchimento projeto = InferirProjeto(esquema, {}, n, dm.Dialeto());
        TOpcoesPreenchimento opcoes;
        opcoes.Semente = semente;

        QSqlDatabase db = dm.Conexao();
        const TDialetoSQL dialeto = dm.Dialeto();
        if (!db.transaction()) throw EErroBanco("sem transação");
        auto t1 = std::chrono::steady_clock::now();
        TPreenchimento preenchimento(esquema, projeto, dialeto, opcoes);
        TLeitorBanco leitor(db, dialeto);
        preenchimento.Planejar(&leitor);
        const double tPlano = Desde(t1);
        t1 = std::chrono::steady_clock::now();
        TEscritorBanco escritor(db, dialeto);
        std::string tabela;
        auto inicioTabela = std::chrono::steady_clock::now();
        const TResultadoPreenchimento r = preenchimento.Executar(escritor, [&](const TAndamentoPreenchimento& a) {
            if (a.Tabela != tabela) {
                if (!tabela.empty()) std::printf("  %-14s %8.3f s\n", tabela.c_str(), Desde(inicioTabela));
                tabela = a.Tabela;
                inicioTabela = std::chrono::steady_clock::now();
            }
            return true;
        });
        std::printf("  %-14s %8.3f s\n", tabela.c_str(), Desde(inicioTabela));
        const double tCarga = Desde(t1);
        t1 = std::chrono::steady_clock::now();
        if (!db.commit()) throw EErroBanco("COMMIT falhou");
        const double tCommit = Desde(t1);
        const double total = Desde(t0);
        int64_t linhas = 0;
        for (const auto& [t, l] : r.Linhas) linhas += l;
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        std::printf("esquema %.3f s, plano %.3f s, carga %.3f s, commit %.3f s\n", tEsquema, tPlano, tCarga, tCommit);
        std::printf("%lld linhas em %zu tabelas em %.3f s: %.0f linhas/s; memória máxima %ld MB\n",
                    static_cast<long long>(linhas), r.Linhas.size(), total, static_cast<double>(linhas) / total,
                    uso.ru_maxrss / 1024);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
