// Direct loading of generated rows on every kind of database this machine has: the
// values stored must be the ones the INSERT script of the same values stores, and a
// failure or a cancel anywhere leaves nothing behind.
#include <gtest/gtest.h>
#include <mysql.h>

#include <functional>
#include <thread>

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "core/sql/FamiliasTipo.h"
#include "core/sql/Literais.h"
#include "db/CargaDireta.h"
#include "support/BancosTeste.h"

namespace tessarine::teste {
namespace {

// A generated value and the locale text the core's formatter turns into its literal.
struct Celula {
    TTipoValor Tipo = TTipoValor::Nulo;
    std::string Gerado;  // TValorGerado::Texto
    std::string Origem;  // input of FormatarValorSQL
};
Celula Nul() { return {}; }
Celula Txt(std::string t) { return {TTipoValor::Texto, t, t}; }
Celula Int(std::string t) { return {TTipoValor::Inteiro, t, t}; }
Celula Dec(std::string gerado, std::string origem) { return {TTipoValor::Decimal, gerado, origem}; }
Celula Dat(std::string gerado, std::string origem) { return {TTipoValor::Data, gerado, origem}; }
Celula Hor(std::string t) { return {TTipoValor::Hora, t, t}; }
Celula DH(std::string gerado, std::string origem) { return {TTipoValor::DataHora, gerado, origem}; }
Celula Bo(bool b) { return {TTipoValor::Booleano, b ? "1" : "0", b ? "True" : "False"}; }

using Linha = std::vector<Celula>;

// Rows from a vector, or from a function of the row number.
class FonteTeste : public IFonteLinhas {
public:
    using Gerar = std::function<void(int64_t n, std::vector<TValorGerado>& linha)>;
    FonteTeste(int64_t total, Gerar gerar) : FTotal(total), FGerar(std::move(gerar)) {}
    explicit FonteTeste(const std::vector<Linha>& linhas)
        : FTotal(static_cast<int64_t>(linhas.size())), FGerar([linhas](int64_t n, std::vector<TValorGerado>& l) {
              l.clear();
              for (const Celula& c : linhas[static_cast<size_t>(n - 1)]) l.push_back({c.Tipo, c.Gerado});
          }) {}
    int64_t Total() const override { return FTotal; }
    bool Proxima(std::vector<TValorGerado>& linha) override {
        if (FAtual >= FTotal) return false;
        FGerar(++FAtual, linha);
        return true;
    }

private:
    int64_t FTotal;
    int64_t FAtual = 0;
    Gerar FGerar;
};

struct Coluna {
    std::string Nome;
    std::string Ddl;   // declared type on this server
    std::string Tipo;  // type name as the metadata gives it: steers the formatter and the loader
};

class CargaDireta : public ::testing::TestWithParam<TipoBanco> {
protected:
    void SetUp() override {
        std::string motivo;
        banco = BancoTeste::Criar(GetParam(), motivo);
        if (!banco) GTEST_SKIP() << motivo;
        ASSERT_NO_THROW(dm.AbrirConexao(banco->Parametros));
    }

    TipoBanco Tipo() const { return GetParam(); }
    bool Firebird() const { return Tipo() == TipoBanco::Firebird; }
    bool MySQL() const { return Tipo() == TipoBanco::MySQL; }
    bool PG() const { return Tipo() == TipoBanco::PostgreSQL; }
    std::string N(const std::string& n) const { return banco->Nome(n); }

    std::vector<Coluna> ColunasValores() const {
        std::vector<Coluna> c = {
            {"id", "INTEGER NOT NULL PRIMARY KEY", "INTEGER"},
            {"texto", "VARCHAR(200)", "VARCHAR"},
            {"inteiro", "BIGINT", "BIGINT"},
            {"preco", "DECIMAL(12,2)", "DECIMAL"},
            {"dia", "DATE", "DATE"},
            {"hora", "TIME", "TIME"},
            {"momento", MySQL() ? "DATETIME" : "TIMESTAMP", MySQL() ? "DATETIME" : "TIMESTAMP"},
            {"ativo", "BOOLEAN", "BOOLEAN"},
            {"memo", Firebird() ? "BLOB SUB_TYPE TEXT" : "TEXT", "TEXT"},
        };
        if (!Firebird()) c.push_back({"marca", "BIT(1)", "BIT"});
        return c;
    }

    void Criar(const std::string& tabela, const std::vector<Coluna>& colunas) {
        std::string sql = "CREATE TABLE " + tabela + " (";
        for (size_t i = 0; i < colunas.size(); ++i) sql += (i ? ", " : "") + colunas[i].Nome + " " + colunas[i].Ddl;
        Executar(dm, sql + ")");
    }

