# tessarine-cli projeto and preencher on a throw-away copy of the example shop (SQLite):
# the project file, the fill in one transaction, the script, the tables asked for and
# their parents, exit codes and messages.
# Usage: cmake -DCLI=/path/tessarine-cli -DTMP=/path/folder -P cli_preencher.cmake

function(run_cli out_var err_var rc_var)
  execute_process(COMMAND ${CLI} ${ARGN} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(${out_var} "${out}" PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
  set(${rc_var} "${rc}" PARENT_SCOPE)
endfunction()

find_program(SQLITE3 sqlite3)
if(NOT SQLITE3)
  message(STATUS "sqlite3 ausente: testes de preencher pulados")
  return()
endif()
function(consultar out_var banco sql)
  execute_process(COMMAND ${SQLITE3} "${banco}" "${sql}" OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  string(STRIP "${out}" out)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

get_filename_component(ROOT "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
file(REMOVE_RECURSE "${TMP}")
file(MAKE_DIRECTORY "${TMP}")
set(BANCO "${TMP}/loja.db")
set(DB --driver SQlite --database "${BANCO}")
run_cli(out err rc executar --arquivo "${ROOT}/resources/exemplo/loja.sql" ${DB} --criar)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "loja.sql: rc=${rc}\n${out}${err}")
endif()

# --- help and wrong usage: exit 2 -------------------------------------------------------
foreach(c projeto preencher)
  run_cli(o e r ${c} --ajuda)
  if(NOT r EQUAL 0 OR NOT o MATCHES "Uso: tessarine-cli ${c}" OR NOT o MATCHES "--tabelas t1,t2")
    message(SEND_ERROR "${c} --ajuda: rc=${r}\n${o}${e}")
  endif()
endforeach()
set(casos
  "preencher|Informe --executar"
  "preencher|--executar|--saida|x.sql|não os dois"
  "preencher|--executar|-n|abc|Valor inválido para -n"
  "preencher|--executar|--semente|-1|Valor inválido para --semente"
  "projeto|Informe o arquivo do projeto"
  "projeto|--saida|p.tessproj|--tabelas|,|Informe ao menos uma tabela")
foreach(caso IN LISTS casos)
  string(REPLACE "|" ";" caso "${caso}")
  list(POP_BACK caso trecho)
  run_cli(out err rc ${caso} ${DB})
  if(NOT rc EQUAL 2 OR NOT err MATCHES "${trecho}")
    message(SEND_ERROR "uso errado (${caso}): rc=${rc}\n${err}")
  endif()
endforeach()

# --- the project ------------------------------------------------------------------------
run_cli(out err rc projeto ${DB} --saida "${TMP}/loja.tessproj" -n 30)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Projeto gravado em .*loja.tessproj: 4 tabelas, 33 colunas.")
  message(SEND_ERROR "projeto: rc=${rc}\n${out}${err}")
endif()
file(READ "${TMP}/loja.tessproj" projeto)
string(JSON formato GET "${projeto}" Formato)
string(JSON versao GET "${projeto}" Versao)
string(JSON ntabelas LENGTH "${projeto}" Tabelas)
string(JSON t0 GET "${projeto}" Tabelas 0 Tabela)
string(JSON q0 GET "${projeto}" Tabelas 0 Quantidade)
string(JSON fonteCpf GET "${projeto}" Tabelas 0 Campos 2 Metodo)
string(JSON unicoCpf GET "${projeto}" Tabelas 0 Campos 2 Unico)
if(NOT formato STREQUAL "tessarine-projeto" OR NOT versao EQUAL 1 OR NOT ntabelas EQUAL 4 OR NOT t0 STREQUAL "clientes"
   OR NOT q0 EQUAL 30 OR NOT fonteCpf STREQUAL "GerarCPF" OR NOT unicoCpf)
  message(SEND_ERROR "conteúdo do projeto: ${formato} ${versao} ${ntabelas} ${t0} ${q0} ${fonteCpf} ${unicoCpf}\n${projeto}")
endif()

# Edited: 1-3 items per order and a seed.
string(JSON projeto SET "${projeto}" Semente 5)
foreach(i RANGE 3)
  string(JSON nome GET "${projeto}" Tabelas ${i} Tabela)
  if(nome STREQUAL "itens_pedido")
    string(JSON projeto SET "${projeto}" Tabelas ${i} Quantidade "\"1-3\"")
    string(JSON projeto SET "${projeto}" Tabelas ${i} PorLinhaDe "\"pedidos\"")
  endif()
endforeach()
file(WRITE "${TMP}/editado.tessproj" "${projeto}")

run_cli(out err rc preencher ${DB} --projeto "${TMP}/editado.tessproj" --executar)
if(NOT rc EQUAL 0 OR NOT out MATCHES "clientes\t30\n" OR NOT out MATCHES "pedidos\t30\n"
   OR NOT out MATCHES "Preenchimento concluído: [0-9]+ linhas em 4 tabelas \\(semente 5\\).")
  message(SEND_ERROR "preencher --projeto: rc=${rc}\n${out}${err}")
endif()
consultar(n "${BANCO}" "SELECT COUNT(*) FROM clientes")
consultar(porPedido "${BANCO}" "SELECT MIN(n) || '-' || MAX(n) || '-' || COUNT(*) FROM (SELECT COUNT(*) n FROM itens_pedido WHERE pedido_id > 2 GROUP BY pedido_id)")
consultar(orfaos "${BANCO}" "PRAGMA foreign_key_check")
if(NOT n EQUAL 33 OR NOT porPedido MATCHES "^1-3-30$" OR NOT orfaos STREQUAL "")
  message(SEND_ERROR "depois de preencher: clientes=${n} itens por pedido=${porPedido} órfãos=${orfaos}")
endif()
# Coherent rows by default: each generated client's CPF carries the fiscal region digit of
# its UF (the ninth digit: 8 for SP, 0 for RS, 7 for RJ and ES, ...).
consultar(incoerentes "${BANCO}" "SELECT COUNT(*) FROM clientes WHERE id > 3 AND substr(cpf, 11, 1) <> CASE uf
  WHEN 'DF' THEN '1' WHEN 'GO' THEN '1' WHEN 'MS' THEN '1' WHEN 'MT' THEN '1' WHEN 'TO' THEN '1'
  WHEN 'AC' THEN '2' WHEN 'AM' THEN '2' WHEN 'AP' THEN '2' WHEN 'PA' THEN '2' WHEN 'RO' THEN '2' WHEN 'RR' THEN '2'
  WHEN 'CE' THEN '3' WHEN 'MA' THEN '3' WHEN 'PI' THEN '3' WHEN 'AL' THEN '4' WHEN 'PB' THEN '4' WHEN 'PE' THEN '4'
  WHEN 'RN' THEN '4' WHEN 'BA' THEN '5' WHEN 'SE' THEN '5' WHEN 'MG' THEN '6' WHEN 'ES' THEN '7' WHEN 'RJ' THEN '7'
  WHEN 'SP' THEN '8' WHEN 'PR' THEN '9' WHEN 'SC' THEN '9' WHEN 'RS' THEN '0' ELSE 'x' END")
if(NOT incoerentes EQUAL 0)
  message(SEND_ERROR "preencher sem registros coerentes: ${incoerentes} clientes com CPF de outra região")
endif()

# The same project and seed again: the rows are new (counters after the largest id,
# unique CPF and e-mail redrawn).
run_cli(out err rc preencher ${DB} --projeto "${TMP}/editado.tessproj" --executar)
consultar(n "${BANCO}" "SELECT COUNT(*) || '-' || COUNT(DISTINCT cpf) || '-' || COUNT(DISTINCT email) || '-' || MAX(id) FROM clientes")
if(NOT rc EQUAL 0 OR NOT n STREQUAL "63-63-63-63")
  message(SEND_ERROR "segundo preenchimento: rc=${rc} ${n}\n${out}${err}")
endif()

# The project lists the tables in the order the fill writes them: parents first.
set(ordem "")
foreach(i RANGE 3)
  string(JSON nome GET "${projeto}" Tabelas ${i} Tabela)
  list(APPEND ordem "${nome}")
endforeach()
if(NOT ordem STREQUAL "clientes;pedidos;produtos;itens_pedido")
  message(SEND_ERROR "tabelas do projeto fora da ordem das chaves: ${ordem}")
endif()

# --- a reference set by hand in the project: a foreign key for the order and the values --
set(BANCO_REF "${TMP}/referencias.db")
execute_process(COMMAND ${SQLITE3} "${BANCO_REF}"
  "CREATE TABLE comissoes (id INTEGER PRIMARY KEY, responsavel INTEGER NOT NULL, valor DECIMAL(10,2));
   CREATE TABLE vendedores (id INTEGER PRIMARY KEY, nome VARCHAR(60) NOT NULL);")
run_cli(out err rc projeto --driver SQlite --database "${BANCO_REF}" --saida "${TMP}/referencias.tessproj" -n 40)
file(READ "${TMP}/referencias.tessproj" ref)
string(JSON t0 GET "${ref}" Tabelas 0 Tabela)
string(JSON c1 GET "${ref}" Tabelas 0 Campos 1 Nome)
if(NOT rc EQUAL 0 OR NOT t0 STREQUAL "comissoes" OR NOT c1 STREQUAL "responsavel")
  message(SEND_ERROR "projeto das referências: rc=${rc} ${t0} ${c1}\n${out}${err}")
endif()
foreach(par "UsarMetodo;false" "Categoria;\"\"" "Metodo;\"\"" "CategoriaID;0" "MetodoID;0" "IsAutoIncrement;false"
            "ValorPadrao;\"\"" "Listagem;\"\"" "ReferenciaTabela;\"vendedores\"" "ReferenciaCampo;\"id\""
            "ReferenciaSQL;\"SELECT id FROM vendedores\"" "Configurado;true")
  list(GET par 0 membro)
  list(GET par 1 valor)
  string(JSON ref SET "${ref}" Tabelas 0 Campos 1 ${membro} "${valor}")
endforeach()
file(WRITE "${TMP}/referencias-editado.tessproj" "${ref}")
run_cli(out err rc preencher --driver SQlite --database "${BANCO_REF}" --projeto "${TMP}/referencias-editado.tessproj"
        --semente 9 --executar)
consultar(orfas "${BANCO_REF}" "SELECT COUNT(*) FROM comissoes WHERE responsavel IS NULL OR responsavel NOT IN (SELECT id FROM vendedores)")
consultar(distintos "${BANCO_REF}" "SELECT COUNT(DISTINCT responsavel) || '-' || (SELECT COUNT(*) FROM comissoes) FROM comissoes")
if(NOT rc EQUAL 0 OR NOT out MATCHES "^vendedores\t40\ncomissoes\t40\n" OR NOT orfas EQUAL 0 OR NOT distintos MATCHES "^[1-9][0-9]-40$")
  message(SEND_ERROR "referência do projeto: rc=${rc} órfãs=${orfas} distintos=${distintos}\n${out}${err}")
endif()

# --- the script -------------------------------------------------------------------------
run_cli(out err rc preencher ${DB} -n 10 --semente 3 --saida "${TMP}/preencher.sql")
file(READ "${TMP}/preencher.sql" script)
string(FIND "${script}" "INSERT INTO clientes" pc)
string(FIND "${script}" "INSERT INTO pedidos" pp)
string(FIND "${script}" "INSERT INTO itens_pedido" pi)
consultar(n "${BANCO}" "SELECT COUNT(*) FROM clientes")
if(NOT rc EQUAL 0 OR NOT script MATCHES "^-- Tessarine: script SQL, dialeto SQLite" OR pc LESS 0 OR NOT pc LESS pp
   OR NOT pp LESS pi OR NOT n EQUAL 63 OR NOT out MATCHES "Script do preenchimento gravado em ")
  message(SEND_ERROR "preencher --saida: rc=${rc} ${pc} ${pp} ${pi} clientes=${n}\n${out}${err}")
endif()
run_cli(out err rc executar --arquivo "${TMP}/preencher.sql" ${DB})
consultar(n "${BANCO}" "SELECT COUNT(*) FROM itens_pedido")
if(NOT rc EQUAL 0 OR NOT n GREATER 10)
  message(SEND_ERROR "o script do preenchimento não executou: rc=${rc} itens=${n}\n${err}")
endif()

# --- the tables asked for and the parents they need --------------------------------------
run_cli(out err rc preencher ${DB} --tabelas PEDIDOS -n 4 --executar)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^clientes\t4\npedidos\t4\n" OR out MATCHES "produtos")
  message(SEND_ERROR "preencher --tabelas: rc=${rc}\n${out}${err}")
endif()
run_cli(out err rc preencher ${DB} --tabelas fornecedores --executar)
if(NOT rc EQUAL 1 OR NOT err MATCHES "A tabela \"fornecedores\" não existe no banco de dados.")
  message(SEND_ERROR "tabela inexistente: rc=${rc}\n${err}")
endif()

# --- a project from an older database: the differences are named ------------------------
file(WRITE "${TMP}/alterar.sql" "ALTER TABLE clientes ADD COLUMN apelido VARCHAR(30);")
run_cli(out err rc executar --arquivo "${TMP}/alterar.sql" ${DB})
run_cli(out err rc preencher ${DB} --projeto "${TMP}/editado.tessproj" --tabelas clientes -n 2 --executar)
if(NOT rc EQUAL 0 OR NOT err MATCHES "Aviso: A coluna clientes.apelido não está no projeto; fonte inferida: RedesSociais.GerarNomeUsuario.")
  message(SEND_ERROR "diferença do esquema: rc=${rc}\n${out}${err}")
endif()
file(WRITE "${TMP}/lixo.tessproj" "{\"Formato\":\"tessarine-projeto\",\"Versao\":9,\"Tabelas\":[]}")
run_cli(out err rc preencher ${DB} --projeto "${TMP}/lixo.tessproj" --executar)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Erro ao carregar o projeto .*lixo.tessproj: o projeto é da versão 9")
  message(SEND_ERROR "projeto de versão nova: rc=${rc}\n${err}")
endif()

# --- a cycle of keys without NULL: SQLite checks them at COMMIT, the rows agree -------------
set(B2 "${TMP}/ciclo.db")
file(WRITE "${TMP}/ciclo.sql" "CREATE TABLE a (id INTEGER NOT NULL PRIMARY KEY, b_id INTEGER NOT NULL REFERENCES b (id));
CREATE TABLE b (id INTEGER NOT NULL PRIMARY KEY, a_id INTEGER NOT NULL REFERENCES a (id));
CREATE TABLE c (id INTEGER NOT NULL PRIMARY KEY, uf CHAR(2) NOT NULL UNIQUE);")
run_cli(out err rc executar --arquivo "${TMP}/ciclo.sql" --driver SQlite --database "${B2}" --criar)
run_cli(out err rc preencher --driver SQlite --database "${B2}" --tabelas a -n 10 --executar)
consultar(na "${B2}" "SELECT COUNT(*) FROM a")
consultar(nb "${B2}" "SELECT COUNT(*) FROM b")
consultar(orfaos "${B2}" "PRAGMA foreign_key_check")
if(NOT rc EQUAL 0 OR NOT na EQUAL 10 OR NOT nb EQUAL 10 OR NOT orfaos STREQUAL "")
  message(SEND_ERROR "ciclo sem NULL: rc=${rc} a=${na} b=${nb} órfãos=${orfaos}\n${out}\n${err}")
endif()
run_cli(out err rc preencher --driver SQlite --database "${B2}" --tabelas a -n 10 --saida "${TMP}/ciclo-script.sql")
file(READ "${TMP}/ciclo-script.sql" script)
if(NOT rc EQUAL 0 OR NOT script MATCHES "PRAGMA defer_foreign_keys = ON;")
  message(SEND_ERROR "script do ciclo sem NULL: rc=${rc}\n${err}")
endif()

# --- what must stop a fill before anything is written: exit 1 ---------------------------
run_cli(out err rc preencher --driver SQlite --database "${B2}" --tabelas c -n 1000 --executar)
consultar(n "${B2}" "SELECT COUNT(*) FROM c")
if(NOT rc EQUAL 1 OR NOT err MATCHES "A coluna c.uf é única" OR NOT err MATCHES "pequeno demais" OR NOT n EQUAL 0)
  message(SEND_ERROR "espaço único pequeno: rc=${rc} linhas=${n}\n${err}")
endif()

# --- the same rows under every locale a user may have ------------------------------------
# Qt sets the C library's number locale to the user's: a seeded fill must not follow it
# (under pt_BR every decimal was NULL and the fill of pedidos.valor_total failed).
set(VAZIO "${TMP}/vazio.db")
run_cli(out err rc executar --arquivo "${ROOT}/resources/exemplo/loja.sql" --driver SQlite --database "${VAZIO}" --criar)
consultar(antes "${VAZIO}" "SELECT COUNT(*) + 200 FROM pedidos")
foreach(loc pt_BR.UTF-8 C.UTF-8 en_US.UTF-8)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${loc} LC_ALL=${loc}
                          ${CLI} preencher --driver SQlite --database "${VAZIO}" -n 200 --semente 7
                          --saida "${TMP}/locale_${loc}.sql"
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  file(READ "${TMP}/locale_${loc}.sql" script)
  set(script_${loc} "${script}")
  if(NOT rc EQUAL 0 OR NOT script MATCHES "INSERT INTO pedidos")
    message(SEND_ERROR "preencher --saida sob ${loc}: rc=${rc}\n${err}")
  endif()
  if(NOT loc STREQUAL "en_US.UTF-8")
    file(COPY_FILE "${VAZIO}" "${TMP}/locale_${loc}.db")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env LANG=${loc} LC_ALL=${loc}
                            ${CLI} preencher --driver SQlite --database "${TMP}/locale_${loc}.db" -n 200 --semente 7 --executar
                    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
    consultar(nulos "${TMP}/locale_${loc}.db"
              "SELECT (SELECT COUNT(*) FROM pedidos WHERE valor_total IS NULL) || '/' || (SELECT COUNT(*) FROM produtos WHERE preco IS NULL) || '/' || (SELECT COUNT(*) FROM pedidos)")
    if(NOT rc EQUAL 0 OR NOT nulos STREQUAL "0/0/${antes}")
      message(SEND_ERROR "preencher --executar sob ${loc}: rc=${rc} nulos=${nulos}\n${err}")
    endif()
    execute_process(COMMAND ${SQLITE3} "${TMP}/locale_${loc}.db" .dump OUTPUT_VARIABLE dump_${loc})
  endif()
endforeach()
if(NOT script_pt_BR.UTF-8 STREQUAL script_C.UTF-8 OR NOT script_pt_BR.UTF-8 STREQUAL script_en_US.UTF-8)
  message(SEND_ERROR "a mesma semente deu scripts diferentes sob pt_BR, C e en_US")
endif()
if(NOT dump_pt_BR.UTF-8 STREQUAL dump_C.UTF-8)
  message(SEND_ERROR "a mesma semente deu tabelas diferentes sob pt_BR e C")
endif()

# --- the mapping report -----------------------------------------------------------------
run_cli(out err rc projeto ${DB} --relatorio -)
if(NOT rc EQUAL 0 OR NOT out MATCHES "chave: contador" OR NOT out MATCHES "regra do nome \""
   OR NOT out MATCHES "\nColunas com fonte genérica: [0-9]+ de [0-9]+ \\([0-9]+,[0-9]%\\); pelo tipo: [0-9]+, sem fonte: [0-9]+\\.\n$")
  message(SEND_ERROR "projeto --relatorio -: rc=${rc}\n${out}${err}")
endif()
run_cli(out err rc projeto ${DB} --relatorio "${TMP}/relatorio.txt")
file(READ "${TMP}/relatorio.txt" relatorio)
if(NOT rc EQUAL 0 OR NOT out MATCHES "Relatório do mapeamento gravado em .*relatorio.txt: 4 tabelas, [0-9]+ colunas."
   OR NOT relatorio MATCHES "Colunas com fonte genérica: ")
  message(SEND_ERROR "projeto --relatorio ARQ: rc=${rc}\n${out}${err}")
endif()
