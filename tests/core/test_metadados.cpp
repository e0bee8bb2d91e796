// File and network metadata generators: file names, sizes, types, paths, versions, file
// dates, hash-shaped texts, HTTP heads, permissions, photo metadata, URLs and addresses,
// and the catalog rows of the category.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

constexpr int kMetadados = 9;
using M = TFakeDataMetadados;

bool HexMinusculo(std::string_view s, size_t tamanho) {
    return s.size() == tamanho && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::vector<std::string> Separar(const std::string& s, std::string_view sep) {
    std::vector<std::string> partes;
    size_t ini = 0;
    for (size_t p; (p = s.find(sep, ini)) != std::string::npos; ini = p + sep.size()) partes.push_back(s.substr(ini, p - ini));
    partes.push_back(s.substr(ini));
    return partes;
}

// Lines of a CR LF text that ends with CR LF; empty when the text breaks that shape.
std::vector<std::string> Linhas(const std::string& s) {
    if (!EndsWith(s, "\r\n")) return {};
    std::vector<std::string> linhas = Separar(s.substr(0, s.size() - 2), "\r\n");
    for (const auto& l : linhas)
        if (l.empty() || l.find_first_of("\r\n") != std::string::npos) return {};
    return linhas;
}

bool Dois(std::string_view s, int max) { return s.size() == 2 && SoDigitos(s) && std::stoi(std::string(s)) <= max; }

// "dd/mm/yyyy" or "dd/mm/yyyy hh:nn:ss" (DateTimeToStr under pt-BR), or with
// `SemSegundos` exactly "dd/mm/yyyy hh:nn".
bool LerDataHora(const std::string& s, TDateTime& d, bool SemSegundos = false) {
    if (SemSegundos ? s.size() != 16 : (s.size() != 10 && s.size() != 19)) return false;
    if (s[2] != '/' || s[5] != '/') return false;
    const std::string dd = s.substr(0, 2), mm = s.substr(3, 2), yyyy = s.substr(6, 4);
    if (!SoDigitos(dd) || !SoDigitos(mm) || yyyy.size() != 4 || !SoDigitos(yyyy)) return false;
    if (!IsValidDate(std::stoi(yyyy), std::stoi(mm), std::stoi(dd))) return false;
    d = EncodeDate(std::stoi(yyyy), std::stoi(mm), std::stoi(dd));
    if (s.size() == 10) return true;
    if (s[10] != ' ' || s[13] != ':' || !Dois(s.substr(11, 2), 23) || !Dois(s.substr(14, 2), 59)) return false;
    d += EncodeTime(std::stoi(s.substr(11, 2)), std::stoi(s.substr(14, 2)), 0);
    if (SemSegundos) return true;
    if (s[16] != ':' || !Dois(s.substr(17, 2), 59)) return false;
    d += EncodeTime(0, 0, std::stoi(s.substr(17, 2)));
    return d != std::trunc(d);  // exactly 00:00:00 is written without the time
}

// Two, three or four numbers separated by ".", in the ranges the version parts have.
bool VersaoValida(const std::string& v) {
    const auto p = Separar(v, ".");
    if (p.size() < 2 || p.size() > 4) return false;
    if (!InteiroEntre(p[0], 0, 9) || !InteiroEntre(p[1], 0, 99)) return false;
    if (p.size() >= 3 && !InteiroEntre(p[2], 0, 99)) return false;
    return p.size() < 4 || InteiroEntre(p[3], 1000, 9999);
}

std::string Hoje(std::string_view padrao) { return FormatDateTime(padrao, Date()); }

// Optional prefix, a base name, optional suffix, then exactly `extensao` (or any of the
// 55 when empty).
bool NomeArquivoValido(const std::string& v, std::string_view extensao = {}) {
    std::string nome;
    if (extensao.empty()) {
        const size_t ponto = v.find('.');
        if (ponto == std::string::npos || !Contem(M::FExtensoes, v.substr(ponto))) return false;
        nome = v.substr(0, ponto);
    } else {
        if (!EndsWith(v, extensao) || v.find('.') != v.size() - extensao.size()) return false;
        nome = v.substr(0, v.size() - extensao.size());
    }
    for (const char* prefixo : {"novo_", "final_", "copia_", "rev_", "versao_"}) {
        // A prefix is optional: try the name with and without it.
        if (StartsWith(nome, prefixo) && NomeArquivoValido(nome.substr(std::string(prefixo).size()) + ".md", ".md"))
            return true;
    }
    for (const auto& base : M::FNomes) {
        if (!StartsWith(nome, base)) continue;
        const std::string suf = nome.substr(base.size());
        if (suf.empty() || suf == "_final" || suf == "_temp" || suf == "_backup" || suf == "_old" || suf == "_new")
            return true;
        if (StartsWith(suf, "_v") && InteiroEntre(suf.substr(2), 1, 10)) return true;
        if (StartsWith(suf, "_rev") && InteiroEntre(suf.substr(4), 1, 10)) return true;
        if (StartsWith(suf, "_") && (InteiroEntre(suf.substr(1), 0, 999) || suf.substr(1) == Hoje("yyyymmdd") ||
                                     suf.substr(1) == Hoje("ddmmyy")))
            return true;
    }
    return false;
}

bool CaminhoValido(const std::string& v) {
    static const std::set<std::string> kDiretorios = {"Documentos", "Imagens", "Downloads", "Projetos", "Arquivos",
                                                      "Backup",     "Dados",   "Usuários",  "Sistema",  "Temp"};
    std::string resto;
    char sep;
    if (v.size() > 3 && v[0] >= 'C' && v[0] <= 'V' && v[1] == ':' && v[2] == '\\') {
        resto = v.substr(3);
        sep = '\\';
    } else if (StartsWith(v, "/home/user/") || StartsWith(v, "/Users/user/")) {
        resto = v.substr(v.find("user/") + 5);
        sep = '/';
    } else {
        return false;
    }
    if (resto.find(sep == '/' ? '\\' : '/') != std::string::npos) return false;  // one kind of separator
    const auto nomes = Separar(resto, std::string(1, sep));
    if (nomes.size() < 1 || nomes.size() > 4) return false;
    for (const auto& n : nomes) {
        const size_t fim = n.find_last_not_of("0123456789") + 1;
        const std::string nome = n.substr(0, fim), numero = n.substr(fim);
        if (!numero.empty() && !InteiroEntre(numero, 0, 99)) return false;
        if (!kDiretorios.count(nome) && !Contem(M::FNomes, nome)) return false;
    }
    return true;
}

const std::set<std::string> kResolucoesComuns = {"1920x1080", "1280x720", "3840x2160", "1366x768", "2560x1440",
                                                 "800x600",   "1024x768", "1600x900",  "2560x1600", "3440x1440"};

bool ResolucaoValida(const std::string& v) {
    const auto& kComuns = kResolucoesComuns;
    if (kComuns.count(v)) return true;
    const auto p = Separar(v, "x");
    if (p.size() != 2 || !InteiroEntre(p[0], 640, 3680) || !InteiroEntre(p[1], 1, 4000)) return false;
    const int w = std::stoi(p[0]), h = std::stoi(p[1]);
    if (w % 160 != 0 || h % 16 != 0) return false;
    for (double r : {16.0 / 9, 4.0 / 3, 21.0 / 9, 1.5, 1.0})
        if (w / r - h >= -0.5 && w / r - h < 16.5) return true;
    return false;
}

bool AutorValido(const std::string& v) {
    if (v == "João Silva") return true;
    if (StartsWith(v, "usuario") && InteiroEntre(v.substr(7), 10, 999)) return true;
    if (StartsWith(v, "usuario") && EndsWith(v, "@example.com"))
        return InteiroEntre(v.substr(7, v.size() - 7 - 12), 100, 999);
    if (Contem(M::FSistemas, v)) return true;
    const size_t marca = v.rfind(" v");
    return marca != std::string::npos && Contem(M::FSistemas, v.substr(0, marca)) && VersaoValida(v.substr(marca + 2));
}

bool PermissaoValida(const std::string& v) {
    static const char* kSimbolos[] = {"---", "--x", "-w-", "-wx", "r--", "r-x", "rw-", "rwx"};
    if (!StartsWith(v, "chmod ") || (v.size() != 10 && v.size() != 22)) return false;
    for (size_t i = 6; i < 10; ++i)
        if (v[i] < '0' || v[i] > '7') return false;
    if (v.size() == 10) return true;
    std::string simbolico;
    for (size_t i = 7; i < 10; ++i) simbolico += kSimbolos[v[i] - '0'];
    return v.substr(10) == " (" + simbolico + ")";
}

const std::set<std::string> kCompressoes = {"ZIP", "RAR", "7Z",  "TAR.GZ", "GZIP",
                                            "BZIP2", "XZ", "LZ4", "ZSTD",  "Sem compressão"};

bool DataHTTPValida(const std::string& linha) {
    // "Date: ddd, dd mmm yyyy hh:nn:ss GMT" with Portuguese abbreviations.
    static const std::set<std::string> kDias = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
    static const std::set<std::string> kMeses = {"jan", "fev", "mar", "abr", "mai", "jun",
                                                 "jul", "ago", "set", "out", "nov", "dez"};
    if (!StartsWith(linha, "Date: ") || !EndsWith(linha, " GMT")) return false;
    const auto p = Separar(linha.substr(6, linha.size() - 10), " ");
    return p.size() == 5 && EndsWith(p[0], ",") && kDias.count(p[0].substr(0, p[0].size() - 1)) &&
           p[1].size() == 2 && SoDigitos(p[1]) && kMeses.count(p[2]) && p[3].size() == 4 && SoDigitos(p[3]) &&
           p[4].size() == 8 && p[4][2] == ':' && p[4][5] == ':';
}

bool CabecalhoValido(const std::string& v) {
    const auto l = Linhas(v);
    if (l.size() < 5 || l.size() > 9) return false;
    if (!StartsWith(l[0], "HTTP/1.1 ") || !StartsWith(l[1], "Content-Type: ") || !DataHTTPValida(l[2])) return false;
    if (!StartsWith(l[3], "Server: Apache/") || !VersaoValida(l[3].substr(15))) return false;
    if (!StartsWith(l[4], "Content-Length: ") || !InteiroEntre(l[4].substr(16), 0, 99999)) return false;
    // The optional lines keep their order.
    const std::function<bool(const std::string&)> opcionais[] = {
        [](const std::string& s) { return s == "Cache-Control: no-cache, no-store, must-revalidate"; },
        [](const std::string& s) { return StartsWith(s, "X-Powered-By: PHP/") && VersaoValida(s.substr(18)); },
        [](const std::string& s) { return s == "Access-Control-Allow-Origin: *"; },
        [](const std::string& s) {
            return s.size() == 20 && StartsWith(s, "ETag: \"") && EndsWith(s, "\"") && HexMinusculo(s.substr(7, 12), 12);
        },
    };
    size_t proximo = 0;
    for (size_t i = 5; i < l.size(); ++i) {
        while (proximo < std::size(opcionais) && !opcionais[proximo](l[i])) ++proximo;
        if (proximo == std::size(opcionais)) return false;
        ++proximo;
    }
    return true;
}

bool MetadataValida(const std::string& v) {
    static const std::set<std::string> kCameras = {"Canon", "Nikon", "Sony", "Fujifilm", "Panasonic", "Smartphone"};
    const auto l = Linhas(v);
    if (l.size() < 6 || l.size() > 8) return false;
    if (!StartsWith(l[0], "Câmera: ")) return false;
    const std::string cam = l[0].substr(std::string("Câmera: ").size());
    if (!kCameras.count(cam.substr(0, cam.find(' '))) || cam.find(' ') == std::string::npos) return false;
    TDateTime d;
    if (!StartsWith(l[1], "Data: ") || !LerDataHora(l[1].substr(6), d, true)) return false;
    if (d < Date() - 1095 || d >= Date() + 1) return false;  // created within three years
    if (!StartsWith(l[2], "Resolução: ") || !ResolucaoValida(l[2].substr(std::string("Resolução: ").size())))
        return false;
    static const std::set<std::string> kISO = {"ISO: 100", "ISO: 200", "ISO: 400", "ISO: 800", "ISO: 1600",
                                               "ISO: 3200", "ISO: 6400", "ISO: 12800"};
    if (!kISO.count(l[3])) return false;
    static const std::set<std::string> kVelocidades = {"Velocidade: 1/1 s", "Velocidade: 1/2 s", "Velocidade: 1/5 s",
                                                       "Velocidade: 1/10 s"};
    if (!kVelocidades.count(l[4])) return false;
    double abertura = 0;
    if (!StartsWith(l[5], "Abertura: f/") || l[5].size() != 15 || l[5][13] != ',' ||
        !TryStrToFloat(l[5].substr(12), abertura) || abertura < 1.4 - 1e-9 || abertura > 3.9 + 1e-9)
        return false;
    size_t i = 6;
    if (i < l.size() && StartsWith(l[i], "Software: ")) {
        if (l[i] == "Software: Sem edição") return false;
        ++i;
    }
    if (i < l.size() && StartsWith(l[i], "GPS: Sim (Latitude: ") && EndsWith(l[i], ")")) {
        const std::string resto = l[i].substr(20, l[i].size() - 21);
        const size_t meio = resto.find(", Longitude: ");
        double lat = 0, lon = 0;
        if (meio == std::string::npos || !TryStrToFloat(resto.substr(0, meio), lat) ||
            !TryStrToFloat(resto.substr(meio + 13), lon) || std::fabs(lat) > 90 || std::fabs(lon) > 180 ||
            resto.substr(0, meio).size() - resto.substr(0, meio).find(',') != 7)
            return false;
        ++i;
    }
    return i == l.size();
}

// Scheme, host, 1..3 path words (each maybe with "/vN"), a document file name, and
// optionally "?" with 1..3 known parameters.
bool URLDownloadValida(const std::string& v) {
    static const std::set<std::string> kHosts = {"download", "files",  "cdn",  "storage", "media",
                                                 "static",   "assets", "repo", "archive", "content"};
    static const std::set<std::string> kTLDs = {".com", ".org", ".net", ".io", ".cloud"};
    static const std::set<std::string> kCaminhos = {"downloads", "files", "public", "assets",  "documents",
                                                    "media",     "shared", "upload", "storage", "archive"};
    std::string resto;
    for (const char* esquema : {"https://", "http://", "ftp://"})
        if (StartsWith(v, esquema)) resto = v.substr(std::string(esquema).size());
    if (resto.empty()) return false;
    const size_t interrogacao = resto.find('?');
    const std::string consulta = interrogacao == std::string::npos ? "" : resto.substr(interrogacao + 1);
    const auto partes = Separar(resto.substr(0, interrogacao), "/");
    // Host.
    std::string host = partes[0];
    const size_t ponto = host.find('.');
    if (ponto == std::string::npos || !kTLDs.count(host.substr(ponto))) return false;
    host.resize(ponto);
    if (EndsWith(host, "-corp")) host.resize(host.size() - 5);
    if (!kHosts.count(host)) return false;
    // Path and file.
    if (partes.size() < 3) return false;
    int palavras = 0;
    for (size_t i = 1; i + 1 < partes.size(); ++i) {
        if (kCaminhos.count(partes[i])) ++palavras;
        else if (!(i > 1 && kCaminhos.count(partes[i - 1]) && StartsWith(partes[i], "v") &&
                   InteiroEntre(partes[i].substr(1), 1, 9)))
            return false;
    }
    if (palavras < 1 || palavras > 3) return false;
    const std::string arquivo = partes.back();
    const size_t extPos = arquivo.find('.');
    if (extPos == std::string::npos || !Contem(M::FTiposDocumentos, arquivo.substr(extPos)) ||
        !NomeArquivoValido(arquivo, arquivo.substr(extPos)))
        return false;
    if (interrogacao == std::string::npos) return true;
    const auto params = Separar(consulta, "&");
    if (params.size() < 1 || params.size() > 3) return false;
    for (const auto& p : params) {
        const bool ok = (StartsWith(p, "token=") && HexMinusculo(p.substr(6), 10)) ||
                        (StartsWith(p, "version=") && VersaoValida(p.substr(8))) || p == "lang=pt-br" ||
                        (StartsWith(p, "timestamp=") && SoDigitos(p.substr(10)) && p.size() >= 20) ||
                        p == "format=" + arquivo.substr(extPos + 1);
        if (!ok) return false;
    }
    return true;
}

bool NomeDiretorioValido(const std::string& v) {
    static const std::set<std::string> kNomes = {"Documents", "Pictures", "Videos", "Music",   "Downloads",
                                                 "Projects",  "Backup",   "Archives", "Temp",  "Public",
                                                 "Private",   "System",   "Config",  "Data",   "Users",
                                                 "Apps",      "Library",  "Resources", "Shared", "Misc"};
    if (kNomes.count(v)) return true;
    for (const std::string& deco : {std::string("_backup"), std::string("_old"), "_" + Hoje("yyyy")})
        if (EndsWith(v, deco) && kNomes.count(v.substr(0, v.size() - deco.size()))) return true;
    const size_t fim = v.find_last_not_of("0123456789") + 1;
    return fim < v.size() && kNomes.count(v.substr(0, fim)) && InteiroEntre(v.substr(fim), 0, 99);
}

// Browser, system, engine and an optional extra, each from its table of five.
bool UserAgentValido(const std::string& v) {
    static const std::vector<std::string> kSistemas = {
        "(Windows NT 10.0; Win64; x64)", "(Macintosh; Intel Mac OS X 10_15_7)", "(X11; Linux x86_64)",
        "(Windows NT 6.1; WOW64)", "(iPhone; CPU iPhone OS 14_4 like Mac OS X)"};
    static const std::vector<std::string> kMotores = {
        "AppleWebKit/537.36 (KHTML, like Gecko) Chrome/91.0.4472.124",
        "AppleWebKit/605.1.15 (KHTML, like Gecko) Version/14.1.1", "Gecko/20100101 Firefox/89.0",
        "Presto/2.12.388 Version/12.18", "AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile/15E148"};
    static const std::set<std::string> kValidos = [&] {
        std::set<std::string> todos;
        for (const std::string browser : {"Mozilla/5.0", "Opera/9.80"})
            for (const auto& sistema : kSistemas)
                for (const auto& motor : kMotores)
                    for (const std::string extra : {"", " Safari/537.36", " Safari/605.1.15", " Safari/604.1"})
                        todos.insert(browser + " " + sistema + " " + motor + extra);
        return todos;
    }();
    return kValidos.count(v) == 1;
}

bool IPValido(const std::string& v) {
    const auto p = Separar(v, ".");
    if (p.size() != 4) return false;
    for (const auto& o : p)
        if (!InteiroEntre(o, 0, 255)) return false;
    return true;
}

bool MACValido(const std::string& v) {
    if (v.size() != 17) return false;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i % 3 == 2) {
            if (v[i] != ':') return false;
        } else if (!((v[i] >= '0' && v[i] <= '9') || (v[i] >= 'A' && v[i] <= 'F'))) {
            return false;
        }
    }
    return std::stoi(v.substr(0, 2), nullptr, 16) % 2 == 0;  // unicast
}