    TDestinoCarga Destino(const std::string& tabela, const std::vector<Coluna>& colunas) const {
        TDestinoCarga d;
        d.Tabela = N(tabela);
        for (const Coluna& c : colunas) {
            d.Colunas.push_back(N(c.Nome));
            d.TiposColunas.push_back(c.Tipo);
        }
        return d;
    }

    // The INSERT script of the same rows, literals from the core's formatter.
    std::string Script(const std::string& tabela, const std::vector<Coluna>& colunas, const std::vector<Linha>& linhas) {
        const TDialetoSQL dialeto = dm.Dialeto();
        std::string nomes;
        for (size_t i = 0; i < colunas.size(); ++i) nomes += (i ? ", " : "") + QuotarIdentificador(N(colunas[i].Nome), dialeto);
        std::string s;
        for (const Linha& l : linhas) {
            s += "INSERT INTO " + QuotarIdentificador(N(tabela), dialeto) + " (" + nomes + ") VALUES (";
            for (size_t i = 0; i < l.size(); ++i) {
                const Celula& c = l[i];
                std::string literal;
                if (c.Tipo == TTipoValor::Nulo) literal = "NULL";
                else if (c.Tipo == TTipoValor::Texto && c.Origem.empty()) literal = QuotarTexto("", dialeto);
                else literal = FormatarValorSQL(c.Origem, colunas[i].Tipo, dialeto);
                s += (i ? ", " : "") + literal;
            }
            s += ");\n";
        }
        return s;
    }

    // Every row as text, column by column; NULL marked apart from any text. SQLite also
    // gives each value's storage class.
    std::vector<std::string> Conteudo(const std::string& tabela, const std::vector<Coluna>& colunas) {
        std::string lista;
        for (size_t i = 0; i < colunas.size(); ++i) {
            lista += (i ? ", " : "") + colunas[i].Nome;
            if (Tipo() == TipoBanco::SQLite || Tipo() == TipoBanco::ODBC) lista += ", typeof(" + colunas[i].Nome + ")";
        }
        QSqlDatabase db = dm.Conexao();
        QSqlQuery q(db);
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        EXPECT_TRUE(q.exec(QString::fromStdString("SELECT " + lista + " FROM " + tabela + " ORDER BY id")))
            << q.lastError().text().toStdString();
        std::vector<std::string> r;
        while (q.next()) {
            std::string linha;
            for (int i = 0; i < q.record().count(); ++i) {
                const QVariant v = q.value(i);
                linha += "|";
                if (v.isNull()) linha += "<NULL>";
                else if (v.metaType().id() == QMetaType::QByteArray) linha += "0x" + v.toByteArray().toHex().toStdString();
                else linha += v.toString().toStdString();
            }
            r.push_back(linha);
        }
        return r;
    }

    // The texto and memo columns, as the stored bytes in hexadecimal where the server can
    // say (so no driver conversion on the way back can hide a change), "<NULL>" for NULL.
    std::vector<std::string> Textos(const std::string& tabela) {
        const bool hex = Tipo() != TipoBanco::Firebird;
        std::string sql = "SELECT texto, memo FROM " + tabela + " ORDER BY id";
        if (PG()) sql = "SELECT encode(convert_to(texto, 'UTF8'), 'hex'), encode(convert_to(memo, 'UTF8'), 'hex') FROM " + tabela + " ORDER BY id";
        else if (MySQL()) sql = "SELECT HEX(texto), HEX(memo) FROM " + tabela + " ORDER BY id";
        else if (hex)  // SQLite's hex(NULL) is ''
            sql = "SELECT CASE WHEN texto IS NULL THEN NULL ELSE hex(texto) END, "
                  "CASE WHEN memo IS NULL THEN NULL ELSE hex(memo) END FROM " + tabela + " ORDER BY id";
        QSqlDatabase db = dm.Conexao();
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QString::fromStdString(sql))) << q.lastError().text().toStdString();
        std::vector<std::string> r;
        while (q.next()) {
            for (int c = 0; c < 2; ++c) {
                const QVariant v = q.value(c);
                std::string t = v.isNull() ? "<NULL>" : v.toString().toStdString();
                if (hex && !v.isNull()) t = QByteArray::fromHex(QByteArray::fromStdString(t)).toStdString();
                r.push_back(t);
            }
        }
        return r;
    }
    static std::vector<std::string> TextosGerados(const std::vector<Linha>& linhas) {
        std::vector<std::string> r;
        for (const Linha& l : linhas)
            for (const Celula& c : {l[1], l[8]}) r.push_back(c.Tipo == TTipoValor::Nulo ? "<NULL>" : c.Gerado);
        return r;
    }

