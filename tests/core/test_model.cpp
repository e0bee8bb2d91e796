// Column records, the table model and the template file: exact bytes, encodings, round
// trips and every way a load can fail.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/fill/Projeto.h"
#include "core/catalog/Catalogo.h"
#include "core/model/CodificacaoTexto.h"
#include "core/model/DataFakeModel.h"
#include "core/sql/GeradorSQL.h"

using namespace tessarine;
using nlohmann::json;
using namespace std::string_view_literals;

namespace {

// Joins the name onto the test framework's temporary folder with a fixed prefix; the name may
// carry a subfolder, which is how the save-failure test points at a folder that does not exist.
std::string CaminhoTemporario(const std::string& nome) {
    return (std::filesystem::path(::testing::TempDir()) / ("tessarine_model_" + nome)).string();
}

// The load error message, or "" when the bytes load.
std::string ErroAoCarregar(TTabelaFake& t, std::string_view bytes) {
    // Only std::runtime_error is caught, so any other exception escapes and fails the test. The
    // table passed in keeps whatever the load changed before it threw, and the partial-failure
    // tests depend on that.
    try {
        t.CarregarTemplateDeBytes(bytes);
    } catch (const std::runtime_error& e) {
        return e.what();
    }
    return "";
}

// Builds a record with every member the loader requires, each of the right JSON type, so a test
// can erase or overwrite exactly one member to provoke one specific message. Both IDs are 0, so it
// uses no method.
json CampoValido(const std::string& nome) {
    return json{{"Nome", nome},          {"UsarMetodo", false},  {"Categoria", ""},
                {"Metodo", ""},          {"ValorPadrao", "x"},   {"IsAutoIncrement", false},
                {"AutoIncrementStart", 1}, {"TipoCampo", "INTEGER"}, {"ReferenciaSQL", ""},
                {"ReferenciaTabela", ""}, {"ReferenciaCampo", ""}, {"Listagem", ""},
                {"RemoverAcentos", false}, {"Charcase", 0},     {"MetodoID", 0},
                {"CategoriaID", 0},      {"Configurado", true}};
}

// Header with the three required members. QtdRegistros is a string, not a number, and the caller
// supplies the Campos value, so a test can also pass something that is not a list.
json TemplateValido(json campos) {
    return json{{"Tabela", "clientes"}, {"Operacao", 1}, {"QtdRegistros", "100"},
                {"Campos", std::move(campos)}};
}

}  // namespace

// A fresh record starts as VARCHAR with counter start 1 and not configured. UsarMetodo needs both
// IDs set: CategoriaID 3 with MetodoID 0 still gives false.
TEST(TCampoConfig, ValoresIniciaisEUsarMetodo) {
    TCampoConfig c("id");
    EXPECT_EQ(c.Nome, "id");
    EXPECT_EQ(c.TipoCampo, "VARCHAR");
    EXPECT_EQ(c.AutoIncrementStart, 1);
    EXPECT_FALSE(c.Configurado());
    EXPECT_FALSE(c.UsarMetodo());
    c.CategoriaID = 3;
    EXPECT_FALSE(c.UsarMetodo());
    c.MetodoID = 1;
    EXPECT_TRUE(c.UsarMetodo());
}

// Each case makes one choice and then asks for Configurado. The flag only sticks when something
// counts as chosen. A table and column reference without ReferenciaSQL does not count, and neither
// does a category number without a method number.
TEST(TCampoConfig, RegraDeConfigurado) {
    struct Caso {
        const char* descricao;
        void (*preparar)(TCampoConfig&);
        bool esperado;
    };
    const Caso casos[] = {
        {"nada escolhido", [](TCampoConfig&) {}, false},
        {"Charcase 2", [](TCampoConfig& c) { c.Charcase = 2; }, true},
        {"so referencia tabela/campo",
         [](TCampoConfig& c) { c.ReferenciaTabela = "t"; c.ReferenciaCampo = "c"; }, false},
        {"ReferenciaSQL", [](TCampoConfig& c) { c.ReferenciaSQL = "SELECT 1"; }, true},
        {"Listagem", [](TCampoConfig& c) { c.Listagem = "a,b"; }, true},
        {"auto incremento", [](TCampoConfig& c) { c.IsAutoIncrement = true; }, true},
        {"remover acentos", [](TCampoConfig& c) { c.RemoverAcentos = true; }, true},
        {"so CategoriaID", [](TCampoConfig& c) { c.CategoriaID = 3; }, false},
        {"IDs do metodo", [](TCampoConfig& c) { c.CategoriaID = 1; c.MetodoID = 2; }, true},
        {"Metodo", [](TCampoConfig& c) { c.Metodo = "GerarCPF"; }, true},
    };
    // A new record for every case, so one case's choices cannot make the next one look configured.
    for (const auto& caso : casos) {
        TCampoConfig c("x");
        caso.preparar(c);
        // Turning the flag on is conditional, but turning it off always works, which is checked
        // right after.
        c.SetConfigurado(true);
        EXPECT_EQ(c.Configurado(), caso.esperado) << caso.descricao;
        c.SetConfigurado(false);
        EXPECT_FALSE(c.Configurado()) << caso.descricao;
    }
}

