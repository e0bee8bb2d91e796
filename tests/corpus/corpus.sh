#!/usr/bin/env bash
# The corpus of real schemas (tests/corpus/<nome>/<motor>.sql) filled whole: for every schema
# and every engine it is written for, a fresh database with its DDL, the mapping report
# (projeto --relatorio: the share of columns left to a generic source is printed), then
# "preencher -n 1000 --semente 1 --executar", which must end with exit code 0 and leave
# rows in every table.
#
# SQLite always; PostgreSQL and MariaDB when the TESSARINE_TEST_PG_* / TESSARINE_TEST_MYSQL_*
# variables name a server (scripts/servidores-teste), skipped otherwise. Each schema gets
# a database of its own on the servers (tess_corpus_<nome>), dropped and created again.
#
# Usage: corpus.sh CLI PASTA_TEMPORARIA
set -u

# (schema motor) pairs that do not fill yet: their failure is reported and does not fail
# the test; a pair listed here that fills is reported too, to be taken off the list.
FALHAS_CONHECIDAS=(
)

CLI=${1:?uso: corpus.sh CLI PASTA_TEMPORARIA}
TMP=${2:?uso: corpus.sh CLI PASTA_TEMPORARIA}
RAIZ=$(cd "$(dirname "$0")" && pwd)
LINHAS=1000
rm -rf "$TMP" && mkdir -p "$TMP" || exit 1

conhecida() {  # conhecida NOME MOTOR
  local par
  for par in "${FALHAS_CONHECIDAS[@]}"; do
    [ "$par" = "$1 $2" ] && return 0
  done
  return 1
}

TEM_PG=0 TEM_MY=0
[ -n "${TESSARINE_TEST_PG_HOST:-}" ] && command -v psql >/dev/null && TEM_PG=1
[ -n "${TESSARINE_TEST_MYSQL_HOST:-}" ] && command -v mariadb >/dev/null && TEM_MY=1
command -v sqlite3 >/dev/null || { echo "sqlite3 ausente: corpus pulado"; exit 77; }
[ $TEM_PG = 1 ] || echo "PostgreSQL: TESSARINE_TEST_PG_* não definidas, esquemas do PostgreSQL pulados"
[ $TEM_MY = 1 ] || echo "MariaDB: TESSARINE_TEST_MYSQL_* não definidas, esquemas do MySQL pulados"

pg() {  # pg BANCO SQL: one value a line
  PGPASSWORD=$TESSARINE_TEST_PG_PASSWORD psql -X -q -A -t -v ON_ERROR_STOP=1 -h "$TESSARINE_TEST_PG_HOST" \
    -p "$TESSARINE_TEST_PG_PORT" -U "$TESSARINE_TEST_PG_USER" -d "$1" -c "$2"
}
my() {  # my BANCO SQL
  MYSQL_PWD=$TESSARINE_TEST_MYSQL_PASSWORD mariadb --no-defaults -N -B -h "$TESSARINE_TEST_MYSQL_HOST" \
    -P "$TESSARINE_TEST_MYSQL_PORT" -u "$TESSARINE_TEST_MYSQL_USER" ${1:+"$1"} -e "$2"
}

my_arquivo() {  # my_arquivo BANCO ARQUIVO
  MYSQL_PWD=$TESSARINE_TEST_MYSQL_PASSWORD mariadb --no-defaults -h "$TESSARINE_TEST_MYSQL_HOST" \
    -P "$TESSARINE_TEST_MYSQL_PORT" -u "$TESSARINE_TEST_MYSQL_USER" "$1" <"$2"
}

erros=0 passaram_listadas=()
resumo=()