    static void CompararTextos(const std::vector<std::string>& obtidos, const std::vector<std::string>& esperados) {
        ASSERT_EQ(obtidos.size(), esperados.size());
        auto curto = [](const std::string& t) { return t.size() > 120 ? t.substr(0, 120) + "…" : t; };
        for (size_t i = 0; i < obtidos.size(); ++i)
            EXPECT_TRUE(obtidos[i] == esperados[i]) << "linha " << i / 2 + 1 << (i % 2 ? " memo" : " texto") << ": \""
                                                    << curto(obtidos[i]) << "\" em vez de \"" << curto(esperados[i]) << "\"";
    }

    int64_t Contar(const std::string& tabela) { return std::stoll(Valor(dm, "SELECT COUNT(*) FROM " + tabela)); }

    TResultadoCarga Carregar(const TDestinoCarga& d, IFonteLinhas& fonte, const TProgressoCarga& progresso = {},
                             const TOpcoesCarga& opcoes = {}) {
        QSqlDatabase db = dm.Conexao();
        return CarregarLinhas(db, dm.Dialeto(), d, fonte, progresso, opcoes);
    }

    std::unique_ptr<BancoTeste> banco;
    TData_Module dm;
};

std::vector<Linha> LinhasDificeis(bool comMarca, bool comEmoji) {
    const std::string longo = [] {
        std::string s;
        for (int i = 0; i < 600; ++i) s += "ação;\t\\ ";
        return s + "\r\nfim";
    }();
    std::vector<Linha> l = {
        {Int("1"), Txt(""), Int("0"), Dec("12.5", "12,5"), Dat("2024-12-25", "25/12/2024"), Hor("13:05:09"),
         DH("2024-12-25 13:05:09", "25/12/2024 13:05:09"), Bo(true), Txt(""), Bo(true)},
        {Int("2"), Nul(), Nul(), Nul(), Nul(), Nul(), Nul(), Nul(), Nul(), Nul()},
        {Int("3"), Txt("O'Brien \"aspas\" `crase` [colchete]"), Int("9223372036854775807"), Dec("-0.01", "-0,01"),
         Dat("2000-02-29", "29/02/2000"), Hor("00:00:00"), DH("1999-12-31 23:59:59", "31/12/1999 23:59:59"), Bo(false),
         Txt(longo), Bo(false)},
        {Int("4"), Txt("C:\\temp\\"), Int("-9223372036854775807"), Dec("3.0", "3"), Dat("1900-01-01", "01/01/1900"),
         Hor("23:59:59"), DH("2038-01-19 03:14:08", "19/01/2038 03:14:08"), Bo(true), Txt("C:\\temp\\"), Bo(false)},
        {Int("5"), Txt("tab\tno meio\te no fim\t"), Int("-42"), Dec("1234567890.12", "1234567890,12"),
         Dat("2024-02-29", "29/02/2024"), Hor("12:00:00"), DH("2024-02-29 00:00:00", "29/02/2024 00:00:00"), Bo(false),
         Txt("\t"), Bo(true)},
        {Int("6"), Txt("linha1\r\nlinha2\nlinha3\r"), Int("7"), Dec("0.0", "0"), Dat("2024-12-25", "25/12/2024"),
         Hor("01:02:03"), DH("2024-12-25 01:02:03", "25/12/2024 01:02:03"), Bo(true), Txt("\r\n"), Nul()},
        {Int("7"), Txt("emoji 😀 e acentuação: çãõ É ñ"), Int("123456789012"), Dec("99.99", "99,99"),
         Dat("2024-01-31", "31/01/2024"), Hor("13:05:09"), DH("2024-01-31 13:05:09", "31/01/2024 13:05:09"), Nul(),
         Txt("😀"), Bo(true)},
        {Int("8"), Txt("\\N"), Int("-1"), Dec("-1234.5", "-1234,5"), Nul(), Hor("00:00:01"), Nul(), Bo(false),
         Txt("\\N"), Bo(false)},
        {Int("9"), Txt("NULL"), Int("1"), Dec("0.1", "0,1"), Dat("2024-12-25", "25/12/2024"), Nul(),
         DH("2024-12-25 13:05:09", "25/12/2024 13:05:09"), Bo(true), Txt("null"), Bo(true)},
        {Int("10"), Txt("\\."), Int("2"), Dec("0.2", "0,2"), Dat("2024-12-25", "25/12/2024"), Hor("13:05:09"),
         DH("2024-12-25 13:05:09", "25/12/2024 13:05:09"), Bo(false), Txt("\\.\n\\."), Bo(false)},
        {Int("11"), Txt(" espaços nas pontas "), Int("3"), Dec("0.3", "0,3"), Dat("2024-12-25", "25/12/2024"),
         Hor("13:05:09"), DH("2024-12-25 13:05:09", "25/12/2024 13:05:09"), Bo(true), Txt(" "), Bo(true)},
        {Int("12"), Txt("\\\\duas barras\\t não é tab; -- nem comentário /* */ %_"), Int("4"), Dec("10.0", "10"),
         Dat("2024-12-25", "25/12/2024"), Hor("13:05:09"), DH("2024-12-25 13:05:09", "25/12/2024 13:05:09"), Bo(false),
         Txt("'; DROP TABLE x; --"), Bo(false)},
    };
    for (Linha& linha : l) {
        if (!comMarca) linha.pop_back();
        for (Celula& c : linha) {
            if (comEmoji) continue;
            for (std::string* t : {&c.Gerado, &c.Origem})
                for (size_t p; (p = t->find("😀")) != std::string::npos;) t->replace(p, 4, "☺");
        }
    }
    return l;
}