// Limpar clears the value choices but keeps the column's identity: name, type and the Configurado
// flag.
TEST(TCampoConfig, Limpar) {
    TCampoConfig c("codigo");
    c.TipoCampo = "INTEGER";
    c.IsAutoIncrement = true;
    c.AutoIncrementStart = 10;
    c.Categoria = "Documentos";
    c.CategoriaID = 2;
    c.MetodoID = 1;
    c.Charcase = 1;
    c.Listagem = "a";
    c.ReferenciaTabela = "t";
    c.SetConfigurado(true);
    c.Limpar();
    // The counter start goes to 0 here, not to the constructor's 1.
    EXPECT_EQ(c.AutoIncrementStart, 0);
    EXPECT_FALSE(c.IsAutoIncrement);
    EXPECT_TRUE(c.Categoria.empty() && c.Listagem.empty() && c.ReferenciaTabela.empty());
    EXPECT_EQ(c.Charcase + c.CategoriaID + c.MetodoID, 0);
    EXPECT_EQ(c.Nome, "codigo");
    EXPECT_EQ(c.TipoCampo, "INTEGER");
    // The flag is not recomputed from the now-empty choices, so the record stays configured.
    EXPECT_TRUE(c.Configurado());
}

// AdicionarCampo hands back a pointer to a new record with an empty name. Duplicate names are
// allowed. GetCampo matches case-sensitively and returns the first hit, so "Nome" finds nothing.
TEST(TTabelaFake, AdicionarEGetCampoPrimeiroQueCoincide) {
    TTabelaFake t;
    TCampoConfig* a = t.AdicionarCampo();
    EXPECT_EQ(a->Nome, "");
    a->Nome = "nome";
    TCampoConfig* b = t.AdicionarCampo();
    b->Nome = "nome";
    EXPECT_EQ(t.GetCampo("nome"), a);
    EXPECT_EQ(t.GetCampo("Nome"), nullptr);
    EXPECT_EQ(t.Campos.size(), 2u);
}

// Output is compact JSON with the members in a fixed order, ended by CRLF. An empty table still
// writes every header member and an empty list.
TEST(Template, BytesExatos) {
    TTabelaFake vazio;
    EXPECT_EQ(vazio.BytesTemplate(),
              "{\"Tabela\":\"\",\"Operacao\":0,\"QtdRegistros\":\"\",\"Campos\":[]}\r\n");

    TTabelaFake t;
    TCampoConfig* c = t.AdicionarCampo();
    // Every character here is in Windows-1252, so the file has no BOM and the c-cedilla is one
    // byte.
    c->Nome = "preço";
    // The slash is written escaped as \/ and the quotes as \", as the expected text shows.
    c->Listagem = "a/b,\"c\"";
    c->ValorPadrao = "linha\r\n\ttab\\\b\f";
    c->AutoIncrementStart = -5;
    c->CategoriaID = 1;
    c->MetodoID = 2;
    // UsarMetodo is written as true because both IDs are nonzero. No UsarMetodo flag was set on
    // the record; the value is derived on write.
    c->SetConfigurado(true);
    const std::string esperado =
        "{\"Tabela\":\"\",\"Operacao\":0,\"QtdRegistros\":\"\",\"Campos\":[{"
        "\"Nome\":\"pre\xE7o\",\"UsarMetodo\":true,\"Categoria\":\"\",\"Metodo\":\"\","
        "\"ValorPadrao\":\"linha\\r\\n\\ttab\\\\\\b\\f\",\"IsAutoIncrement\":false,"
        "\"AutoIncrementStart\":-5,\"TipoCampo\":\"VARCHAR\",\"ReferenciaSQL\":\"\","
        "\"ReferenciaTabela\":\"\",\"ReferenciaCampo\":\"\",\"Listagem\":\"a\\/b,\\\"c\\\"\","
        "\"RemoverAcentos\":false,\"Charcase\":0,\"MetodoID\":2,\"CategoriaID\":1,"
        "\"Configurado\":true}]}\r\n";
    EXPECT_EQ(t.BytesTemplate(), esperado);  // Windows-1252: c-cedilla is the byte E7
}