struct MetadadosTest : teste::PtBRComSemente<77> {
    void SetUp() override {
        PtBRComSemente::SetUp();
        M::GetInstance();
    }
};

}  // namespace

TEST_F(MetadadosTest, CatalogRowsGiveWellFormedValues) {
    const TDateTime hoje = Date();
    const auto dataRecente = [hoje](const std::string& v) {
        TDateTime d;
        return LerDataHora(v, d) && d >= hoje - 365 && d < hoje + 1;
    };
    const std::set<std::string> mimeDocumentos = {"application/pdf", "application/msword", "application/vnd.ms-excel",
                                                  "application/vnd.ms-powerpoint", "text/plain", "text/html",
                                                  "application/json", "application/xml", "text/csv",
                                                  "application/octet-stream"};
    struct Linha {
        const char* nome;
        std::function<bool(const std::string&)> valido;
    };
    const Linha linhas[] = {
        {"GerarHash", [](const std::string& v) { return HexMinusculo(v, 32); }},
        {"GerarDataCriacao", dataRecente},
        {"GerarVersao", [](const std::string& v) { return VersaoValida(v) && Separar(v, ".").size() >= 3; }},
        {"GerarNomeArquivo", [](const std::string& v) { return NomeArquivoValido(v, ".pdf"); }},
        {"GerarTamanhoArquivo",
         [](const std::string& v) { return EndsWith(v, " KB") && InteiroEntre(v.substr(0, v.size() - 3), 10, 10000); }},
        {"GerarExtensaoArquivo", [](const std::string& v) { return Contem(M::FTiposDocumentos, v); }},
        {"GerarMIMEType", [&](const std::string& v) { return mimeDocumentos.count(v) == 1; }},
        {"GerarResolucaoImagem", ResolucaoValida},
        {"GerarCaminho", CaminhoValido},
        {"GerarDataModificacao",
         [hoje](const std::string& v) {
             TDateTime d;
             return LerDataHora(v, d) && d >= hoje - 365 && d < hoje + 3;
         }},
        {"GerarAutorArquivo", AutorValido},
        {"GerarTipoCompressao", [](const std::string& v) { return kCompressoes.count(v) == 1; }},
        {"GerarCabecalhoHTTP", CabecalhoValido},
        {"GerarPermissoes", PermissaoValida},
        {"GerarNomeDiretorio", NomeDiretorioValido},
        {"GerarMetadataImagem", MetadataValida},
        {"GerarURLDownload", URLDownloadValida},
        {"GerarGUID", [](const std::string& v) { return HexMinusculo(v, 32); }},
        {"GerarToken", [](const std::string& v) { return HexMinusculo(v, 64); }},
        {"GerarUserAgent",
         [](const std::string& v) { return v == "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36"; }},
        {"GerarIP", [](const std::string& v) { return StartsWith(v, "192.168.") && IPValido(v); }},
        {"GerarMACAddress", MACValido},
        {"GerarURLImagem", URLDownloadValida},
    };
    ASSERT_EQ(NumeroCategoria("Metadados"), kMetadados);
    const auto itens = ItensMetodos("Metadados");
    ASSERT_EQ(itens.size(), 24u);
    EXPECT_EQ(itens[0], "");
    for (size_t m = 0; m < std::size(linhas); ++m) {
        SCOPED_TRACE(linhas[m].nome);
        EXPECT_EQ(itens[m + 1], linhas[m].nome);
        for (int i = 0; i < 400; ++i) {
            const std::string v = GerarValorMetodo(kMetadados, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << v;
            ASSERT_TRUE(linhas[m].valido(v)) << v;
        }
    }
}

TEST_F(MetadadosTest, CheckersAcceptTheWorkedExamplesAndRejectNearMisses) {
    struct Caso {
        std::function<bool(const std::string&)> valido;
        std::string valor;
        bool esperado;
    };
    const Caso casos[] = {
        {[](const std::string& v) { return NomeArquivoValido(v, ".pdf"); }, "novo_contrato_v3.pdf", true},
        {[](const std::string& v) { return NomeArquivoValido(v); }, "planilha.xlsx", true},
        {[](const std::string& v) { return NomeArquivoValido(v); }, "planilha_v11.xlsx", false},
        {CaminhoValido, "D:\\Projetos\\relatorio\\Backup", true},
        {CaminhoValido, "/home/user/Dados42", true},
        {CaminhoValido, "D:\\Projetos/Backup", false},
        {CaminhoValido, "/home/user/Dados/", false},
        {PermissaoValida, "chmod 0754 (rwxr-xr--)", true},
        {PermissaoValida, "chmod 0754 (rwxr-xr-x)", false},
        {ResolucaoValida, "1920x1080", true},
        {ResolucaoValida, "1920x1072", true},  // 16:9 from 1920: 1080 rounded down to 16
        {ResolucaoValida, "1920x1088", false},
        {ResolucaoValida, "1921x1080", false},
        {MACValido, "00:1A:2B:3C:4D:5E", true},
        {MACValido, "01:1A:2B:3C:4D:5E", false},
        {URLDownloadValida, "https://cdn-corp.io/public/v2/files/relatorio_old.pdf?lang=pt-br&format=pdf", true},
        {URLDownloadValida, "https://cdn.io/public/files/relatorio.pdf?format=doc", false},
    };
    for (const auto& c : casos) EXPECT_EQ(c.valido(c.valor), c.esperado) << c.valor;
}

TEST_F(MetadadosTest, ListsAreFilledInTheirOrder) {
    M::ReleaseInstance();
    EXPECT_FALSE(M::AutorArquivo().empty());  // the first call creates the lists
    ASSERT_EQ(M::FTiposDocumentos.size(), 20u);
    ASSERT_EQ(M::FTiposImagens.size(), 15u);
    ASSERT_EQ(M::FTiposAudios.size(), 10u);
    ASSERT_EQ(M::FTiposVideos.size(), 10u);
    ASSERT_EQ(M::FNomes.size(), 34u);
    ASSERT_EQ(M::FSistemas.size(), 20u);
    TStringList juntas = M::FTiposDocumentos;
    for (const auto* l : {&M::FTiposImagens, &M::FTiposAudios, &M::FTiposVideos}) juntas.insert(juntas.end(), l->begin(), l->end());
    EXPECT_EQ(M::FExtensoes, juntas);
    EXPECT_EQ(M::FExtensoes.size(), 55u);
    EXPECT_EQ(M::FExtensoes.back(), ".mpeg");
    EXPECT_EQ(M::FNomes.back(), "diagrama");
    EXPECT_EQ(M::FSistemas[17], "Android Studio");
}

TEST_F(MetadadosTest, FileNamesExtensionsAndMimeTypes) {
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(NomeArquivoValido(M::NomeArquivo("pdf"), ".pdf"));
        ASSERT_TRUE(NomeArquivoValido(M::NomeArquivo(".pdf"), ".pdf"));
        ASSERT_TRUE(NomeArquivoValido(M::NomeArquivo("")));
        ASSERT_TRUE(Contem(M::FTiposImagens, M::ExtensaoArquivo("IMAGEM")));
        ASSERT_TRUE(Contem(M::FTiposAudios, M::ExtensaoArquivo("Audio")));
        ASSERT_TRUE(Contem(M::FTiposVideos, M::ExtensaoArquivo("video")));
    }
    // The accented word is not a known kind: every extension can come out.
    std::set<std::string> vistas;
    for (int i = 0; i < 3000; ++i) vistas.insert(M::ExtensaoArquivo("vídeo"));
    EXPECT_EQ(vistas.size(), 55u);

    const std::pair<const char*, const char*> mimes[] = {
        {".DOCX", "application/msword"},     {"odt", "application/octet-stream"},
        {"JPG", "image/jpeg"},               {".jpeg", "image/jpeg"},
        {"7z", "application/x-7z-compressed"}, {"css", "text/css"},
        {".js", "application/javascript"},   {"flv", "video/x-flv"},
        {"..pdf", "application/octet-stream"}, {"xyz", "application/octet-stream"},
    };
    for (const auto& [ext, tipo] : mimes) EXPECT_EQ(M::MIMEType(ext), tipo) << ext;
}