TEST_P(CargaDireta, ValoresDificeisIguaisAosDoScript) {
    const auto colunas = ColunasValores();
    // The SQLite ODBC driver cannot run statement text with characters beyond the
    // Basic Multilingual Plane (emoji), so through ODBC the comparison uses a BMP symbol;
    // the direct path's emoji is checked on its own below.
    const auto linhas = LinhasDificeis(!Firebird(), Tipo() != TipoBanco::ODBC);
    Criar("pelo_script", colunas);
    dm.ExecutarScript(Script("pelo_script", colunas, linhas));
    const auto esperado = Conteudo("pelo_script", colunas);
    ASSERT_EQ(esperado.size(), linhas.size());

    std::vector<TOpcoesCarga> modos = {TOpcoesCarga{}};
    if (MySQL()) modos.push_back(TOpcoesCarga{.SoInsertMySQL = true});
    for (size_t m = 0; m < modos.size(); ++m) {
        SCOPED_TRACE("modo " + std::to_string(m));
        const std::string tabela = "direta" + std::to_string(m);
        Criar(tabela, colunas);
        FonteTeste fonte(linhas);
        const TResultadoCarga r = Carregar(Destino(tabela, colunas), fonte, {}, modos[m]);
        EXPECT_EQ(r.Linhas, static_cast<int64_t>(linhas.size()));
        if (PG()) {
            EXPECT_EQ(r.Metodo, "COPY");
        }
        if (MySQL()) {
            EXPECT_EQ(r.Metodo, m == 0 ? "LOAD DATA LOCAL INFILE" : "INSERT preparado em lotes");
        }
        const auto obtido = Conteudo(tabela, colunas);
        ASSERT_EQ(obtido.size(), esperado.size());
        for (size_t i = 0; i < esperado.size(); ++i) EXPECT_EQ(obtido[i], esperado[i]) << "linha " << i + 1;

        // And the texts are the generated ones, byte for byte: both paths agreeing on a
        // changed text would not do.
        CompararTextos(Textos(tabela), TextosGerados(linhas));
    }
    if (Tipo() == TipoBanco::ODBC) {
        Criar("emoji", colunas);
        auto comEmoji = LinhasDificeis(true, true);
        FonteTeste fonte(comEmoji);
        Carregar(Destino("emoji", colunas), fonte);
        CompararTextos(Textos("emoji"), TextosGerados(comEmoji));
    }
}

// Values the server adjusts on the way in (a decimal with more places than the column,
// a time with fractions) are adjusted the same way on both paths.
TEST_P(CargaDireta, ValoresAjustadosPeloServidorIguaisAosDoScript) {
    const std::vector<Coluna> colunas = {{"id", "INTEGER NOT NULL PRIMARY KEY", "INTEGER"},
                                         {"preco", "DECIMAL(12,2)", "DECIMAL"},
                                         {"taxa", "DECIMAL(12,2)", "DECIMAL"}};
    const std::vector<Linha> linhas = {
        {Int("1"), Dec("12.345", "12,345"), Dec("-0.005", "-0,005")},
        {Int("2"), Dec("0.125", "0,125"), Dec("2.675", "2,675")},
        {Int("3"), Dec("9999999999.994", "9999999999,994"), Dec("1.0", "1")},
    };
    Criar("pelo_script", colunas);
    dm.ExecutarScript(Script("pelo_script", colunas, linhas));
    Criar("direta", colunas);
    FonteTeste fonte(linhas);
    Carregar(Destino("direta", colunas), fonte);
    EXPECT_EQ(Conteudo("direta", colunas), Conteudo("pelo_script", colunas));
}

