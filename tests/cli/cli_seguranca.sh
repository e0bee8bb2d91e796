#!/usr/bin/env bash
# tessarine-cli as a careful tool: output files (planted links, permissions, Ctrl-C),
# passwords kept off the command line, SQLite files that do not exist, folders and a
# closed standard input as scripts, and servers that stop answering.
# Usage: cli_seguranca.sh CLI PASTA geral|congelado
#   geral      needs nothing; the password cases run when scripts/test exported the servers
#   congelado  freezes the second servers of scripts/test (exit 77, skipped, without them)
set -uo pipefail
CLI=$1
TMP=$2
PARTE=${3:-geral}
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
falhas=0
falha() {
  echo "FALHOU: $*" >&2
  falhas=$((falhas + 1))
}
contem() { [[ "$1" == *"$2"* ]]; }  # contem TEXTO TRECHO
modo() { stat -c %a "$1"; }
# roda ARGS...: the program's stdout, stderr and exit code in $out, $err, $rc
roda() {
  out=$("$CLI" "$@" 2>"$TMP/.err" </dev/null)
  rc=$?
  err=$(cat "$TMP/.err")
}

rm -rf "$TMP"
mkdir -p "$TMP"
cd "$TMP" || exit 1

# A template of two configured fields: a counter and a person's name.
cat >t.sqltpl <<'JSON'
{"Tabela":"t","Operacao":0,"QtdRegistros":"","Campos":[{"Nome":"id","UsarMetodo":false,"Categoria":"","Metodo":"","ValorPadrao":"","IsAutoIncrement":true,"AutoIncrementStart":1,"TipoCampo":"INTEGER","ReferenciaSQL":"","ReferenciaTabela":"","ReferenciaCampo":"","Listagem":"","RemoverAcentos":false,"Charcase":0,"MetodoID":0,"CategoriaID":0,"Configurado":true},{"Nome":"nome","UsarMetodo":false,"Categoria":"Pessoas","Metodo":"GerarNomeCompleto","ValorPadrao":"","IsAutoIncrement":false,"AutoIncrementStart":1,"TipoCampo":"VARCHAR","ReferenciaSQL":"","ReferenciaTabela":"","ReferenciaCampo":"","Listagem":"","RemoverAcentos":false,"Charcase":0,"MetodoID":2,"CategoriaID":11,"Configurado":true}]}
JSON

# The server coordinates of scripts/test: driver, prefix of the variables.
servidores=()
[ -n "${TESSARINE_TEST_PG_PORT:-}" ] && servidores+=("PG TESSARINE_TEST_PG_")
[ -n "${TESSARINE_TEST_MYSQL_PORT:-}" ] && servidores+=("MySQL TESSARINE_TEST_MYSQL_")
conexao() {  # conexao DRIVER PREFIXO [PORTA]: the options, without the password
  local host=${2}HOST user=${2}USER db=${2}DATABASE port=${2}PORT
  echo "--driver $1 --server ${!host} --port ${3:-${!port}} --user ${!user} --database ${!db}"
}
senha() { local v=${1}PASSWORD; echo "${!v}"; }