TEST_F(MetadadosTest, FileSizesMostlySmallWithRoundValuesAnywhere) {
    const std::set<int> redondos = {100, 500, 1000, 2000, 5000, 10000};
    int pequenos = 0, redondosFora = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const int t = M::TamanhoArquivo(1, 50);
        ASSERT_TRUE((t >= 1 && t <= 50) || redondos.count(t)) << t;
        if (t > 50) ++redondosFora;
        const int u = M::TamanhoArquivo(10, 10000);
        ASSERT_TRUE(u >= 10 && u <= 10000) << u;
        if (u < 1000) ++pequenos;
        const int inv = M::TamanhoArquivo(50, 1);  // ends swapped
        ASSERT_TRUE((inv >= 1 && inv <= 50) || redondos.count(inv)) << inv;
    }
    EXPECT_NEAR(100.0 * redondosFora / n, 10, 1);  // 100 .. 10000 even for 1..50
    // Below 1000: 0.7 x 0.9 x (990/9990)^(1/3) + 0.3 x 0.9 x 990/9990 + 0.1 x 2/6 = 35 %
    // (uniform sizes alone would give 13 %).
    EXPECT_NEAR(100.0 * pequenos / n, 35, 2);
}

TEST_F(MetadadosTest, ResolutionsAndVersions) {
    int comuns = 0, curtas = 0;
    const int n = 10000;
    for (int i = 0; i < n; ++i) {
        const std::string r = M::ResolucaoImagem();
        ASSERT_TRUE(ResolucaoValida(r)) << r;
        if (kResolucoesComuns.count(r)) ++comuns;

        const std::string v = M::Versao(false, false, false);
        if (v == "1.0") ++curtas;
        else ASSERT_TRUE(StartsWith(v, "1.0.0.") && InteiroEntre(v.substr(6), 1000, 9999)) << v;

        const std::string sem = M::Versao(true, true, false);
        ASSERT_TRUE(VersaoValida(sem) && Separar(sem, ".").size() != 3) << sem;
    }
    // 70 % common pairs, plus the few computed ones that coincide with one (1280x720, ...).
    EXPECT_NEAR(100.0 * comuns / n, 71, 2);
    EXPECT_NEAR(100.0 * curtas / n, 75, 2);
}