// Many text columns in one row: the parameters of one statement (Firebird's casts, the
// MariaDB batch's placeholders) stay within the server's limits.
TEST_P(CargaDireta, TabelaLargaDeTextos) {
    std::vector<Coluna> colunas = {{"id", "INTEGER NOT NULL PRIMARY KEY", "INTEGER"}};
    for (int c = 1; c <= 40; ++c) colunas.push_back({"c" + std::to_string(c), "VARCHAR(40)", "VARCHAR"});
    Criar("larga", colunas);
    FonteTeste fonte(3000, [](int64_t n, std::vector<TValorGerado>& l) {
        l = {{TTipoValor::Inteiro, std::to_string(n)}};
        for (int c = 1; c <= 40; ++c) l.push_back({TTipoValor::Texto, "Coluna " + std::to_string(c) + " ação " + std::to_string(n)});
    });
    EXPECT_EQ(Carregar(Destino("larga", colunas), fonte).Linhas, 3000);
    EXPECT_EQ(Contar("larga"), 3000);
    EXPECT_EQ(Valor(dm, "SELECT " + N("c40") + " FROM " + N("larga") + " WHERE id = 2999"), "Coluna 40 ação 2999");
}

// MariaDB/MySQL sessions differ in how they read backslashes and in how strict they are;
// the direct load follows the session like the script does.
using CargaDiretaMySQL = CargaDireta;

TEST_P(CargaDiretaMySQL, ModoDaSessao) {
    const std::vector<Coluna> colunas = {{"id", "INTEGER NOT NULL PRIMARY KEY", "INTEGER"},
                                         {"texto", "VARCHAR(5)", "VARCHAR"},
                                         {"dia", "DATE", "DATE"},
                                         {"memo", "TEXT", "TEXT"}};
    // Backslashes written as themselves when the session reads them literally.
    Executar(dm, "SET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES')");
    Criar("sem_barra", colunas);
    const std::vector<Linha> barras = {{Int("1"), Txt("a\\b"), Dat("2024-12-25", "25/12/2024"), Txt("C:\\temp\\\tx\\N")},
                                       {Int("2"), Txt("\\"), Nul(), Txt("\\N")}};
    for (TOpcoesCarga modo : {TOpcoesCarga{}, TOpcoesCarga{.SoInsertMySQL = true}}) {
        Executar(dm, "DELETE FROM sem_barra");
        FonteTeste fonte(barras);
        const TResultadoCarga r = Carregar(Destino("sem_barra", colunas), fonte, {}, modo);
        EXPECT_EQ(r.Metodo, modo.SoInsertMySQL ? "INSERT preparado em lotes" : "LOAD DATA LOCAL INFILE");
        EXPECT_EQ(Valor(dm, "SELECT memo FROM sem_barra WHERE id = 1"), "C:\\temp\\\tx\\N");
        EXPECT_EQ(Valor(dm, "SELECT texto FROM sem_barra WHERE id = 2"), "\\");
        EXPECT_EQ(Valor(dm, "SELECT memo FROM sem_barra WHERE id = 2"), "\\N");
    }

    // A client that refuses LOAD DATA LOCAL: the loader falls back to the INSERT batches
    // by itself, with the same rows.
    {
        QSqlDatabase db = dm.Conexao();
        const QVariant h = db.driver()->handle();
        MYSQL* m = *static_cast<MYSQL* const*>(h.constData());
        unsigned int nao = 0;
        ASSERT_EQ(mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &nao), 0);
        Executar(dm, "DELETE FROM sem_barra");
        FonteTeste fonte(barras);
        const TResultadoCarga r = Carregar(Destino("sem_barra", colunas), fonte);
        EXPECT_EQ(r.Metodo, "INSERT preparado em lotes");
        EXPECT_EQ(Contar("sem_barra"), 2);
        EXPECT_EQ(Valor(dm, "SELECT memo FROM sem_barra WHERE id = 1"), "C:\\temp\\\tx\\N");
        unsigned int sim = 1;
        mysql_options(m, MYSQL_OPT_LOCAL_INFILE, &sim);
    }

    // A lenient session stores what it can, with warnings, on both paths alike.
    Executar(dm, "SET SESSION sql_mode = ''");
    const std::vector<Linha> ajustes = {{Int("1"), Txt("123456789"), Dat("2024-02-30", "2024-02-30"), Txt("ok")},
                                        {Int("2"), Txt("ok"), Dat("2024-12-25", "25/12/2024"), Nul()}};
    Criar("pelo_script", colunas);
    dm.ExecutarScript(Script("pelo_script", colunas, ajustes));
    Criar("direta", colunas);
    FonteTeste fonte(ajustes);
    Carregar(Destino("direta", colunas), fonte);
    EXPECT_EQ(Conteudo("direta", colunas), Conteudo("pelo_script", colunas));
    EXPECT_EQ(Valor(dm, "SELECT texto FROM direta WHERE id = 1"), "12345");
}

