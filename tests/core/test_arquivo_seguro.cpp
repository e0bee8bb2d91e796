// Writing output files: whole or not at all, never through a link planted beside the
// target, the target's permissions kept, nothing left behind on errors and signals.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/base/ArquivoSeguro.h"
#include "core/model/CodificacaoTexto.h"

namespace tessarine {
namespace {

namespace fs = std::filesystem;

class ArquivoSeguroTeste : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modelo = (fs::temp_directory_path() / "tessarine-arquivo-XXXXXX").string();
        ASSERT_NE(::mkdtemp(modelo.data()), nullptr);
        pasta = modelo;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(pasta, ec);
    }
    std::string Caminho(const std::string& nome) const { return (pasta / nome).string(); }
    static std::string Ler(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void Gravar(const std::string& caminho, const std::string& texto, mode_t modo) {
        std::ofstream(caminho, std::ios::binary) << texto;
        ::chmod(caminho.c_str(), modo);
    }
    static unsigned Modo(const std::string& caminho) {
        struct stat st {};
        ::stat(caminho.c_str(), &st);
        return st.st_mode & 07777;
    }
    std::set<std::string> Conteudo() const {
        std::set<std::string> nomes;
        for (const auto& e : fs::directory_iterator(pasta)) nomes.insert(e.path().filename().string());
        return nomes;
    }
    fs::path pasta;
};

TEST_F(ArquivoSeguroTeste, ArquivoNovoComAMascaraDoProcessoESemSobras) {
    const mode_t antiga = ::umask(027);
    {
        ArquivoSeguro a(Caminho("novo.sql"));
        // Until Concluir the target does not exist; the temporary is private.
        EXPECT_FALSE(fs::exists(Caminho("novo.sql")));
        a.Escrever("INSERT 1;\n");
        a.Escrever(std::string(3 << 20, 'x'));  // more than the buffer
        a.Concluir();
    }
    ::umask(antiga);
    EXPECT_EQ(Ler(Caminho("novo.sql")), "INSERT 1;\n" + std::string(3 << 20, 'x'));
    EXPECT_EQ(Modo(Caminho("novo.sql")), 0640u);
    EXPECT_EQ(Conteudo(), (std::set<std::string>{"novo.sql"}));
}

TEST_F(ArquivoSeguroTeste, DestinoExistenteMantemAsPermissoes) {
    for (const mode_t modo : {0600u, 0640u, 0644u, 0755u, 0400u}) {
        const std::string alvo = Caminho("alvo-" + std::to_string(modo));
        Gravar(alvo, "antigo", modo);
        ArquivoSeguro a(alvo);
        a.Escrever("novo");
        a.Concluir();
        EXPECT_EQ(Ler(alvo), "novo") << std::oct << modo;
        EXPECT_EQ(Modo(alvo), modo) << std::oct << modo;
    }
}

TEST_F(ArquivoSeguroTeste, LigacoesPlantadasNosNomesPrevisiveisNaoSaoSeguidas) {
    const std::string vitima = Caminho("vitima"), alvo = Caminho("saida.sql");
    Gravar(vitima, "intocada", 0644);
    for (const char* nome : {"saida.sql.tmp", ".saida.sql.tmp", "saida.sql~", "saida.tmp", "saida.sql.swp"})
        fs::create_symlink(vitima, Caminho(nome));
    {
        ArquivoSeguro a(alvo);
        struct stat st {};
        ASSERT_EQ(::lstat(a.Temporario().c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(fs::path(a.Temporario()).parent_path(), pasta);
        a.Escrever("gerado");
        a.Concluir();
    }
    EXPECT_EQ(Ler(vitima), "intocada");
    EXPECT_EQ(Ler(alvo), "gerado");
    for (const char* nome : {"saida.sql.tmp", ".saida.sql.tmp", "saida.sql~", "saida.tmp", "saida.sql.swp"}) {
        EXPECT_TRUE(fs::is_symlink(Caminho(nome))) << nome;
        EXPECT_EQ(fs::read_symlink(Caminho(nome)), vitima) << nome;
    }
    EXPECT_EQ(Conteudo().size(), 7u);  // victim, target and the five links: nothing else
}

TEST_F(ArquivoSeguroTeste, DestinoQueEhLigacaoAtualizaOArquivoApontadoEMantemALigacao) {
    fs::create_directory(pasta / "dados");
    const std::string real = Caminho("dados/real.sql"), ligacao = Caminho("atalho.sql");
    Gravar(real, "antigo", 0600);
    fs::create_symlink("dados/real.sql", ligacao);
    ArquivoSeguro a(ligacao);
    a.Escrever("novo");
    a.Concluir();
    EXPECT_TRUE(fs::is_symlink(ligacao));
    EXPECT_EQ(Ler(real), "novo");
    EXPECT_EQ(Modo(real), 0600u);
    EXPECT_EQ(Conteudo(), (std::set<std::string>{"dados", "atalho.sql"}));
    // A dangling link: the file is created where it points.
    fs::create_symlink("dados/futuro.sql", Caminho("pendente.sql"));
    ArquivoSeguro b(Caminho("pendente.sql"));
    b.Escrever("criado");
    b.Concluir();
    EXPECT_TRUE(fs::is_symlink(Caminho("pendente.sql")));
    EXPECT_EQ(Ler(Caminho("dados/futuro.sql")), "criado");
}

TEST_F(ArquivoSeguroTeste, FalhasDeixamODestinoComoEstavaENenhumTemporario) {
    const std::string alvo = Caminho("saida.sql");
    Gravar(alvo, "antigo", 0644);
    {
        ArquivoSeguro a(alvo);
        a.Escrever(std::string(2 << 20, 'y'));
        // destroyed without Concluir: the run failed
    }
    EXPECT_EQ(Ler(alvo), "antigo");
    EXPECT_EQ(Conteudo(), (std::set<std::string>{"saida.sql"}));

    struct Caso {
        std::string destino;
        std::string mensagem;
    };
    const Caso casos[] = {
        {Caminho("nao/existe/x.sql"), "Não foi possível criar o arquivo \"" + Caminho("nao/existe/x.sql") +
                                          "\": arquivo ou pasta não encontrado"},
        {pasta.string(), "Não foi possível criar o arquivo \"" + pasta.string() + "\": o caminho é uma pasta"},
        {Caminho("saida.sql/x"), "Não foi possível criar o arquivo \"" + Caminho("saida.sql/x") +
                                     "\": uma parte do caminho não é uma pasta"},
        {"", "Nome de arquivo de saída vazio."},
    };
    for (const Caso& c : casos) {
        try {
            ArquivoSeguro a(c.destino);
            ADD_FAILURE() << "esperava erro: " << c.destino;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), c.mensagem);
        }
    }
    // A full disk while writing (/dev/full is written straight into, as a device).
    try {
        ArquivoSeguro a("/dev/full");
        a.Escrever("x");
        a.Concluir();
        ADD_FAILURE() << "esperava erro";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "Não foi possível gravar o arquivo \"/dev/full\": disco cheio");
    }
    EXPECT_EQ(Conteudo(), (std::set<std::string>{"saida.sql"}));
}