// Each case fixes whether the file gets a UTF-8 BOM. The euro sign and curly quotes exist in
// Windows-1252, so that case has none. An emoji, or letters such as Ł that Windows-1252 lacks,
// force UTF-8 with the mark.
TEST(Template, IdaEVoltaPorArquivo) {
    struct Caso {
        const char* nome;
        std::string listagem;
        bool comBOM;
    };
    const Caso casos[] = {
        {"barra_cedilha", "a/b,ç,€,“x”", false},
        {"emoji", "😀,❤️,x/y", true},
        {"cirilico", "Юлия,Łódź", true},
        {"controles", std::string("a\x01" "b\x1F\"\\", 6), false},
    };
    for (const auto& caso : casos) {
        TTabelaFake t;
        t.Tabela = "tabela/ç";
        t.Operacao = -3;
        t.QtdRegistros = "10";
        TCampoConfig* c = t.AdicionarCampo();
        c->Nome = "coluna";
        c->Listagem = caso.listagem;
        c->ReferenciaSQL = "SELECT \"x\" FROM t";
        c->AutoIncrementStart = -5;
        c->Charcase = 2;
        c->RemoverAcentos = true;
        c->TipoCampo = "DATE";
        c->SetConfigurado(true);
        const std::string arquivo = CaminhoTemporario(std::string(caso.nome) + ".sqltpl");
        t.SalvarTemplate(arquivo);
        const std::string bytes = LerArquivo(arquivo);
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), caso.comBOM) << caso.nome;
        // The saved file holds exactly the bytes BytesTemplate returns, so tests can check the
        // encoding without touching the disk.
        EXPECT_EQ(bytes, t.BytesTemplate());

        TTabelaFake u;
        u.CarregarTemplate(arquivo);
        ASSERT_EQ(u.Campos.size(), 1u);
        const TCampoConfig& d = *u.Campos[0];
        EXPECT_EQ(d.Listagem, caso.listagem) << caso.nome;
        EXPECT_EQ(d.ReferenciaSQL, c->ReferenciaSQL);
        EXPECT_EQ(d.AutoIncrementStart, -5);
        EXPECT_EQ(d.Charcase, 2);
        EXPECT_TRUE(d.RemoverAcentos);
        EXPECT_EQ(d.TipoCampo, "DATE");
        EXPECT_TRUE(d.Configurado());
        EXPECT_EQ(u.Tabela, t.Tabela);
        EXPECT_EQ(u.Operacao, -3);
        EXPECT_EQ(u.QtdRegistros, "10");
        // Load then save reproduces the file byte for byte, including a negative Operacao and the
        // control characters.
        EXPECT_EQ(u.BytesTemplate(), bytes) << "saving again writes the same bytes";
        std::remove(arquivo.c_str());
    }
}

// The three optional members are erased to show their defaults: false, 1 and "VARCHAR". The stored
// UsarMetodo is not trusted; CategoriaID 3 with MetodoID 0 yields false.
TEST(Template, LeituraPorBOMEMembrosOpcionais) {
    json campo = CampoValido("descrição");
    campo.erase("IsAutoIncrement");
    campo.erase("AutoIncrementStart");
    campo.erase("TipoCampo");
    campo["UsarMetodo"] = true;  // ignored: the IDs say no method
    campo["CategoriaID"] = 3;
    campo["Outro"] = 1;          // unknown members are ignored
    const std::string texto = TemplateValido(json::array({campo})).dump();

    // Turns the UTF-8 dump into UTF-16 with each BOM. Every code point in this fixture is below
    // U+10000, so one 16-bit unit per code point is enough and cp >> 8 fits in a byte.
    std::string utf16le = "\xFF\xFE", utf16be = "\xFE\xFF";
    for (const char32_t cp : [&] {
             std::u32string s;
             for (size_t i = 0; i < texto.size();) {  // tiny UTF-8 decoder for the fixture
                 const auto b = static_cast<unsigned char>(texto[i]);
                 // The lead byte gives the sequence length, and 0x7F >> n masks its payload bits.
                 // For ç, C3 A7: n = 2, v = 0xC3 & 0x1F = 0x03, then (0x03 << 6) | 0x27 = 0xE7.
                 const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
                 char32_t v = n == 1 ? b : b & (0x7F >> n);
                 for (int k = 1; k < n; ++k) v = (v << 6) | (texto[i + k] & 0x3F);
                 s.push_back(v);
                 i += n;
             }
             return s;
         }()) {
        utf16le += static_cast<char>(cp & 0xFF);
        utf16le += static_cast<char>(cp >> 8);
        utf16be += static_cast<char>(cp >> 8);
        utf16be += static_cast<char>(cp & 0xFF);
    }
    // The same text is tried four ways: UTF-8 with BOM, UTF-16LE, UTF-16BE, and the encoder's own
    // output. The last is Windows-1252 here, since ç and ã are in it.
    for (const std::string& bytes : {"\xEF\xBB\xBF" + texto, utf16le, utf16be,
                                     CodificarTextoArquivo(texto)}) {
        TTabelaFake t;
        ASSERT_EQ(ErroAoCarregar(t, bytes), "");
        ASSERT_EQ(t.Campos.size(), 1u);
        const TCampoConfig& c = *t.Campos[0];
        EXPECT_EQ(c.Nome, "descrição");
        EXPECT_FALSE(c.IsAutoIncrement);
        EXPECT_EQ(c.AutoIncrementStart, 1);
        EXPECT_EQ(c.TipoCampo, "VARCHAR");
        EXPECT_FALSE(c.UsarMetodo());
        EXPECT_TRUE(c.Configurado());
    }

    // Optional members of the wrong type take their defaults instead of failing (a counter's
    // start that is not a whole number is refused: see OpcoesDeValorOpcionaisNoArquivo).
    campo["IsAutoIncrement"] = "sim";
    // A string for the flag, null for the start and a number for the type each fall back to the
    // default. They do not make the load fail.
    campo["AutoIncrementStart"] = nullptr;
    campo["TipoCampo"] = 7;
    TTabelaFake t;
    ASSERT_EQ(ErroAoCarregar(t, TemplateValido(json::array({campo})).dump()), "");
    EXPECT_FALSE(t.Campos[0]->IsAutoIncrement);
    EXPECT_EQ(t.Campos[0]->AutoIncrementStart, 1);
    EXPECT_EQ(t.Campos[0]->TipoCampo, "VARCHAR");
}