if [ "$PARTE" = geral ]; then
  # --- output files --------------------------------------------------------------------
  mkdir saida && cd saida || exit 1
  echo intocada >vitima
  for nome in saida.sql.tmp .saida.sql.tmp saida.sql~ saida.tmp; do ln -s vitima "$nome"; done
  echo antigo >saida.sql
  chmod 600 saida.sql
  roda script --template ../t.sqltpl --tabela t -n 1000 --saida saida.sql
  [ "$rc" = 0 ] || falha "script --saida: rc=$rc $err"
  [ "$(cat vitima)" = intocada ] || falha "uma ligação plantada foi seguida: a vítima mudou"
  for nome in saida.sql.tmp .saida.sql.tmp saida.sql~ saida.tmp; do
    [ -L "$nome" ] && [ "$(readlink "$nome")" = vitima ] || falha "a ligação $nome mudou"
  done
  [ "$(grep -c '^INSERT INTO t' saida.sql)" = 1000 ] || falha "saida.sql não tem os 1000 comandos"
  [ "$(modo saida.sql)" = 600 ] || falha "o modo 0600 do destino virou $(modo saida.sql)"
  [ "$(find . -mindepth 1 | wc -l)" = 6 ] || falha "sobrou arquivo: $(ls -A)"

  # A new file gets the usual permissions (umask); /dev/stdout is written into.
  (umask 027 && "$CLI" script --template ../t.sqltpl --tabela t -n 3 --saida novo.sql 2>/dev/null)
  [ "$(modo novo.sql)" = 640 ] || falha "arquivo novo com umask 027: modo $(modo novo.sql)"
  n=$("$CLI" script --template ../t.sqltpl --tabela t -n 2 --saida /dev/stdout 2>/dev/null | grep -c '^INSERT')
  [ "$n" = 2 ] || falha "--saida /dev/stdout: $n comandos"
  # A target that is a link: the file it points to is replaced, the link stays.
  mkdir dados && echo antigo >dados/real.sql && ln -s dados/real.sql atalho.sql
  "$CLI" script --template ../t.sqltpl --tabela t -n 2 --saida atalho.sql 2>/dev/null
  [ -L atalho.sql ] && grep -q '^INSERT' dados/real.sql || falha "destino ligação: a ligação ou o arquivo apontado"

  # Ended by a signal while writing: the temporary goes, the target stays as it was.
  set -m  # background jobs of this script then receive SIGINT (they ignore it otherwise)
  for sinal in INT TERM; do
    echo antigo >grande.sql
    "$CLI" script --template ../t.sqltpl --tabela t -n 5000000 --saida grande.sql 2>/dev/null &
    pid=$!
    for _ in $(seq 1 100); do
      compgen -G 'grande.sql.*.tmp' >/dev/null && break
      sleep 0.1
    done
    compgen -G 'grande.sql.*.tmp' >/dev/null || falha "SIG$sinal: o temporário não apareceu"
    sleep 0.5
    kill -s "$sinal" "$pid"
    wait "$pid"
    rc=$?
    [ "$rc" = $((128 + $(kill -l "$sinal"))) ] || falha "SIG$sinal: rc=$rc"
    [ "$(cat grande.sql)" = antigo ] || falha "SIG$sinal: o destino mudou"
    ! compgen -G 'grande.sql.*' >/dev/null || falha "SIG$sinal: sobrou $(compgen -G 'grande.sql.*')"
  done
  set +m
  cd .. || exit 1

  # --- SQLite files, scripts that are not files, a closed standard input -----------------
  roda tabelas --driver SQlite --database sq/loja.db
  [ "$rc" = 1 ] && [ ! -e sq/loja.db ] || falha "pasta inexistente: rc=$rc"
  roda tabelas --driver SQlite --database loja.db
  [ "$rc" = 1 ] && contem "$err" "Erro: Não foi possível conectar ao banco de dados (SQlite): o arquivo de banco de dados \"loja.db\" não existe. Confira o caminho; para criar um banco novo nesse arquivo, use --criar." \
    || falha "arquivo inexistente: rc=$rc $err"
  [ ! -e loja.db ] || falha "um banco foi criado sem --criar"
  roda executar --arquivo "$ROOT/resources/exemplo/loja.sql" --driver SQlite --database loja.db --criar
  [ "$rc" = 0 ] && [ -f loja.db ] || falha "--criar: rc=$rc $err"
  roda tabelas --driver SQlite --database loja.db --criar
  [ "$rc" = 0 ] && contem "$out" clientes || falha "--criar num arquivo que existe: rc=$rc $err"
  roda tabelas --driver SQlite --database "$TMP"
  [ "$rc" = 1 ] && contem "$err" "\"$TMP\" é uma pasta, não um arquivo de banco de dados." || falha "pasta como banco: $err"
  roda tabelas --driver PG --database x --criar
  [ "$rc" = 2 ] && contem "$err" "A opção --criar só vale para o driver SQlite" || falha "--criar no PG: rc=$rc $err"
  roda tabelas --driver SQlite --database loja.db --tempo-limite abc
  [ "$rc" = 2 ] && contem "$err" "Valor inválido para --tempo-limite" || falha "--tempo-limite abc: rc=$rc $err"

  DB=(--driver SQlite --database loja.db)
  while IFS='|' read -r arquivo verbo mensagem; do
    roda executar --arquivo "$arquivo" "${DB[@]}"
    [ "$rc" = 1 ] && [ "$err" = "Erro: Não foi possível $verbo o arquivo \"$arquivo\": $mensagem." ] \
      || falha "executar --arquivo $arquivo: rc=$rc $err"
  done <<LISTA
