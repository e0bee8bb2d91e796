-- e-cidade, Portal da Transparência (integração externa): only the DDL of its
-- migrations 0, 4, 5, 6, 7 and 8 (see FONTE.md).

CREATE SEQUENCE dotacoes_id_seq;

CREATE TABLE dotacoes (
                id INTEGER NOT NULL DEFAULT nextval('dotacoes_id_seq'),
                exercicio INTEGER,
                coddotacao INTEGER NOT NULL,
                orgao_id INTEGER NOT NULL,
                unidade_id INTEGER NOT NULL,
                funcao_id INTEGER NOT NULL,
                subfuncao_id INTEGER NOT NULL,
                programa_id INTEGER NOT NULL,
                projeto_id INTEGER NOT NULL,
                planoconta_id INTEGER NOT NULL,
                recurso_id INTEGER NOT NULL,
                instituicao_id INTEGER NOT NULL,
                CONSTRAINT dotacoes_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE dotacoes_id_seq OWNED BY dotacoes.id;

CREATE SEQUENCE empenhos_id_seq;

CREATE TABLE empenhos (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_id_seq'),
                codempenho INTEGER NOT NULL,
                exercicio INTEGER NOT NULL,
                codigo VARCHAR(15) NOT NULL,
                planoconta_id INTEGER NOT NULL,
                instituicao_id INTEGER NOT NULL,
                dataemissao DATE NOT NULL,
                tipo_compra VARCHAR(100) NOT NULL,
                dotacao_id INTEGER NOT NULL,
                valor_pago NUMERIC(15,2) DEFAULT 0 NOT NULL,
                pessoa_id INTEGER NOT NULL,
                valor NUMERIC(15,2) DEFAULT 0 NOT NULL,
                valor_liquidado NUMERIC(15,2) DEFAULT 0 NOT NULL,
                valor_anulado NUMERIC(15,2) DEFAULT 0 NOT NULL,
                resumo TEXT,
                CONSTRAINT empenhos_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_id_seq OWNED BY empenhos.id;

CREATE SEQUENCE empenhos_itens_id_seq;

CREATE TABLE empenhos_itens (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_itens_id_seq'),
                empenho_id INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                quantidade NUMERIC(15,2) DEFAULT 0 NOT NULL,
                valor_unitario NUMERIC(15,2) DEFAULT 0 NOT NULL,
                valor_total NUMERIC(15,2) DEFAULT 0 NOT NULL,
                CONSTRAINT empenhos_itens_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_itens_id_seq OWNED BY empenhos_itens.id;

CREATE SEQUENCE empenhos_movimentacoes_id_seq;

CREATE TABLE empenhos_movimentacoes (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_movimentacoes_id_seq'),
                empenho_movimentacao_tipo_id INTEGER NOT NULL,
                empenho_id INTEGER NOT NULL,
                data DATE NOT NULL,
                valor NUMERIC(15,2) DEFAULT 0 NOT NULL,
                historico TEXT,
                codord INTEGER,
                codnota INTEGER,
                CONSTRAINT empenhos_movimentacoes_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_movimentacoes_id_seq OWNED BY empenhos_movimentacoes.id;

CREATE SEQUENCE empenhos_movimentacoes_exercicios_id_seq;

CREATE TABLE empenhos_movimentacoes_exercicios (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_movimentacoes_exercicios_id_seq'),
                empenho_id INTEGER NOT NULL,
                exercicio INTEGER NOT NULL,
                CONSTRAINT empenhos_movimentacoes_exercicios_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_movimentacoes_exercicios_id_seq OWNED BY empenhos_movimentacoes_exercicios.id;

CREATE SEQUENCE empenhos_movimentacoes_tipos_id_seq;

CREATE TABLE empenhos_movimentacoes_tipos (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_movimentacoes_tipos_id_seq'),
                codtipo INTEGER NOT NULL,
                codgrupo INTEGER NOT NULL,
                descricao VARCHAR(50) NOT NULL,
                CONSTRAINT empenhos_movimentacoes_tipos_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_movimentacoes_tipos_id_seq OWNED BY empenhos_movimentacoes_tipos.id;

CREATE SEQUENCE empenhos_processos_id_seq;

CREATE TABLE empenhos_processos (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_processos_id_seq'),
                empenho_id INTEGER NOT NULL,
                processo INTEGER NOT NULL,
                CONSTRAINT empenhos_processos_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_processos_id_seq OWNED BY empenhos_processos.id;

CREATE SEQUENCE funcoes_id_seq;

CREATE TABLE funcoes (
                id INTEGER NOT NULL DEFAULT nextval('funcoes_id_seq'),
                codfuncao INTEGER NOT NULL,
                descricao VARCHAR(40) NOT NULL,
                CONSTRAINT funcoes_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE funcoes_id_seq OWNED BY funcoes.id;

CREATE SEQUENCE glossarios_id_seq;

CREATE TABLE glossarios (
                id INTEGER NOT NULL DEFAULT nextval('glossarios_id_seq'),
                glossario_tipo_id INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                resumo TEXT,
                CONSTRAINT glossarios_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE glossarios_id_seq OWNED BY glossarios.id;

CREATE SEQUENCE glossarios_tipos_id_seq;

CREATE TABLE glossarios_tipos (
                id INTEGER NOT NULL DEFAULT nextval('glossarios_tipos_id_seq'),
                descricao VARCHAR(200) NOT NULL,
                resumo TEXT,
                CONSTRAINT glossarios_tipos_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE glossarios_tipos_id_seq OWNED BY glossarios_tipos.id;

CREATE SEQUENCE importacoes_id_seq;

CREATE TABLE importacoes (
                id INTEGER NOT NULL DEFAULT nextval('importacoes_id_seq'),
                data DATE NOT NULL,
                hora CHAR(5) NOT NULL,
                CONSTRAINT importacoes_pk PRIMARY KEY (id)
);

ALTER SEQUENCE importacoes_id_seq OWNED BY importacoes.id;

CREATE SEQUENCE instituicoes_id_seq;

CREATE TABLE instituicoes (
                id INTEGER NOT NULL DEFAULT nextval('instituicoes_id_seq'),
                codinstit INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT instituicoes_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE instituicoes_id_seq OWNED BY instituicoes.id;

CREATE SEQUENCE orgaos_id_seq;

CREATE TABLE orgaos (
                id INTEGER NOT NULL DEFAULT nextval('orgaos_id_seq'),
                exercicio INTEGER NOT NULL,
                codorgao INTEGER NOT NULL,
                instituicao_id INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT orgaos_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE orgaos_id_seq OWNED BY orgaos.id;

CREATE SEQUENCE pessoas_id_seq;

CREATE TABLE pessoas (
                id INTEGER NOT NULL DEFAULT nextval('pessoas_id_seq'),
                codpessoa INTEGER NOT NULL,
                nome VARCHAR(100) NOT NULL,
                cpfcnpj VARCHAR(14) NOT NULL,
                CONSTRAINT pessoas_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE pessoas_id_seq OWNED BY pessoas.id;

CREATE SEQUENCE planocontas_id_seq;

CREATE TABLE planocontas (
                id INTEGER NOT NULL DEFAULT nextval('planocontas_id_seq'),
                codcon INTEGER NOT NULL,
                exercicio INTEGER NOT NULL,
                estrutural VARCHAR(20) NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT planocontas_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE planocontas_id_seq OWNED BY planocontas.id;

CREATE SEQUENCE programas_id_seq;

CREATE TABLE programas (
                id INTEGER NOT NULL DEFAULT nextval('programas_id_seq'),
                exercicio INTEGER NOT NULL,
                codprograma INTEGER NOT NULL,
                descricao VARCHAR(40) NOT NULL,
                CONSTRAINT programas_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE programas_id_seq OWNED BY programas.id;

CREATE SEQUENCE projetos_id_seq;

CREATE TABLE projetos (
                id INTEGER NOT NULL DEFAULT nextval('projetos_id_seq'),
                exercicio INTEGER NOT NULL,
                codprojeto INTEGER NOT NULL,
                instituicao_id INTEGER NOT NULL,
                tipo INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT projetos_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE projetos_id_seq OWNED BY projetos.id;

CREATE SEQUENCE receitas_id_seq;

CREATE TABLE receitas (
                id INTEGER NOT NULL DEFAULT nextval('receitas_id_seq'),
                exercicio INTEGER NOT NULL,
                codreceita INTEGER NOT NULL,
                planoconta_id INTEGER NOT NULL,
                recurso_id INTEGER NOT NULL,
                instituicao_id INTEGER NOT NULL,
                CONSTRAINT receitas_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE receitas_id_seq OWNED BY receitas.id;

CREATE SEQUENCE receitas_movimentacoes_id_seq;

CREATE TABLE receitas_movimentacoes (
                id INTEGER NOT NULL DEFAULT nextval('receitas_movimentacoes_id_seq'),
                receita_id INTEGER NOT NULL,
                data DATE NOT NULL,
                valor NUMERIC(15,2) DEFAULT 0 NOT NULL,
                CONSTRAINT receitas_movimentacoes_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE receitas_movimentacoes_id_seq OWNED BY receitas_movimentacoes.id;

CREATE SEQUENCE recursos_id_seq;

CREATE TABLE recursos (
                id INTEGER NOT NULL DEFAULT nextval('recursos_id_seq'),
                codrecurso INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT recursos_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE recursos_id_seq OWNED BY recursos.id;

CREATE TABLE resumos (
                id INTEGER NOT NULL,
                resumo_tipo_id INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                resumo TEXT NOT NULL,
                CONSTRAINT resumos_pk PRIMARY KEY (id)
);

CREATE SEQUENCE resumos_tipos_id_seq;

CREATE TABLE resumos_tipos (
                id INTEGER NOT NULL DEFAULT nextval('resumos_tipos_id_seq'),
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT resumos_tipos_pk PRIMARY KEY (id)
);

ALTER SEQUENCE resumos_tipos_id_seq OWNED BY resumos_tipos.id;

CREATE SEQUENCE subfuncoes_id_seq;

CREATE TABLE subfuncoes (
                id INTEGER NOT NULL DEFAULT nextval('subfuncoes_id_seq'),
                codsubfuncao INTEGER NOT NULL,
                descricao VARCHAR(40) NOT NULL,
                CONSTRAINT subfuncoes_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE subfuncoes_id_seq OWNED BY subfuncoes.id;

CREATE SEQUENCE unidades_id_seq;

CREATE TABLE unidades (
                id INTEGER NOT NULL DEFAULT nextval('unidades_id_seq'),
                exercicio INTEGER NOT NULL,
                orgao_id INTEGER NOT NULL,
                codunidade INTEGER NOT NULL,
                instituicao_id INTEGER NOT NULL,
                descricao VARCHAR(100) NOT NULL,
                CONSTRAINT unidades_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE unidades_id_seq OWNED BY unidades.id;

CREATE INDEX empenhos_dotacao_id_in
 ON empenhos
 ( dotacao_id );

CREATE INDEX empenhos_movimentacoes_empenho_id_in
 ON empenhos_movimentacoes
 ( empenho_id );

CREATE INDEX empenhos_movimentacoes_empenho_movimentacao_tipo_id_in
 ON empenhos_movimentacoes
 ( empenho_movimentacao_tipo_id );

CREATE INDEX dotacoes_funcao_id_in
 ON dotacoes
 ( funcao_id );

CREATE INDEX glossarios_glossario_tipo_id_in
 ON glossarios
 ( glossario_tipo_id );

CREATE INDEX dotacoes_instituicao_id_in
 ON dotacoes
 ( instituicao_id );

CREATE INDEX dotacoes_orgao_id_in
 ON dotacoes
 ( orgao_id );

CREATE INDEX empenhos_pessoa_id_in
 ON empenhos
 ( pessoa_id );

CREATE INDEX dotacoes_planoconta_id_in
 ON dotacoes
 ( planoconta_id );

CREATE INDEX dotacoes_programa_id_in
 ON dotacoes
 ( programa_id );

CREATE INDEX dotacoes_projeto_id_in
 ON dotacoes
 ( projeto_id );

CREATE INDEX receitas_movimentacoes_receita_id_in
 ON receitas_movimentacoes
 ( receita_id );

CREATE INDEX dotacoes_recurso_id_in
 ON dotacoes
 ( recurso_id );

CREATE INDEX dotacoes_subfuncao_id_in
 ON dotacoes
 ( subfuncao_id );

CREATE INDEX dotacoes_unidade_id_in
 ON dotacoes
 ( unidade_id );

CREATE UNIQUE INDEX programas_exercicio_codprograma_uk
 ON programas
 ( exercicio, codprograma );

CREATE UNIQUE INDEX planocontas_codcon_exercicio_uk
 ON planocontas USING BTREE
 ( codcon, exercicio );

CREATE UNIQUE INDEX dotacoes_coddotacao_anousu_uk
 ON dotacoes USING BTREE
 ( coddotacao, exercicio );

CREATE UNIQUE INDEX empenhos_codempenho_exercicio_id_instituicao_uk
 ON empenhos USING BTREE
 ( codempenho, exercicio, instituicao_id );

CREATE UNIQUE INDEX funcoes_codfuncao_uk
 ON funcoes USING BTREE
 ( codfuncao );

CREATE UNIQUE INDEX orgaos_exercicio_codorgao_uk
 ON orgaos USING BTREE
 ( exercicio, codorgao );

CREATE UNIQUE INDEX pessoas_codpessoa_uk
 ON pessoas USING BTREE
 ( codpessoa );

CREATE UNIQUE INDEX projetos_exercicio_codprojeto_uk
 ON projetos USING BTREE
 ( codprojeto, exercicio );

CREATE UNIQUE INDEX receitas_exercicio_codreceita_uk
 ON receitas USING BTREE
 ( exercicio, codreceita );

CREATE UNIQUE INDEX recursos_codrecurso_uk
 ON recursos USING BTREE
 ( codrecurso );

CREATE UNIQUE INDEX subfuncoes_codsubfuncao_uk
 ON subfuncoes USING BTREE
 ( codsubfuncao );

CREATE UNIQUE INDEX empenhos_movimentacoes_tipos_codtipo_uk
 ON empenhos_movimentacoes_tipos USING BTREE
 ( codtipo );

CREATE UNIQUE INDEX unidades_exercicio_id_orgao_codunidade_uk
 ON unidades USING BTREE
 ( exercicio, orgao_id, codunidade );

ALTER TABLE empenhos ADD CONSTRAINT empenhos_dotacao_id_fk
FOREIGN KEY (dotacao_id)
REFERENCES dotacoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE empenhos_itens ADD CONSTRAINT empenhos_empenhos_itens_fk
FOREIGN KEY (empenho_id)
REFERENCES empenhos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
NOT DEFERRABLE;

ALTER TABLE empenhos_movimentacoes ADD CONSTRAINT empenhos_movimentacoes_empenho_id_fk
FOREIGN KEY (empenho_id)
REFERENCES empenhos (id)
ON DELETE NO ACTION
ON UPDATE SET NULL
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE empenhos_movimentacoes_exercicios ADD CONSTRAINT empenhos_empenhos_movimentacoes_exercicios_fk
FOREIGN KEY (empenho_id)
REFERENCES empenhos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
NOT DEFERRABLE;

ALTER TABLE empenhos_processos ADD CONSTRAINT empenhos_empenhos_processos_fk
FOREIGN KEY (empenho_id)
REFERENCES empenhos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
NOT DEFERRABLE;

ALTER TABLE empenhos_movimentacoes ADD CONSTRAINT empenhos_movimentacoes_empenho_movimentacao_tipo_id_fk
FOREIGN KEY (empenho_movimentacao_tipo_id)
REFERENCES empenhos_movimentacoes_tipos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_funcao_id_fk
FOREIGN KEY (funcao_id)
REFERENCES funcoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE glossarios ADD CONSTRAINT glossarios_glossario_tipo_id_fk
FOREIGN KEY (glossario_tipo_id)
REFERENCES glossarios_tipos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_instituicao_id_fk
FOREIGN KEY (instituicao_id)
REFERENCES instituicoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE empenhos ADD CONSTRAINT empenhos_instituicao_id_fk
FOREIGN KEY (instituicao_id)
REFERENCES instituicoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE orgaos ADD CONSTRAINT orgaos_instituicao_id_fk
FOREIGN KEY (instituicao_id)
REFERENCES instituicoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE projetos ADD CONSTRAINT projetos_instituicao_id_fk
FOREIGN KEY (instituicao_id)
REFERENCES instituicoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE receitas ADD CONSTRAINT receitas_instituicao_id_fk
FOREIGN KEY (instituicao_id)
REFERENCES instituicoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE unidades ADD CONSTRAINT unidades_instituicao_id_fk
FOREIGN KEY (instituicao_id)
REFERENCES instituicoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_orgao_id_fk
FOREIGN KEY (orgao_id)
REFERENCES orgaos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE unidades ADD CONSTRAINT unidades_orgao_id_fk
FOREIGN KEY (orgao_id)
REFERENCES orgaos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE empenhos ADD CONSTRAINT empenhos_pessoa_id_fk
FOREIGN KEY (pessoa_id)
REFERENCES pessoas (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_planocontas_id_fk
FOREIGN KEY (planoconta_id)
REFERENCES planocontas (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE empenhos ADD CONSTRAINT planocontas_empenhos_fk
FOREIGN KEY (planoconta_id)
REFERENCES planocontas (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
NOT DEFERRABLE;

ALTER TABLE receitas ADD CONSTRAINT receitas_planoconta_id_fk
FOREIGN KEY (planoconta_id)
REFERENCES planocontas (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_programa_id_fk
FOREIGN KEY (programa_id)
REFERENCES programas (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_projeto_id_fk
FOREIGN KEY (projeto_id)
REFERENCES projetos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE receitas_movimentacoes ADD CONSTRAINT receitas_movimentacoes_receita_id_fk
FOREIGN KEY (receita_id)
REFERENCES receitas (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_recurso_id_fk
FOREIGN KEY (recurso_id)
REFERENCES recursos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE receitas ADD CONSTRAINT receitas_recurso_id_fk
FOREIGN KEY (recurso_id)
REFERENCES recursos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE resumos ADD CONSTRAINT resumos_tipos_resumos_portal_fk
FOREIGN KEY (resumo_tipo_id)
REFERENCES resumos_tipos (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
NOT DEFERRABLE;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_subfuncao_id_fk
FOREIGN KEY (subfuncao_id)
REFERENCES subfuncoes (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

ALTER TABLE dotacoes ADD CONSTRAINT dotacoes_unidade_id_fk
FOREIGN KEY (unidade_id)
REFERENCES unidades (id)
ON DELETE NO ACTION
ON UPDATE NO ACTION
DEFERRABLE INITIALLY DEFERRED;

CREATE TABLE servidores (
  id             integer NOT NULL, 
  instituicao_id integer,
  nome           character varying(255) NOT NULL,
  cpf            character varying(14) NOT NULL,
  admissao       timestamp without time zone NOT NULL,
  rescisao       timestamp without time zone,
  CONSTRAINT servidores_id_pk PRIMARY KEY (id),
  CONSTRAINT servidores_instituicoes_fk FOREIGN KEY (instituicao_id) REFERENCES instituicoes(id)
);

create index servidores_nome_in        on servidores using btree ( nome );

CREATE TABLE servidor_movimentacoes (
  id           bigserial NOT NULL,
  servidor_id  integer NOT NULL, 
  ano          integer NOT NULL, 
  mes          integer NOT NULL, 
  salario_base numeric,

  cargo        character varying(255) NOT NULL,
  lotacao      character varying(255) NOT NULL,
  localtrabalho character varying(255) NOT NULL,
  vinculo      character varying(255) NOT NULL,
  horas_semanais      numeric,

  CONSTRAINT servidor_movimentacoes_id_pk         PRIMARY KEY (id), 
  CONSTRAINT servidor_movimentacoes_servidores_fk FOREIGN KEY (servidor_id) REFERENCES servidores(id)
);

create index servidores_ano_in     on servidor_movimentacoes using btree ( ano );

create index servidores_mes_in     on servidor_movimentacoes using btree ( mes );

create index servidores_cargo_in   on servidor_movimentacoes using btree ( cargo );

create index servidores_lotacao_in on servidor_movimentacoes using btree ( lotacao );

create index servidores_localtrabalho_in on servidor_movimentacoes using btree ( localtrabalho );

create index servidores_vinculo_in on servidor_movimentacoes using btree ( vinculo );

create index servidores_ano_mes_in on servidor_movimentacoes using btree ( ano, mes );

CREATE TABLE folha_pagamento (
  id                        bigserial,
  servidor_movimentacao_id  bigint,
  rubrica                   character varying(10),
  descr_rubrica             character varying(255),
  valor                     numeric(20,2) NOT NULL,
  quantidade                numeric(20,2) NOT NULL,
  tiporubrica               character varying(255),
  tipofolha                 character varying(255),
  CONSTRAINT folha_pagamento_id_pk PRIMARY KEY (id),
  CONSTRAINT folha_pagamento_servidor_movimentacoes_fk FOREIGN KEY (servidor_movimentacao_id) REFERENCES servidor_movimentacoes(id)
);

CREATE TABLE assentamentos (
  id              bigserial NOT NULL,
  servidor_id     bigint    NOT NULL,
  descricao       character varying(255),
  numero_portaria character varying(50),
  ato_oficial     character varying(255),
  data_concessao  timestamp without time zone,
  data_termino    timestamp without time zone,
  quantidade_dias integer   NOT NULL,
  historico       text,
  CONSTRAINT assentamentos_id_pk PRIMARY KEY (id),
  CONSTRAINT assentamentos_servidores_fk FOREIGN KEY (servidor_id) REFERENCES servidores(id)
);

CREATE TABLE requisitantes (
id serial primary key,
matricula int8,
cpf varchar(11),
nome varchar(200),
data timestamp
);

CREATE SEQUENCE licitacoes_id_seq
INCREMENT 1
MINVALUE 1
MAXVALUE 9223372036854775807
START 1
CACHE 1;

create table licitacoes (
  id                     integer not null default nextval('licitacoes_id_seq'),
  instituicao_id         integer not null,
  tipocompra             varchar(50) not null,
  numero                 integer not null,
  datacriacao            date not null,
  horacriacao            varchar(5) not null,
  dataabertura           date not null,
  datapublicacao         date,
  horaabertura           varchar(5) not null,
  local                  text not null,
  objeto                 text not null,
  processoadministrativo varchar not null,
  situacao               varchar(20) not null,
  edital                 varchar (20) not null,
  anousu                 integer not null,
CONSTRAINT licitacoes_id_pk PRIMARY KEY (id));

ALTER TABLE licitacoes
ADD CONSTRAINT licitacoes_instituicao_id_fk FOREIGN KEY (instituicao_id)
REFERENCES instituicoes;

CREATE INDEX licitacoes_instituicao_id_in ON licitacoes(instituicao_id);

CREATE SEQUENCE licitacoes_itens_id_seq
INCREMENT 1
MINVALUE 1
MAXVALUE 9223372036854775807
START 1
CACHE 1;

create table licitacoes_itens (
id             integer not null default nextval('licitacoes_itens_id_seq'),
licitacao_id   integer not null,
material       varchar(100) not null,
quantidade     numeric not null,
valor          numeric,
resumo         text,
fornecedor     varchar(200) not null,
unidade_medida varchar(40) not null,
CONSTRAINT licitacoes_itens_id_pk PRIMARY KEY (id));

create index licitacoes_itens_licitacao_id_in on licitacoes_itens(licitacao_id);

ALTER TABLE licitacoes_itens
ADD CONSTRAINT licitacoes_itens_licitacao_id_fk FOREIGN KEY (licitacao_id)
REFERENCES licitacoes;

CREATE SEQUENCE licitacoes_documentos_id_seq
INCREMENT 1
MINVALUE 1
MAXVALUE 9223372036854775807
START 1
CACHE 1;

create table licitacoes_documentos (
id           integer not null default nextval('licitacoes_documentos_id_seq'),
licitacao_id integer not null,
tipo         integer not null,
documento    oid     not null,
nome         varchar not null,
CONSTRAINT licitacoes_documentos_id_pk PRIMARY KEY (id));

ALTER TABLE licitacoes_documentos
ADD CONSTRAINT licitacoes_documentos_licitacao_id_fk FOREIGN KEY (licitacao_id)
REFERENCES licitacoes;

create index licitacoes_documentos_licitacao_id_in on licitacoes_documentos(licitacao_id);

create sequence acordos_id_seq
increment 1
minvalue 1
maxvalue 9223372036854775807
start 1
cache 1;

create table acordos(
  id integer default nextval('acordos_id_seq'),
  situacao character varying(100),
  numero character varying(50),
  anousu integer,
  data_assinatura date,
  contratado character varying(40),
  data_inicio date,
  data_fim date,
  objeto text,
  instituicao_id integer,
  comissao character varying(100),
  lei character varying(60),
  grupo character varying(100),
  quantidade_renovacao numeric(20,2),
  unidade_tempo_renovacao integer,
  numero_processo character varying(60),
  peridodo_comercial boolean,
  quantidade_vigencia numeric(20,2),
  unidade_tempo_vigencia integer,
  constraint acordos_id_pk primary key(id),
  constraint acordos_instituicao_id_fk foreign key(instituicao_id) references instituicoes(id)
);

create sequence acordo_aditamentos_id_seq
increment 1
minvalue 1
maxvalue 9223372036854775807
start 1
cache 1;

create table acordo_aditamentos(
  id integer default nextval('acordo_aditamentos_id_seq'),
  acordo_id integer,
  posicao_tipo character varying(50),
  numero integer,
  situacao character varying(100),
  data date,
  emergencial boolean,
  observacao text,
  numero_aditamento character varying(20),
  constraint acordo_aditamentos_id_pk primary key(id),
  constraint acordo_aditamentos_acordo_fk foreign key(acordo_id) references acordos
);

create sequence acordo_aditamento_itens_id_seq
increment 1
minvalue 1
maxvalue 9223372036854775807
start 1
cache 1;

create table acordo_aditamento_itens(
  id integer default nextval('acordo_aditamento_itens_id_seq'),
  acordo_aditamento_id integer,
  material character varying(80),
  quantidade integer,
  valor_unitario numeric(20,2),
  valor_total numeric(20,2),
  elemento integer,
  ordem integer,
  unidade character varying(80),
  resumo text,
  tipo_controle integer,
  constraint acordo_aditamento_itens_id_pk primary key(id),
  constraint acordo_aditamento_itens_acordo_aditamentos_fk foreign key(acordo_aditamento_id) references acordo_aditamentos
);

create sequence acordo_documentos_id_seq
increment 1
minvalue 1
maxvalue 9223372036854775807
start 1
cache 1;

create table acordo_documentos(
  id integer default nextval('acordo_documentos_id_seq'),
  acordo_id integer,
  nome character varying(100),
  descricao character varying(100),
  arquivo oid,
  constraint acordo_documentos_id_pk primary key(id),
  constraint acordo_documentos_acordos_fk foreign key(acordo_id) references acordos
);

create sequence acordo_empenhos_id_seq
increment 1
minvalue 1
maxvalue 9223372036854775807
start 1
cache 1;

create table acordo_empenhos(
  id integer default nextval('acordo_empenhos_id_seq'),
  acordo_id integer,
  empenho_id integer,
  constraint acordo_empenhos_id_pk primary key(id),
  constraint acordo_empenhos_acordos_fk foreign key(acordo_id) references acordos,
  constraint acordo_empenhos_empenhos_fk foreign key(empenho_id) references empenhos
);

CREATE SEQUENCE repasses_id_seq;

CREATE TABLE repasses (
                id INTEGER NOT NULL DEFAULT nextval('repasses_id_seq'),
                data DATE NOT NULL,
                credito_repasse_recebido NUMERIC(15,2) DEFAULT 0,
                debito_devolucao_repasse_recebido NUMERIC(15,2) DEFAULT 0,
                credito_devolucao_estorno_repasse_recebido NUMERIC(15,2) DEFAULT 0,
                debito_estorno_repasse_recebido NUMERIC(15,2) DEFAULT 0,
                saldo NUMERIC(15,2) DEFAULT 0,
                instituicao_id INTEGER NOT NULL,
                CONSTRAINT repasses_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE repasses_id_seq OWNED BY repasses.id;

CREATE SEQUENCE empenhos_diarias_id_seq;

CREATE TABLE empenhos_diarias (
                id INTEGER NOT NULL DEFAULT nextval('empenhos_diarias_id_seq'),
                codord INTEGER NOT NULL,
                dtautorizacao DATE NOT NULL,
                matricula INTEGER NOT NULL ,
                cargo VARCHAR(60) NOT NULL,
                dtinicial DATE NOT NULL,
                dtfinal DATE NOT NULL,
                origem VARCHAR(60) NOT NULL,
                destino VARCHAR(60) NOT NULL,
                qtddiarias NUMERIC(15,2) DEFAULT 0 ,
                vrldiariauni NUMERIC(15,2) DEFAULT 0 ,
                transporte VARCHAR(60),
                vlrtransport NUMERIC(15,2) DEFAULT 0 ,
                objetivo VARCHAR(500),
                horainicial VARCHAR(5) NOT NULL DEFAULT '00:00',
                horafinal VARCHAR(5) NOT NULL DEFAULT '00:00',
                qtdhospedagens NUMERIC(15,2) DEFAULT 0 ,
                vrlhospedagemuni NUMERIC(15,2) DEFAULT 0 ,
                qtddiariaspernoite NUMERIC(15,2) DEFAULT 0 ,
                vrldiariaspernoiteuni NUMERIC(15,2) DEFAULT 0 ,
                codempenho NUMERIC(15,2) DEFAULT 0 NOT NULL,
                codnota NUMERIC(15,2),
                CONSTRAINT empenhos_diarias_id_pk PRIMARY KEY (id)
);

ALTER SEQUENCE empenhos_diarias_id_seq OWNED BY empenhos_diarias.id;

