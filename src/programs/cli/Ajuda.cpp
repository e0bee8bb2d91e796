// The help texts of tessarine-cli read back as entries, and the manual page tessarine-cli(1)
// made from them, so the page says what --ajuda says.
#include <string_view>

#include "Versao.h"
#include "programs/cli/Comandos.h"
#include "programs/cli/ComandosBanco.h"

namespace tessarine::cli {

namespace {

constexpr const char* kTitulo = "gerador de dados fictícios para bancos de dados (linha de comando)";
constexpr const char* kUsoGeral = "COMANDO [argumentos] [opções]";
constexpr const char* kOpcoesGerais =
    "  --ajuda         mostra esta ajuda; depois de um comando, as opções dele (-h também serve)\n"
    "  --versao        mostra a versão do programa\n";
constexpr const char* kCodigosSaida =
    "0 sucesso; 1 erro durante o trabalho (mensagem na saída de erro); 2 uso incorreto.";

size_t Recuo(std::string_view linha) {
    const size_t n = linha.find_first_not_of(' ');
    return n == std::string_view::npos ? linha.size() : n;
}

std::string Aparado(std::string_view s) {
    const size_t i = s.find_first_not_of(' ');
    if (i == std::string_view::npos) return {};
    return std::string(s.substr(i, s.find_last_not_of(' ') - i + 1));
}

void Juntar(std::string& texto, std::string_view mais) {
    if (mais.empty()) return;
    if (!texto.empty()) texto.push_back(' ');
    texto.append(mais);
}

// --- roff ----------------------------------------------------------------------------

// Text for a roff line: backslashes and hyphens escaped (a plain "-" may print as a
// typographic hyphen, which cannot be typed back as an option).
std::string Roff(std::string_view s) {
    std::string r;
    r.reserve(s.size() + 8);
    for (char c : s) {
        if (c == '\\') r += "\\e";
        else if (c == '-') r += "\\-";
        else r.push_back(c);
    }
    return r;
}

// A text line: a leading "." or "'" would be read as a request.
std::string LinhaRoff(std::string_view s) {
    std::string r = Roff(s);
    if (!r.empty() && (r[0] == '.' || r[0] == '\'')) r.insert(0, "\\&");
    return r + "\n";
}

bool Marcador(std::string_view s) {  // ARQ, N, 0|1, I/N, ID...
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '|' || c == '/' || c == '_')) return false;
    return true;
}

// A usage line: options and the program's words in bold, placeholders in italics,
// brackets and other words as they are.
std::string UsoRoff(const std::string& uso) {
    std::string r = "\\fBtessarine\\-cli\\fR";
    size_t i = 0;
    bool primeira = true;
    while (i < uso.size()) {
        const size_t ini = uso.find_first_not_of(' ', i);
        if (ini == std::string::npos) break;
        size_t fim = uso.find(' ', ini);
        if (fim == std::string::npos) fim = uso.size();
        std::string_view palavra(uso.data() + ini, fim - ini);
        size_t a = 0, b = palavra.size();
        while (a < b && palavra[a] == '[') ++a;
        while (b > a && palavra[b - 1] == ']') --b;
        const std::string_view miolo = palavra.substr(a, b - a);
        r += ' ';
        r += std::string(palavra.substr(0, a));
        if (primeira || (!miolo.empty() && miolo[0] == '-')) r += "\\fB" + Roff(miolo) + "\\fR";
        else if (Marcador(miolo)) r += "\\fI" + Roff(miolo) + "\\fR";
        else r += Roff(miolo);
        r += std::string(palavra.substr(b));
        primeira = false;
        i = fim;
    }
    return r + "\n";
}

std::string ItensRoff(const std::vector<ItemAjuda>& itens) {
    std::string r;
    for (const auto& item : itens) {
        if (item.opcao.empty()) {
            r += ".PP\n" + LinhaRoff(item.texto);
            continue;
        }
        r += ".TP\n\\fB" + Roff(item.opcao) + "\\fR";
        if (!item.valor.empty()) r += " \\fI" + Roff(item.valor) + "\\fR";
        r += "\n" + LinhaRoff(item.texto);
    }
    return r;
}

}  // namespace