// An empty Campos list replaces the header values but leaves the existing records untouched.
TEST(Template, CamposVazioMantemRegistros) {
    TTabelaFake t;
    t.AdicionarCampo()->Nome = "a";
    t.AdicionarCampo()->Nome = "b";
    ASSERT_EQ(ErroAoCarregar(t, TemplateValido(json::array()).dump()), "");
    EXPECT_EQ(t.Tabela, "clientes");
    EXPECT_EQ(t.Operacao, 1);
    EXPECT_EQ(t.QtdRegistros, "100");
    ASSERT_EQ(t.Campos.size(), 2u);
    EXPECT_EQ(t.Campos[1]->Nome, "b");

    // A non-empty list replaces the records; records are appended, never merged by name.
    ASSERT_EQ(ErroAoCarregar(t, TemplateValido(json::array({CampoValido("a"), CampoValido("a")})).dump()), "");
    // Two records named "a" both load. GetCampo still resolves to the first one.
    ASSERT_EQ(t.Campos.size(), 2u);
    EXPECT_EQ(t.GetCampo("a"), t.Campos[0].get());
}

// Every message starts with the same prefix. Unreadable input of any kind collapses into one
// generic message, while a readable JSON of the wrong shape names the member at fault.
TEST(Template, TabelaDeFalhas) {
    const std::string prefixo = "Erro ao carregar template: ";
    const std::string valido = TemplateValido(json::array({CampoValido("a")})).dump();
    auto semMembro = [](const char* chave) {
        json c = CampoValido("a");
        c.erase(chave);
        return TemplateValido(json::array({c})).dump();
    };
    auto comMembro = [](const char* chave, json valor) {
        json c = CampoValido("a");
        c[chave] = std::move(valor);
        return TemplateValido(json::array({c})).dump();
    };
    json semCabecalho = TemplateValido(json::array());
    semCabecalho.erase("QtdRegistros");
    json operacaoGrande = TemplateValido(json::array());
    // 4294967296 is 2^32, past the 32-bit range, so the range check is exercised rather than the
    // type check.
    operacaoGrande["Operacao"] = 4294967296LL;
    json camposTexto = TemplateValido(json::array());
    camposTexto["Campos"] = "x";
    // A fixed seed keeps the 512 random bytes the same on every run.
    std::string aleatorio(512, '\0');
    std::mt19937 gerador(7);
    for (char& b : aleatorio) b = static_cast<char>(gerador());
    // Missing "Charcase" and "Listagem": "Charcase" is read first.
    json doisFaltando = CampoValido("a");
    doisFaltando.erase("Listagem");
    doisFaltando.erase("Charcase");

    const std::pair<std::string, std::string> casos[] = {
        {"", "Formato de arquivo inválido!"},
        {"isto não é JSON", "Formato de arquivo inválido!"},
        {valido.substr(0, valido.size() / 2), "Formato de arquivo inválido!"},
        {aleatorio, "Formato de arquivo inválido!"},
        {"\xEF\xBB\xBF", "Formato de arquivo inválido!"},
        {"{\"Tabela\":\"\\ud800\"}", "Formato de arquivo inválido!"},
        {"[1,2]", "O conteúdo do template não é um objeto JSON"},
        {"{\"Tabela\":" + std::string(200000, '[') + std::string(200000, ']') + "}",
         "Valor 'Tabela' não é um texto"},
        {"\"texto\"", "O conteúdo do template não é um objeto JSON"},
        {semCabecalho.dump(), "Value 'QtdRegistros' not found"},
        {operacaoGrande.dump(), "Valor 'Operacao' fora do intervalo de um inteiro de 32 bits"},
        {camposTexto.dump(), "Valor 'Campos' não é uma lista"},
        {semMembro("Listagem"), "Value 'Listagem' not found"},
        {semMembro("UsarMetodo"), "Value 'UsarMetodo' not found"},
        {TemplateValido(json::array({doisFaltando})).dump(), "Value 'Charcase' not found"},
        {comMembro("Nome", 12), "Valor 'Nome' não é um texto"},
        {comMembro("Nome", nullptr), "Valor 'Nome' não é um texto"},
        {comMembro("Charcase", 1.5), "Valor 'Charcase' não é um número inteiro"},
        {comMembro("MetodoID", "2"), "Valor 'MetodoID' não é um número inteiro"},
        {comMembro("CategoriaID", 2147483648LL), "Valor 'CategoriaID' fora do intervalo de um inteiro de 32 bits"},
        {comMembro("RemoverAcentos", "true"), "Valor 'RemoverAcentos' não é true nem false"},
        {TemplateValido(json::array({CampoValido("a"), 3})).dump(), "O elemento 2 de 'Campos' não é um objeto"},
    };
    for (const auto& [bytes, mensagem] : casos) {
        TTabelaFake t;
        // Only the first 80 bytes are printed on failure, because some inputs run to 400 KB.
        EXPECT_EQ(ErroAoCarregar(t, bytes), prefixo + mensagem) << bytes.substr(0, 80);
    }

    TTabelaFake t;
    const std::string arquivo = CaminhoTemporario("nao_existe.sqltpl");
    std::string erro;
    try {
        t.CarregarTemplate(arquivo);
    } catch (const std::runtime_error& e) {
        erro = e.what();
    }
    // The message quotes the full path and ends with the system's reason.
    EXPECT_EQ(erro, prefixo + "Não foi possível abrir o arquivo \"" + arquivo +
                        "\": arquivo ou pasta não encontrado");
    // The same table is reused after the failed open. A negative counter start is a valid whole
    // number and loads.
    EXPECT_EQ(ErroAoCarregar(t, comMembro("AutoIncrementStart", -5)), "");
    EXPECT_EQ(t.Campos[0]->AutoIncrementStart, -5);
}

