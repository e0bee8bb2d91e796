#!/usr/bin/env bash
# preencher --parte I/N on the example shop (SQLite): every part run against the same
# starting database writes its share of every table; the parts' rows together are the
# rows of the whole run under the same seed (a checksum of every table), and every key
# holds. Usage: cli_preencher_partes.sh CLI PASTA
set -uo pipefail
CLI=$1
TMP=$2
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
falhas=0
falha() {
  echo "FALHOU: $*" >&2
  falhas=$((falhas + 1))
}
rm -rf "$TMP"
mkdir -p "$TMP"
cd "$TMP" || exit 1
"$CLI" executar --driver SQlite --database base.db --criar --arquivo "$ROOT/resources/exemplo/loja.sql" >/dev/null || exit 1
tabelas="clientes produtos pedidos itens_pedido"
soma() {  # soma BANCO: count and checksum of every table, rows in a fixed order
  local t
  for t in $tabelas; do
    printf '%s ' "$t"
    sqlite3 "$1" "SELECT * FROM $t ORDER BY 1, 2" | md5sum
  done
}
cp base.db inteira.db
"$CLI" preencher --driver SQlite --database inteira.db -n 700 --semente 9 --executar >/dev/null || falha "execução inteira"
cp base.db uniao.db
for i in 1 2 3; do
  cp base.db parte$i.db
  saida=$("$CLI" preencher --driver SQlite --database parte$i.db -n 700 --semente 9 --parte $i/3 --executar) ||
    falha "parte $i"
  # 700 rows in three parts: 233, 233, 234 per table.
  esperadas=$(( (700 * i) / 3 - (700 * (i - 1)) / 3 ))
  [ "$(printf '%s\n' "$saida" | grep -c "	$esperadas$")" = 4 ] || falha "parte $i: contagens $saida"
  for t in $tabelas; do
    sqlite3 uniao.db "ATTACH 'parte$i.db' AS p; ATTACH 'base.db' AS b;
      INSERT INTO main.$t SELECT * FROM p.$t EXCEPT SELECT * FROM b.$t;" || falha "união de $t"
  done
done
[ "$(soma uniao.db)" = "$(soma inteira.db)" ] || falha "a união das partes difere da execução inteira"
[ -z "$(sqlite3 uniao.db 'PRAGMA foreign_key_check')" ] || falha "chaves estrangeiras sem linha na união"
for t in clientes; do
  [ "$(sqlite3 uniao.db "SELECT COUNT(*) - COUNT(DISTINCT cpf) + COUNT(email) - COUNT(DISTINCT email) FROM $t")" = 0 ] ||
    falha "CPF ou e-mail repetido"
done
# Wrong use: a clear message, exit 2, nothing written.
cp base.db erro.db
"$CLI" preencher --driver SQlite --database erro.db -n 10 --parte 4/3 --semente 1 --executar >/dev/null 2>err.txt
[ $? = 2 ] && grep -q "Parte inválida" err.txt || falha "--parte 4/3 aceita"
"$CLI" preencher --driver SQlite --database erro.db -n 10 --parte 1/3 --executar >/dev/null 2>err.txt
[ $? = 2 ] && grep -q "precisa de --semente" err.txt || falha "--parte sem --semente aceita"
[ "$(sqlite3 erro.db 'SELECT COUNT(*) FROM clientes')" = 3 ] || falha "uso errado gravou linhas"
[ $falhas = 0 ] && echo "ok" || exit 1