TEST_F(MetadadosTest, CreationAndModificationDates) {
    const TDateTime hoje = Date();
    for (int i = 0; i < 2000; ++i) {
        const TDateTime c = M::DataCriacao(30);
        ASSERT_GE(c, hoje - 30);
        ASSERT_LT(c, hoje + 1);
        ASSERT_GE(M::DataCriacao(0), hoje);
        ASSERT_LT(M::DataCriacao(-5), hoje + 1);  // a negative count reads as zero days
        ASSERT_GE(M::DataCriacao(-5), hoje);

        const TDateTime m = M::DataModificacao(c);
        ASSERT_GE(m, c);
        ASSERT_LT(m, c + 32);
        const TDateTime z = M::DataModificacao(0);
        ASSERT_GE(z, hoje - 365);
        // A creation moment after today still gives a modification not before it, on its own day.
        const TDateTime futura = hoje + 10 + EncodeTime(23, 59, 0);
        const TDateTime f = M::DataModificacao(futura);
        ASSERT_GE(f, futura);
        ASSERT_LE(f, futura + EncodeTime(0, 1, 0));
    }
}

TEST_F(MetadadosTest, HashShapedTextsTokensAndGuids) {
    const std::pair<const char*, size_t> tipos[] = {{"md5", 32}, {"SHA1", 40}, {"sha256", 64},
                                                    {"Sha512", 128}, {"crc", 32}, {"", 32}};
    static const std::string kCharSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~+/";
    std::set<size_t> tamanhosToken;
    std::set<std::string> guids;
    for (int i = 0; i < 500; ++i) {
        for (const auto& [tipo, tamanho] : tipos) ASSERT_TRUE(HexMinusculo(M::Hash(tipo), tamanho)) << tipo;
        const std::string t = M::Token();
        ASSERT_GE(t.size(), 32u);
        ASSERT_LE(t.size(), 64u);
        ASSERT_EQ(t.find_first_not_of(kCharSet), std::string::npos) << t;
        tamanhosToken.insert(t.size());
        const std::string g = M::GUID();
        ASSERT_EQ(g.size(), 36u);
        ASSERT_EQ(g[14], '4');
        ASSERT_EQ(g.find_first_not_of("0123456789ABCDEF-"), std::string::npos) << g;
        guids.insert(g);
    }
    EXPECT_EQ(tamanhosToken.size(), 33u);
    EXPECT_EQ(guids.size(), 500u);
}