// Five old records are present first. The old list is emptied and records are appended one by one,
// so the error on the third leaves only "a" and "b". The header, read before the list, is already
// replaced.
TEST(Template, FalhaParcialMantemOQueJaFoiLido) {
    TTabelaFake t;
    for (int i = 0; i < 5; ++i) t.AdicionarCampo()->Nome = "antigo";
    json ruim = CampoValido("c");
    ruim.erase("MetodoID");
    const json modelo = TemplateValido(json::array({CampoValido("a"), CampoValido("b"), ruim}));
    EXPECT_EQ(ErroAoCarregar(t, modelo.dump()), "Erro ao carregar template: Value 'MetodoID' not found");
    EXPECT_EQ(t.Tabela, "clientes");
    ASSERT_EQ(t.Campos.size(), 2u);
    EXPECT_EQ(t.Campos[0]->Nome, "a");
    EXPECT_EQ(t.Campos[1]->Nome, "b");

    // A failure in the header keeps the values read before it and every record.
    TTabelaFake u;
    u.AdicionarCampo();
    json cabecalho = modelo;
    cabecalho.erase("Campos");
    EXPECT_EQ(ErroAoCarregar(u, cabecalho.dump()), "Erro ao carregar template: Value 'Campos' not found");
    EXPECT_EQ(u.QtdRegistros, "100");
    EXPECT_EQ(u.Campos.size(), 1u);
}

// Saving into a folder that does not exist throws a runtime_error whose message says "criar" and
// quotes the path.
TEST(Template, SalvarEmPastaInexistenteFalha) {
    TTabelaFake t;
    const std::string arquivo = CaminhoTemporario("pasta_que_nao_existe/x.sqltpl");
    try {
        t.SalvarTemplate(arquivo);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Não foi possível criar o arquivo \"" + arquivo + "\": arquivo ou pasta não encontrado");
    }
}

TEST(CodificacaoTexto, Windows1252OuUTF8ComBOM) {
    // Text that fits Windows-1252 becomes single bytes: ç E7, ã E3, € 80.
    EXPECT_EQ(CodificarTextoArquivo("ação €"), "a\xE7\xE3o \x80");
    // 0x81 has no Windows-1252 character and comes back as U+0081, the bytes C2 81.
    EXPECT_EQ(DecodificarTextoArquivo("a\xE7\xE3o \x80\x81"), "ação €\xC2\x81");
    EXPECT_EQ(CodificarTextoArquivo("a😀"), "\xEF\xBB\xBF" "a😀");
    // After a UTF-8 BOM, an invalid byte becomes U+FFFD instead of failing.
    EXPECT_EQ(DecodificarTextoArquivo("\xEF\xBB\xBF" "a\xFF"), "a\xEF\xBF\xBD");   // U+FFFD
    // The sv literals keep the embedded NUL bytes. Units 3D D8 and 00 DE form the pair D83D DE00,
    // which decodes to one emoji.
    EXPECT_EQ(DecodificarTextoArquivo("\xFF\xFE" "a\x00\x3D\xD8\x00\xDE"sv), "a😀");  // pair
    // A high surrogate followed by an ordinary unit becomes U+FFFD, and the "a" is still kept.
    EXPECT_EQ(DecodificarTextoArquivo("\xFE\xFF\xD8\x3D\x00" "a"sv), "\xEF\xBF\xBD" "a");
    EXPECT_EQ(DecodificarTextoArquivo("\xFF\xFE" "a"sv), "\xEF\xBF\xBD");  // dangling byte
    // UTF-8 without a mark (most editors, jq, Python) is read as UTF-8; bytes that are not
    // valid UTF-8 stay Windows-1252, and so does a file where only some bytes would be.
    EXPECT_EQ(DecodificarTextoArquivo("S\xC3\xA3o Paulo, \xC3\x87\xC3\xA3o \xE2\x82\xAC"), "São Paulo, Ção €");
    EXPECT_EQ(DecodificarTextoArquivo("S\xE3o Paulo"), "São Paulo");
    // C3 A3 alone would be valid UTF-8, but the lone E7 is not, so the whole file is read as
    // Windows-1252: Ã, £ and ç.
    EXPECT_EQ(DecodificarTextoArquivo("\xC3\xA3 e \xE7"), "Ã£ e ç");
    EXPECT_EQ(DecodificarTextoArquivo("plain"), "plain");
    // Text whose Windows-1252 bytes would read as UTF-8 is written with the mark: it comes
    // back as it was.
    EXPECT_EQ(CodificarTextoArquivo("Ã£"), "\xEF\xBB\xBF" "Ã£");
    EXPECT_EQ(DecodificarTextoArquivo(CodificarTextoArquivo("Ã£ e â€”")), "Ã£ e â€”");
    // A device or a huge file is no template nor project: refused after a bounded read.
    TTabelaFake zero;
    try {
        // /dev/zero never ends, so this checks that the read stops at a size limit and reports it.
        zero.CarregarTemplate("/dev/zero");
        ADD_FAILURE() << "/dev/zero aceito";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("passa de 64 MB"), std::string::npos) << e.what();
    }
    TProjetoPreenchimento projeto;
    // Project files go through the same bounded read.
    EXPECT_THROW(projeto.Carregar("/dev/zero"), std::runtime_error);
    // A template in UTF-8 without a mark: its column name and values as typed.
    TTabelaFake t;
    // dump() emits raw UTF-8 with no mark, which is how most tools write.
    ASSERT_EQ(ErroAoCarregar(t, TemplateValido(json::array({CampoValido("Ção")})).dump()), "");
    ASSERT_TRUE(t.GetCampo("Ção"));
}

