#!/usr/bin/env bash
# Whole-process figures of tessarine-cli, side by side in one run with each server's own
# loader reading a ready CSV of the same rows: 1 M rows x 10 columns (counter, name, CPF,
# e-mail, phone, birth date, city, UF, list item, fixed decimal).
#   geração:   script -n N > /dev/null (SQL and CSV), no database
#   carga:     script -n N --executar (generation and direct loading in one process)
#   cliente:   sqlite3 .import, psql \copy ... csv, mariadb LOAD DATA LOCAL INFILE
#   memória:   the peak resident memory of --executar for N and for 10 x N rows (SQLite)
# Starts throw-away PostgreSQL and MariaDB servers like scripts/test does.
# Usage: bench/bench_cli_carga.sh [N]  (default 1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD="${BUILD_DIR:-build}"
scripts/build --target tessarine-cli >/dev/null
CLI="$(realpath "$BUILD/tessarine-cli")"
# shellcheck source=scripts/servidores-teste
source scripts/servidores-teste
TRAB=$(mktemp -d /tmp/tessarine-bench-cli.XXXXXX)
chmod 755 "$TRAB"
trap 'parar_servidores_teste; rm -rf "$TRAB"' EXIT
trap 'exit 130' INT TERM
iniciar_servidores_teste 2>/dev/null

N=${1:-1000000}
PGU=$TESSARINE_TEST_PG_USER PGP=$TESSARINE_TEST_PG_PORT PGD=$TESSARINE_TEST_PG_DATABASE
MYU=$TESSARINE_TEST_MYSQL_USER MYP=$TESSARINE_TEST_MYSQL_PORT MYD=$TESSARINE_TEST_MYSQL_DATABASE
export PGPASSWORD=$TESSARINE_TEST_PG_PASSWORD MYSQL_PWD=$TESSARINE_TEST_MYSQL_PASSWORD
psql_() { psql -X -q -h 127.0.0.1 -p "$PGP" -U "$PGU" -d "$PGD" -v ON_ERROR_STOP=1 "$@"; }
mariadb_() { mariadb --no-defaults --local-infile=1 -h 127.0.0.1 -P "$MYP" -u "$MYU" "$MYD" "$@"; }
conexao() {
  case $1 in
    sqlite) echo "--driver SQlite --database $TRAB/bench.db" ;;
    pg) echo "--driver PG --server 127.0.0.1 --port $PGP --user $PGU --database $PGD" ;;
    mariadb) echo "--driver MySQL --server 127.0.0.1 --port $MYP --user $MYU --database $MYD" ;;
  esac
}
senha() { case $1 in pg) echo "$PGPASSWORD" ;; mariadb) echo "$MYSQL_PWD" ;; *) echo "" ;; esac; }

CRIAR="CREATE TABLE bench (id INTEGER NOT NULL PRIMARY KEY, nome VARCHAR(100), cpf VARCHAR(14), email VARCHAR(100),
  telefone VARCHAR(20), nascimento DATE, cidade VARCHAR(60), uf CHAR(2), cor VARCHAR(20), saldo DECIMAL(10,2))"
recriar() {
  case $1 in
    sqlite) rm -f "$TRAB/bench.db"; sqlite3 "$TRAB/bench.db" "$CRIAR" ;;
    pg) psql_ -c "SET client_min_messages = warning" -c "DROP TABLE IF EXISTS bench" -c "$CRIAR" ;;
    mariadb) mariadb_ -e "DROP TABLE IF EXISTS bench; $CRIAR" ;;
  esac
}
resumo() {
  local q="SELECT COUNT(*), SUM(id), SUM(saldo), MIN(nome), MAX(email), MIN(nascimento), MAX(cidade) FROM bench"
  case $1 in
    sqlite) sqlite3 "$TRAB/bench.db" "$q" ;;
    pg) psql_ -At -F '|' -c "$q" ;;
    mariadb) mariadb_ -N -e "$q" | tr '\t' '|' ;;
  esac
}
cliente() {
  case $1 in
    sqlite) sqlite3 "$TRAB/bench.db" ".import --csv --skip 1 $TRAB/linhas.csv bench" ;;
    pg) psql_ -c "\\copy bench FROM '$TRAB/linhas.csv' WITH (FORMAT csv, HEADER true)" ;;
    mariadb) mariadb_ -e "LOAD DATA LOCAL INFILE '$TRAB/linhas.csv' INTO TABLE bench CHARACTER SET utf8mb4
                FIELDS TERMINATED BY ',' OPTIONALLY ENCLOSED BY '\"' LINES TERMINATED BY '\\r\\n' IGNORE 1 LINES" ;;
  esac
}
# medir ARQUIVO COMANDO...: wall seconds and peak memory (MB) into ARQUIVO, output dropped
medir() {
  local arq=$1; shift
  /usr/bin/time -f "%e %M" -o "$arq" "$@" >/dev/null
  awk '{printf "%.2f %.0f", $1, $2 / 1024}' "$arq"
}