TEST_F(MetadadosTest, HttpHeadLinesAndPortugueseDate) {
    std::set<size_t> quantidades;
    for (int i = 0; i < 2000; ++i) {
        const std::string h = M::CabecalhoHTTP();
        ASSERT_TRUE(CabecalhoValido(h)) << h;
        ASSERT_EQ(h.find("\r\n\r\n"), std::string::npos);
        quantidades.insert(Linhas(h).size());
    }
    EXPECT_EQ(quantidades, (std::set<size_t>{5, 6, 7, 8, 9}));
    // The date line carries today's date with the locale's abbreviations.
    // (Compared by the expected text's byte length: "sáb" takes four bytes.)
    const std::string data = Linhas(M::CabecalhoHTTP())[2];
    const std::string hoje = FormatDateTime("ddd, dd mmm yyyy", Now());
    EXPECT_EQ(data.substr(6, hoje.size()), hoje);
}

TEST_F(MetadadosTest, PermissionsPathsAuthorsAndDirectories) {
    int simbolicas = 0, especiais = 0, decorados = 0;
    for (int i = 0; i < 5000; ++i) {
        const std::string p = M::Permissoes();
        ASSERT_TRUE(PermissaoValida(p)) << p;
        if (p.size() > 10) ++simbolicas;
        if (p[6] != '0') ++especiais;
        const std::string c = M::Caminho();
        ASSERT_TRUE(CaminhoValido(c)) << c;
        ASSERT_TRUE(AutorValido(M::AutorArquivo()));
        const std::string d = M::NomeDiretorio();
        ASSERT_TRUE(NomeDiretorioValido(d)) << d;
        if (d.find_first_of("_0123456789") != std::string::npos) ++decorados;
    }
    EXPECT_NEAR(simbolicas / 50.0, 50, 3);
    EXPECT_NEAR(especiais / 50.0, 20, 3);
    EXPECT_NEAR(decorados / 50.0, 30, 3);
}