// --- the optional members added later: RegistrosCoerentes and PercentualInvalidos ----------

TEST(TemplateOpcional, SemOsMembrosNovosOsBytesNaoMudam) {
    // A template that never used them is written and read exactly as before.
    TTabelaFake t;
    // Only a method is chosen, leaving both new members at their defaults.
    TCampoConfig* c = t.AdicionarCampo();
    c->Nome = "cpf";
    c->CategoriaID = 2;
    c->MetodoID = 1;
    c->SetConfigurado(true);
    const std::string texto = t.TextoTemplate();
    EXPECT_EQ(texto.find("RegistrosCoerentes"), std::string::npos);
    EXPECT_EQ(texto.find("PercentualInvalidos"), std::string::npos);

    TTabelaFake lido;
    // The flag is set beforehand to show that a load without the member resets it to false.
    lido.RegistrosCoerentes = true;  // a load replaces what was there
    ASSERT_EQ(ErroAoCarregar(lido, TemplateValido(json::array({CampoValido("a")})).dump()), "");
    EXPECT_FALSE(lido.RegistrosCoerentes);
    EXPECT_EQ(lido.Campos[0]->PercentualInvalidos, 0);
}

// The new members are written only when they differ from false and 0. The second record leaves its
// percentage at 0, so it omits the member and reads back as 0.
TEST(TemplateOpcional, IdaEVoltaComOsMembros) {
    TTabelaFake t;
    t.RegistrosCoerentes = true;
    TCampoConfig* c = t.AdicionarCampo();
    c->Nome = "cpf";
    c->CategoriaID = 2;
    c->MetodoID = 1;
    c->PercentualInvalidos = 15;
    c->SetConfigurado(true);
    TCampoConfig* d = t.AdicionarCampo();
    d->Nome = "nome";
    d->ValorPadrao = "x";
    d->SetConfigurado(true);
    const std::string texto = t.TextoTemplate();
    // Appended at the end of their objects.
    EXPECT_NE(texto.find("\"Configurado\":true,\"PercentualInvalidos\":15}"), std::string::npos) << texto;
    EXPECT_NE(texto.find("],\"RegistrosCoerentes\":true}\r\n"), std::string::npos) << texto;

    TTabelaFake lido;
    ASSERT_EQ(ErroAoCarregar(lido, t.BytesTemplate()), "");
    EXPECT_TRUE(lido.RegistrosCoerentes);
    EXPECT_EQ(lido.Campos[0]->PercentualInvalidos, 15);
    EXPECT_EQ(lido.Campos[1]->PercentualInvalidos, 0);
    EXPECT_EQ(lido.BytesTemplate(), t.BytesTemplate());

    // Limpar also zeroes the percentage.
    lido.Campos[0]->Limpar();
    EXPECT_EQ(lido.Campos[0]->PercentualInvalidos, 0);
}

// PercentualInvalidos must be a whole JSON number from 0 to 100, and RegistrosCoerentes a real
// boolean. Strings, fractions and null are refused, even though other optional members fall back
// to defaults.
TEST(TemplateOpcional, ValoresRecusados) {
    const std::string prefixo = "Erro ao carregar template: ";
    auto comPercentual = [](json valor) {
        json c = CampoValido("a");
        c["PercentualInvalidos"] = std::move(valor);
        return TemplateValido(json::array({c})).dump();
    };
    auto comCoerentes = [](json valor) {
        json t = TemplateValido(json::array({CampoValido("a")}));
        t["RegistrosCoerentes"] = std::move(valor);
        return t.dump();
    };
    const std::string percentual = prefixo + "Valor 'PercentualInvalidos' deve ser um número inteiro de 0 a 100";
    const std::string coerentes = prefixo + "Valor 'RegistrosCoerentes' não é true nem false";
    const std::pair<std::string, std::string> casos[] = {
        {comPercentual(101), percentual},     {comPercentual(-1), percentual},
        {comPercentual("30"), percentual},    {comPercentual(2.5), percentual},
        {comPercentual(nullptr), percentual}, {comCoerentes(1), coerentes},
        {comCoerentes("true"), coerentes},    {comCoerentes(nullptr), coerentes},
    };
    for (const auto& [bytes, erro] : casos) {
        TTabelaFake t;
        EXPECT_EQ(ErroAoCarregar(t, bytes), erro) << bytes;
    }
    // The ends of the range are accepted.
    for (const int p : {0, 100}) {
        TTabelaFake t;
        EXPECT_EQ(ErroAoCarregar(t, comPercentual(p)), "");
        EXPECT_EQ(t.Campos[0]->PercentualInvalidos, p);
    }
}

