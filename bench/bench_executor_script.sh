#!/usr/bin/env bash
# Throughput of the script runner (tessarine-cli executar) against the servers' own
# command-line clients running the same INSERT script in one transaction:
# sqlite3, psql -1 -f, mariadb. Starts throw-away PostgreSQL and MariaDB servers like
# scripts/test does. Usage: bench/bench_executor_script.sh [N...]  (default 10000 100000)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD_DIR:-build}"
scripts/build --target tessarine-cli >/dev/null
CLI="$(realpath "$BUILD/tessarine-cli")"
# shellcheck source=scripts/servidores-teste
source scripts/servidores-teste
trap parar_servidores_teste EXIT
trap 'exit 130' INT TERM
iniciar_servidores_teste 2>/dev/null
TRAB=$(mktemp -d /tmp/tessarine-bench.XXXXXX)
chmod 755 "$TRAB"
trap 'parar_servidores_teste; rm -rf "$TRAB"' EXIT

QUANTOS=("$@")
[ ${#QUANTOS[@]} -gt 0 ] || QUANTOS=(10000 100000)

PGU=$TESSARINE_TEST_PG_USER PGW=$TESSARINE_TEST_PG_PASSWORD PGP=$TESSARINE_TEST_PG_PORT PGD=$TESSARINE_TEST_PG_DATABASE
MYU=$TESSARINE_TEST_MYSQL_USER MYW=$TESSARINE_TEST_MYSQL_PASSWORD MYP=$TESSARINE_TEST_MYSQL_PORT MYD=$TESSARINE_TEST_MYSQL_DATABASE
export PGPASSWORD=$PGW
psql_() { psql -X -q -h 127.0.0.1 -p "$PGP" -U "$PGU" -d "$PGD" -v ON_ERROR_STOP=1 "$@"; }
mariadb_() { mariadb --no-defaults -h 127.0.0.1 -P "$MYP" -u "$MYU" -p"$MYW" "$MYD" "$@"; }

CRIAR="CREATE TABLE bench (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(60) NOT NULL, valor DECIMAL(10,2), criado DATE, ativo BOOLEAN)"
recriar() {  # recriar SERVIDOR
  case $1 in
    sqlite) rm -f "$TRAB/bench.db"; sqlite3 "$TRAB/bench.db" "$CRIAR" ;;
    pg) psql_ -c "SET client_min_messages = warning" -c "DROP TABLE IF EXISTS bench" -c "$CRIAR" ;;
    mariadb) mariadb_ -e "DROP TABLE IF EXISTS bench; $CRIAR" ;;
  esac
}
segundos() {  # segundos COMANDO... : prints the wall time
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

printf '%-8s %8s %12s %12s %8s\n' servidor comandos "tessarine" "cliente" razão
for n in "${QUANTOS[@]}"; do
  script="$TRAB/insere_$n.sql"
  awk -v n="$n" 'BEGIN { for (i = 1; i <= n; i++)
      printf "INSERT INTO bench (id, nome, valor, criado, ativo) VALUES (%d, '\''Cliente %d; D'\'''\''Ávila'\'', %d.%02d, '\''2024-%02d-%02d'\'', %s);\n",
             i, i, i % 1000, i % 100, i % 12 + 1, i % 28 + 1, (i % 2 ? "TRUE" : "FALSE") }' >"$script"
  { echo "BEGIN;"; cat "$script"; echo "COMMIT;"; } >"$script.transacao"

  for srv in sqlite pg mariadb; do
    recriar "$srv"
    case $srv in
      sqlite) t_nosso=$(segundos "$CLI" executar --driver SQlite --database "$TRAB/bench.db" --arquivo "$script") ;;
      pg) t_nosso=$(TESSARINE_SENHA=$PGW segundos "$CLI" executar --driver PG --server 127.0.0.1 --port "$PGP" --user "$PGU" --database "$PGD" --arquivo "$script") ;;
      mariadb) t_nosso=$(TESSARINE_SENHA=$MYW segundos "$CLI" executar --driver MySQL --server 127.0.0.1 --port "$MYP" --user "$MYU" --database "$MYD" --arquivo "$script") ;;
    esac
    [ "$(contar "$srv")" = "$n" ] || { echo "contagem errada em $srv" >&2; exit 1; }
    recriar "$srv"
    case $srv in
      sqlite) t_cli=$(segundos sqlite3 "$TRAB/bench.db" ".read $script.transacao") ;;
      pg) t_cli=$(segundos psql_ -1 -f "$script") ;;
      mariadb) t_cli=$(segundos mariadb_ -e "source $script.transacao") ;;
    esac
    [ "$(contar "$srv")" = "$n" ] || { echo "contagem errada em $srv (cliente)" >&2; exit 1; }
    printf '%-8s %8d %11ss %11ss %8s\n' "$srv" "$n" "$t_nosso" "$t_cli" "$(echo "$t_nosso $t_cli" | awk '{printf "%.2f", $1 / $2}')"
  done
done