for pasta in "$RAIZ"/*/; do
  nome=$(basename "$pasta")
  for arquivo in "$pasta"*.sql; do
    [ -e "$arquivo" ] || continue
    motor=$(basename "$arquivo" .sql)
    banco="tess_corpus_$nome"
    case $motor in
      sqlite)
        conexao=(--driver SQlite --database "$TMP/$nome.db")
        criar=(--criar)
        tabelas() { sqlite3 "$TMP/$nome.db" "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"; }
        contar() { sqlite3 "$TMP/$nome.db" "SELECT count(*) FROM \"$1\""; }
        ;;
      postgresql)
        [ $TEM_PG = 1 ] || continue
        pg "$TESSARINE_TEST_PG_DATABASE" "DROP DATABASE IF EXISTS $banco" >/dev/null &&
          pg "$TESSARINE_TEST_PG_DATABASE" "CREATE DATABASE $banco" >/dev/null ||
          { echo "FALHA $nome/$motor: o banco $banco não foi criado"; erros=$((erros + 1)); continue; }
        export TESSARINE_SENHA=$TESSARINE_TEST_PG_PASSWORD
        conexao=(--driver PG --server "$TESSARINE_TEST_PG_HOST" --port "$TESSARINE_TEST_PG_PORT"
                 --user "$TESSARINE_TEST_PG_USER" --database "$banco")
        criar=()
        tabelas() { pg "$banco" "SELECT tablename FROM pg_tables WHERE schemaname = 'public'"; }
        contar() { pg "$banco" "SELECT count(*) FROM public.\"$1\""; }
        ;;
      mysql)
        [ $TEM_MY = 1 ] || continue
        my "" "DROP DATABASE IF EXISTS $banco; CREATE DATABASE $banco CHARACTER SET utf8mb4" ||
          { echo "FALHA $nome/$motor: o banco $banco não foi criado"; erros=$((erros + 1)); continue; }
        export TESSARINE_SENHA=$TESSARINE_TEST_MYSQL_PASSWORD
        conexao=(--driver MySQL --server "$TESSARINE_TEST_MYSQL_HOST" --port "$TESSARINE_TEST_MYSQL_PORT"
                 --user "$TESSARINE_TEST_MYSQL_USER" --database "$banco")
        criar=()
        tabelas() { my "$banco" "SELECT table_name FROM information_schema.tables WHERE table_schema = DATABASE() AND table_type = 'BASE TABLE'"; }
        contar() { my "$banco" "SELECT count(*) FROM \`$1\`"; }
        ;;
      *)
        echo "FALHA $nome/$motor: motor desconhecido (postgresql, mysql ou sqlite)"
        erros=$((erros + 1))
        continue
        ;;
    esac

    # The DDL: it must always load, known failure or not. The program runs a script as one
    # transaction, which MariaDB cannot give to CREATE statements: its own client there.
    if [ "$motor" = mysql ]; then
      carregar=(my_arquivo "$banco" "$arquivo")
    else
      carregar=("$CLI" executar --arquivo "$arquivo" "${conexao[@]}" "${criar[@]}")
    fi
    if ! saida=$("${carregar[@]}" 2>&1); then
      echo "FALHA $nome/$motor: o DDL não foi executado: $saida"
      erros=$((erros + 1))
      continue
    fi

    # The mapping report and its share of generic sources.
    relatorio="$TMP/$nome-$motor.relatorio.txt"
    if ! saida=$("$CLI" projeto "${conexao[@]}" --relatorio "$relatorio" 2>&1); then
      echo "FALHA $nome/$motor: projeto --relatorio: $saida"
      erros=$((erros + 1))
      continue
    fi
    generica=$(grep '^Colunas com fonte genérica: ' "$relatorio")
    if [ -z "$generica" ]; then
      echo "FALHA $nome/$motor: o relatório não tem a linha do resumo"
      erros=$((erros + 1))
      continue
    fi
    generica=${generica#Colunas com fonte genérica: }

    # The fill, and rows in every table.
    problema=""
    inicio=$(date +%s)
    if ! saida=$("$CLI" preencher "${conexao[@]}" -n $LINHAS --semente 1 --executar 2>&1); then
      # The error, not the warnings before it (a CHECK's text may take several lines).
      problema=$(printf '%s\n' "$saida" | sed -n '/^Erro/,$p' | tr -s ' \n' '  ')
      [ -n "$problema" ] || problema=$(printf '%s\n' "$saida" | tail -n 2 | tr -s ' \n' '  ')
    else
      vazias=()
      while IFS= read -r t; do
        [ -n "$t" ] || continue
        n=$(contar "$t")
        [ "${n:-0}" -gt 0 ] 2>/dev/null || vazias+=("$t")
      done < <(tabelas)
      [ ${#vazias[@]} -eq 0 ] || problema="tabelas sem linhas: ${vazias[*]}"
    fi
    segundos=$(( $(date +%s) - inicio ))

    if [ -z "$problema" ]; then
      estado="preenchido em ${segundos}s"
      if conhecida "$nome" "$motor"; then
        estado="$estado — AVISO: preencheu, mas ainda está em FALHAS_CONHECIDAS"
        passaram_listadas+=("$nome $motor")
      fi
    elif conhecida "$nome" "$motor"; then
      estado="falha conhecida: $problema"
    else
      estado="FALHA: $problema"
      erros=$((erros + 1))
    fi
    resumo+=("$(printf '%-12s %-11s fonte genérica: %-40s %s' "$nome" "$motor" "$generica" "$estado")")
    echo "${resumo[-1]}"
  done
done

echo
echo "Resumo do corpus ($LINHAS linhas por tabela, semente 1):"
printf '  %s\n' "${resumo[@]}"
if [ ${#passaram_listadas[@]} -gt 0 ]; then
  echo "Preenchidos, mas listados em FALHAS_CONHECIDAS (tire-os da lista):"
  printf '  %s\n' "${passaram_listadas[@]}"
fi
if [ $erros -gt 0 ]; then
  echo "$erros falha(s) fora da lista de falhas conhecidas."
  exit 1
fi
exit 0
