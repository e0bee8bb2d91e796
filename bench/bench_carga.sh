#!/usr/bin/env bash
# Direct loading against each server's own loader reading a ready CSV of the same rows,
# side by side in one run: 1 M rows x 10 columns (counter, name, CPF, e-mail, phone,
# birth date, city, UF, list item, fixed decimal) into SQLite, PostgreSQL and MariaDB.
#   tessarine: bench_carga feeding pre-built rows to the direct loader (its own connection)
#   cliente:   sqlite3 .import --csv, psql \copy ... csv, mariadb LOAD DATA LOCAL INFILE
# MariaDB is also measured with the INSERT batches the loader falls back to when the
# server refuses LOAD DATA LOCAL. Starts throw-away PostgreSQL and MariaDB servers like
# scripts/test does. Usage: bench/bench_carga.sh [N]  (default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD_DIR:-build}"
scripts/build --target bench_carga >/dev/null
BENCH="$(realpath "$BUILD/bench/bench_carga")"
# shellcheck source=scripts/servidores-teste
source scripts/servidores-teste
TRAB=$(mktemp -d /tmp/tessarine-bench-carga.XXXXXX)
chmod 755 "$TRAB"
trap 'parar_servidores_teste; rm -rf "$TRAB"' EXIT
trap 'exit 130' INT TERM
iniciar_servidores_teste 2>/dev/null

N=${1:-1000000}
PGU=$TESSARINE_TEST_PG_USER PGW=$TESSARINE_TEST_PG_PASSWORD PGP=$TESSARINE_TEST_PG_PORT PGD=$TESSARINE_TEST_PG_DATABASE
MYU=$TESSARINE_TEST_MYSQL_USER MYW=$TESSARINE_TEST_MYSQL_PASSWORD MYP=$TESSARINE_TEST_MYSQL_PORT MYD=$TESSARINE_TEST_MYSQL_DATABASE
export PGPASSWORD=$PGW
psql_() { psql -X -q -h 127.0.0.1 -p "$PGP" -U "$PGU" -d "$PGD" -v ON_ERROR_STOP=1 "$@"; }
mariadb_() { mariadb --no-defaults --local-infile=1 -h 127.0.0.1 -P "$MYP" -u "$MYU" -p"$MYW" "$MYD" "$@"; }

CRIAR="CREATE TABLE bench (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(100), cpf VARCHAR(14), email VARCHAR(100),
  telefone VARCHAR(20), nascimento DATE, cidade VARCHAR(60), uf CHAR(2), cor VARCHAR(20), saldo DECIMAL(10,2))"
recriar() {  # recriar SERVIDOR
  case $1 in
    sqlite) rm -f "$TRAB/bench.db"; sqlite3 "$TRAB/bench.db" "$CRIAR" ;;
    pg) psql_ -c "SET client_min_messages = warning" -c "DROP TABLE IF EXISTS bench" -c "$CRIAR" ;;
    mariadb) mariadb_ -e "DROP TABLE IF EXISTS bench; $CRIAR" ;;
  esac
}
segundos() {  # segundos COMANDO... : the wall time, output thrown away
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >/dev/null
  t1=$(date +%s.%N)
  echo "$t0 $t1" | awk '{printf "%.3f", $2 - $1}'
}
contar() {
  case $1 in
    sqlite) sqlite3 "$TRAB/bench.db" "SELECT COUNT(*) FROM bench" ;;
    pg) psql_ -At -c "SELECT COUNT(*) FROM bench" ;;
    mariadb) mariadb_ -N -e "SELECT COUNT(*) FROM bench" ;;
  esac
}
# Both loads must leave the same rows: a digest of the whole table.
resumo() {
  local q="SELECT COUNT(*), SUM(id), SUM(saldo), MIN(nome), MAX(email), MIN(nascimento), MAX(cidade) FROM bench"
  case $1 in
    sqlite) sqlite3 "$TRAB/bench.db" "$q" ;;
    pg) psql_ -At -F '|' -c "$q" ;;
    mariadb) mariadb_ -N -e "$q" | tr '\t' '|' ;;
  esac
}
nosso() {  # nosso SERVIDOR [opções]
  local srv=$1; shift
  case $srv in
    sqlite) "$BENCH" -n "$N" --driver SQlite --database "$TRAB/bench.db" "$@" ;;
    pg) "$BENCH" -n "$N" --driver PG --server 127.0.0.1 --port "$PGP" --user "$PGU" --password "$PGW" --database "$PGD" "$@" ;;
    mariadb) "$BENCH" -n "$N" --driver MySQL --server 127.0.0.1 --port "$MYP" --user "$MYU" --password "$MYW" --database "$MYD" "$@" ;;
  esac
}
cliente() {  # cliente SERVIDOR
  case $1 in
    sqlite) sqlite3 "$TRAB/bench.db" ".import --csv --skip 1 $TRAB/linhas.csv bench" ;;
    pg) psql_ -c "\\copy bench FROM '$TRAB/linhas.csv' WITH (FORMAT csv, HEADER true)" ;;
    mariadb) mariadb_ -e "LOAD DATA LOCAL INFILE '$TRAB/linhas.csv' INTO TABLE bench CHARACTER SET utf8mb4
                FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"' LINES TERMINATED BY '\\n' IGNORE 1 LINES" ;;
  esac
}

"$BENCH" --csv "$TRAB/linhas.csv" -n "$N"
echo "$N linhas x 10 colunas; CSV de $(($(stat -c %s "$TRAB/linhas.csv") / 1048576)) MB" >&2
printf '%-22s %10s %12s %10s %12s %7s\n' servidor "tessarine" "linhas/s" "cliente" "linhas/s" razão
for alvo in sqlite pg mariadb mariadb-insert; do
  srv=${alvo%%-*}
  opcoes=()
  [ "$alvo" = mariadb-insert ] && opcoes=(--so-insert)
  recriar "$srv"
  saida=$(nosso "$srv" "${opcoes[@]}")
  t_nosso=$(echo "$saida" | sed -n 's/.* em \([0-9.]*\) s .*/\1/p')
  metodo=$(echo "$saida" | sed -n 's/.* por \(.*\); memória.*/\1/p')
  memoria=$(echo "$saida" | sed -n 's/.*memória máxima \([0-9]*\) MB.*/\1/p')
  [ "$(contar "$srv")" = "$N" ] || { echo "contagem errada em $alvo" >&2; exit 1; }
  r_nosso=$(resumo "$srv")
  recriar "$srv"
  t_cli=$(segundos cliente "$srv")
  [ "$(contar "$srv")" = "$N" ] || { echo "contagem errada em $alvo (cliente)" >&2; exit 1; }
  r_cli=$(resumo "$srv")
  [ "$r_nosso" = "$r_cli" ] || { echo "conteúdo diferente em $alvo: $r_nosso / $r_cli" >&2; exit 1; }
  printf '%-22s %9ss %12.0f %9ss %12.0f %7s   (%s, %s MB)\n' "$alvo" "$t_nosso" "$(echo "$N $t_nosso" | awk '{print $1 / $2}')" \
    "$t_cli" "$(echo "$N $t_cli" | awk '{print $1 / $2}')" "$(echo "$t_nosso $t_cli" | awk '{printf "%.2f", $1 / $2}')" \
    "$metodo" "$memoria"
done