$TMP|ler|o caminho é uma pasta
saida|ler|o caminho é uma pasta
nao-existe.sql|abrir|arquivo ou pasta não encontrado
loja.db/x.sql|abrir|uma parte do caminho não é uma pasta
LISTA
  if [ "$(id -u)" -ne 0 ]; then
    echo "SELECT 1;" >fechado.sql && chmod 000 fechado.sql
    roda executar --arquivo fechado.sql "${DB[@]}"
    [ "$rc" = 1 ] && contem "$err" "fechado.sql\": acesso negado" || falha "arquivo sem permissão: rc=$rc $err"
  fi
  out=$("$CLI" executar --arquivo - "${DB[@]}" 2>&1 <&-)
  rc=$?
  [ "$rc" = 1 ] && [ "$out" = "Erro: A entrada padrão está fechada: não há script para ler (--arquivo -)." ] \
    || falha "entrada fechada: rc=$rc $out"
  out=$("$CLI" tabelas "${DB[@]}" --password - 2>&1 <&-)
  rc=$?
  [ "$rc" = 1 ] && contem "$out" "A entrada padrão está fechada" || falha "senha com a entrada fechada: rc=$rc $out"

  # A full standard output fails the command before it says it finished.
  for formato in sql csv; do
    "$CLI" script --template t.sqltpl --tabela t -n 100000 --formato "$formato" >/dev/full 2>"$TMP/.err"
    rc=$?
    err=$(cat "$TMP/.err")
    [ "$rc" = 1 ] && contem "$err" "Erro: falha ao escrever a saída" && ! contem "$err" "concluída" \
      || falha "saída cheia ($formato): rc=$rc $err"
  done

  # A SQLite file another program holds locked: said in Portuguese, the file untouched.
  if command -v sqlite3 >/dev/null; then
    (echo "BEGIN EXCLUSIVE; CREATE TABLE trava (a);"; sleep 8) | sqlite3 loja.db &
    trava=$!
    sleep 1
    roda preencher "${DB[@]}" -n 5 --executar --tempo-limite 2
    [ "$rc" = 1 ] && contem "$err" "o banco está bloqueado por outra conexão ou programa" \
      || falha "SQLite bloqueado: rc=$rc $err"
    wait "$trava"
  fi

  # A backslash has no form every server reads alike: the generic script refuses it and
  # names the column; the server's dialect writes it.
  cat >barra.sqltpl <<'JSON'
{"Tabela":"t","Operacao":0,"QtdRegistros":"","Campos":[{"Nome":"nome","UsarMetodo":false,"Categoria":"","Metodo":"","ValorPadrao":"\\'); DROP TABLE t; --","IsAutoIncrement":false,"AutoIncrementStart":1,"TipoCampo":"VARCHAR","ReferenciaSQL":"","ReferenciaTabela":"","ReferenciaCampo":"","Listagem":"","RemoverAcentos":false,"Charcase":0,"MetodoID":0,"CategoriaID":0,"Configurado":true}]}
JSON
  roda script --template barra.sqltpl --tabela t -n 2
  [ "$rc" = 1 ] && contem "$err" "Coluna nome: Um valor de texto tem barra invertida" && ! contem "$out" "DROP" \
    || falha "barra no script genérico: rc=$rc $err $out"
  roda script --template barra.sqltpl --tabela t -n 2 --dialeto postgresql
  [ "$rc" = 0 ] && contem "$out" "'\\'');" || falha "barra no dialeto PostgreSQL: rc=$rc $err $out"

  # A NUL and a CR LF inside a value reach SQLite the same through the script as through
  # the direct load.
  if command -v sqlite3 >/dev/null; then
    sqlite3 nul.db "CREATE TABLE t (nome TEXT)"
    sed 's/"ValorPadrao":"[^"]*"/"ValorPadrao":"a\\u0000b\\r\\nc"/' barra.sqltpl >nul.sqltpl
    roda script --template nul.sqltpl --tabela t -n 1 --executar --driver SQlite --database nul.db
    [ "$rc" = 0 ] && contem "$out" "Carga concluída: 1 linha gravada em t" || falha "NUL na carga direta: rc=$rc $err $out"
    roda script --template nul.sqltpl --tabela t -n 1 --executar --via-script --driver SQlite --database nul.db
    [ "$rc" = 0 ] || falha "NUL pelo script: rc=$rc $err"
    [ "$(sqlite3 nul.db 'SELECT group_concat(hex(nome)) FROM t')" = "6100620D0A63,6100620D0A63" ] \
      || falha "NUL e CR LF: $(sqlite3 nul.db 'SELECT group_concat(hex(nome)) FROM t')"
  fi

  # --- passwords off the command line ----------------------------------------------------
  # The README's examples never put a password in the arguments.
  if grep -nE 'tessarine-cli .*--password +[^- ]' "$ROOT/README.md"; then falha "o README mostra uma senha na linha de comando"; fi
  for s in "${servidores[@]}"; do
    read -r driver prefixo <<<"$s"
    read -ra C <<<"$(conexao "$driver" "$prefixo")"
    pw=$(senha "$prefixo")
    roda tabelas "${C[@]}"
    [ "$rc" = 1 ] && contem "$err" "usuário ou senha inválidos" && ! contem "$err" "Senha de" \
      || falha "$driver sem senha e sem terminal: rc=$rc $err"
    out=$(TESSARINE_SENHA=$pw "$CLI" tabelas "${C[@]}" 2>&1 </dev/null) || falha "$driver TESSARINE_SENHA: $out"
    out=$(TESSARINE_SENHA=errada "$CLI" tabelas "${C[@]}" --password - 2>&1 <<<"$pw") \
      || falha "$driver --password - (acima da variável): $out"
    out=$(printf '%s\nSELECT 1;\nSELECT 2;\n' "$pw" |
      "$CLI" executar --arquivo - "${C[@]}" --password - 2>&1)
    [ "$out" = "Script executado com sucesso: 2 comandos." ] || falha "$driver senha e script na entrada: $out"
    # --password W still works, and the value is gone from the process's arguments.
    sleep 3 | "$CLI" executar --arquivo - "${C[@]}" --password "$pw" >/dev/null 2>&1 &
    pid=$!
    sleep 1
    argumentos=$(tr '\0' ' ' </proc/$pid/cmdline)
    wait "$pid" || falha "$driver --password W: rc=$?"
    contem "$argumentos" "--password" && ! contem "$argumentos" "$pw" || falha "$driver: a senha aparece em ps: $argumentos"
    # At a terminal, without a password: asked for, without echo.
    if command -v script >/dev/null; then
      linha="$CLI tabelas ${C[*]}"
      out=$( (sleep 2; printf '%s\n' "$pw") | timeout 30 script -qec "$linha" /dev/null 2>&1)
      rc=$?
      [ "$rc" = 0 ] && contem "$out" "Senha de $(echo "${C[@]}" | sed -E 's/.*--server ([^ ]+) --port ([^ ]+) --user ([^ ]+).*/\3 em \1:\2/') ($driver): " \
        && ! contem "$out" "$pw" || falha "$driver senha no terminal: rc=$rc $out"
    fi
  done
