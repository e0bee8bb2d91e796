// Direct loading throughput: feeds pre-built rows (1 M x 10 columns by default) to the
// data module's direct loader, or writes the same rows as a CSV file for the servers'
// own loaders. Driven by bench/bench_carga.sh.
//
//   bench_carga --csv ARQ [-n N]
//   bench_carga --driver ID --database BANCO [--server S --port P --user U --password W]
//               [-n N] [--tabela T] [--so-insert]
//
// The rows: counter, name, CPF, e-mail, phone, birth date, city, UF, list item, fixed
// decimal. 4,096 distinct rows are made up front with the core's generators and
// repeated with the counter changing, so the source costs next to nothing and the
// figure is the load itself.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "core/catalog/Catalogo.h"
#include "db/CargaDireta.h"
#include "db/DataModule.h"

using namespace tessarine;

namespace {

constexpr int kModelos = 4096;

std::string Gerar(const char* categoria, const char* metodo) {
    const int c = NumeroCategoria(categoria);
    return GerarValorMetodo(c, NumeroMetodo(c, metodo));
}

// dd/mm/yyyy -> yyyy-mm-dd
std::string DataISO(const std::string& d) {
    if (d.size() != 10) return d;
    return d.substr(6, 4) + "-" + d.substr(3, 2) + "-" + d.substr(0, 2);
}

std::vector<std::vector<TValorGerado>> Modelos() {
    SetRandomSeed(1);
    const char* cores[] = {"Branco", "Azul", "Verde", "Roxo"};
    std::vector<std::vector<TValorGerado>> r;
    for (int k = 0; k < kModelos; ++k) {
        char saldo[32];
        std::snprintf(saldo, sizeof saldo, "%d.%02d", (k * 7919) % 100000, k % 100);
        r.push_back({
            {TTipoValor::Inteiro, ""},
            {TTipoValor::Texto, Gerar("Pessoas", "GerarNomeCompleto")},
            {TTipoValor::Texto, Gerar("Documentos", "GerarCPF")},
            {TTipoValor::Texto, Gerar("Pessoas", "GerarEmail")},
            {TTipoValor::Texto, Gerar("Pessoas", "GerarTelefone")},
            {TTipoValor::Data, DataISO(Gerar("Pessoas", "GerarDataNascimento"))},
            {TTipoValor::Texto, Gerar("Endereco", "GerarCidade")},
            {TTipoValor::Texto, Gerar("Endereco", "GerarUF")},
            {TTipoValor::Texto, cores[k % 4]},
            {TTipoValor::Decimal, saldo},
        });
    }
    return r;
}

class FonteModelos : public IFonteLinhas {
public:
    FonteModelos(int64_t n) : FN(n), FModelos(Modelos()) {}
    int64_t Total() const override { return FN; }
    bool Proxima(std::vector<TValorGerado>& linha) override {
        if (FAtual >= FN) return false;
        ++FAtual;
        linha = FModelos[static_cast<size_t>(FAtual % kModelos)];
        linha[0].Texto = std::to_string(FAtual);
        return true;
    }

private:
    int64_t FN;
    int64_t FAtual = 0;
    std::vector<std::vector<TValorGerado>> FModelos;
};

void EscreverCSV(const std::string& arquivo, int64_t n) {
    std::ofstream f(arquivo, std::ios::binary);
    f << "id,nome,cpf,email,telefone,nascimento,cidade,uf,cor,saldo\n";
    FonteModelos fonte(n);
    std::vector<TValorGerado> linha;
    std::string s;
    while (fonte.Proxima(linha)) {
        s.clear();
        for (size_t i = 0; i < linha.size(); ++i) {
            if (i) s.push_back(',');
            const std::string& t = linha[i].Texto;
            if (t.find_first_of(",\"\r\n") == std::string::npos) {
                s += t;
            } else {
                s.push_back('"');
                for (char c : t) {
                    if (c == '"') s.push_back('"');
                    s.push_back(c);
                }
                s.push_back('"');
            }
        }
        s.push_back('\n');
        f << s;
    }
}

long MaxRssMB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    SetFormatSettings(TFormatSettings::PtBR());
    TParametrosConexao p;
    std::string csv, tabela = "bench";
    int64_t n = 1000000;
    TOpcoesCarga opcoes;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto proximo = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
        if (a == "--csv") csv = proximo();
        else if (a == "-n") n = std::stoll(proximo());
        else if (a == "--driver") p.DriverID = proximo();
        else if (a == "--database") p.Database = proximo();
        else if (a == "--server") p.Server = proximo();
        else if (a == "--port") p.Port = proximo();
        else if (a == "--user") p.User_Name = proximo();
        else if (a == "--password") p.Password = proximo();
        else if (a == "--tabela") tabela = proximo();
        else if (a == "--so-insert") opcoes.SoInsertMySQL = true;
        else {
            std::fprintf(stderr, "opção desconhecida: %s\n", a.c_str());
            return 2;
        }
    }
    if (!csv.empty()) {
        EscreverCSV(csv, n);
        return 0;
    }
    try {
        TData_Module dm;
        dm.AbrirConexao(p);
        TDestinoCarga d;
        d.Tabela = tabela;
        d.Colunas = {"id", "nome", "cpf", "email", "telefone", "nascimento", "cidade", "uf", "cor", "saldo"};
        d.TiposColunas = {"INTEGER", "VARCHAR", "VARCHAR", "VARCHAR", "VARCHAR", "DATE", "VARCHAR", "CHAR", "VARCHAR", "DECIMAL"};
        if (dm.Dialeto() == TDialetoSQL::Firebird) {  // the names Firebird stores for unquoted ones
            auto maiusculas = [](std::string& t) {
                for (char& c : t)
                    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
            };
            maiusculas(d.Tabela);
            for (std::string& c : d.Colunas) maiusculas(c);
        }
        FonteModelos fonte(n);
        const auto t0 = std::chrono::steady_clock::now();
        TResultadoCarga r;
        if (opcoes.SoInsertMySQL) {
            QSqlDatabase db = dm.Conexao();
            r = CarregarLinhas(db, dm.Dialeto(), d, fonte, {}, opcoes);
        } else {
            r = dm.CarregarLinhas(d, fonte);  // the program's entry: a connection of its own
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%lld linhas em %.3f s (%.0f linhas/s) por %s; memória máxima %ld MB\n",
                    static_cast<long long>(r.Linhas), s, static_cast<double>(r.Linhas) / s, r.Metodo.c_str(), MaxRssMB());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
