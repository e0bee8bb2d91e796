-- Prestação de contas municipal no estilo dos leiautes do SICOM e das tabelas do e-cidade:
-- nomes colados (si67_cpfresponsavel, si66_nrocpf, nrocpfresp), prefixos de sistema
-- (si01_, z01_, c60_) e documentos guardados como número. Escrito para o corpus.

CREATE TABLE ide10 (
    si01_sequencial serial PRIMARY KEY,
    si01_tiporegistro integer NOT NULL DEFAULT 10,
    si01_codmunicipio varchar(7) NOT NULL,
    si01_cnpjmunicipio varchar(14) NOT NULL,
    si01_codorgao varchar(2) NOT NULL,
    si01_tipoorgao varchar(2) NOT NULL,
    si01_exercicioreferencia integer NOT NULL,
    si01_mesreferencia integer NOT NULL,
    si01_datageracao date NOT NULL,
    si01_codcontroleremessa varchar(20),
    si01_mes bigint NOT NULL,
    si01_instit bigint
);

CREATE TABLE orgao10 (
    si14_sequencial serial PRIMARY KEY,
    si14_codorgao varchar(2) NOT NULL,
    si14_cnpjorgao numeric(14,0) NOT NULL,
    si14_cpfgestor numeric(11,0) NOT NULL,
    si14_nomegestor varchar(120) NOT NULL,
    si14_cargogestor varchar(50),
    si14_logradouro varchar(75),
    si14_bairrologra varchar(50),
    si14_ceplogradouro varchar(8),
    si14_uflogradouro char(2),
    si14_telefone varchar(11),
    si14_email varchar(50),
    si14_dtinicio date,
    si14_dtfinal date,
    si14_mes bigint NOT NULL,
    si14_instit bigint
);

CREATE TABLE resp10 (
    si66_sequencial serial PRIMARY KEY,
    si66_tiporesponsavel integer NOT NULL,
    si66_nrocpf varchar(11) NOT NULL,
    si66_nome varchar(120) NOT NULL,
    si66_cartident varchar(10),
    si66_orgemissorci varchar(10),
    si66_crccontador varchar(11),
    si66_ufcrccontador char(2),
    si66_email varchar(50),
    si66_telefone varchar(11),
    si66_dtinicio date NOT NULL,
    si66_dtfinal date,
    si66_mes bigint NOT NULL,
    si66_instit bigint
);

CREATE TABLE z01_cgm (
    z01_numcgm serial PRIMARY KEY,
    z01_nome varchar(100) NOT NULL,
    z01_cgccpf varchar(14) NOT NULL,
    z01_ender varchar(100),
    z01_numero integer,
    z01_compl varchar(100),
    z01_bairro varchar(40),
    z01_munic varchar(40),
    z01_uf char(2),
    z01_cep varchar(8),
    z01_telef varchar(12),
    z01_email varchar(100),
    z01_nasc date,
    z01_sexo char(1),
    z01_cadast date NOT NULL
);

CREATE TABLE aop10 (
    si67_sequencial serial PRIMARY KEY,
    si67_codreduzido bigint NOT NULL,
    si67_codorgao varchar(2) NOT NULL,
    si67_codunidadesub varchar(8) NOT NULL,
    si67_nroop bigint NOT NULL,
    si67_dtpagamento date NOT NULL,
    si67_vlop numeric(14,2) NOT NULL,
    si67_especificacaoop varchar(500),
    si67_cpfresppgto varchar(11) NOT NULL,
    si67_cpfresponsavel varchar(11) NOT NULL,
    nrocpfresp numeric(11,0),
    si67_mes bigint NOT NULL,
    si67_instit bigint,
    si67_numcgm integer REFERENCES z01_cgm (z01_numcgm)
);

CREATE TABLE emp10 (
    si106_sequencial serial PRIMARY KEY,
    si106_codorgao varchar(2) NOT NULL,
    si106_nroempenho bigint NOT NULL,
    si106_dtempenho date NOT NULL,
    si106_modalidadeempenho integer NOT NULL,
    si106_especificacaoempenho varchar(500),
    si106_vlbruto numeric(14,2) NOT NULL,
    si106_vldesconto numeric(14,2) NOT NULL DEFAULT 0,
    si106_cpfordenador numeric(11,0) NOT NULL,
    si106_tipodoccredor integer NOT NULL,
    si106_nrodocumento varchar(14) NOT NULL,
    si106_mes bigint NOT NULL,
    si106_instit bigint
);

CREATE TABLE lic10 (
    si10_sequencial serial PRIMARY KEY,
    si10_codorgao varchar(2) NOT NULL,
    si10_cnpj varchar(14) NOT NULL,
    si10_nroprocessolicitatorio varchar(12) NOT NULL,
    si10_exerciciolicitacao integer NOT NULL,
    si10_dtabertura date NOT NULL,
    si10_dthomologacao date,
    si10_vlcontratacao numeric(14,2),
    si10_objeto text,
    si10_nrocpfresp varchar(11),
    si10_mes bigint NOT NULL,
    si10_instit bigint
);

CREATE TABLE contratos10 (
    si83_sequencial serial PRIMARY KEY,
    si83_nrocontrato varchar(14) NOT NULL,
    si83_anocontrato integer NOT NULL,
    si83_dataassinatura date NOT NULL,
    si83_cnpjcontratado numeric(14,0) NOT NULL,
    si83_nomecontratado varchar(120),
    si83_vlcontrato numeric(14,2) NOT NULL,
    si83_datainiciovigencia date,
    si83_datafinalvigencia date,
    si83_cpfsignatario varchar(11),
    si83_mes bigint NOT NULL,
    si83_instit bigint
);

CREATE TABLE rec10 (
    si25_sequencial serial PRIMARY KEY,
    si25_codreceita bigint NOT NULL,
    si25_codfontrecursos integer NOT NULL,
    si25_vlprevisto numeric(14,2) NOT NULL,
    si25_vlarrecadado numeric(14,2) NOT NULL,
    si25_ano integer NOT NULL,
    si25_mes bigint NOT NULL
);

CREATE TABLE ctb10 (
    si95_sequencial serial PRIMARY KEY,
    si95_codctb bigint NOT NULL,
    si95_banco varchar(3) NOT NULL,
    si95_agencia varchar(6) NOT NULL,
    si95_contabancaria varchar(12) NOT NULL,
    si95_tipoconta integer NOT NULL,
    si95_desccontabancaria varchar(50),
    si95_mes bigint NOT NULL,
    si95_instit bigint
);

CREATE TABLE c60_conplano (
    c60_codcon serial PRIMARY KEY,
    c60_anousu integer NOT NULL,
    c60_estrut varchar(15) NOT NULL,
    c60_descr varchar(50) NOT NULL,
    c60_codplano integer,
    c60_finali text
);

CREATE TABLE pessoal10 (
    si195_sequencial serial PRIMARY KEY,
    si195_nrocpf numeric(11,0) NOT NULL,
    si195_nome varchar(120) NOT NULL,
    si195_dtnascimento date,
    si195_sexo char(1),
    si195_vlremuneracao numeric(14,2),
    si195_codmunicipioresidencia integer,
    si195_emailservidor varchar(80),
    si195_enderecoip varchar(45),
    si195_mes bigint NOT NULL,
    si195_ano integer NOT NULL
);