// 60,000 rows with a key collision at row 50,000: nothing stays, and the message names the
// row and the server's reason.
TEST_P(CargaDireta, ColisaoDeChaveNoMeioDesfazTudo) {
    Executar(dm, "CREATE TABLE falha (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60))");
    const std::vector<Coluna> colunas = {{"id", "", "INTEGER"}, {"nome", "", "VARCHAR"}};
    std::vector<TOpcoesCarga> modos = {TOpcoesCarga{}};
    if (MySQL()) modos.push_back(TOpcoesCarga{.SoInsertMySQL = true});
    for (const TOpcoesCarga& modo : modos) {
        FonteTeste fonte(60000, [](int64_t n, std::vector<TValorGerado>& l) {
            l = {{TTipoValor::Inteiro, std::to_string(n == 50000 ? 17 : n)}, {TTipoValor::Texto, "Nome " + std::to_string(n)}};
        });
        try {
            Carregar(Destino("falha", colunas), fonte, {}, modo);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroCarga& e) {
            const std::string msg = e.what();
            EXPECT_NE(msg.find("Erro na linha 50000 de 60000 da carga em " + N("falha") + ": "), std::string::npos) << msg;
            EXPECT_NE(msg.find("Tudo o que a carga fez foi desfeito; nada foi gravado."), std::string::npos) << msg;
            const bool citaServidor = msg.find("17") != std::string::npos || msg.find("UNIQUE") != std::string::npos ||
                                      msg.find("PRIMARY") != std::string::npos || msg.find("unique") != std::string::npos;
            EXPECT_TRUE(citaServidor) << msg;
        }
        EXPECT_EQ(Contar("falha"), 0);
    }
    // The connection is still good for the next load.
    FonteTeste fonte(3, [](int64_t n, std::vector<TValorGerado>& l) {
        l = {{TTipoValor::Inteiro, std::to_string(n)}, {TTipoValor::Texto, "ok"}};
    });
    Carregar(Destino("falha", colunas), fonte);
    EXPECT_EQ(Contar("falha"), 3);
}

