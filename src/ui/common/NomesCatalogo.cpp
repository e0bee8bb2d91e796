#include "ui/common/NomesCatalogo.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace tessarine {

namespace {

// Words of the identifiers as written in Portuguese.
const QHash<QString, QString>& Acentuadas() {
    static const QHash<QString, QString> palavras = {
        {"Academica", "Acadêmica"},   {"Academicos", "Acadêmicos"}, {"Acao", "Ação"},
        {"Agencia", "Agência"},       {"Aleatoria", "Aleatória"},   {"Aleatorio", "Aleatório"},
        {"Alfanumerico", "Alfanumérico"}, {"Aliquota", "Alíquota"}, {"Area", "Área"},
        {"Avaliacao", "Avaliação"},   {"Bancaria", "Bancária"},     {"Cabecalho", "Cabeçalho"},
        {"Cartao", "Cartão"},         {"Certidao", "Certidão"},     {"Cod", "Código"},
        {"Codigo", "Código"},         {"Combustivel", "Combustível"}, {"Comentario", "Comentário"},
        {"Compressao", "Compressão"}, {"Confirmacao", "Confirmação"}, {"Conteudo", "Conteúdo"},
        {"Copia", "Cópia"},           {"Cotacao", "Cotação"},       {"Credito", "Crédito"},
        {"Criacao", "Criação"},       {"Descricao", "Descrição"},   {"Digitavel", "Digitável"},
        {"Dimensoes", "Dimensões"},   {"Diretorio", "Diretório"},   {"Distancia", "Distância"},
        {"Doenca", "Doença"},         {"Duracao", "Duração"},       {"Email", "E-mail"},
        {"Endereco", "Endereço"},     {"Extensao", "Extensão"},     {"Fabricacao", "Fabricação"},
        {"Financas", "Finanças"},     {"Formacao", "Formação"},     {"Geografico", "Geográfico"},
        {"Horario", "Horário"},       {"Indice", "Índice"},         {"Inscricao", "Inscrição"},
        {"Instituicao", "Instituição"}, {"Matricula", "Matrícula"}, {"Medica", "Médica"},
        {"Medico", "Médico"},         {"Metadata", "Metadados"},    {"Modificacao", "Modificação"},
        {"Motorizacao", "Motorização"}, {"Municipio", "Município"}, {"Nivel", "Nível"},
        {"Numero", "Número"},         {"Numeros", "Números"},       {"Operacao", "Operação"},
        {"Pais", "País"},             {"Paragrafo", "Parágrafo"},   {"Periodo", "Período"},
        {"Permissoes", "Permissões"}, {"Pix", "PIX"},               {"Preco", "Preço"},
        {"Pressao", "Pressão"},       {"Profissao", "Profissão"},   {"Publicacao", "Publicação"},
        {"Qtde", "Quantidade"},       {"Razao", "Razão"},           {"Regiao", "Região"},
        {"Resolucao", "Resolução"},   {"Restricoes", "Restrições"}, {"Sanguineo", "Sanguíneo"},
        {"Saude", "Saúde"},           {"Titulo", "Título"},         {"Turistico", "Turístico"},
        {"Usuario", "Usuário"},       {"Variacao", "Variação"},     {"Veiculo", "Veículo"},
        {"Veiculos", "Veículos"},     {"Versao", "Versão"},
    };
    return palavras;
}

// Names no rule below gets right.
const QHash<QString, QString>& NomesProprios() {
    static const QHash<QString, QString> nomes = {
        {"Ecommerce", "E-commerce"},
        {"RedesSociais", "Redes Sociais"},
        {"GerarMIMEType", "Tipo MIME"},
        {"GerarUserAgent", "User-Agent"},
        {"GerarMACAddress", "Endereço MAC"},
        {"GerarIP", "Endereço IP"},
        {"GerarPixCopiaECola", "PIX copia e cola"},
        {"GerarDistanciaKm", "Distância (km)"},
        {"GerarCodigoBarrasBoleto", "Código de barras do boleto"},
        {"GerarLinhaDigitavelBoleto", "Linha digitável do boleto"},
        {"GerarCodigoMunicipioIBGE", "Código do município (IBGE)"},
        {"GerarCoordenadasBrasil", "Coordenadas no Brasil"},
        {"GerarInscricaoEstadualUF", "Inscrição estadual por UF"},
        {"GerarCartaoCredito", "Cartão de crédito"},
        {"GerarPlanoSaude", "Plano de saúde"},
        {"GerarNomeCompletoFeminino", "Nome completo feminino"},
        {"GerarMetadataImagem", "Metadados de imagem"},
        {"GerarURLDownload", "URL de download"},
        {"GerarURLImagem", "URL de imagem"},
        {"GerarEmojiAleatorio", "Emoji aleatório"},
    };
    return nomes;
}

// Words after which the next noun takes "de" ("Data de nascimento", "Tipo de evento").
const QSet<QString>& PedemDe() {
    static const QSet<QString> palavras = {
        "Ano",       "Area",     "Avaliacao",  "Capacidade", "Cartao",     "Categoria", "Certidao",   "Cod",
        "Codigo",    "Coeficiente", "Comentario", "Cotacao", "Data",       "Desconto",  "Descricao",  "Dimensoes",
        "Duracao",   "Estoque",  "Extensao",   "Forma",      "Horario",    "Local",     "Marca",      "Modelo",
        "Nivel",     "Nome",     "Numero",     "Numeros",    "Percentual", "Perfil",    "Peso",       "Placa",
        "Preco",     "Qtde",     "Quantidade", "Rendimento", "Resolucao",  "Restricoes", "Status",    "Taxa",
        "Tipo",      "Titulo",   "Unidade",    "Aliquota",   "Tamanho",    "Autor",     "Ticker",
    };
    return palavras;
}

// Words that describe the one before them: no "de" in between ("Nome completo").
const QSet<QString>& Adjetivos() {
    static const QSet<QString> palavras = {
        "Academica", "Aleatoria", "Aleatorio", "Alfanumerico", "Arterial",  "Bancaria", "Brasileira",
        "Brasileiro", "Civil",    "Completo",  "Digitavel",    "Estadual",  "Fantasia", "Feminino",
        "Financeiro", "Fiscal",   "Judicial",  "Medica",       "Medico",    "Municipal", "Online",
        "Sanguineo",  "Social",   "Turistico",
    };
    return palavras;
}

bool Sigla(const QString& palavra) {
    if (palavra.size() < 2) return false;
    for (QChar c : palavra)
        if (c.isLower()) return false;
    return true;
}

// "MIMEType" -> MIME, Type; "EAN13" -> EAN13; "NomeCompleto" -> Nome, Completo.
QStringList Palavras(const QString& identificador) {
    QStringList partes;
    QString atual;
    for (int i = 0; i < identificador.size(); ++i) {
        const QChar c = identificador[i];
        const QChar anterior = i > 0 ? identificador[i - 1] : QChar();
        const QChar proximo = i + 1 < identificador.size() ? identificador[i + 1] : QChar();
        const bool inicio = c.isUpper() && !atual.isEmpty() &&
                            (anterior.isLower() || anterior.isDigit() || (anterior.isUpper() && proximo.isLower()));
        if (inicio) {
            partes << atual;
            atual.clear();
        }
        atual += c;
    }
    if (!atual.isEmpty()) partes << atual;
    return partes;
}

QString Legivel(const QString& identificador, bool metodo) {
    if (identificador.isEmpty()) return {};
    if (const auto fixo = NomesProprios().constFind(identificador); fixo != NomesProprios().cend()) return *fixo;
    QString base = identificador;
    if (metodo && base.startsWith(QLatin1String("Gerar")) && base.size() > 5) base = base.mid(5);
    const QStringList partes = Palavras(base);
    QStringList saida;
    bool deUsado = false;
    for (int i = 0; i < partes.size(); ++i) {
        const QString& parte = partes[i];
        QString palavra = Acentuadas().value(parte, parte);
        const bool sigla = Sigla(palavra) || palavra.back().isDigit();
        if (i > 0) {
            const QString& anterior = partes[i - 1];
            if (!deUsado && PedemDe().contains(anterior) && !sigla && !Adjetivos().contains(parte)) {
                saida << QStringLiteral("de");
                deUsado = true;
            }
            // Later words in lower case, as a Portuguese label is written; acronyms and
            // "Brasil" as they are.
            if (!sigla && palavra != QLatin1String("Brasil")) palavra[0] = palavra[0].toLower();
        }
        saida << palavra;
    }
    return saida.join(QLatin1Char(' '));
}

}  // namespace

QString NomeCategoriaLegivel(std::string_view categoria) {
    return Legivel(QString::fromUtf8(categoria.data(), static_cast<qsizetype>(categoria.size())), false);
}

QString NomeMetodoLegivel(std::string_view metodo) {
    return Legivel(QString::fromUtf8(metodo.data(), static_cast<qsizetype>(metodo.size())), true);
}

}  // namespace tessarine
