// SQL literals by column type and dialect, identifier quoting, accent removal and the
// comma-separated list.
#include <gtest/gtest.h>

#include <set>

#include "core/base/Acentos.h"
#include "core/base/Conversoes.h"
#include "core/base/Random.h"
#include "core/model/DataFakeModel.h"
#include "core/sql/FamiliasTipo.h"
#include "core/sql/GeradorSQL.h"
#include "core/sql/Literais.h"
#include "core/sql/SelecaoLista.h"
#include "support/LocalePtBR.h"

using namespace tessarine;

namespace {

struct Formatacao : teste::LocalePtBR {};

struct Caso {
    const char* valor;
    const char* tipo;
    const char* esperado;
};

}  // namespace

TEST_F(Formatacao, LiteraisGenericos) {
    const Caso casos[] = {
        // empty is NULL for every type, text included
        {"", "VARCHAR", "NULL"}, {"", "INTEGER", "NULL"}, {"", "DATE", "NULL"},
        {"", "BIT", "NULL"}, {"", "XML", "NULL"},
        // text family, names upper-cased in ASCII only
        {"João D'Ávila", "varchar", "'João D''Ávila'"}, {"O'Brien", "TEXT", "'O''Brien'"},
        {"''", "Memo", "''''''"}, {"C:/Users/", "CHAR", "'C:/Users/'"},
        // integer types
        {"42", "INTEGER", "42"}, {"4,2", "INTEGER", "NULL"}, {"-7", "int", "-7"},
        {"9223372036854775807", "BIGINT", "9223372036854775807"},
        {"9223372036854775808", "BIGINT", "NULL"}, {"0x1F", "SMALLINT", "NULL"},
        {"12abc", "INT", "NULL"},
        // decimal types
        {"4,2", "DECIMAL", "4.2"}, {"15", "FLOAT", "15.0"}, {"-3", "REAL", "-3.0"},
        {"1.234,56", "NUMERIC", "NULL"}, {"abc", "NUMERIC", "NULL"},
        {"4.2", "DECIMAL", "4.2"},  // a single point can only be the decimal point
        {" 15 ", "FLOAT", "15.0"}, {"1,5E3", "FLOAT", "1.5E3"}, {"2E3", "REAL", "2E3"},
        {"1E999", "FLOAT", "NULL"},
        // date and time
        {"25/12/2024", "DATE", "'2024-12-25'"}, {"ontem", "DATE", "'ontem'"},
        {"25/12/2024 13:05:09", "TIMESTAMP", "'2024-12-25 13:05:09'"},
        {"13:05:09", "TIME", "'13:05:09'"}, {"25/12/2024", "DATETIME", "'2024-12-25 00:00:00'"},
        {"25/12/2024 13:05:09", "DATE", "'2024-12-25'"}, {"5/1/2024 7:03", "timestamp", "'2024-01-05 07:03:00'"},
        {"25/12/24", "DATE", "'2024-12-25'"}, {"31/02/2024", "DATE", "'31/02/2024'"},
        {"25:00:00", "TIME", "'25:00:00'"}, {"2024-12-25", "DATE", "'2024-12-25'"},
        {"D'Ávila", "DATE", "'D''Ávila'"},
        // Boolean
        {"True", "BIT", "1"}, {"false", "BIT", "0"}, {"0", "BIT", "0"}, {"7", "BIT", "1"},
        {"0,0", "BOOLEAN", "0"}, {"TRUE", "boolean", "1"}, {"talvez", "BIT", "'talvez'"},
        // names outside the families are text, numbers included
        {"123", "VARCHAR2", "'123'"}, {"123", "INT4", "'123'"}, {"123", "NVARCHAR", "'123'"},
        {"123", "character varying", "'123'"}, {"1,5", "DOUBLE", "'1,5'"},
        {"1", "TINYINT", "'1'"}, {"x", "varchar(50)", "'x'"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarValorSQL(c.valor, c.tipo), c.esperado) << c.valor << " / " << c.tipo;
}

TEST_F(Formatacao, FamiliasPorNomeExato) {
    EXPECT_TRUE(isTextType("memo"));
    EXPECT_FALSE(isTextType("VARCHAR(50)"));
    EXPECT_TRUE(IsNumericType("BigInt"));
    EXPECT_TRUE(IsNumericType("real"));
    EXPECT_FALSE(IsNumericType("DOUBLE"));
    EXPECT_TRUE(IsDateTimeType("timestamp"));
    EXPECT_FALSE(IsDateTimeType("TIMESTAMPTZ"));
    EXPECT_TRUE(IsBooleanType("bit"));
    // Only a..z are upper-cased: a dotless or accented letter never matches.
    EXPECT_FALSE(isTextType("tèxt"));
}

TEST_F(Formatacao, OutraLocalidade) {
    TFormatSettings en;
    en.DecimalSeparator = '.';
    en.ThousandSeparator = ',';
    en.ShortDateFormat = "mm/dd/yyyy";
    SetFormatSettings(en);
    EXPECT_EQ(FormatarValorSQL("4.2", "DECIMAL"), "4.2");
    EXPECT_EQ(FormatarValorSQL("4,2", "DECIMAL"), "NULL");
    EXPECT_EQ(FormatarValorSQL("12/25/2024", "DATE"), "'2024-12-25'");
    EXPECT_EQ(FormatarValorSQL("25/12/2024", "DATE"), "'25/12/2024'");
    EXPECT_EQ(FormatarValorSQL("0.0", "BIT"), "0");
}

TEST_F(Formatacao, NumerosIguaisEmQualquerLocaleDoProcesso) {
    // Qt sets the C library's LC_NUMERIC to the user's locale at start: literals, the
    // locale-aware reading and Format must not follow it (the pt-BR separator comes from
    // the settings, never from the C library).
    const Caso casos[] = {
        {"4,2", "DECIMAL", "4.2"}, {"4.2", "DECIMAL", "4.2"}, {"19,9", "NUMERIC", "19.9"},
        {"1234,56", "DECIMAL", "1234.56"}, {"-0,01", "REAL", "-0.01"}, {"1,5E3", "FLOAT", "1.5E3"},
        {"+7", "FLOAT", "+7.0"}, {"1E999", "FLOAT", "NULL"}, {"1E-999", "FLOAT", "1E-999"},
        {"0,5", "BIT", "1"}, {"0,0", "BOOLEAN", "0"}, {"1.234,56", "NUMERIC", "NULL"},
    };
    for (const char* nome : teste::kLocalesDoProcesso) {
        teste::LocaleDoProcesso local(nome);
        if (!local.Valida) {
            ADD_FAILURE() << "localidade ausente: " << nome << " (scripts/setup a gera)";
            continue;
        }
        SCOPED_TRACE(nome);
        for (const auto& c : casos)
            EXPECT_EQ(FormatarValorSQL(c.valor, c.tipo), c.esperado) << c.valor << " / " << c.tipo;
        double d = 0;
        EXPECT_TRUE(TryStrToFloat("12,5", d));
        EXPECT_EQ(d, 12.5);
        EXPECT_FALSE(TryStrToFloat("12.5.1", d));
        EXPECT_EQ(Format("%.2f|%.1e|%g|%f", {1234.5, 0.00012, 0.1, 2}), "1234,50|1,2e-04|0,1|2,00");
        EXPECT_EQ(FloatToStr(19.9), "19,9");
        EXPECT_EQ(CurrToStr(1234.5), "1234,5");
        EXPECT_EQ(FormatFloat("R$ #,##0.00", 1234.56), "R$ 1.234,56");
    }
}

TEST_F(Formatacao, Dialetos) {
    using D = TDialetoSQL;
    struct CasoD {
        D dialeto;
        const char* valor;
        const char* tipo;
        const char* esperado;
    };
    const CasoD casos[] = {
        {D::MySQL, "C:\\Users\\", "VARCHAR", "'C:\\\\Users\\\\'"},
        {D::MySQL, "O'Brien\\", "XML", "'O''Brien\\\\'"},
        {D::MySQL, "a\\b", "DATE", "'a\\\\b'"},
        {D::PostgreSQL, "C:\\Users\\", "VARCHAR", "'C:\\Users\\'"},
        {D::PostgreSQL, "True", "BOOLEAN", "TRUE"},
        {D::PostgreSQL, "0", "boolean", "FALSE"},
        {D::PostgreSQL, "7", "BIT", "B'1'"},
        {D::PostgreSQL, "talvez", "BOOLEAN", "'talvez'"},
        {D::Firebird, "true", "BOOLEAN", "TRUE"},
        {D::SQLite, "true", "BOOLEAN", "1"},
        {D::SQLServer, "false", "BIT", "0"},
        {D::MySQL, "true", "BOOLEAN", "1"},
        {D::ODBC, "", "VARCHAR", "NULL"},
        {D::SQLServer, "4,2", "DECIMAL", "4.2"},
        {D::MySQL, "a\r\nb\r", "VARCHAR", "'a\\r\nb\\r'"},
        {D::SQLite, "a\r\nb", "VARCHAR", "'a' || char(13) || '\nb'"},
        {D::PostgreSQL, "a\r\nb", "VARCHAR", "'a\r\nb'"},
        {D::Firebird, "a\r\nb", "VARCHAR", "'a' || ASCII_CHAR(13) || '\nb'"},
        {D::Generico, "a\r\nb", "VARCHAR", "'a\r\nb'"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarValorSQL(c.valor, c.tipo, c.dialeto), c.esperado)
            << static_cast<int>(c.dialeto) << " " << c.valor << " / " << c.tipo;
}

// A NUL inside a text is written so the script's readers keep it; the generic script
// refuses a backslash that a server reading backslashes as escapes would take for the
// escape of an apostrophe (and then run what follows), naming the column.
TEST_F(Formatacao, NulEBarraNoGenerico) {
    const std::string nul("a\0b", 3);
    EXPECT_EQ(QuotarTexto(nul, TDialetoSQL::MySQL), "'a\\0b'");
    EXPECT_EQ(QuotarTexto(nul, TDialetoSQL::SQLite), "'a' || char(0) || 'b'");
    // Only a backslash that would escape an apostrophe (odd run before one, or at the end).
    for (const char* v : {"C:\\x", "a\\\\'b", "\\\\", "O'Brien\\n"})
        EXPECT_NO_THROW(QuotarTexto(v, TDialetoSQL::Generico)) << v;
    for (const char* v : {"C:\\temp\\", "\\'; DROP TABLE t; --", "a\\\\\\'b", "\\"})
        EXPECT_THROW(QuotarTexto(v, TDialetoSQL::Generico), EBarraNoGenerico) << v;
    EXPECT_EQ(QuotarTexto("C:\\x", TDialetoSQL::Generico), "'C:\\x'");

    TTabelaFake t;
    TCampoConfig* v = t.AdicionarCampo();
    v->Nome = "caminho";
    v->TipoCampo = "VARCHAR";
    v->ValorPadrao = "\\'); DROP TABLE vitima; --";
    v->SetConfigurado(true);
    try {
        TGeradorSQL(t, "t", TDialetoSQL::Generico).GerarSQLFinalTexto(1, 0);
        ADD_FAILURE() << "esperava recusa";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Coluna caminho: Um valor de texto tem barra invertida", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("--dialeto postgresql"), std::string::npos) << e.what();
    }
    // Case and accents change the value, not the escapes of its literal.
    v->ValorPadrao = "Ação\r";
    v->Charcase = 1;
    v->RemoverAcentos = true;
    EXPECT_NE(TGeradorSQL(t, "t", TDialetoSQL::MySQL).GerarSQLFinalTexto(1, 0).find("'ACAO\\r'"), std::string::npos);
}

TEST_F(Formatacao, Identificadores) {
    using D = TDialetoSQL;
    struct CasoI {
        D dialeto;
        const char* nome;
        const char* esperado;
    };
    const CasoI casos[] = {
        {D::Generico, "clientes", "clientes"},
        {D::Generico, "Order", "\"Order\""},
        {D::Generico, "nome completo", "\"nome completo\""},
        {D::Generico, "1coluna", "\"1coluna\""},
        {D::Generico, "a\"b", "\"a\"\"b\""},
        {D::Generico, "ação", "\"ação\""},
        {D::Generico, "", "\"\""},
        {D::ODBC, "user", "\"user\""},
        {D::PostgreSQL, "cliente_id", "cliente_id"},
        {D::PostgreSQL, "Cliente", "\"Cliente\""},
        {D::PostgreSQL, "user", "\"user\""},
        {D::PostgreSQL, "date", "date"},
        {D::MySQL, "order", "`order`"},
        {D::MySQL, "Date", "Date"},
        {D::MySQL, "a`b", "`a``b`"},
        {D::SQLServer, "user", "[user]"},
        {D::SQLServer, "a]b", "[a]]b]"},
        {D::SQLServer, "NomeCliente", "NomeCliente"},
        {D::Firebird, "CLIENTES", "CLIENTES"},
        {D::Firebird, "clientes", "\"clientes\""},
        {D::Firebird, "DATE", "\"DATE\""},
        {D::SQLite, "group", "\"group\""},
        {D::SQLite, "Produto", "Produto"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(QuotarIdentificador(c.nome, c.dialeto), c.esperado)
            << static_cast<int>(c.dialeto) << " " << c.nome;
}

TEST_F(Formatacao, RemoveAcento) {
    const std::pair<const char*, const char*> casos[] = {
        {"Ação São Paulo", "Acao Sao Paulo"},
        {"áàâãä ÁÀÂÃÄ çÇ éê ÉÊ í Í óôõ ÓÔÕ úü ÚÜ ñÑ", "aaaaa AAAAA cC ee EE i I ooo OOO uu UU nN"},
        {"“citação” – fim…", "\"citacao\" - fim..."},
        {"a\xCC\x81" "e\xCC\x82", "ae"},  // decomposed accents are dropped
        {"ﬁm Ø ß ½", "fim O ss 1/2"},
        {"emoji 😀 ❤️ 日本 Юля", "emoji ? ? ?? ???"},
        {"inválido \xFF fim", "invalido ? fim"},
        {"linha1\r\nlinha2\t!", "linha1\r\nlinha2\t!"},
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(RemoveAcento(entrada), esperado);
}

TEST_F(Formatacao, SepararItensListagem) {
    using V = std::vector<std::string>;
    const std::pair<const char*, V> casos[] = {
        {"", V{}},
        // Blanks around an unquoted entry are not part of it; inside quotes they are.
        {"Branco, Azul", V{"Branco", "Azul"}},
        {"Novo , Pago,\tEnviado ", V{"Novo", "Pago", "Enviado"}},
        {"  \" a \" , b ", V{" a ", "b"}},
        {"a,,b", V{"a", "", "b"}},
        {"x,", V{"x", ""}},
        {",", V{"", ""}},
        {" ", V{""}},
        {"\"a,b\",c", V{"a,b", "c"}},
        {"\"diz \"\"oi\"\"\",x", V{"diz \"oi\"", "x"}},
        {"\"a,b\",", V{"a,b", ""}},
        {" \"a,b\"", V{"a,b"}},
        {"\"sem fim,x", V{"sem fim,x"}},
        {"\"a\"b,c", V{"ab", "c"}},
    };
    for (const auto& [lista, esperado] : casos) EXPECT_EQ(SepararItensListagem(lista), esperado) << lista;
}

TEST_F(Formatacao, GetRandomItemFromListSorteiaTodasAsEntradas) {
    SetRandomSeed(2024);
    EXPECT_EQ(GetRandomItemFromList(""), "");
    for (const auto& [lista, esperado] :
         {std::pair<const char*, std::set<std::string>>{"a,,b", {"a", "", "b"}},
          {"Branco, Azul", {"Branco", "Azul"}},
          {"x,", {"x", ""}},
          {"\"1,5\",\"2,5\"", {"1,5", "2,5"}}}) {
        std::set<std::string> vistos;
        for (int i = 0; i < 300; ++i) vistos.insert(GetRandomItemFromList(lista));
        EXPECT_EQ(vistos, esperado) << lista;
    }
}