# The template: the ten columns configured as the table's fields.
recriar sqlite
TESSARINE_SENHA= "$CLI" template --tabela bench --saida "$TRAB/bench.sqltpl" $(conexao sqlite) >/dev/null
python3 - "$TRAB/bench.sqltpl" <<'PY'
import json, sys
p = sys.argv[1]
t = json.load(open(p, encoding="utf-8-sig"))
fontes = {
    "id": dict(IsAutoIncrement=True, AutoIncrementStart=1),
    "nome": dict(UsarMetodo=True, Categoria="Pessoas", CategoriaID=11, Metodo="GerarNomeCompleto", MetodoID=2),
    "cpf": dict(UsarMetodo=True, Categoria="Documentos", CategoriaID=2, Metodo="GerarCPF", MetodoID=1),
    "email": dict(UsarMetodo=True, Categoria="Pessoas", CategoriaID=11, Metodo="GerarEmail", MetodoID=8),
    "telefone": dict(UsarMetodo=True, Categoria="Pessoas", CategoriaID=11, Metodo="GerarCelular", MetodoID=3),
    "nascimento": dict(UsarMetodo=True, Categoria="Pessoas", CategoriaID=11, Metodo="GerarDataNascimento", MetodoID=5),
    "cidade": dict(UsarMetodo=True, Categoria="Endereco", CategoriaID=5, Metodo="GerarCidade", MetodoID=5),
    "uf": dict(UsarMetodo=True, Categoria="Endereco", CategoriaID=5, Metodo="GerarUF", MetodoID=6),
    "cor": dict(Listagem="Branco, Azul, Verde, Vermelho"),
    "saldo": dict(ValorPadrao="1234,56"),
}
for c in t["Campos"]:
    c.update(fontes[c["Nome"]])
    c["Configurado"] = True
json.dump(t, open(p, "w", encoding="utf-8"), ensure_ascii=False, separators=(",", ":"))
PY
GERAR=(script --template "$TRAB/bench.sqltpl" --tabela bench -n "$N" --semente 1)

echo "# $N linhas x 10 colunas, $(nproc) núcleos, $(date -u +%Y-%m-%d)"
echo "geração, script SQL para /dev/null:   $(medir "$TRAB/t" "$CLI" "${GERAR[@]}") (s, MB)"
echo "geração, CSV para /dev/null:          $(medir "$TRAB/t" "$CLI" "${GERAR[@]}" --formato csv) (s, MB)"
"$CLI" "${GERAR[@]}" --formato csv >"$TRAB/linhas.csv"
echo "CSV pronto: $(($(stat -c %s "$TRAB/linhas.csv") / 1048576)) MB"
echo
printf '%-8s %-34s %-26s %s\n' servidor "tessarine-cli --executar (s, MB)" "carregador do servidor (s)" razão
for srv in sqlite pg mariadb; do
  recriar "$srv"
  read -r t_nosso m_nosso <<<"$(TESSARINE_SENHA=$(senha "$srv") medir "$TRAB/t" "$CLI" "${GERAR[@]}" --executar $(conexao "$srv"))"
  r_nosso=$(resumo "$srv")
  recriar "$srv"
  t0=$(date +%s.%N)
  cliente "$srv" >/dev/null
  t_cli=$(awk -v a="$t0" -v b="$(date +%s.%N)" 'BEGIN{printf "%.2f", b - a}')
  r_cli=$(resumo "$srv")
  [ "$r_nosso" = "$r_cli" ] || echo "  ATENÇÃO: conteúdos diferentes: $r_nosso / $r_cli"
  printf '%-8s %-34s %-26s %s\n' "$srv" "$t_nosso s, $m_nosso MB" "$t_cli s" "$(awk -v a="$t_nosso" -v b="$t_cli" 'BEGIN{printf "%.2f", a / b}')"
done
echo
recriar sqlite
echo "memória de --executar (SQLite), $((N * 10)) linhas: $(medir "$TRAB/t" "$CLI" script --template "$TRAB/bench.sqltpl" --tabela bench -n $((N * 10)) --semente 1 --executar $(conexao sqlite)) (s, MB)"
recriar sqlite
echo "memória de --executar --via-script (SQLite), $N linhas: $(medir "$TRAB/t" "$CLI" "${GERAR[@]}" --executar --via-script $(conexao sqlite)) (s, MB)"
