// Social-network generators: word lists and emoji code points, accent removal, profiles,
// hashtags, multi-line posts, comments, counts, dates, biographies, links and the catalog rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/Catalogo.h"
#include "core/generators/FakeDataGenerator.h"
#include "support/Formas.h"
#include "support/LocalePtBR.h"

using namespace tessarine;
using namespace tessarine::teste;

namespace {

using RS = TFakeDataRedesSociais;

struct RedesSociais : teste::PtBRComSemente<77031> {
    void SetUp() override {
        PtBRComSemente::SetUp();
        RS::GetInstance();
    }
};

// Code points of a UTF-8 text (the test's own decoder; no validation beyond lengths).
std::vector<char32_t> CodePoints(std::string_view s) {
    std::vector<char32_t> cps;
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        cps.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return cps;
}

// How many entries of the emoji list make up s exactly; -1 when s is not such a run.
int ContarEmojis(std::string_view s) {
    int n = 0;
    while (!s.empty()) {
        auto it = std::find_if(RS::FEmojis.begin(), RS::FEmojis.end(),
                               [&](const std::string& e) { return StartsWith(s, e); });
        if (it == RS::FEmojis.end()) return -1;
        s.remove_prefix(it->size());
        ++n;
    }
    return n;
}

// s = "<entry of lista>" or "<entry of lista> <emojis>"; gives the emoji count (0 when none).
bool EntradaComEmojis(const TStringList& lista, std::string_view s, int& emojis) {
    for (const auto& e : lista) {
        if (!StartsWith(s, e)) continue;
        const std::string_view resto = s.substr(e.size());
        if (resto.empty()) {
            emojis = 0;
            return true;
        }
        if (resto[0] == ' ' && (emojis = ContarEmojis(resto.substr(1))) > 0) return true;
    }
    return false;
}

// "#a #b ..." of distinct list entries; gives their number.
bool HashtagsValidas(std::string_view s, int& quantidade) {
    std::set<std::string> vistas;
    size_t pos = 0;
    while (true) {
        const size_t sep = s.find(' ', pos);
        const std::string_view item = s.substr(pos, sep == std::string_view::npos ? std::string_view::npos : sep - pos);
        if (item.size() < 2 || item[0] != '#' || !Contem(RS::FHashtags, item.substr(1))) return false;
        if (!vistas.insert(std::string(item)).second) return false;
        if (sep == std::string_view::npos) break;
        pos = sep + 1;
    }
    quantidade = static_cast<int>(vistas.size());
    return true;
}

// "<post>[ <1..3 emojis>]\r\n\r\n<hashtags>", exactly one empty line, no other line break.
bool PostagemValida(std::string_view s, int minHashtags, int maxHashtags) {
    const size_t quebra = s.find("\r\n\r\n");
    if (quebra == std::string_view::npos) return false;
    const std::string_view texto = s.substr(0, quebra), tags = s.substr(quebra + 4);
    if (texto.find_first_of("\r\n") != std::string_view::npos || tags.find_first_of("\r\n") != std::string_view::npos)
        return false;
    int emojis = 0, n = 0;
    return EntradaComEmojis(RS::FTemplatesPostagens, texto, emojis) && emojis <= 3 && HashtagsValidas(tags, n) &&
           n >= minHashtags && n <= maxHashtags;
}

bool LetrasMinusculas(std::string_view s, size_t n) {
    return s.size() == n && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// "https://www.<host>/<path><7 small letters>", "&source=web" after them exactly when there is a "?".
bool LinkValido(std::string_view s) {
    if (!StartsWith(s, "https://www.") || s.find('/', 12) == std::string_view::npos) return false;
    const bool consulta = s.find('?') != std::string_view::npos;
    if (consulta) {
        if (!EndsWith(s, "&source=web")) return false;
        s = s.substr(0, s.size() - 11);
    } else if (s.find("&source=web") != std::string_view::npos) {
        return false;
    }
    return s.size() > 19 && LetrasMinusculas(s.substr(s.size() - 7), 7);
}

// A user name: [prefix] base word [suffix | 1..4 digits].
bool NomeUsuarioValido(std::string_view s, bool exigePrefixo) {
    static const std::vector<std::string_view> bases = {
        "user", "cool", "awesome", "creative", "digital", "tech", "social", "photo", "art",   "design",
        "web",  "dev",  "pro",     "star",     "music",   "travel", "food", "life",  "style", "world"};
    auto restoValido = [](std::string_view r) {
        return r.empty() || Contem(RS::FSufixosUsuarios, r) || (SoDigitos(r) && r.size() <= 4);
    };
    auto semPrefixo = [&](std::string_view r) {
        for (auto b : bases)
            if (StartsWith(r, b) && restoValido(r.substr(b.size()))) return true;
        return false;
    };
    for (const auto& p : RS::FPrefixosUsuarios)
        if (StartsWith(s, p) && semPrefixo(s.substr(p.size()))) return true;
    return !exigePrefixo && semPrefixo(s);
}

// A profile address for the handle set `handles` (each optionally followed by up to 3 digits).
bool PerfilValido(std::string_view s, const std::set<std::string>& handles) {
    static const std::vector<std::string_view> formas = {"linkedin.com/in/", "facebook.com/", "youtube.com/@",
                                                         "pinterest.com/",   "twitch.tv/",    "u/", "@"};
    auto handleValido = [&](std::string_view h) {
        for (const auto& base : handles)
            if (StartsWith(h, base)) {
                const std::string_view n = h.substr(base.size());
                if (n.empty() || (SoDigitos(n) && n.size() <= 3)) return true;
            }
        return false;
    };
    for (auto f : formas)
        if (StartsWith(s, f) && handleValido(s.substr(f.size()))) return true;
    return handleValido(s);  // Snapchat: the handle alone
}

// "dd/mm/yyyy hh:nn:ss" as DateTimeToStr writes it under pt-BR.
bool DataHoraValida(std::string_view s) {
    return s.size() == 19 && s[2] == '/' && s[5] == '/' && s[10] == ' ' && s[13] == ':' && s[16] == ':' &&
           SoDigitos(s.substr(0, 2)) && SoDigitos(s.substr(11, 2));
}

}  // namespace

TEST_F(RedesSociais, ListsAndEmojiCodePoints) {
    struct Caso {
        const TStringList& lista;
        size_t tamanho;
        std::string_view primeiro, ultimo;
    };
    const Caso casos[] = {
        {RS::FRedesSociais, 15, "Instagram", "Quora"},
        {RS::FHashtags, 30, "amor", "musica"},
        {RS::FTemplatesPostagens, 30, "Comece onde você está. Use o que você tem. Faça o que você pode.",
         "Criando memórias que durarão para sempre."},
        {RS::FTemplatesComentarios, 35, "Amei!", "Acho que você poderia melhorar esse conteúdo."},
        {RS::FEmojis, 30, "😊", "🍕"},
        {RS::FPrefixosUsuarios, 15, "the_", "tech_"},
        {RS::FSufixosUsuarios, 15, "_oficial", ".me"},
    };
    for (const auto& c : casos) {
        ASSERT_EQ(c.lista.size(), c.tamanho) << c.primeiro;
        EXPECT_EQ(c.lista.front(), c.primeiro);
        EXPECT_EQ(c.lista.back(), c.ultimo);
        EXPECT_EQ(std::set<std::string>(c.lista.begin(), c.lista.end()).size(), c.tamanho) << c.primeiro;
    }
    // Comment groups: positive, neutral and negative start at 0, 15 and 25.
    EXPECT_EQ(RS::FTemplatesComentarios[14], "Seu trabalho é excepcional!");
    EXPECT_EQ(RS::FTemplatesComentarios[15], "Interessante!");
    EXPECT_EQ(RS::FTemplatesComentarios[25], "Não concordo muito com isso...");
    EXPECT_EQ(&RS::GetComentariosList(), &RS::FTemplatesComentarios);

    // 27 single code points outside the basic plane, one inside it (5) and two with U+FE0F.
    const std::vector<char32_t> esperados = {0x1F60A, 0x1F602, 0x2764,  0x1F64C, 0x1F44D, 0x2728,  0x1F525, 0x1F60D,
                                             0x1F970, 0x1F60E, 0x1F44F, 0x1F4AF, 0x1F929, 0x1F4AA, 0x1F64F, 0x1F31F,
                                             0x1F389, 0x1F440, 0x1F495, 0x1F914, 0x1F601, 0x1F97A, 0x1F609, 0x1F4A1,
                                             0x1F308, 0x1F338, 0x1F334, 0x1F30A, 0x2600,  0x1F355};
    for (size_t i = 0; i < esperados.size(); ++i) {
        const auto cps = CodePoints(RS::FEmojis[i]);
        if (i == 2 || i == 28) {
            ASSERT_EQ(cps, (std::vector<char32_t>{esperados[i], 0xFE0F})) << i;
            EXPECT_EQ(RS::FEmojis[i].size(), 6u);
        } else {
            ASSERT_EQ(cps, std::vector<char32_t>{esperados[i]}) << i;
            EXPECT_EQ(RS::FEmojis[i].size(), i == 5 ? 3u : 4u) << i;
        }
    }
    EXPECT_EQ(RS::FEmojis[2], "❤️");
    EXPECT_EQ(RS::FEmojis[28], "☀️");
}

TEST_F(RedesSociais, RemoverAcentos) {
    const std::pair<std::string_view, std::string_view> casos[] = {
        {"João da Silva", "joaodasilva"},
        {"ÁGUA", "agua"},
        {"Müller", "müller"},
        {"Conceição Ñandú Hélène", "conceicaoñanduhelène"},
        {"ÀÂÃ ÉÊ Í ÓÔÕ Ú Ç", "aaaeeiooouc"},
        {"x-1.2_y", "x-1.2_y"},
        {"   ", ""},
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(RS::RemoverAcentos(entrada), esperado) << entrada;
}

TEST_F(RedesSociais, PerfilRedeSocialByNetwork) {
    const std::set<std::string> maria = {"mariaclara"};
    struct Caso {
        std::string_view rede, prefixo;
    };
    const Caso casos[] = {{"Instagram", "@"},          {"instagram", "@"},       {"Twitter", "@"},
                          {"X", "@"},                  {"TikTok", "@"},          {"WhatsApp", "@"},
                          {"Quora", "@"},              {"Snapchat", ""},         {"Reddit", "u/"},
                          {"LinkedIn", "linkedin.com/in/"}, {"Facebook", "facebook.com/"},
                          {"YouTube", "youtube.com/@"}, {"Pinterest", "pinterest.com/"}, {"Twitch", "twitch.tv/"}};
    for (const auto& c : casos) {
        bool comNumero = false, semNumero = false;
        for (int i = 0; i < 200; ++i) {
            const std::string p = RS::PerfilRedeSocial("Maria Clara", c.rede);
            ASSERT_TRUE(StartsWith(p, std::string(c.prefixo) + "mariaclara")) << c.rede << ": " << p;
            const std::string_view numero = std::string_view(p).substr(c.prefixo.size() + 10);
            ASSERT_TRUE(numero.empty() || InteiroEntre(numero, 0, 999)) << p;
            (numero.empty() ? semNumero : comNumero) = true;
        }
        EXPECT_TRUE(comNumero && semNumero) << c.rede;
    }
    // Empty arguments draw a network and a user name; a name of blanks does too.
    std::set<std::string> redes;
    for (int i = 0; i < 600; ++i) {
        for (std::string_view nome : {"", "   "}) {
            const std::string p = RS::PerfilRedeSocial(nome, "");
            ASSERT_FALSE(p.empty());
            ASSERT_NE(p, "@");
            ASSERT_FALSE(EndsWith(p, "/")) << p;
        }
        const std::string p = RS::PerfilRedeSocial("João", "");
        ASSERT_TRUE(PerfilValido(p, {"joao"})) << p;
        redes.insert(p.substr(0, p.find("joao")));
    }
    EXPECT_EQ(redes.size(), 8u);  // "@", "", "u/" and the five host forms
}

TEST_F(RedesSociais, NomeUsuario) {
    bool comPrefixo = false, semPrefixo = false, comDigitos = false;
    for (int i = 0; i < 1000; ++i) {
        const std::string livre = RS::NomeUsuario(false);
        ASSERT_TRUE(NomeUsuarioValido(livre, false)) << livre;
        (NomeUsuarioValido(livre, true) ? comPrefixo : semPrefixo) = true;
        comDigitos |= std::isdigit(static_cast<unsigned char>(livre.back())) && !EndsWith(livre, "123");
        const std::string prefixado = RS::NomeUsuario(true);
        ASSERT_TRUE(NomeUsuarioValido(prefixado, true)) << prefixado;
    }
    EXPECT_TRUE(comPrefixo && semPrefixo && comDigitos);
}

TEST_F(RedesSociais, HashtagsAreDistinctAndClamped) {
    struct Caso {
        int pedido, esperado;
    };
    for (const Caso c : {Caso{-5, 1}, Caso{0, 1}, Caso{1, 1}, Caso{7, 7}, Caso{10, 10}, Caso{50, 10}}) {
        for (int i = 0; i < 300; ++i) {
            const std::string h = RS::Hashtag(c.pedido);
            int n = 0;
            ASSERT_TRUE(HashtagsValidas(h, n)) << h;  // a repeat fails here
            ASSERT_EQ(n, c.esperado) << h;
        }
    }
}

TEST_F(RedesSociais, PostagemLineStructure) {
    struct Caso {
        std::string_view rede;
        int de, ate;
    };
    const Caso casos[] = {{"Instagram", 5, 10}, {"twitter", 1, 3}, {"X", 1, 3},     {"LINKEDIN", 2, 4},
                          {"", 2, 5},           {"Facebook", 2, 5}, {"x ", 2, 5}};
    for (const auto& c : casos) {
        std::set<int> contagens;
        for (int i = 0; i < 400; ++i) {
            const std::string p = RS::Postagem(c.rede, true);
            ASSERT_TRUE(PostagemValida(p, c.de, c.ate)) << c.rede << ": " << p;
            int n = 0;
            HashtagsValidas(std::string_view(p).substr(p.find("\r\n\r\n") + 4), n);
            contagens.insert(n);
        }
        EXPECT_EQ(contagens.size(), static_cast<size_t>(c.ate - c.de + 1)) << c.rede;
    }
    bool comEmoji = false, semEmoji = false;
    for (int i = 0; i < 400; ++i) {
        const std::string p = RS::Postagem("Instagram", false);
        ASSERT_EQ(p.find_first_of("\r\n"), std::string::npos) << p;
        int emojis = 0;
        ASSERT_TRUE(EntradaComEmojis(RS::FTemplatesPostagens, p, emojis) && emojis <= 3) << p;
        (emojis > 0 ? comEmoji : semEmoji) = true;
    }
    EXPECT_TRUE(comEmoji && semEmoji);
}

TEST_F(RedesSociais, ComentarioGroupsAndEmojis) {
    const TStringList& todos = RS::FTemplatesComentarios;
    const TStringList positivos(todos.begin(), todos.begin() + 15);
    const TStringList outros(todos.begin() + 15, todos.end());
    struct Caso {
        bool positivo, emoji;
        const TStringList& grupo;
        bool sempreEmoji, nuncaEmoji;
    };
    const Caso casos[] = {{true, true, positivos, true, false},
                          {true, false, positivos, false, true},
                          {false, true, outros, false, false},
                          {false, false, outros, false, true}};
    for (const auto& c : casos) {
        std::set<int> quantos;
        for (int i = 0; i < 800; ++i) {
            const std::string s = RS::Comentario(c.positivo, c.emoji);
            int emojis = 0;
            ASSERT_TRUE(EntradaComEmojis(c.grupo, s, emojis)) << s;
            ASSERT_LE(emojis, 2);
            if (c.sempreEmoji) {
                ASSERT_GT(emojis, 0) << s;
            }
            if (c.nuncaEmoji) {
                ASSERT_EQ(emojis, 0) << s;
            }
            quantos.insert(emojis);
        }
        if (c.emoji && !c.positivo) {
            EXPECT_EQ(quantos, (std::set<int>{0, 1, 2}));
        }
    }
}

TEST_F(RedesSociais, CountsStayInRange) {
    int minCompart = 1 << 30;
    for (int i = 0; i < 20000; ++i) {
        const int s = RS::QuantidadeSeguidores(false);
        ASSERT_TRUE(s >= 100 && s <= 11000) << s;
        const int p = RS::QuantidadeSeguidores(true);
        ASSERT_TRUE(p >= 10000 && p <= 5000000) << p;
        const int a = RS::QuantidadeAmigos();
        ASSERT_TRUE(a >= 20 && a <= 2000) << a;
        const int c = RS::QuantidadeCurtidas();
        ASSERT_TRUE(c >= 0 && c <= 10000) << c;
        const int k = RS::QuantidadeCompartilhamentos();
        ASSERT_TRUE(k >= 0 && k <= 1000) << k;
        minCompart = std::min(minCompart, k);
    }
    EXPECT_EQ(minCompart, 0);
}

TEST_F(RedesSociais, DataPublicacaoRecentSlotOrLaterMoment) {
    const double ateDezDias = (239 * 60 + 59 + 1) / MinsPerDay;
    for (int diasMaximo : {30, 1, 0, -7}) {
        const int limite = std::max(diasMaximo, 5);  // 0..4 days back are always possible
        int recentes = 0, posteriores = 0;
        for (int i = 0; i < 1000; ++i) {
            const TDateTime antes = Now();
            const TDateTime d = RS::DataPublicacao(diasMaximo);
            int h, m, s, ms;
            DecodeTime(d, h, m, s, ms);
            const double diasAtras = Date() - DateOf(d);
            if (h >= 8 && h <= 22 && s == 0 && ms == 0 && diasAtras >= 0 && diasAtras < limite) {
                ++recentes;
            } else {
                ++posteriores;
                ASSERT_GE(d, antes) << diasMaximo;
                ASSERT_LE(d - antes, ateDezDias) << diasMaximo;
            }
        }
        EXPECT_GT(recentes, 650) << diasMaximo;
        EXPECT_GT(posteriores, 100) << diasMaximo;
    }
}

TEST_F(RedesSociais, BiografiaFillsEveryPlaceholder) {
    bool amante = false, contato = false, idade = false;
    for (int i = 0; i < 3000; ++i) {
        const std::string b = RS::Biografia();
        ASSERT_EQ(b.find('['), std::string::npos) << b;
        ASSERT_EQ(b.find(']'), std::string::npos) << b;
        constexpr std::string_view kAmante = "Amante de fotografia, viagens e música ";
        if (StartsWith(b, kAmante)) {
            amante = true;
            const std::string_view resto = std::string_view(b).substr(kAmante.size());
            const size_t sep = resto.find(' ');
            ASSERT_EQ(ContarEmojis(resto.substr(0, sep)), 1) << b;
            if (sep != std::string_view::npos) {
                const int extra = ContarEmojis(resto.substr(sep + 1));
                ASSERT_TRUE(extra == 1 || extra == 2) << b;
            }
        }
        if (b.find(RS::ContatoBiografia) != std::string::npos) contato = true;
        const size_t anos = b.find(" anos");
        if (anos != std::string::npos) {
            idade = true;
            ASSERT_TRUE(InteiroEntre(std::string_view(b).substr(anos - 2, 2), 20, 50)) << b;
        }
        // The same emoji fills both "[emoji]" of the template that has two.
        constexpr std::string_view kMeio = " fotografia | viagens | música ";
        const size_t meio = b.find(kMeio);
        if (meio != std::string::npos && !StartsWith(b, "Perfil")) {
            const std::string primeiro = b.substr(0, meio);
            ASSERT_EQ(ContarEmojis(primeiro), 1) << b;
            ASSERT_TRUE(StartsWith(std::string_view(b).substr(meio + kMeio.size()), primeiro)) << b;
        }
    }
    EXPECT_TRUE(amante && contato && idade);
}

TEST_F(RedesSociais, EmojiAleatorioClamped) {
    struct Caso {
        int pedido, esperado;
    };
    for (const Caso c : {Caso{9, 5}, Caso{5, 5}, Caso{3, 3}, Caso{1, 1}, Caso{0, 1}, Caso{-3, 1}})
        for (int i = 0; i < 200; ++i) ASSERT_EQ(ContarEmojis(RS::EmojiAleatorio(c.pedido)), c.esperado) << c.pedido;
}

TEST_F(RedesSociais, LinkConteudoByType) {
    struct Caso {
        std::string_view tipo;
        std::vector<std::string_view> hosts;
    };
    const Caso casos[] = {
        {"Foto", {"instagram.com/p/", "facebook.com/photo/?id=", "flickr.com/photos/", "imgur.com/gallery/",
                  "pinterest.com/pin/"}},
        {"Carrossel", {"instagram.com/p/", "facebook.com/photo/?id=", "flickr.com/photos/", "imgur.com/gallery/",
                       "pinterest.com/pin/"}},
        {"VÍDEO", {"youtube.com/watch?v=", "vimeo.com/", "tiktok.com/@user/video/", "instagram.com/reel/",
                   "facebook.com/watch/?v="}},
        {"Reels/TikTok", {"youtube.com/watch?v=", "vimeo.com/", "tiktok.com/@user/video/", "instagram.com/reel/",
                          "facebook.com/watch/?v="}},
        {"Live", {"twitch.tv/", "youtube.com/live/", "instagram.com/live/"}},
        {"Post de texto", {"twitter.com/user/status/", "facebook.com/permalink.php?id=", "linkedin.com/posts/",
                           "medium.com/@user/", "reddit.com/r/subreddit/comments/"}},
    };
    for (const auto& c : casos) {
        std::set<std::string_view> vistos;
        for (int i = 0; i < 400; ++i) {
            const std::string l = RS::LinkConteudo(c.tipo);
            ASSERT_TRUE(LinkValido(l)) << l;
            const std::string_view corpo = std::string_view(l).substr(12);
            const auto it = std::find_if(c.hosts.begin(), c.hosts.end(), [&](std::string_view h) {
                return StartsWith(corpo, h) && (corpo.size() == h.size() + 7 || corpo.size() == h.size() + 18);
            });
            ASSERT_NE(it, c.hosts.end()) << c.tipo << ": " << l;
            vistos.insert(*it);
        }
        EXPECT_EQ(vistos.size(), c.hosts.size()) << c.tipo;
    }
    // Any other type: five fictitious websites, the first Brazilian.
    std::set<std::string> sites;
    for (int i = 0; i < 400; ++i) {
        const std::string l = RS::LinkConteudo("Enquete");
        ASSERT_TRUE(LinkValido(l)) << l;
        ASSERT_NE(l.find("/post/"), std::string::npos) << l;
        sites.insert(l.substr(12, l.find('/', 12) - 12));
    }
    EXPECT_EQ(sites.size(), 5u);
    EXPECT_TRUE(std::any_of(sites.begin(), sites.end(), [](const std::string& s) { return EndsWith(s, ".com.br"); }));
}

TEST_F(RedesSociais, CatalogRowsAndTheShapeOfEveryValue) {
    const int cat = NumeroCategoria("RedesSociais");
    ASSERT_EQ(cat, 13);
    std::set<std::string> nomes;
    for (const auto& n : TFakeDataPessoas::GetInstance()->FNomesMasculinos) nomes.insert(RS::RemoverAcentos(n));
    using Forma = std::function<bool(std::string_view)>;
    const std::pair<std::string_view, Forma> linhas[] = {
        {"GerarNomeUsuario", [](std::string_view s) { return NomeUsuarioValido(s, false); }},
        {"GerarHashtag", [](std::string_view s) { int n = 0; return HashtagsValidas(s, n) && n == 1; }},
        {"GerarComentario",
         [](std::string_view s) {
             int e = 0;
             const TStringList pos(RS::FTemplatesComentarios.begin(), RS::FTemplatesComentarios.begin() + 15);
             return EntradaComEmojis(pos, s, e) && e >= 1 && e <= 2;
         }},
        {"GerarPostagem", [](std::string_view s) { return PostagemValida(s, 2, 5); }},
        {"GerarPlataformaSocial", [](std::string_view s) { return Contem(RS::FRedesSociais, s); }},
        {"GerarQuantidadeCurtidas", [](std::string_view s) { return InteiroEntre(s, 0, 10000); }},
        {"GerarQuantidadeSeguidores", [](std::string_view s) { return InteiroEntre(s, 100, 11000); }},
        {"GerarStatusOnline", [](std::string_view s) { return s == "True" || s == "False"; }},
        {"GerarURL", LinkValido},
        {"GerarPerfilRedeSocial", [&nomes](std::string_view s) { return PerfilValido(s, nomes); }},
        {"GerarQuantidadeAmigos", [](std::string_view s) { return InteiroEntre(s, 0, 2000); }},
        {"GerarQuantidadeCompartilhamentos", [](std::string_view s) { return InteiroEntre(s, 0, 1000); }},
        {"GerarTipoConteudo",
         [](std::string_view s) {
             static const std::set<std::string_view> t = {"Foto", "Vídeo", "Stories", "Reels/TikTok",
                                                          "Post de texto", "Carrossel", "Link compartilhado",
                                                          "Live", "Enquete", "Infográfico"};
             return t.count(s) == 1;
         }},
        {"GerarStatusConteudo",
         [](std::string_view s) {
             static const std::set<std::string_view> t = {"Publicado", "Agendado", "Rascunho",
                                                          "Em moderação", "Pausado", "Arquivado"};
             return t.count(s) == 1;
         }},
        {"GerarDataPublicacao", DataHoraValida},
        {"GerarBiografia", [](std::string_view s) { return !s.empty() && s.find('[') == std::string_view::npos; }},
        {"GerarEmojiAleatorio", [](std::string_view s) { const int n = ContarEmojis(s); return n >= 1 && n <= 3; }},
    };
    const auto metodos = CategoriasCatalogo()[static_cast<size_t>(cat - 1)].Metodos;
    ASSERT_EQ(metodos.size(), std::size(linhas));
    for (size_t m = 0; m < std::size(linhas); ++m) {
        EXPECT_EQ(metodos[m].Nome, linhas[m].first);
        EXPECT_EQ(NumeroMetodo(cat, linhas[m].first), static_cast<int>(m + 1));
        for (int i = 0; i < 400; ++i) {
            const std::string v = GerarValorMetodo(cat, static_cast<int>(m + 1));
            ASSERT_FALSE(StartsWith(v, "Erro: ")) << linhas[m].first << ": " << v;
            ASSERT_TRUE(linhas[m].second(v)) << linhas[m].first << ": [" << v << "]";
        }
    }
}