fi

if [ "$PARTE" = congelado ]; then
  alvos=()
  [ -n "${TESSARINE_TEST_PG2_CONGELAR:-}" ] && [ -n "${TESSARINE_TEST_PG_PORT:-}" ] && alvos+=("PG TESSARINE_TEST_PG_ TESSARINE_TEST_PG2_")
  [ -n "${TESSARINE_TEST_MYSQL2_CONGELAR:-}" ] && [ -n "${TESSARINE_TEST_MYSQL_PORT:-}" ] && alvos+=("MySQL TESSARINE_TEST_MYSQL_ TESSARINE_TEST_MYSQL2_")
  if [ ${#alvos[@]} = 0 ]; then
    echo "segundos servidores não definidos (use scripts/test)"
    exit 77
  fi
  descongelar_todos() {
    for a in "${alvos[@]}"; do
      read -r _ _ p2 <<<"$a"
      v=${p2}DESCONGELAR
      ${!v} >/dev/null 2>&1
    done
  }
  trap descongelar_todos EXIT
  for a in "${alvos[@]}"; do
    read -r driver prefixo p2 <<<"$a"
    porta=${p2}PORT congelar=${p2}CONGELAR descongelar=${p2}DESCONGELAR
    read -ra C <<<"$(conexao "$driver" "$prefixo" "${!porta}")"
    export TESSARINE_SENHA
    TESSARINE_SENHA=$(senha "$prefixo")
    # One definition per script: MariaDB commits a definition on its own, so a script may
    # hold one only by itself.
    for definicao in 'DROP TABLE IF EXISTS congelada_cli' 'DROP TABLE IF EXISTS congelada_chk' \
                     'CREATE TABLE congelada_cli (id INTEGER, nome VARCHAR(100))' \
                     'CREATE TABLE congelada_chk (id INTEGER PRIMARY KEY)'; do
      echo "$definicao;" >prepara.sql
      roda executar --arquivo prepara.sql "${C[@]}"
      [ "$rc" = 0 ] || falha "$driver prepara ($definicao): $err"
    done

    # Connecting to a frozen server.
    ${!congelar}
    SECONDS=0
    out=$(timeout 120 "$CLI" tabelas "${C[@]}" --tempo-limite 3 2>&1 </dev/null)
    rc=$?
    [ "$rc" = 1 ] && contem "$out" "não respondeu a tempo" || falha "$driver conectar congelado: rc=$rc $out"
    [ "$SECONDS" -lt 30 ] || falha "$driver conectar congelado levou ${SECONDS}s"
    ${!descongelar}

    # Frozen in the middle of script --executar (through the statements, which take long
    # enough to be frozen in the middle).
    timeout 120 "$CLI" script --template t.sqltpl --tabela congelada_cli -n 500000 --executar --via-script --tempo-limite 3 \
      "${C[@]}" >saida_congelada.txt 2>&1 </dev/null &
    pid=$!
    sleep 4
    ${!congelar}
    SECONDS=0
    wait "$pid"
    rc=$?
    ${!descongelar}
    out=$(cat saida_congelada.txt)
    [ "$rc" = 1 ] || falha "$driver congelado no meio: rc=$rc (124: esperou para sempre) $out"
    [ "$SECONDS" -lt 30 ] || falha "$driver congelado no meio levou ${SECONDS}s"
    contem "$out" "Erro: O servidor não respondeu em 3 segundos (tempo-limite); a conexão foi encerrada (Erro no comando " \
      || falha "$driver mensagem: $out"
    contem "$out" "Verifique se o servidor está no ar e repita o comando." && ! contem "$out" "Conectar" \
      || falha "$driver: o texto do programa de desktop na linha de comando: $out"
    ! contem "$out" "QPSQL" && ! contem "$out" "QMYSQL" && ! contem "$out" "Database not open" \
      || falha "$driver: avisos internos do Qt na saída: $out"
    # Nothing of the interrupted script stayed.
    printf 'INSERT INTO congelada_chk SELECT 1 FROM (SELECT COUNT(*) AS n FROM congelada_cli) c WHERE c.n <> 0;\n%.0s' 1 2 >verifica.sql
    roda executar --arquivo verifica.sql "${C[@]}"
    [ "$rc" = 0 ] || falha "$driver: linhas do script interrompido ficaram no banco: $err"
    # The bulk paths, frozen in the middle: the table's COPY / LOAD DATA and the whole fill.
    for comando in "script --template t.sqltpl --tabela congelada_cli -n 20000000 --executar" \
                   "preencher --tabelas congelada_cli -n 20000000 --executar"; do
      read -ra argumentos <<<"$comando"
      timeout 120 "$CLI" "${argumentos[@]}" --tempo-limite 3 "${C[@]}" >saida_congelada.txt 2>&1 </dev/null &
      pid=$!
      sleep 4
      ${!congelar}
      SECONDS=0
      wait "$pid"
      rc=$?
      ${!descongelar}
      out=$(cat saida_congelada.txt)
      [ "$rc" = 1 ] || falha "$driver $comando congelado no meio: rc=$rc (124: esperou para sempre) $out"
      [ "$SECONDS" -lt 30 ] || falha "$driver $comando congelado no meio levou ${SECONDS}s"
      # PostgreSQL: the watchdog's words; MariaDB: its client's own read timeout.
      { contem "$out" "não respondeu em 3 segundos" || contem "$out" "ada foi gravado"; } || falha "$driver $comando mensagem: $out"
      roda executar --arquivo verifica.sql "${C[@]}"
      [ "$rc" = 0 ] || falha "$driver $comando: linhas da carga interrompida ficaram no banco: $err"
    done
    printf 'DROP TABLE congelada_cli;\nDROP TABLE congelada_chk;\n' >limpa.sql
    roda executar --arquivo limpa.sql "${C[@]}"
  done
fi

if [ "$falhas" -gt 0 ]; then
  echo "$falhas falha(s)" >&2
  exit 1
fi
echo "ok ($PARTE)"
