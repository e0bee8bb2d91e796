#!/usr/bin/env bash
# Throughput of the script runner (tessarine-cli executar) against the servers' own
# command-line clients running the same INSERT script in one transaction:
# sqlite3, psql -1 -f, mariadb. Starts throw-away PostgreSQL and MariaDB servers like
# scripts/test does. Prints, per server and size, the wall time and the peak memory
# (RSS, MB) of ours and of the client, and the ratio of the times. ANTES=/path/to/an/
# older/tessarine-cli adds its time and peak memory, for a before/after in one run;
# SERVIDORES="sqlite pg" runs only those.
# Usage: bench/bench_executor_script.sh [N...]  (default 10000 100000)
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
medir() {  # medir COMANDO... : prints "wall-seconds peak-MB"
  /usr/bin/time -f '%e %M' -o "$TRAB/tempo" "$@" >/dev/null
  awk '{printf "%.3f %.1f\n", $1, $2 / 1024}' "$TRAB/tempo"
}
rodar_nosso() {  # rodar_nosso BINÁRIO SERVIDOR SCRIPT
  case $2 in
    sqlite) medir "$1" executar --driver SQlite --database "$TRAB/bench.db" --arquivo "$3" ;;
    pg) TESSARINE_SENHA=$PGW medir "$1" executar --driver PG --server 127.0.0.1 --port "$PGP" --user "$PGU" --database "$PGD" --arquivo "$3" ;;
    mariadb) TESSARINE_SENHA=$MYW medir "$1" executar --driver MySQL --server 127.0.0.1 --port "$MYP" --user "$MYU" --database "$MYD" --arquivo "$3" ;;
  esac
}
contar() {
  case $1 in
    sqlite) sqlite3 "$TRAB/bench.db" "SELECT COUNT(*) FROM bench" ;;
    pg) psql_ -At -c "SELECT COUNT(*) FROM bench" ;;
    mariadb) mariadb_ -N -e "SELECT COUNT(*) FROM bench" ;;
  esac
}

if [ -n "${ANTES:-}" ]; then
  printf '%-8s %8s %9s %8s %9s %8s %9s %8s %7s %7s\n' servidor comandos tessarine MB cliente MB antes MB razão antes/cl
else
  printf '%-8s %8s %9s %8s %9s %8s %7s\n' servidor comandos tessarine MB cliente MB razão
fi
for n in "${QUANTOS[@]}"; do
  script="$TRAB/insere_$n.sql"
  awk -v n="$n" 'BEGIN { for (i = 1; i <= n; i++)
      printf "INSERT INTO bench (id, nome, valor, criado, ativo) VALUES (%d, '\''Cliente %d; D'\'''\''Ávila'\'', %d.%02d, '\''2024-%02d-%02d'\'', %s);\n",
             i, i, i % 1000, i % 100, i % 12 + 1, i % 28 + 1, (i % 2 ? "TRUE" : "FALSE") }' >"$script"
  { echo "BEGIN;"; cat "$script"; echo "COMMIT;"; } >"$script.transacao"

  for srv in ${SERVIDORES:-sqlite pg mariadb}; do
    recriar "$srv"
    read -r t_nosso m_nosso < <(rodar_nosso "$CLI" "$srv" "$script")
    [ "$(contar "$srv")" = "$n" ] || { echo "contagem errada em $srv" >&2; exit 1; }
    if [ -n "${ANTES:-}" ]; then
      recriar "$srv"
      read -r t_antes m_antes < <(rodar_nosso "$ANTES" "$srv" "$script")
      [ "$(contar "$srv")" = "$n" ] || { echo "contagem errada em $srv (antes)" >&2; exit 1; }
    fi
    recriar "$srv"
    case $srv in
      sqlite) read -r t_cli m_cli < <(medir sqlite3 "$TRAB/bench.db" ".read $script.transacao") ;;
      pg) read -r t_cli m_cli < <(medir env PGPASSWORD="$PGW" psql -X -q -h 127.0.0.1 -p "$PGP" -U "$PGU" -d "$PGD" -v ON_ERROR_STOP=1 -1 -f "$script") ;;
      mariadb) read -r t_cli m_cli < <(medir mariadb --no-defaults -h 127.0.0.1 -P "$MYP" -u "$MYU" -p"$MYW" "$MYD" -e "source $script.transacao") ;;
    esac
    [ "$(contar "$srv")" = "$n" ] || { echo "contagem errada em $srv (cliente)" >&2; exit 1; }
    razao=$(echo "$t_nosso $t_cli" | awk '{printf "%.2f", $1 / $2}')
    if [ -n "${ANTES:-}" ]; then
      printf '%-8s %8d %8ss %8s %8ss %8s %8ss %8s %7s %7s\n' "$srv" "$n" "$t_nosso" "$m_nosso" "$t_cli" "$m_cli" \
        "$t_antes" "$m_antes" "$razao" "$(echo "$t_antes $t_cli" | awk '{printf "%.2f", $1 / $2}')"
    else
      printf '%-8s %8d %8ss %8s %8ss %8s %7s\n' "$srv" "$n" "$t_nosso" "$m_nosso" "$t_cli" "$m_cli" "$razao"
    fi
  done
done