TEST_F(ArquivoSeguroTeste, DispositivoRecebeOsBytesSemSerSubstituido) {
    ArquivoSeguro a("/dev/null");
    a.Escrever("nada");
    a.Concluir();
    struct stat st {};
    ASSERT_EQ(::stat("/dev/null", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

TEST_F(ArquivoSeguroTeste, SinalQueEncerraOProcessoRemoveOTemporario) {
    for (const int sinal : {SIGINT, SIGTERM, SIGHUP}) {
        const std::string alvo = Caminho("saida.sql");
        Gravar(alvo, "antigo", 0600);
        const pid_t filho = ::fork();
        ASSERT_GE(filho, 0);
        if (filho == 0) {
            ArquivoSeguro a(alvo);
            a.Escrever(std::string(4 << 20, 'z'));  // part of it already on disk
            ::raise(sinal);
            ::_exit(3);  // not reached: the signal ends the process
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == sinal) << "sinal " << sinal << ", estado " << estado;
        EXPECT_EQ(Ler(alvo), "antigo");
        EXPECT_EQ(Modo(alvo), 0600u);
        EXPECT_EQ(Conteudo(), (std::set<std::string>{"saida.sql"})) << "sinal " << sinal;
    }
}

TEST_F(ArquivoSeguroTeste, GravarArquivoSubstituiInteiro) {
    // The templates and the remembered lists of the desktop program go the same way.
    const std::string alvo = Caminho("modelo.sqltpl");
    Gravar(alvo, "antigo", 0600);
    fs::create_symlink(Caminho("outro"), Caminho("modelo.sqltpl.tmp"));
    GravarArquivo(alvo, "{\"Tabela\":\"t\"}");
    EXPECT_EQ(Ler(alvo), "{\"Tabela\":\"t\"}");
    EXPECT_EQ(Modo(alvo), 0600u);
    EXPECT_FALSE(fs::exists(Caminho("outro")));
    EXPECT_EQ(Conteudo(), (std::set<std::string>{"modelo.sqltpl", "modelo.sqltpl.tmp"}));
}

}  // namespace
}  // namespace tessarine
