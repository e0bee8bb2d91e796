#include "core/model/CodificacaoTexto.h"

#include "core/base/ArquivoSeguro.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "core/base/Utf8.h"

namespace tessarine {
namespace {

// Code points of the bytes 0x80..0x9F in Windows-1252. The five bytes the code page
// leaves unassigned map to the C1 control of the same number, as Windows does, so they
// survive a round trip.
constexpr std::array<char32_t, 32> kAlto1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The Windows-1252 byte of a code point, or -1 when it has none.
int ByteWindows1252(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (size_t i = 0; i < kAlto1252.size(); ++i)
        if (kAlto1252[i] == cp) return static_cast<int>(0x80 + i);
    return -1;
}

constexpr char32_t kSubstituto = 0xFFFD;

std::string DecodificarUTF8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    PercorrerUTF8(s, [&](int32_t cp, std::string_view) {
        if (cp < 0) AcrescentarUTF8(out, kSubstituto);
        else if (cp < 0x80) out.push_back(static_cast<char>(cp));
        else AcrescentarUTF8(out, static_cast<char32_t>(cp));
    });
    return out;
}

std::string DecodificarUTF16(std::string_view s, bool bigEndian) {
    std::string out;
    out.reserve(s.size());
    const size_t n = s.size() / 2;
    auto unidade = [&](size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(s[2 * i]);
        const auto b = static_cast<unsigned char>(s[2 * i + 1]);
        return bigEndian ? static_cast<char32_t>((a << 8) | b) : static_cast<char32_t>((b << 8) | a);
    };
    for (size_t i = 0; i < n; ++i) {
        const char32_t u = unidade(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n) {
            const char32_t v = unidade(i + 1);
            if (v >= 0xDC00 && v <= 0xDFFF) {
                AcrescentarUTF8(out, 0x10000 + ((u - 0xD800) << 10) + (v - 0xDC00));
                ++i;
                continue;
            }
        }
        if (u >= 0xD800 && u <= 0xDFFF) AcrescentarUTF8(out, kSubstituto);
        else if (u < 0x80) out.push_back(static_cast<char>(u));
        else AcrescentarUTF8(out, u);
    }
    if (s.size() % 2 != 0) AcrescentarUTF8(out, kSubstituto);  // a dangling byte
    return out;
}

std::string DecodificarWindows1252(std::string_view s) {
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (const char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) out.push_back(c);
        else if (b < 0xA0) AcrescentarUTF8(out, kAlto1252[b - 0x80]);
        else AcrescentarUTF8(out, b);
    }
    return out;
}

std::string MotivoErro(int erro) { return MotivoErroArquivo(erro); }

std::FILE* AbrirArquivo(const std::string& nome, bool gravar) {
    const std::filesystem::path caminho(std::u8string(nome.begin(), nome.end()));
#ifdef _WIN32
    return _wfopen(caminho.c_str(), gravar ? L"wb" : L"rb");
#else
    return std::fopen(caminho.c_str(), gravar ? "wb" : "rb");
#endif
}

}  // namespace

bool CabeEmWindows1252(std::string_view utf8) {
    bool cabe = true;
    PercorrerUTF8(utf8, [&](int32_t cp, std::string_view) {
        if (cp < 0 || ByteWindows1252(static_cast<char32_t>(cp)) < 0) cabe = false;
    });
    return cabe;
}

std::string CodificarTextoArquivo(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size() + 3);
    bool cabe = true;
    PercorrerUTF8(utf8, [&](int32_t cp, std::string_view) {
        if (!cabe) return;
        const int b = cp < 0 ? -1 : ByteWindows1252(static_cast<char32_t>(cp));
        if (b < 0) cabe = false;
        else out.push_back(static_cast<char>(b));
    });
    // Windows-1252 bytes that also read as UTF-8 ("Ã£" is the UTF-8 of "ã") would come
    // back as other characters: those texts get the mark.
    bool leUTF8 = false, ascii = true;
    if (cabe) {
        leUTF8 = true;
        PercorrerUTF8(out, [&](int32_t cp, std::string_view) {
            leUTF8 = leUTF8 && cp >= 0;
            ascii = ascii && cp >= 0 && cp < 0x80;
        });
    }
    if (cabe && (ascii || !leUTF8)) return out;
    out.assign("\xEF\xBB\xBF");
    out.append(utf8);
    return out;
}

std::string DecodificarTextoArquivo(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return DecodificarUTF8(bytes.substr(3));
    if (bytes.starts_with("\xFF\xFE")) return DecodificarUTF16(bytes.substr(2), false);
    if (bytes.starts_with("\xFE\xFF")) return DecodificarUTF16(bytes.substr(2), true);
    // Without a mark: UTF-8 when the bytes are valid UTF-8 (what most editors and tools
    // write; Windows-1252 text with accents almost never is), Windows-1252 otherwise.
    bool utf8 = true;
    PercorrerUTF8(bytes, [&](int32_t cp, std::string_view) { utf8 = utf8 && cp >= 0; });
    if (utf8) return std::string(bytes);
    return DecodificarWindows1252(bytes);
}

std::string LerArquivo(const std::string& NomeArquivo, size_t maximo) {
    std::FILE* f = AbrirArquivo(NomeArquivo, false);
    if (!f)
        throw std::runtime_error("Não foi possível abrir o arquivo \"" + NomeArquivo +
                                 "\": " + MotivoErro(errno));
    std::string dados;
    char buf[65536];
    while (true) {
        const size_t n = std::fread(buf, 1, sizeof buf, f);
        dados.append(buf, n);
        if (dados.size() > maximo) {
            std::fclose(f);
            throw std::runtime_error("Não foi possível ler o arquivo \"" + NomeArquivo + "\": ele passa de " +
                                     std::to_string(maximo >> 20) + " MB, mais do que um arquivo desse tipo tem.");
        }
        if (n < sizeof buf) break;
    }
    const int erro = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (erro != 0)
        throw std::runtime_error("Não foi possível ler o arquivo \"" + NomeArquivo + "\": " +
                                 MotivoErro(erro));
    return dados;
}

void GravarArquivo(const std::string& NomeArquivo, std::string_view bytes) {
#ifdef _WIN32
    std::FILE* f = AbrirArquivo(NomeArquivo, true);
    if (!f)
        throw std::runtime_error("Não foi possível criar o arquivo \"" + NomeArquivo + "\": " +
                                 MotivoErro(errno));
    const size_t n = std::fwrite(bytes.data(), 1, bytes.size(), f);
    int erro = n != bytes.size() ? errno : 0;
    if (std::fclose(f) != 0 && erro == 0) erro = errno;
    if (erro != 0 || n != bytes.size())
        throw std::runtime_error("Não foi possível gravar o arquivo \"" + NomeArquivo + "\": " +
                                 MotivoErro(erro != 0 ? erro : EIO));
#else
    ArquivoSeguro arquivo(NomeArquivo);
    arquivo.Escrever(bytes);
    arquivo.Concluir();
#endif
}

}  // namespace tessarine