// Value options at their defaults are left out of the object, so older files keep their bytes.
TEST(TCampoConfig, OpcoesDeValorOpcionaisNoArquivo) {
    TCampoConfig c("x");
    c.ValorPadrao = "1";
    c.SetConfigurado(true);
    const std::string semOpcoes = EscreverJSONCompacto(c.ToJSONObject());
    EXPECT_EQ(semOpcoes.find("PercentualNulos"), std::string::npos);
    EXPECT_EQ(semOpcoes.find("Unico"), std::string::npos);
    c.PercentualNulos = 5;
    c.Unico = true;
    c.TamanhoMaximo = 8;
    c.Precisao = 5;
    c.Escala = 2;
    c.ValorMinimo = -3;
    c.ValorMaximo = 9;
    c.SomenteDigitos = true;
    c.NaoAntesDe = "criado";
    c.AbaixoDe = "total";
    const auto json = c.ToJSONObject();
    TCampoConfig d;
    d.FromJSONObject(nlohmann::json::parse(EscreverJSONCompacto(json)));
    EXPECT_EQ(EscreverJSONCompacto(d.ToJSONObject()), EscreverJSONCompacto(json));
    // The options are written consecutively in this order.
    EXPECT_NE(EscreverJSONCompacto(json).find("\"PercentualNulos\":5,\"Unico\":true,\"TamanhoMaximo\":8"), std::string::npos);
    // Through a template file: the same bytes back.
    TTabelaFake t;
    t.Tabela = "t";
    // The record is copied into the table directly, not through AdicionarCampo.
    t.Campos.push_back(std::make_unique<TCampoConfig>(c));
    TTabelaFake u;
    u.CarregarTemplateDeBytes(t.BytesTemplate());
    EXPECT_EQ(u.BytesTemplate(), t.BytesTemplate());
    EXPECT_EQ(u.Campos[0]->NaoAntesDe, "criado");
    EXPECT_EQ(u.Campos[0]->AbaixoDe, "total");
    EXPECT_EQ(u.Campos[0]->ValorMinimo, -3);
    // Bad values of the options are refused.
    for (const char* ruim : {"\"PercentualNulos\":101", "\"PercentualNulos\":\"5\"", "\"Unico\":1", "\"TamanhoMaximo\":-1",
                             "\"Precisao\":2,\"Escala\":3", "\"ValorMinimo\":5,\"ValorMaximo\":1",
                             "\"Precisao\":2147483647", "\"Precisao\":1001", "\"Escala\":1001", "\"Escala\":-1",
                             "\"AutoIncrementStart\":4294967296", "\"AutoIncrementStart\":\"dez\"",
                             "\"AutoIncrementStart\":1.5", "\"AbaixoDe\":7"}) {
        // Starts from the option-free object and overwrites or adds the bad members, so only the
        // bad values differ from a record that loads.
        nlohmann::json j = nlohmann::json::parse(semOpcoes);
        const nlohmann::json extra = nlohmann::json::parse(std::string("{") + ruim + "}");
        for (auto it = extra.begin(); it != extra.end(); ++it) j[it.key()] = it.value();
        TCampoConfig e;
        try {
            e.FromJSONObject(j);
            ADD_FAILURE() << "aceito: " << ruim;
        } catch (const std::runtime_error& erro) {
            // The message names the field.
            const std::string campo = std::string(ruim).substr(1, std::string(ruim).find('"', 1) - 1);
            EXPECT_NE(std::string(erro.what()).find(campo), std::string::npos) << erro.what();
        }
    }
    // The largest that engines have are taken.
    nlohmann::json j = nlohmann::json::parse(semOpcoes);
    // 1000 for both is accepted, and the refused cases above show 1001 is not.
    j["Precisao"] = 1000;
    j["Escala"] = 1000;
    TCampoConfig maior;
    EXPECT_NO_THROW(maior.FromJSONObject(j));
    EXPECT_EQ(maior.Precisao, 1000);
}

// The check runs in Preparar. The message names the column, "doc", and the number the catalog
// lacks: method 999 in category 2, or category 99.
TEST(TCampoConfig, MetodoForaDoCatalogoRecusadoAoGerar) {
    // A method number the catalog does not have is named before any row, not NULL in all.
    for (const auto& [categoria, metodo, trecho] : {std::tuple{2, 999, "método nº 999"}, std::tuple{99, 1, "categoria nº 99"}}) {
        TTabelaFake t;
        TCampoConfig* c = t.AdicionarCampo();
        c->Nome = "doc";
        c->CategoriaID = categoria;
        c->MetodoID = metodo;
        c->SetConfigurado(true);
        TGeradorSQL g(t, "pessoas");
        try {
            g.Preparar();
            ADD_FAILURE() << trecho;
        } catch (const std::runtime_error& erro) {
            EXPECT_NE(std::string(erro.what()).find(trecho), std::string::npos) << erro.what();
            EXPECT_NE(std::string(erro.what()).find("doc"), std::string::npos) << erro.what();
        }
    }
}