// Errors tied to one value, found at the row they are in: NULL into NOT NULL, a text too
// long for its column (the servers that enforce lengths), a date that is no date.
TEST_P(CargaDireta, ValorRecusadoNomeiaALinha) {
    struct Caso {
        std::string Ddl, Tipo;
        TValorGerado Ruim;
        bool Aplica;
    };
    const bool comprimento = PG() || MySQL() || Firebird();
    const std::vector<Caso> casos = {
        {"VARCHAR(5) NOT NULL", "VARCHAR", {TTipoValor::Nulo, ""}, true},
        {"VARCHAR(5)", "VARCHAR", {TTipoValor::Texto, "123456"}, comprimento},
        {"VARCHAR(5)", "VARCHAR", {TTipoValor::Texto, "çãõéú!"}, comprimento},
        // More bytes than four per character allowed: a driver that cut the text to the
        // parameter's bytes would store five emoji without a word.
        {"VARCHAR(5)", "VARCHAR", {TTipoValor::Texto, "😀😀😀😀😀😀"}, comprimento},
        {"DATE", "DATE", {TTipoValor::Data, "2024-02-30"}, PG() || MySQL() || Firebird()},
    };
    int k = 0;
    for (const Caso& c : casos) {
        if (!c.Aplica) continue;
        const std::string tabela = "recusa" + std::to_string(++k);
        SCOPED_TRACE(tabela + " " + c.Ddl);
        Executar(dm, "CREATE TABLE " + tabela + " (id INTEGER NOT NULL PRIMARY KEY, v " + c.Ddl + ")");
        const std::vector<Coluna> colunas = {{"id", "", "INTEGER"}, {"v", "", c.Tipo}};
        FonteTeste fonte(5, [&](int64_t n, std::vector<TValorGerado>& l) {
            l = {{TTipoValor::Inteiro, std::to_string(n)}, n == 3 ? c.Ruim : TValorGerado{TTipoValor::Texto, "ok"}};
            if (c.Tipo == "DATE" && n != 3) l[1] = {TTipoValor::Data, "2024-02-28"};
        });
        try {
            Carregar(Destino(tabela, colunas), fonte);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroCarga& e) {
            EXPECT_NE(std::string(e.what()).find("Erro na linha 3 de 5 da carga em " + N(tabela) + ": "), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(Contar(tabela), 0);
    }
}

TEST_P(CargaDireta, CancelarDesfazTudoEProgressoAvanca) {
    Executar(dm, "CREATE TABLE cancelar (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60))");
    const std::vector<Coluna> colunas = {{"id", "", "INTEGER"}, {"nome", "", "VARCHAR"}};
    auto gerar = [](int64_t n, std::vector<TValorGerado>& l) {
        l = {{TTipoValor::Inteiro, std::to_string(n)}, {TTipoValor::Texto, "Nome " + std::to_string(n)}};
    };
    {
        FonteTeste fonte(20000, gerar);
        std::vector<int64_t> vistos;
        try {
            Carregar(Destino("cancelar", colunas), fonte, [&](int64_t feitas, int64_t total) {
                EXPECT_EQ(total, 20000);
                vistos.push_back(feitas);
                return feitas < 10000;
            });
            ADD_FAILURE() << "esperava o cancelamento";
        } catch (const EErroCarga& e) {
            EXPECT_EQ(std::string(e.what()), "Carga em " + N("cancelar") + " cancelada após " + std::to_string(vistos.back()) +
                                                 " de 20000 linhas. Tudo o que a carga fez foi desfeito; nada foi gravado.");
        }
        ASSERT_GE(vistos.size(), 2u);
        EXPECT_EQ(vistos.front(), 0);
        EXPECT_GE(vistos.back(), 10000);
        EXPECT_TRUE(std::is_sorted(vistos.begin(), vistos.end()));
        EXPECT_EQ(Contar("cancelar"), 0);
    }
    {
        // Uncancelled: the last report comes after the commit, with every row.
        FonteTeste fonte(20000, gerar);
        std::vector<std::pair<int64_t, int64_t>> vistos;
        Carregar(Destino("cancelar", colunas), fonte, [&](int64_t feitas, int64_t total) {
            vistos.emplace_back(feitas, total);
            return true;
        });
        ASSERT_FALSE(vistos.empty());
        EXPECT_EQ(vistos.back(), std::make_pair(int64_t{20000}, int64_t{20000}));
        EXPECT_EQ(Contar("cancelar"), 20000);
    }
}

TEST_P(CargaDireta, ErroDaFonteOuLinhaIncompletaDesfazTudo) {
    Executar(dm, "CREATE TABLE fonte_ruim (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60))");
    const std::vector<Coluna> colunas = {{"id", "", "INTEGER"}, {"nome", "", "VARCHAR"}};
    {
        FonteTeste fonte(10, [](int64_t n, std::vector<TValorGerado>& l) {
            if (n == 7) throw std::runtime_error("a lista de referência está vazia.");
            l = {{TTipoValor::Inteiro, std::to_string(n)}, {TTipoValor::Texto, "x"}};
        });
        try {
            Carregar(Destino("fonte_ruim", colunas), fonte);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroCarga& e) {
            EXPECT_EQ(std::string(e.what()), "Erro ao gerar a linha 7 de 10 da carga em " + N("fonte_ruim") +
                                                 ": a lista de referência está vazia. Tudo o que a carga fez foi "
                                                 "desfeito; nada foi gravado.");
        }
        EXPECT_EQ(Contar("fonte_ruim"), 0);
    }
    {
        FonteTeste fonte(10, [](int64_t n, std::vector<TValorGerado>& l) {
            l = {{TTipoValor::Inteiro, std::to_string(n)}};
            if (n != 4) l.push_back({TTipoValor::Texto, "x"});
        });
        try {
            Carregar(Destino("fonte_ruim", colunas), fonte);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroCarga& e) {
            EXPECT_NE(std::string(e.what()).find("linha 4 de 10"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("a linha tem 1 valores, mas a carga tem 2 colunas"), std::string::npos)
                << e.what();
        }
        EXPECT_EQ(Contar("fonte_ruim"), 0);
    }
    {
        // A table that does not exist: refused before any row, nothing done.
        FonteTeste fonte(1, [](int64_t, std::vector<TValorGerado>& l) {
            l = {{TTipoValor::Inteiro, "1"}, {TTipoValor::Texto, "x"}};
        });
        try {
            Carregar(Destino("nao_existe", colunas), fonte);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroCarga& e) {
            // Refused when prepared, or (drivers that prepare only when first run) at row 1.
            const std::string msg = e.what();
            EXPECT_TRUE(msg.rfind("Erro na carga em " + N("nao_existe") + ": ", 0) == 0 ||
                        msg.rfind("Erro na linha 1 de 1 da carga em " + N("nao_existe") + ": ", 0) == 0)
                << msg;
        }
    }
}

// The data module's entry opens a connection of its own, also from a worker thread, and
// leaves its own connection as it was.
TEST_P(CargaDireta, ModuloCarregaEmConexaoPropriaInclusiveEmOutraThread) {
    Executar(dm, "CREATE TABLE pelo_modulo (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60))");
    const std::vector<Coluna> colunas = {{"id", "", "INTEGER"}, {"nome", "", "VARCHAR"}};
    const TDestinoCarga destino = Destino("pelo_modulo", colunas);
    auto gerar = [](int64_t desde) {
        return [desde](int64_t n, std::vector<TValorGerado>& l) {
            l = {{TTipoValor::Inteiro, std::to_string(desde + n)}, {TTipoValor::Texto, "Ação " + std::to_string(n)}};
        };
    };
    FonteTeste fonte(1000, gerar(0));
    EXPECT_EQ(dm.CarregarLinhas(destino, fonte).Linhas, 1000);
    EXPECT_EQ(Contar("pelo_modulo"), 1000);

    std::string erro;
    int64_t linhas = 0;
    std::thread t([&] {
        try {
            FonteTeste outra(500, gerar(1000));
            linhas = dm.CarregarLinhas(destino, outra).Linhas;
        } catch (const std::exception& e) {
            erro = e.what();
        }
    });
    t.join();
    EXPECT_EQ(erro, "");
    EXPECT_EQ(linhas, 500);
    EXPECT_EQ(Contar("pelo_modulo"), 1500);
    EXPECT_EQ(Valor(dm, "SELECT nome FROM pelo_modulo WHERE id = 1500"), "Ação 500");

    // A failing load through the module: nothing stored, the module still connected.
    FonteTeste repetida(10, gerar(0));
    EXPECT_THROW(dm.CarregarLinhas(destino, repetida), EErroCarga);
    EXPECT_TRUE(dm.Conectado());
    EXPECT_EQ(Contar("pelo_modulo"), 1500);

    dm.Desconectar();
    FonteTeste semConexao(1, gerar(5000));
    EXPECT_THROW(dm.CarregarLinhas(destino, semConexao), EErroCarga);
}

INSTANTIATE_TEST_SUITE_P(, CargaDireta,
                         ::testing::Values(TipoBanco::SQLite, TipoBanco::PostgreSQL, TipoBanco::MySQL, TipoBanco::Firebird,
                                           TipoBanco::ODBC),
                         [](const auto& info) { return NomeTipo(info.param); });

// Rows too big for 1,000 of them to fit in one packet: the INSERT batches are cut by the
// server's max_allowed_packet, and a failing row is still named exactly.
TEST_P(CargaDiretaMySQL, LotesCortadosPeloTamanhoDoPacote) {
    Executar(dm, "CREATE TABLE grande (id INTEGER NOT NULL PRIMARY KEY, texto MEDIUMTEXT)");
    const std::vector<Coluna> colunas = {{"id", "", "INTEGER"}, {"texto", "", "TEXT"}};
    const int64_t pacote = std::stoll(Valor(dm, "SELECT @@max_allowed_packet"));
    const int64_t linhas = pacote / 100000 * 3;  // about three packets of 100 kB rows
    auto gerar = [](int64_t repetida) {
        return [repetida](int64_t n, std::vector<TValorGerado>& l) {
            l = {{TTipoValor::Inteiro, std::to_string(n == repetida ? 1 : n)},
                 {TTipoValor::Texto, std::string(100000, static_cast<char>('a' + n % 26)) + std::to_string(n)}};
        };
    };
    for (TOpcoesCarga modo : {TOpcoesCarga{}, TOpcoesCarga{.SoInsertMySQL = true}}) {
        Executar(dm, "DELETE FROM grande");
        FonteTeste fonte(linhas, gerar(0));
        EXPECT_EQ(Carregar(Destino("grande", colunas), fonte, {}, modo).Linhas, linhas);
        EXPECT_EQ(Contar("grande"), linhas);
        EXPECT_EQ(Valor(dm, "SELECT COUNT(*) FROM grande WHERE LENGTH(texto) > 100000"), std::to_string(linhas));
        EXPECT_EQ(Valor(dm, "SELECT SUBSTRING(texto, 100001) FROM grande WHERE id = " + std::to_string(linhas - 1)),
                  std::to_string(linhas - 1));

        Executar(dm, "DELETE FROM grande");
        const int64_t repetida = linhas - 7;
        FonteTeste ruim(linhas, gerar(repetida));
        try {
            Carregar(Destino("grande", colunas), ruim, {}, modo);
            ADD_FAILURE() << "esperava erro";
        } catch (const EErroCarga& e) {
            EXPECT_NE(std::string(e.what()).find("Erro na linha " + std::to_string(repetida) + " de " + std::to_string(linhas)),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(Contar("grande"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, CargaDiretaMySQL, ::testing::Values(TipoBanco::MySQL),
                         [](const auto& info) { return NomeTipo(info.param); });

}  // namespace
}  // namespace tessarine::teste