std::vector<ItemAjuda> LerItensAjuda(const std::string& ajuda) {
    std::vector<ItemAjuda> itens;
    size_t pos = 0;
    while (pos < ajuda.size()) {
        size_t fim = ajuda.find('\n', pos);
        if (fim == std::string::npos) fim = ajuda.size();
        const std::string_view linha(ajuda.data() + pos, fim - pos);
        pos = fim + 1;
        const size_t recuo = Recuo(linha);
        if (recuo == linha.size()) continue;
        const std::string_view resto = linha.substr(recuo);
        if (recuo <= 2 && resto[0] == '-') {
            ItemAjuda item;
            const size_t fimOpcao = resto.find(' ');
            item.opcao = std::string(resto.substr(0, fimOpcao));
            if (fimOpcao != std::string_view::npos) {
                std::string_view depois = resto.substr(fimOpcao);
                // One space: a placeholder follows; more: the description starts.
                if (depois.size() > 1 && depois[1] != ' ') {
                    depois.remove_prefix(1);
                    const size_t fimValor = depois.find(' ');
                    item.valor = std::string(depois.substr(0, fimValor));
                    depois = fimValor == std::string_view::npos ? std::string_view{} : depois.substr(fimValor);
                }
                item.texto = Aparado(depois);
            }
            itens.push_back(std::move(item));
        } else if (recuo <= 2) {
            if (itens.empty() || !itens.back().opcao.empty()) itens.push_back({});
            Juntar(itens.back().texto, Aparado(resto));
        } else {
            if (itens.empty()) itens.push_back({});
            Juntar(itens.back().texto, Aparado(resto));
        }
    }
    return itens;
}

std::string TextoAjudaGeral() {
    std::string texto = std::string("Tessarine — ") + kTitulo + "\n\nUso: tessarine-cli " + kUsoGeral +
                        "\n\nComandos:\n";
    for (const auto& c : RegistroComandos()) {
        std::string linha = "  " + c.nome;
        if (linha.size() < 14) linha.append(14 - linha.size(), ' ');
        texto += linha + " " + c.descricao + "\n";
    }
    texto += "\nUse \"tessarine-cli COMANDO --ajuda\" para ver as opções de cada comando.\n\nOpções gerais:\n";
    texto += kOpcoesGerais;
    texto += std::string("\nCódigos de saída: ") + kCodigosSaida + "\n";
    return texto;
}

std::string TextoAjudaComando(const Comando& c) {
    std::string texto = "Uso: tessarine-cli " + c.uso + "\n\n" + c.descricao + "\n";
    if (!c.ajuda.empty()) texto += "\nOpções:\n" + c.ajuda;
    if (texto.back() != '\n') texto.push_back('\n');
    return texto;
}

std::string PaginaManual() {
    std::string r;
    r += ".\\\" Generated by \"tessarine-cli --manual\" from the program's help texts.\n";
    r += std::string(".TH TESSARINE\\-CLI 1 \"\" \"Tessarine ") + kVersao + "\" \"Comandos do usuário\"\n.nh\n.ad l\n";
    r += ".SH NOME\ntessarine\\-cli \\- " + Roff(kTitulo) + "\n";
    r += ".SH SINOPSE\n" + UsoRoff(kUsoGeral) + ".br\n\\fBtessarine\\-cli \\-\\-ajuda\\fR\n.br\n"
         "\\fBtessarine\\-cli\\fR \\fICOMANDO\\fR \\fB\\-\\-ajuda\\fR\n.br\n\\fBtessarine\\-cli \\-\\-versao\\fR\n";
    r += ".SH DESCRIÇÃO\n" + LinhaRoff(std::string("Tessarine — ") + kTitulo + ".") +
         "Cada comando abaixo tem as suas opções; \\fBtessarine\\-cli\\fR \\fICOMANDO\\fR "
         "\\fB\\-\\-ajuda\\fR mostra as mesmas.\n";
    r += ".SH COMANDOS\n";
    // The connection options, the same for every command that takes them, are listed once.
    const std::string conexao = AjudaConexao();
    bool algumComConexao = false;
    for (const auto& c : RegistroComandos()) {
        r += ".SS " + Roff(c.nome) + "\n" + UsoRoff(c.uso) + ".PP\n" + LinhaRoff(c.descricao);
        const bool comConexao =
            c.ajuda.size() >= conexao.size() && c.ajuda.compare(c.ajuda.size() - conexao.size(), conexao.size(), conexao) == 0;
        r += ItensRoff(LerItensAjuda(comConexao ? c.ajuda.substr(0, c.ajuda.size() - conexao.size()) : c.ajuda));
        if (comConexao) r += ".PP\nE as opções de conexão (veja \\fBCONEXÃO\\fR).\n";
        algumComConexao = algumComConexao || comConexao;
    }
    if (algumComConexao) r += ".SH CONEXÃO\n" + ItensRoff(LerItensAjuda(conexao));
    r += ".SH OPÇÕES GERAIS\n" + ItensRoff(LerItensAjuda(kOpcoesGerais));
    r += ".SH CÓDIGOS DE SAÍDA\n" + LinhaRoff(kCodigosSaida);
    r += ".SH VEJA TAMBÉM\nO programa de desktop \\fBtessarine\\fR e o guia do usuário, "
         "\\fI/usr/share/tessarine/ajuda/index.html\\fR no pacote Debian.\n";
    return r;
}

}  // namespace tessarine::cli