TEST(TCampoConfig, NomesENumerosDoMetodoEditadosAMao) {
    // A file edited by hand: the names a person writes win over numbers that disagree;
    // without names the numbers decide; names the catalog lacks are refused showing both.
    const int doc = NumeroCategoria("Documentos"), cpf = NumeroMetodo(doc, "GerarCPF"), cnpj = NumeroMetodo(doc, "GerarCNPJ");
    const int pes = NumeroCategoria("Pessoas");
    ASSERT_GT(cpf, 0);
    ASSERT_GT(cnpj, 0);
    ASSERT_GT(pes, 0);
    struct Caso {
        const char* Nome;
        std::string Categoria, Metodo;
        int CategoriaID, MetodoID;
        int EsperadaCategoria, EsperadoMetodo;  // 0, 0 with Erro
        const char* Erro;                       // a part of the message; nullptr: loads
    };
    const std::vector<Caso> casos = {
        {"só os nomes", "Documentos", "GerarCPF", 0, 0, doc, cpf, nullptr},
        {"só o método, sem categoria", "", "GerarCPF", 0, 0, doc, cpf, nullptr},
        {"só os números", "", "", doc, cpf, doc, cpf, nullptr},
        {"os dois de acordo", "Documentos", "GerarCPF", doc, cpf, doc, cpf, nullptr},
        {"os dois em desacordo: o nome vale", "Documentos", "GerarCPF", doc, cnpj, doc, cpf, nullptr},
        {"número de outra categoria", "Documentos", "GerarCPF", pes, 1, doc, cpf, nullptr},
        {"método desconhecido", "Documentos", "GerarCPFX", doc, cpf, 0, 0, "\"Documentos.GerarCPFX\" não existe no catálogo; os números do campo (CategoriaID"},
        {"categoria desconhecida", "Docs", "GerarCPF", 0, 0, 0, 0, "\"Docs.GerarCPF\" não existe no catálogo"},
        {"categoria que contradiz os números", "Pessoas", "", doc, cpf, 0, 0, "a categoria \"Pessoas\" não corresponde"},
    };
    for (const Caso& caso : casos) {
        json j = CampoValido("documento");
        j["Categoria"] = caso.Categoria;
        j["Metodo"] = caso.Metodo;
        j["CategoriaID"] = caso.CategoriaID;
        j["MetodoID"] = caso.MetodoID;
        TCampoConfig c;
        if (caso.Erro) {
            try {
                c.FromJSONObject(j);
                ADD_FAILURE() << caso.Nome << ": carregou";
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find(caso.Erro), std::string::npos) << caso.Nome << ": " << e.what();
                // Only when numbers and a method name are both present does the message also say
                // which method the numbers point to, here Documentos.GerarCPF.
                if (caso.CategoriaID > 0 && caso.Metodo.size() > 0)
                    EXPECT_NE(std::string(e.what()).find("indicam Documentos.GerarCPF"), std::string::npos) << e.what();
            }
            continue;
        }
        ASSERT_NO_THROW(c.FromJSONObject(j)) << caso.Nome;
        EXPECT_EQ(c.CategoriaID, caso.EsperadaCategoria) << caso.Nome;
        EXPECT_EQ(c.MetodoID, caso.EsperadoMetodo) << caso.Nome;
        // Names are completed only from names; numbers alone stay as they were read.
        EXPECT_EQ(c.Categoria, caso.Metodo.empty() ? "" : "Documentos") << caso.Nome;
        EXPECT_EQ(c.Metodo, caso.Metodo) << caso.Nome;
        EXPECT_TRUE(c.UsarMetodo()) << caso.Nome;
    }
    // In a template, the message names the file's failure.
    json j = CampoValido("documento");
    // Inside a template, the record's message gets the load prefix.
    j["Metodo"] = "GerarNada";
    TTabelaFake t;
    EXPECT_NE(ErroAoCarregar(t, TemplateValido(json::array({j})).dump()).find("Erro ao carregar template: o método \"GerarNada\""),
              std::string::npos);
}

// Category and method numbers are 1-based positions in CategoriasCatalogo and its Metodos lists.
// Every pair written with matching names must read back as the same compact JSON.
TEST(TCampoConfig, TodoMetodoDoCatalogoGravadoELidoIgual) {
    // Every method the program can write reads back as the same numbers and names.
    const auto categorias = CategoriasCatalogo();
    for (size_t k = 0; k < categorias.size(); ++k)
        for (size_t m = 0; m < categorias[k].Metodos.size(); ++m) {
            TCampoConfig c("x");
            c.CategoriaID = static_cast<int32_t>(k + 1);
            c.MetodoID = static_cast<int32_t>(m + 1);
            c.Categoria = std::string(categorias[k].Nome);
            c.Metodo = std::string(categorias[k].Metodos[m].Nome);
            c.SetConfigurado(true);
            const std::string texto = EscreverJSONCompacto(c.ToJSONObject());
            TCampoConfig lido;
            ASSERT_NO_THROW(lido.FromJSONObject(json::parse(texto))) << c.Categoria << "." << c.Metodo;
            EXPECT_EQ(EscreverJSONCompacto(lido.ToJSONObject()), texto);
        }
}
