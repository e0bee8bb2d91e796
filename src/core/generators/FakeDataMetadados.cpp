#include "core/generators/FakeDataMetadados.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <utility>

#include "core/generators/dados/DadosMetadados.h"

namespace tessarine {

using namespace dados::metadados;

namespace {

constexpr char kHexChars[] = "0123456789abcdef";
constexpr char kHexMaiusculo[] = "0123456789ABCDEF";

// Contact domain of the e-mail authors: reserved for documentation (RFC 2606).
constexpr std::string_view kDominioAutor = "@example.com";

constexpr std::string_view kCharSet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~+/";

constexpr std::string_view kCRLF = "\r\n";

void AcrescentarHex2(std::string& s, int octeto) {
    s.push_back(kHexMaiusculo[(octeto >> 4) & 0xF]);
    s.push_back(kHexMaiusculo[octeto & 0xF]);
}

void AcrescentarDoisDigitos(std::string& s, int n) {
    s.push_back(static_cast<char>('0' + n / 10 % 10));
    s.push_back(static_cast<char>('0' + n % 10));
}

// The picture "dd/mm/yyyy hh:nn" with the locale's date and time separators, written
// field by field.
void AcrescentarDataHoraMinuto(std::string& s, TDateTime d) {
    int ano, mes, dia, hora, minuto, segundo, ms;
    DecodeDate(d, ano, mes, dia);
    DecodeTime(d, hora, minuto, segundo, ms);
    const TFormatSettings& fs = FormatSettings();
    AcrescentarDoisDigitos(s, dia);
    s.push_back(fs.DateSeparator);
    AcrescentarDoisDigitos(s, mes);
    s.push_back(fs.DateSeparator);
    AcrescentarDoisDigitos(s, ano / 100);
    AcrescentarDoisDigitos(s, ano);
    s.push_back(' ');
    AcrescentarDoisDigitos(s, hora);
    s.push_back(fs.TimeSeparator);
    AcrescentarDoisDigitos(s, minuto);
}

void AcrescentarLinha(std::string& s, std::string_view a, std::string_view b = {}) {
    s.append(a).append(b).append(kCRLF);
}

// Days from 30 December 1899 to 1 January 1970.
constexpr double kDiasAteUnix = 25569.0;

}  // namespace

TFakeDataMetadados::TFakeDataMetadados() {
    Preencher(FTiposDocumentos, kTiposDocumentos);
    Preencher(FTiposImagens, kTiposImagens);
    Preencher(FTiposAudios, kTiposAudios);
    Preencher(FTiposVideos, kTiposVideos);
    FExtensoes.clear();
    FExtensoes.reserve(FTiposDocumentos.size() + FTiposImagens.size() + FTiposAudios.size() + FTiposVideos.size());
    for (const TStringList* lista : {&FTiposDocumentos, &FTiposImagens, &FTiposAudios, &FTiposVideos})
        FExtensoes.insert(FExtensoes.end(), lista->begin(), lista->end());
    Preencher(FNomes, kNomes);
    Preencher(FSistemas, kSistemas);
}

TFakeDataMetadados::~TFakeDataMetadados() {
    Liberar(FExtensoes, FTiposDocumentos, FTiposImagens, FTiposAudios, FTiposVideos, FNomes, FSistemas);
}

std::string TFakeDataMetadados::NomeArquivo(std::string_view Extensao) {
    GetInstance();
    // The suffix table is built anew on every call, drawing its three numbers first
    // (version, counter, revision); the dated suffixes are only written when chosen.
    const int sufixoVersao = Random(10) + 1;
    const int sufixoNumero = Random(1000);
    const int sufixoRevisao = Random(10) + 1;

    const std::string& nomeBase = RandomItem(FNomes);
    const bool usaPrefixo = Random(4) == 0;
    const bool usaSufixo = Random(3) < 2;

    std::string nome;
    nome.reserve(48);
    if (usaPrefixo) nome.append(RandomItem(kPrefixos));
    nome += nomeBase;
    if (usaSufixo) {
        switch (Random(10)) {
            case 0: nome += "_final"; break;
            case 1: nome += "_v"; AcrescentarInteiro(nome, sufixoVersao); break;
            case 2: nome += '_'; nome += FormatDateTime("yyyymmdd", Date()); break;
            case 3: nome += '_'; nome += FormatDateTime("ddmmyy", Date()); break;
            case 4: nome += "_temp"; break;
            case 5: nome += '_'; AcrescentarInteiro(nome, sufixoNumero); break;
            case 6: nome += "_rev"; AcrescentarInteiro(nome, sufixoRevisao); break;
            case 7: nome += "_backup"; break;
            case 8: nome += "_old"; break;
            default: nome += "_new"; break;
        }
    }

    if (Extensao.empty()) {
        nome += RandomItem(FExtensoes);
    } else {
        if (Extensao.front() != '.') nome.push_back('.');
        nome.append(Extensao);
    }
    return nome;
}

int TFakeDataMetadados::TamanhoArquivo(int Min, int Max) {
    if (Min > Max) std::swap(Min, Max);
    const int64_t faixa = static_cast<int64_t>(Max) - Min;
    const bool logaritmicoDist = Random(10) < 7;
    int64_t tamanho;
    if (logaritmicoDist) {
        const double base = Random() * std::cbrt(static_cast<double>(faixa));
        tamanho = Min + Trunc(base * base * base);
    } else if (faixa + 1 <= INT_MAX) {
        tamanho = Min + Random(static_cast<int>(faixa + 1));
    } else {
        tamanho = Min + static_cast<int64_t>(Random() * static_cast<double>(faixa + 1));
    }
    if (Random(10) == 0) {
        static constexpr int kRedondos[] = {100, 500, 1000, 2000, 5000, 10000};
        tamanho = RandomItem(kRedondos);
    }
    return static_cast<int>(tamanho);
}

std::string TFakeDataMetadados::ExtensaoArquivo(std::string_view TipoArquivo) {
    GetInstance();
    const std::string tipo = LowerCase(TipoArquivo);
    const TStringList* lista = &FExtensoes;
    if (tipo == "documento") lista = &FTiposDocumentos;
    else if (tipo == "imagem") lista = &FTiposImagens;
    else if (tipo == "audio") lista = &FTiposAudios;
    else if (tipo == "video") lista = &FTiposVideos;
    std::string extensao = RandomItem(*lista);
    if (!StartsWith(extensao, ".")) extensao.insert(0, 1, '.');
    return extensao;
}

std::string TFakeDataMetadados::MIMEType(std::string_view Extensao) {
    std::string extensao = Extensao.empty() ? ExtensaoArquivo("documento") : std::string(Extensao);
    if (StartsWith(extensao, ".")) extensao.erase(0, 1);
    for (char& c : extensao)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    for (const auto& m : kTabelaMIME)
        if (m.Extensao == extensao) return std::string(m.Tipo);
    return "application/octet-stream";
}

std::string TFakeDataMetadados::ResolucaoImagem() {
    int largura, altura;
    if (Random(10) < 7) {
        const TResolucao& r = RandomItem(kResolucoesComuns);
        largura = r.Largura;
        altura = r.Altura;
    } else {
        const double aspectRatio = RandomItem(kAspectRatios);
        largura = Random(20) * 160 + 640;
        altura = static_cast<int>(Round(largura / aspectRatio));
        largura = largura / 16 * 16;
        altura = altura / 16 * 16;
    }
    std::string r;
    AcrescentarInteiro(r, largura);
    r.push_back('x');
    AcrescentarInteiro(r, altura);
    return r;
}

std::string TFakeDataMetadados::Caminho() {
    GetInstance();
    std::string caminho;
    caminho.reserve(64);
    if (Random(5) < 4) {
        caminho.push_back(static_cast<char>(67 + Random(20)));
        caminho.push_back(':');
    } else {
        caminho = Random(2) == 0 ? "/home/user" : "/Users/user";
    }
    const int numDiretorios = Random(4) + 1;
    for (int i = 0; i < numDiretorios; ++i) {
        if (caminho.back() == ':') caminho.push_back('\\');
        else if (caminho.back() != '\\') caminho.push_back(caminho.find('/') != std::string::npos ? '/' : '\\');
        if (Random(5) != 0) caminho.append(RandomItem(kDiretorios));
        else caminho += RandomItem(FNomes);
        if (Random(5) == 0) AcrescentarInteiro(caminho, Random(100));
    }
    return caminho;
}

std::string TFakeDataMetadados::Versao(bool Major, bool Minor, bool Patch) {
    const bool usaBuild = Random(4) == 0;
    const int majorV = Major ? Random(10) : 1;
    const int minorV = Minor ? Random(100) : 0;
    const int patchV = Patch ? Random(100) : 0;
    const int buildV = usaBuild ? Random(9000) + 1000 : 0;
    std::string r;
    AcrescentarInteiro(r, majorV);
    r.push_back('.');
    AcrescentarInteiro(r, minorV);
    if (usaBuild || Patch) {
        r.push_back('.');
        AcrescentarInteiro(r, patchV);
    }
    if (usaBuild) {
        r.push_back('.');
        AcrescentarInteiro(r, buildV);
    }
    return r;
}

TDateTime TFakeDataMetadados::DataCriacao(int DiasMaximo) {
    const int faixa = DiasMaximo < 0 ? 1 : (DiasMaximo == INT_MAX ? INT_MAX : DiasMaximo + 1);
    const int diasAtras = Random(faixa);
    const int hora = Random(24);
    const int minuto = Random(60);
    const int segundo = Random(60);
    return Date() - diasAtras + EncodeTime(hora, minuto, segundo, 0);
}

TDateTime TFakeDataMetadados::DataModificacao(TDateTime DataCriacao) {
    if (DataCriacao == 0) DataCriacao = TFakeDataMetadados::DataCriacao(365);
    // A creation moment after today counts as today: the modification then falls on the
    // creation day itself, never before it.
    const int64_t diasAteHoje = std::max<int64_t>(0, Trunc(Date() - DataCriacao));
    const int diasDepois = Random(static_cast<int>(std::min<int64_t>(diasAteHoje + 1, INT_MAX)));
    int horas, minutos, segundos;
    if (diasDepois == 0) {
        int hora, minuto, segundo, ms;
        DecodeTime(DataCriacao, hora, minuto, segundo, ms);
        horas = Random(24 - hora);
        minutos = horas == 0 ? Random(60 - minuto) : Random(60);
        segundos = Random(60);
    } else {
        horas = Random(24);
        minutos = Random(60);
        segundos = Random(60);
    }
    return DataCriacao + diasDepois + (horas * 3600 + minutos * 60 + segundos) / SecsPerDay;
}

std::string TFakeDataMetadados::AutorArquivo() {
    GetInstance();
    std::string autor;
    switch (Random(4)) {
        case 0:
            autor = "usuario";
            AcrescentarInteiro(autor, Random(990) + 10);
            break;
        case 1:
            autor = "João Silva";
            break;
        case 2: {
            autor = RandomItem(FSistemas);
            if (Random(2) != 0) {
                const bool patch = Random(2) == 0;
                autor += " v";
                autor += Versao(true, true, patch);
            }
            break;
        }
        default:
            autor = "usuario";
            AcrescentarInteiro(autor, Random(900) + 100);
            autor.append(kDominioAutor);
            break;
    }
    return autor;
}

std::string TFakeDataMetadados::Hash(std::string_view Tipo) {
    const std::string tipo = LowerCase(Tipo);
    size_t hashLen = 32;
    if (tipo == "sha1") hashLen = 40;
    else if (tipo == "sha256") hashLen = 64;
    else if (tipo == "sha512") hashLen = 128;
    std::string r(hashLen, '0');
    for (char& c : r) c = kHexChars[Random(16)];
    return r;
}

std::string TFakeDataMetadados::TipoCompressao() { return std::string(RandomItem(kTiposCompressao)); }

std::string TFakeDataMetadados::CabecalhoHTTP() {
    std::string r;
    r.reserve(320);
    AcrescentarLinha(r, RandomItem(kStatusCodes));
    AcrescentarLinha(r, "Content-Type: ", RandomItem(kContentTypes));
    r += "Date: ";
    r += FormatDateTime("ddd, dd mmm yyyy hh:nn:ss", Now());
    AcrescentarLinha(r, " GMT");
    AcrescentarLinha(r, "Server: Apache/", Versao(true, true, false));
    r += "Content-Length: ";
    AcrescentarInteiro(r, Random(100000));
    r += kCRLF;
    if (Random(2) == 0) AcrescentarLinha(r, "Cache-Control: no-cache, no-store, must-revalidate");
    if (Random(2) == 0) AcrescentarLinha(r, "X-Powered-By: PHP/", Versao(true, true, true));
    if (Random(2) == 0) AcrescentarLinha(r, "Access-Control-Allow-Origin: *");
    if (Random(2) == 0) {
        r += "ETag: \"";
        r.append(Hash("md5"), 0, 12);
        AcrescentarLinha(r, "\"");
    }
    return r;
}

std::string TFakeDataMetadados::Permissoes() {
    int nivelPermissao[3];
    for (int& n : nivelPermissao) n = Random(8);
    const char especial = Random(5) != 0 ? '0' : static_cast<char>('0' + Random(7) + 1);
    std::string r = "chmod ";
    r.push_back(especial);
    for (int n : nivelPermissao) r.push_back(static_cast<char>('0' + n));
    if (Random(2) == 0) {
        r += " (";
        for (int n : nivelPermissao) {
            r.push_back(n & 4 ? 'r' : '-');
            r.push_back(n & 2 ? 'w' : '-');
            r.push_back(n & 1 ? 'x' : '-');
        }
        r.push_back(')');
    }
    return r;
}

std::string TFakeDataMetadados::NomeDiretorio() {
    std::string nome(RandomItem(kNomesDiretorios));
    if (Random(10) < 3) {
        switch (Random(4)) {
            case 0: AcrescentarInteiro(nome, Random(100)); break;
            case 1: nome += '_'; nome += FormatDateTime("yyyy", Date()); break;
            case 2: nome += "_backup"; break;
            default: nome += "_old"; break;
        }
    }
    return nome;
}

std::string TFakeDataMetadados::MetadataImagem() {
    const int camera = Random(static_cast<int>(std::size(kCameras)));
    std::string modelo;
    switch (camera) {
        case 0: modelo = "EOS "; AcrescentarInteiro(modelo, Random(9) * 100 + 100); modelo += 'D'; break;
        case 1: modelo = "D"; AcrescentarInteiro(modelo, Random(8) * 100 + 300); break;
        case 2: modelo = "Alpha "; AcrescentarInteiro(modelo, Random(9) + 1); break;
        case 3: modelo = "X-T"; AcrescentarInteiro(modelo, Random(5) + 1); break;
        case 4: modelo = "Lumix G"; AcrescentarInteiro(modelo, Random(10) + 1); break;
        default: modelo = "iPhone "; AcrescentarInteiro(modelo, Random(5) + 8); break;
    }
    std::string software;
    bool comEdicao = true;
    switch (Random(5)) {
        case 0: software = "Adobe Photoshop "; AcrescentarInteiro(software, Random(5) + 2018); break;
        case 1: software = "Lightroom CC"; break;
        case 2: software = "GIMP " + Versao(true, true, true); break;
        case 3: software = "Capture One"; break;
        default: comEdicao = false; break;  // "Sem edição": no software line
    }
    const int iso = (1 << Random(8)) * 100;
    int shutterSpeed = 1;
    if (Random(2) == 0) shutterSpeed *= 2;
    if (Random(2) == 0) shutterSpeed *= 5;
    // Aperture = Random(26) / 10 + 1.4, i.e. (14 + k) tenths: 1.4 .. 3.9 in steps of 0.1.
    const int apertureDecimos = Random(26) + 14;
    const bool gps = Random(3) == 0;

    std::string r;
    r.reserve(256);
    r += "Câmera: ";
    r.append(kCameras[static_cast<size_t>(camera)]).push_back(' ');
    AcrescentarLinha(r, modelo);
    r += "Data: ";
    AcrescentarDataHoraMinuto(r, DataCriacao(1095));
    r += kCRLF;
    AcrescentarLinha(r, "Resolução: ", ResolucaoImagem());
    r += "ISO: ";
    AcrescentarInteiro(r, iso);
    r += kCRLF;
    r += "Velocidade: 1/";
    AcrescentarInteiro(r, shutterSpeed);
    AcrescentarLinha(r, " s");
    // The "0.0" picture of a whole number of tenths: its digits and the locale's separator.
    r += "Abertura: f/";
    r.push_back(static_cast<char>('0' + apertureDecimos / 10));
    r.push_back(FormatSettings().DecimalSeparator);
    r.push_back(static_cast<char>('0' + apertureDecimos % 10));
    r += kCRLF;
    if (comEdicao) AcrescentarLinha(r, "Software: ", software);
    if (gps) {
        const double latitude = Random() * 180 - 90;
        r += "GPS: Sim (Latitude: ";
        r += FormatFloat("0.000000", latitude);
        const double longitude = Random() * 360 - 180;
        r += ", Longitude: ";
        r += FormatFloat("0.000000", longitude);
        AcrescentarLinha(r, ")");
    }
    return r;
}

std::string TFakeDataMetadados::URLDownload() {
    std::string url;
    url.reserve(160);
    const bool usaHTTPS = Random(5) < 4;
    url.append(usaHTTPS ? std::string_view("https://") : RandomItem(kProtocolos));
    url.append(RandomItem(kDominiosDownload));
    if (Random(3) == 0) url += "-corp";
    url.append(RandomItem(kTLDs));
    const int segmentos = Random(3) + 1;
    for (int i = 0; i < segmentos; ++i) {
        url.push_back('/');
        url.append(RandomItem(kCaminhosDownload));
        if (Random(3) == 0) {
            url += "/v";
            AcrescentarInteiro(url, Random(9) + 1);
        }
    }
    const std::string extensao = ExtensaoArquivo("documento");
    url.push_back('/');
    url += NomeArquivo(extensao);

    const bool temParametros = Random(5) < 2;
    if (temParametros) {
        url.push_back('?');
        const int parametros = Random(3) + 1;
        for (int i = 0; i < parametros; ++i) {
            if (i > 0) url.push_back('&');
            switch (Random(5)) {
                case 0: url += "token="; url.append(Hash("md5"), 0, 10); break;
                case 1: url += "version="; url += Versao(true, true, true); break;
                case 2: url += "lang=pt-br"; break;
                case 3:
                    // Local clock read as if it were UTC.
                    url += "timestamp=";
                    AcrescentarInteiro(url, Round((Now() - kDiasAteUnix) * SecsPerDay));
                    break;
                default: {
                    std::string formato = LowerCase(StartsWith(extensao, ".") ? std::string_view(extensao).substr(1)
                                                                              : std::string_view(extensao));
                    if (formato.size() > 10) formato.resize(10);
                    url += "format=";
                    url += formato;
                    break;
                }
            }
        }
    }
    return url;
}

std::string TFakeDataMetadados::GUID() { return NovoUUIDv4(); }

std::string TFakeDataMetadados::Token() {
    const int randLength = Random(33) + 32;
    std::string r(static_cast<size_t>(randLength), ' ');
    for (char& c : r) c = RandomItem(kCharSet);
    return r;
}

std::string TFakeDataMetadados::UserAgent() {
    const std::string_view browser = RandomItem(kBrowsers);
    const std::string_view sistema = RandomItem(kOSs);
    const std::string_view motor = RandomItem(kVersions);
    const std::string_view extra = RandomItem(kExtras);
    std::string r;
    r.reserve(browser.size() + sistema.size() + motor.size() + extra.size() + 3);
    r.append(browser).append(" ").append(sistema).append(" ").append(motor);
    if (!extra.empty()) r.append(" ").append(extra);
    return r;
}

std::string TFakeDataMetadados::IP() {
    int octetos[4];
    const bool usePrivateRange = Random(10) < 3;
    if (usePrivateRange) {
        switch (Random(3)) {
            case 0:
                octetos[0] = 10;
                octetos[1] = Random(256);
                break;
            case 1:
                octetos[0] = 172;
                octetos[1] = Random(16) + 16;
                break;
            default:
                octetos[0] = 192;
                octetos[1] = 168;
                break;
        }
        octetos[2] = Random(256);
        octetos[3] = Random(256);
    } else {
        int primeiro = Random(223) + 1;
        if (primeiro == 10) primeiro = 11;
        else if (primeiro == 127) primeiro = 128;
        else if (primeiro == 169) primeiro = 170;
        int segundo = Random(256);
        if (primeiro == 172 && segundo >= 16 && segundo <= 31) segundo = Random(224) + 32;
        else if (primeiro == 192 && segundo == 168) segundo = 169;
        octetos[0] = primeiro;
        octetos[1] = segundo;
        octetos[2] = Random(256);
        octetos[3] = Random(254) + 1;
    }
    std::string r;
    for (int i = 0; i < 4; ++i) {
        if (i > 0) r.push_back('.');
        AcrescentarInteiro(r, octetos[i]);
    }
    return r;
}

std::string TFakeDataMetadados::MACAddress() {
    int octetos[6];
    for (int& o : octetos) o = Random(256);
    octetos[0] &= 0xFE;  // unicast: the group bit of the first octet is cleared
    std::string r;
    r.reserve(17);
    for (int i = 0; i < 6; ++i) {
        if (i > 0) r.push_back(':');
        AcrescentarHex2(r, octetos[i]);
    }
    return r;
}

std::string TFakeDataMetadados::URLImagem() {
    const std::string_view base = RandomItem(kDominiosImagem);
    const std::string_view caminho = RandomItem(kCaminhosImagem);
    const std::string_view formato = RandomItem(kFormatos);
    std::string nome = NomeArquivo("");
    const size_t ponto = nome.find('.');
    if (ponto != std::string::npos) nome.resize(ponto);
    const int id = Random(9999) + 1000;
    std::string r;
    r.reserve(base.size() + caminho.size() + nome.size() + formato.size() + 8);
    r.append(base).append(caminho).append("/").append(nome).append("-");
    AcrescentarInteiro(r, id);
    r.append(formato);
    return r;
}

}  // namespace tessarine