TEST_F(MetadadosTest, PhotoMetadataLines) {
    std::set<size_t> quantidades;
    for (int i = 0; i < 2000; ++i) {
        const std::string m = M::MetadataImagem();
        ASSERT_TRUE(MetadataValida(m)) << m;
        quantidades.insert(Linhas(m).size());
    }
    EXPECT_EQ(quantidades, (std::set<size_t>{6, 7, 8}));
}

TEST_F(MetadadosTest, UrlsUserAgentsAndAddresses) {
    int privados = 0;
    const int n = 5000;
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(URLDownloadValida(M::URLDownload()));

        const std::string img = M::URLImagem();
        const size_t barra = img.rfind('/'), traco = img.rfind('-'), ponto = img.rfind('.');
        ASSERT_TRUE(StartsWith(img, "https://") && img.find(".example.") != std::string::npos) << img;
        ASSERT_TRUE(barra < traco && traco < ponto && InteiroEntre(img.substr(traco + 1, ponto - traco - 1), 1000, 10998))
            << img;
        ASSERT_TRUE(NomeArquivoValido(img.substr(barra + 1, traco - barra - 1) + ".md", ".md")) << img;

        const std::string ua = M::UserAgent();
        ASSERT_TRUE(UserAgentValido(ua)) << ua;

        const std::string ip = M::IP();
        ASSERT_TRUE(IPValido(ip)) << ip;
        const auto o = Separar(ip, ".");
        const int a = std::stoi(o[0]), b = std::stoi(o[1]);
        ASSERT_TRUE(a >= 1 && a <= 223 && a != 127 && a != 169) << ip;
        const bool privado = a == 10 || (a == 172 && b >= 16 && b <= 31) || (a == 192 && b == 168);
        if (privado) ++privados;
        else ASSERT_NE(o[3], "0") << ip;

        ASSERT_TRUE(MACValido(M::MACAddress()));
    }
    EXPECT_NEAR(100.0 * privados / n, 30, 2.5);
}

TEST_F(MetadadosTest, CatalogAddressesDrawInTheirOrder) {
    // "GerarIP": third octet first, then the fourth.
    // "GerarMACAddress": six octets in order, the first with its group bit cleared.
    for (uint64_t s = 1; s <= 300; ++s) {
        SetRandomSeed(s);
        const std::string ip = GerarValorMetodo(kMetadados, 21);
        SetRandomSeed(s);
        const int terceiro = Random(256);
        const int quarto = Random(256);
        EXPECT_EQ(ip, Format("192.168.%d.%d", {terceiro, quarto}));

        SetRandomSeed(s);
        const std::string mac = GerarValorMetodo(kMetadados, 22);
        SetRandomSeed(s);
        int o[6];
        for (int& x : o) x = Random(256);
        EXPECT_EQ(mac, Format("%.2X:%.2X:%.2X:%.2X:%.2X:%.2X", {o[0] & 0xFE, o[1], o[2], o[3], o[4], o[5]}));
    }
}
