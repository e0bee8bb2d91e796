#!/usr/bin/env bash
# The whole-database fill of the example shop (resources/exemplo/loja.sql: customers,
# products, orders, order items, with their keys), N rows per table (default 100,000),
# into SQLite and PostgreSQL, in one transaction through the direct loaders:
#   bench_preencher: the fill by phase (schema, plan, each table, commit) and rows/s;
#   tessarine-cli preencher --executar: the same fill as a user runs it, wall time.
# Each run starts from an empty copy of the schema and is checked afterwards: exact
# counts, no order or item without its customer, order or product. Starts a
# throw-away PostgreSQL server like scripts/test does.
# Measured (100,000 rows per table, 400,000 in all, 2 shared cores, quiet machine):
# SQLite 1.8-1.9 s (about 210,000 rows/s; plan 0.5 s: the unique CPF and e-mail of the
# customers fixed ahead), PostgreSQL 2.9-3.0 s (about 135,000 rows/s; the order items
# carry two foreign keys the server checks row by row). Under a load of 4 on the same
# cores: SQLite 2.3-2.4 s, PostgreSQL 3.8-4.7 s.
# Usage: bench/bench_preencher.sh [N]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD_DIR:-build}"
scripts/build --target bench_preencher --target tessarine-cli >/dev/null
BENCH="$(realpath "$BUILD/bench/bench_preencher")"
CLI="$(realpath "$BUILD/tessarine-cli")"
# shellcheck source=scripts/servidores-teste
source scripts/servidores-teste
TRAB=$(mktemp -d /tmp/tessarine-bench-preencher.XXXXXX)
chmod 755 "$TRAB"
trap 'parar_servidores_teste; rm -rf "$TRAB"' EXIT
trap 'exit 130' INT TERM
iniciar_servidores_teste 2>/dev/null

N=${1:-100000}
PGU=$TESSARINE_TEST_PG_USER PGP=$TESSARINE_TEST_PG_PORT
export PGPASSWORD=$TESSARINE_TEST_PG_PASSWORD TESSARINE_SENHA=$TESSARINE_TEST_PG_PASSWORD PGOPTIONS="-c client_min_messages=warning"
psql_() { psql -X -q -h 127.0.0.1 -p "$PGP" -U "$PGU" -v ON_ERROR_STOP=1 "$@"; }

# The shop's tables without its sample rows; for PostgreSQL its DATETIME is TIMESTAMP
# and its Boolean defaults TRUE/FALSE.
awk '/^INSERT/{exit} {print}' resources/exemplo/loja.sql >"$TRAB/loja_sqlite.sql"
sed -E -e 's/DATETIME/TIMESTAMP/g' -e 's/BOOLEAN( +)NOT NULL DEFAULT 1/BOOLEAN NOT NULL DEFAULT TRUE/' \
    -e 's/BOOLEAN( +)NOT NULL DEFAULT 0/BOOLEAN NOT NULL DEFAULT FALSE/' "$TRAB/loja_sqlite.sql" >"$TRAB/loja_pg.sql"

recriar() {  # recriar SERVIDOR
  case $1 in
    sqlite) rm -f "$TRAB/loja.db"; sqlite3 "$TRAB/loja.db" <"$TRAB/loja_sqlite.sql" ;;
    pg) psql_ -d postgres -c "DROP DATABASE IF EXISTS loja" -c "CREATE DATABASE loja OWNER $PGU"
        psql_ -d loja -f "$TRAB/loja_pg.sql" ;;
  esac
}
conexao() {  # conexao SERVIDOR: the connection options
  case $1 in
    sqlite) echo "--driver SQlite --database $TRAB/loja.db" ;;
    pg) echo "--driver PG --server 127.0.0.1 --port $PGP --user $PGU --database loja" ;;
  esac
}
consultar() {  # consultar SERVIDOR SQL
  case $1 in
    sqlite) sqlite3 "$TRAB/loja.db" "$2" ;;
    pg) psql_ -d loja -At -c "$2" ;;
  esac
}
conferir() {  # conferir SERVIDOR
  local t c
  for t in clientes produtos pedidos itens_pedido; do
    c=$(consultar "$1" "SELECT COUNT(*) FROM $t")
    [ "$c" = "$N" ] || { echo "$1: $t tem $c linhas, esperadas $N" >&2; exit 1; }
  done
  c=$(consultar "$1" "SELECT COUNT(*) FROM itens_pedido i WHERE NOT EXISTS (SELECT 1 FROM pedidos p WHERE p.id = i.pedido_id)
      OR NOT EXISTS (SELECT 1 FROM produtos p WHERE p.id = i.produto_id)")
  c2=$(consultar "$1" "SELECT COUNT(*) FROM pedidos p WHERE NOT EXISTS (SELECT 1 FROM clientes c WHERE c.id = p.cliente_id)")
  [ "$c" = 0 ] && [ "$c2" = 0 ] || { echo "$1: chaves estrangeiras sem linha ($c, $c2)" >&2; exit 1; }
}

echo "Loja de exemplo: $N linhas por tabela (4 tabelas), uma transação, carga direta" >&2
for srv in sqlite pg; do
  recriar "$srv"
  # shellcheck disable=SC2046
  echo "== $srv: bench_preencher"
  if [ "$srv" = pg ]; then "$BENCH" $(conexao "$srv") --password "$PGPASSWORD" -n "$N"; else "$BENCH" $(conexao "$srv") -n "$N"; fi
  conferir "$srv"
  recriar "$srv"
  t0=$(date +%s.%N)
  # shellcheck disable=SC2046
  "$CLI" preencher $(conexao "$srv") -n "$N" --executar --semente 1 >/dev/null
  t1=$(date +%s.%N)
  conferir "$srv"
  echo "$t0 $t1 $N" | awk -v s="$srv" '{t = $2 - $1; printf "== %s: tessarine-cli preencher --executar %.3f s (%.0f linhas/s)\n", s, t, 4 * $3 / t}'
done
