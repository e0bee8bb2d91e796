#include "db/DataModule.h"

#include <atomic>
#include <cmath>
#include <filesystem>

#include <libpq-fe.h>

#include <QDate>
#include <QDateTime>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTime>
#include <QVariant>

#include "core/sql/ClassificacaoSQL.h"
#include "db/Drivers.h"
#include "db/Esquema.h"
#include "db/Metadados.h"
#include "db/Preenchimento.h"
#include "core/base/Conversoes.h"
#include "core/base/DateTime.h"
#include "core/base/Random.h"
#include "db/TextoQt.h"
#include "db/VigiaConexao.h"

namespace tessarine {

TData_Module* Data_Module = nullptr;

namespace {

const char* const kPrefixoTabelas = "Erro ao carregar tabelas: ";
const char* const kPrefixoCampos = "Erro ao carregar campos da tabela: ";
const char* const kPrefixoEsquema = "Erro ao ler o esquema: ";

bool Contem(const std::string& texto, std::string_view parte) { return texto.find(parte) != std::string::npos; }

std::string Destino(const TParametrosConexao& p) {
    std::string d = p.Server.empty() ? std::string("máquina local") : p.Server;
    if (!p.Port.empty()) d += ":" + p.Port;
    return d;
}

// One Portuguese sentence for the usual reasons a connection fails, then the detail.
// `autenticacao` tells whether the server refused the user name or password.
std::string DescreverFalhaConexao(const TInfoDriver& info, const TParametrosConexao& p, const QSqlError& erro,
                                  bool& autenticacao) {
    const std::string detalhe = MensagemServidor(erro);
    const std::string codigo = erro.nativeErrorCode().toStdString();
    std::string motivo;
    autenticacao = Contem(detalhe, "password authentication failed") || Contem(detalhe, "no password supplied") ||
                   codigo == "1045" || Contem(detalhe, "Access denied for user") ||
                   Contem(detalhe, "user name and password are not defined");
    if (autenticacao)
        motivo = "usuário ou senha inválidos";
    // The system's part of a client's message (strerror, getaddrinfo) comes in the user's
    // language: the Portuguese texts of glibc are recognised beside the English ones.
    else if (Contem(detalhe, "Connection refused") || Contem(detalhe, "Conexão recusada") || codigo == "2002" ||
             codigo == "2003" || Contem(detalhe, "Can't connect") || Contem(detalhe, "Unable to complete network request") ||
             Contem(detalhe, "No route to host") || Contem(detalhe, "Não há rota para o host"))
        motivo = "o servidor não aceitou a conexão em " + Destino(p) + " (verifique se ele está no ar, o endereço e a porta)";
    else if (Contem(detalhe, "could not translate host name") || codigo == "2005" || Contem(detalhe, "Unknown server host") ||
             Contem(detalhe, "Name or service not known") || Contem(detalhe, "Nome ou serviço desconhecido") ||
             Contem(detalhe, "Não há endereço associado com o nome"))
        motivo = "servidor desconhecido: \"" + p.Server + "\"";
    else if (Contem(detalhe, "timeout expired") || Contem(detalhe, "timed out") ||
             Contem(detalhe, "Tempo esgotado para conexão") ||
             (codigo == "2013" && (Contem(detalhe, "handshake") || Contem(detalhe, "system error: 110"))))
        motivo = "o servidor " + Destino(p) + " não respondeu a tempo";
    else if ((Contem(detalhe, "database \"") && Contem(detalhe, "does not exist")) || codigo == "1049" ||
             Contem(detalhe, "Unknown database"))
        motivo = "o banco de dados \"" + p.Database + "\" não existe no servidor";
    else if (Contem(detalhe, "unable to open database file") || Contem(detalhe, "No such file") ||
             Contem(detalhe, "Arquivo ou diretório inexistente") ||
             Contem(detalhe, "I/O error"))
        motivo = "não foi possível abrir o arquivo de banco de dados \"" + p.Database + "\"";
    else if (Contem(detalhe, "Data source name not found") || Contem(detalhe, "Can't open lib"))
        motivo = "a fonte de dados ODBC ou o driver ODBC informado não existe";
    std::string msg = "Não foi possível conectar ao banco de dados (" + std::string(info.ID) + ")";
    if (!motivo.empty()) return msg + ": " + motivo + ". Detalhe: " + detalhe;
    return msg + ": " + detalhe;
}

std::string TextoDoValor(const QVariant& v) {
    if (v.isNull()) return {};
    switch (v.metaType().id()) {
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            return DateToStr(EncodeDate(d.year(), d.month(), d.day()));
        }
        case QMetaType::QTime: {
            const QTime t = v.toTime();
            return TimeToStr(EncodeTime(t.hour(), t.minute(), t.second()));
        }
        case QMetaType::QDateTime: {
            const QDateTime dt = v.toDateTime();
            const QDate d = dt.date();
            const QTime t = dt.time();
            return DateTimeToStr(EncodeDate(d.year(), d.month(), d.day()) + EncodeTime(t.hour(), t.minute(), t.second()));
        }
        case QMetaType::Double:
        case QMetaType::Float:
            return FloatToStr(v.toDouble());
        case QMetaType::Bool:
            return BoolToStr(v.toBool());
        case QMetaType::QByteArray:
            return v.toByteArray().toStdString();
        default:
            return v.toString().toStdString();
    }
}

std::atomic<int> gContadorConexoes{0};

// The socket of a PostgreSQL connection (libpq has no read timeout: the watchdog uses
// it); -1 for other drivers.
int SocketDaConexao(const QSqlDatabase& db) {
    if (!db.driver()) return -1;
    const QVariant h = db.driver()->handle();
    // Registered under the struct's name (pg_conn*) or the typedef's (PGconn*).
    if (!h.isValid() || (qstrcmp(h.typeName(), "PGconn*") != 0 && qstrcmp(h.typeName(), "pg_conn*") != 0)) return -1;
    PGconn* conexao = *static_cast<PGconn* const*>(h.constData());
    return conexao ? PQsocket(conexao) : -1;
}

// A missing SQLite file is refused (a typo would otherwise create an empty database).
void VerificarArquivoSQLite(const std::string& arquivo, bool criar) {
    const std::string inicio = "Não foi possível conectar ao banco de dados (SQlite): ";
    if (arquivo.empty()) throw EErroConexao(inicio + "informe o arquivo do banco de dados.");
    if (arquivo == ":memory:") return;
    namespace fs = std::filesystem;
    const fs::path caminho(std::u8string(arquivo.begin(), arquivo.end()));
    std::error_code erro;
    const fs::file_status estado = fs::status(caminho, erro);
    if (fs::is_directory(estado))
        throw EErroConexao(inicio + "\"" + arquivo + "\" é uma pasta, não um arquivo de banco de dados.");
    if (fs::exists(estado)) return;
    // No permission and the like: SQLite's own message says it.
    if (estado.type() != fs::file_type::not_found) return;
    if (!criar)
        throw EBancoInexistente(inicio + "o arquivo de banco de dados \"" + arquivo + "\" não existe.");
    const fs::path pai = caminho.parent_path();
    const std::u8string u8pasta = pai.u8string();
    const std::string pasta(u8pasta.begin(), u8pasta.end());
    if (!pai.empty() && !fs::is_directory(pai, erro))
        throw EErroConexao(inicio + "não foi possível criar o arquivo de banco de dados \"" + arquivo +
                           "\": a pasta \"" + pasta + "\" não existe.");
}

}  // namespace

// A call that waits for the server. The outermost one arms the watchdog (when the
// connection has one) and every one counts as activity.
class TData_Module::Operacao {
public:
    explicit Operacao(TData_Module& dm) : dm_(dm) {
        dm_.FUltimaAtividade = std::chrono::steady_clock::now();
        if (dm_.FOperacoes++ == 0 && dm_.FSocket >= 0 && dm_.TemposLimite.Comando > 0) {
            if (!dm_.FVigia) dm_.FVigia = std::make_unique<TVigiaConexao>();
            // The server's own statement_timeout, when alive, answers first.
            dm_.FVigia->Armar(dm_.FSocket, std::chrono::seconds(dm_.TemposLimite.Comando + 2));
        }
    }
    ~Operacao() {
        if (--dm_.FOperacoes == 0 && dm_.FVigia) dm_.FVigia->Desarmar();
    }
    static void Atividade(TData_Module& dm) {
        dm.FUltimaAtividade = std::chrono::steady_clock::now();
        if (dm.FVigia) dm.FVigia->Atividade();
    }

private:
    TData_Module& dm_;
};

TData_Module::TData_Module()
    : FNomeConexao(QStringLiteral("tessarine_%1").arg(++gContadorConexoes)) {
    FParametros.DriverID = "MySQL";
    FParametros.User_Name = "root";
    FParametros.Server = "";  // the local machine
    FParametros.Database = "tessarine";
}

TData_Module::~TData_Module() {
    Desconectar();
    FVigia.reset();
}

std::string TData_Module::Parametro(std::string_view nome) const {
    if (nome == "DriverID") return FParametros.DriverID;
    if (nome == "User_Name") return FParametros.User_Name;
    if (nome == "Password") return FParametros.Password;
    if (nome == "Database") return FParametros.Database;
    if (nome == "Server") return FParametros.Server;
    if (nome == "Port") return FParametros.Port;
    return {};
}

void TData_Module::DefinirParametro(std::string_view nome, const std::string& valor) {
    if (nome == "DriverID") FParametros.DriverID = valor;
    else if (nome == "User_Name") FParametros.User_Name = valor;
    else if (nome == "Password") FParametros.Password = valor;
    else if (nome == "Database") FParametros.Database = valor;
    else if (nome == "Server") FParametros.Server = valor;
    else if (nome == "Port") FParametros.Port = valor;
    else throw EErroBanco("Parâmetro de conexão desconhecido: \"" + std::string(nome) + "\".");
}

void TData_Module::AbrirConexao() { AbrirConexao(TParametrosConexao{}); }

void TData_Module::AbrirConexao(const TParametrosConexao& alteracoes, bool CriarBancoSeNaoExistir) {
    TParametrosConexao p = FParametros;
    auto aplicar = [](std::string& destino, const std::string& valor) {
        if (!valor.empty()) destino = valor;
    };
    aplicar(p.DriverID, alteracoes.DriverID);
    aplicar(p.User_Name, alteracoes.User_Name);
    aplicar(p.Password, alteracoes.Password);
    aplicar(p.Database, alteracoes.Database);
    aplicar(p.Server, alteracoes.Server);
    aplicar(p.Port, alteracoes.Port);

    // Checks that change nothing when they fail.
    const TInfoDriver* info = InfoDriver(p.DriverID);
    if (!info) {
        std::string lista;
        for (const auto& d : DriversConhecidos()) lista += (lista.empty() ? "" : ", ") + std::string(d.ID);
        throw EErroConexao("Driver desconhecido: \"" + p.DriverID + "\". Drivers: " + lista + ".");
    }
    const QString driverQt = QString::fromLatin1(info->DriverQt.data(), static_cast<qsizetype>(info->DriverQt.size()));
    if (info->DriverQt.empty() || !QSqlDatabase::isDriverAvailable(driverQt))
        throw EErroConexao("O driver " + std::string(info->ID) + " não está disponível nesta instalação.");
    int porta = -1;
    if (!p.Port.empty()) {
        bool ok = false;
        porta = Q(p.Port).toInt(&ok);
        if (!ok || porta < 1 || porta > 65535) throw EErroConexao("Porta inválida: \"" + p.Port + "\" (use um número de 1 a 65535).");
    }
    if (info->Dialeto == TDialetoSQL::SQLite) VerificarArquivoSQLite(p.Database, CriarBancoSeNaoExistir);
    const int conexao = std::max(0, TemposLimite.Conexao), comando = std::max(0, TemposLimite.Comando);
    const QString tempoLogin = QString::number(conexao > 0 ? conexao : 0);

    Desconectar();
    FParametros = p;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverQt, FNomeConexao);
        switch (info->Dialeto) {
            case TDialetoSQL::SQLite:
                db.setDatabaseName(Q(p.Database));
                db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
                break;
            case TDialetoSQL::SQLServer:
                db.setDatabaseName(Q(StringConexaoMSSQL(p.Server, p.Port, p.Database, p.User_Name, p.Password)));
                db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + tempoLogin);
                break;
            case TDialetoSQL::ODBC:
                db.setDatabaseName(Q(p.Database));
                if (!p.User_Name.empty()) db.setUserName(Q(p.User_Name));
                if (!p.Password.empty()) db.setPassword(Q(p.Password));
                db.setConnectOptions(QStringLiteral("SQL_ATTR_LOGIN_TIMEOUT=") + tempoLogin);
                break;
            default:
                db.setDatabaseName(Q(p.Database));
                db.setUserName(Q(p.User_Name));
                db.setPassword(Q(p.Password));
                if (!p.Server.empty()) db.setHostName(Q(p.Server));
                if (porta > 0) db.setPort(porta);
                if (info->Dialeto == TDialetoSQL::PostgreSQL) {
                    // libpq: 0 waits forever, and it takes at least 2 seconds.
                    if (conexao > 0) db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(std::max(2, conexao)));
                } else if (info->Dialeto == TDialetoSQL::MySQL) {
                    QStringList opcoes;
                    if (conexao > 0) opcoes << QStringLiteral("MYSQL_OPT_CONNECT_TIMEOUT=%1").arg(conexao);
                    if (comando > 0)
                        opcoes << QStringLiteral("MYSQL_OPT_READ_TIMEOUT=%1").arg(comando)
                               << QStringLiteral("MYSQL_OPT_WRITE_TIMEOUT=%1").arg(comando);
                    db.setConnectOptions(opcoes.join(QLatin1Char(';')));
                } else if (info->Dialeto == TDialetoSQL::Firebird)
                    db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
                break;
        }
        if (db.open()) {
            FDialeto = info->Dialeto;
            FSocket = SocketDaConexao(db);
            if (info->Dialeto == TDialetoSQL::PostgreSQL && comando > 0) {
                Operacao operacao(*this);
                QSqlQuery q(db);
                if (!q.exec(QStringLiteral("SET statement_timeout = %1").arg(static_cast<qint64>(comando) * 1000))) {
                    const std::string msg = MensagemServidor(q.lastError());
                    q = QSqlQuery();
                    db = QSqlDatabase();
                    Desconectar();
                    throw EErroConexao("Não foi possível conectar ao banco de dados (" + std::string(info->ID) +
                                       "): o servidor não aceitou o tempo-limite dos comandos. Detalhe: " + msg);
                }
            }
            return;
        }
        const QSqlError erro = db.lastError();
        bool autenticacao = false;
        const std::string msg = DescreverFalhaConexao(*info, p, erro, autenticacao);
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(FNomeConexao);
        if (autenticacao) throw EErroAutenticacao(msg);
        throw EErroConexao(msg);
    }
}

void TData_Module::Desconectar() {
    FDialeto = TDialetoSQL::Generico;
    FSocket = -1;
    if (!QSqlDatabase::contains(FNomeConexao)) return;
    {
        QSqlDatabase db = QSqlDatabase::database(FNomeConexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(FNomeConexao);
}

bool TData_Module::Conectado() const {
    return QSqlDatabase::contains(FNomeConexao) && QSqlDatabase::database(FNomeConexao, false).isOpen();
}

TDialetoSQL TData_Module::Dialeto() const { return Conectado() ? FDialeto : TDialetoSQL::Generico; }

QSqlDatabase TData_Module::Conexao() const { return QSqlDatabase::database(FNomeConexao, false); }

bool TData_Module::Conectar() {
    if (DialogoConexao) return DialogoConexao(*this);
    return Conectado();
}

void TData_Module::AtualizarMenu(int AIndex) {
    if (OnAtualizarMenu) OnAtualizarMenu(AIndex);
}

void TData_Module::VerificarConexao(const std::string& prefixo, const std::string& mensagem) {
    if (!QSqlDatabase::contains(FNomeConexao) || FDialeto == TDialetoSQL::SQLite) return;
    bool viva = false;
    {
        // Some drivers close the connection themselves when the server goes away.
        QSqlDatabase db = Conexao();
        if (db.isOpen()) {
            QSqlQuery q(db);
            viva = q.exec(FDialeto == TDialetoSQL::Firebird ? QStringLiteral("SELECT 1 FROM RDB$DATABASE")
                                                            : QStringLiteral("SELECT 1"));
        }
    }
    if (viva) return;
    // Out of time: the watchdog dropped the connection, or the client library's own
    // read timeout did (the failed call took the whole limit).
    const int limite = TemposLimite.Comando;
    const bool semResposta =
        (FVigia && FVigia->Disparou()) ||
        (limite > 0 && std::chrono::steady_clock::now() - FUltimaAtividade >=
                           std::chrono::seconds(limite) - std::chrono::milliseconds(500));
    Desconectar();
    std::string texto = semResposta ? (prefixo.empty() ? "O" : "o") + std::string(" servidor não respondeu em ") +
                                          std::to_string(limite) + " segundos (tempo-limite); a conexão foi encerrada ("
                                    : (prefixo.empty() ? "A" : "a") + std::string(" conexão com o banco de dados foi perdida (");
    texto = prefixo + texto + mensagem + ").";
    if (!OrientacaoReconexao.empty()) texto += " " + OrientacaoReconexao;
    throw EConexaoPerdida(texto);
}

template <class F>
auto TData_Module::ComVerificacao(const std::string& prefixo, F&& f) -> decltype(f()) {
    Operacao operacao(*this);
    try {
        return f();
    } catch (const EConexaoPerdida&) {
        throw;
    } catch (const EErroBanco& e) {
        VerificarConexao(prefixo, e.what());
        throw EErroBanco(prefixo + e.what());
    }
}

void TData_Module::ObterTabelas(TStringList& AList) {
    if (!Conectado()) return;
    TStringList nomes = ComVerificacao(kPrefixoTabelas, [&] {
        QSqlDatabase db = Conexao();
        return metadados::Tabelas(db, FDialeto);
    });
    AList.insert(AList.end(), std::make_move_iterator(nomes.begin()), std::make_move_iterator(nomes.end()));
}

std::optional<TStringList> TData_Module::ObterCamposTabela(const std::string& ANomeTabela, const std::string& ADataType) {
    if (!Conectado()) return std::nullopt;
    if (ANomeTabela.empty()) throw EErroBanco("Nome da tabela não informado");
    const TListaColunas colunas = ComVerificacao(kPrefixoCampos, [&] {
        QSqlDatabase db = Conexao();
        return metadados::Colunas(db, FDialeto, ANomeTabela);
    });
    TStringList r;
    for (const auto& c : colunas)
        if (c.DATA_TYPE == ADataType) r.push_back(c.COLUMN_NAME);
    return r;
}

void TData_Module::ObterCamposTabela(const std::string& ANomeTabela, TListaColunas* ADataSet) {
    if (!Conectado()) return;
    if (ANomeTabela.empty()) throw EErroBanco("Nome da tabela não informado");
    if (!ADataSet) throw EErroBanco("DataSet não informado");
    TListaColunas colunas = ComVerificacao(kPrefixoCampos, [&] {
        QSqlDatabase db = Conexao();
        return metadados::Colunas(db, FDialeto, ANomeTabela);
    });
    *ADataSet = std::move(colunas);
}

std::optional<TStringList> TData_Module::ObterCamposPK(const std::string& ANomeTabela) {
    if (!Conectado()) return std::nullopt;
    if (ANomeTabela.empty()) throw EErroBanco("Nome da tabela não informado");
    return ComVerificacao(kPrefixoCampos, [&] {
        QSqlDatabase db = Conexao();
        return metadados::ChavePrimaria(db, FDialeto, ANomeTabela);
    });
}

TEsquema TData_Module::LerEsquema(const std::vector<std::string>& ATabelas) {
    if (!Conectado()) throw EErroBanco(std::string(kPrefixoEsquema) + "não há conexão com o banco de dados.");
    for (const std::string& t : ATabelas)
        if (t.empty()) throw EErroBanco(std::string(kPrefixoEsquema) + "nome de tabela vazio na lista.");
    return ComVerificacao(kPrefixoEsquema, [&] {
        QSqlDatabase db = Conexao();
        return tessarine::LerEsquema(db, FDialeto, ATabelas);
    });
}

std::string TData_Module::CitarIdentificador(const std::string& ANome) const {
    return tessarine::CitarIdentificador(ANome, Dialeto());
}

std::string TData_Module::ObterProximoIncremento(const std::string& ATabela, const std::string& ACampo) {
    if (!Conectado()) return {};
    if (ATabela.empty()) throw EErroBanco("Nome da tabela não informado");
    if (ACampo.empty()) throw EErroBanco("Nome do campo não informado");
    const std::string prefixo = "Erro ao obter o próximo valor de " + ATabela + "." + ACampo + ": ";
    QVariant maximo;
    ComVerificacao(prefixo, [&] {
        QSqlDatabase db = Conexao();
        // Where the server folds unquoted names, use the names it stored, so that the
        // quoting below does not make "clientes" a different table from CLIENTES.
        std::string tabela = ATabela, campo = ACampo;
        if (FDialeto == TDialetoSQL::PostgreSQL || FDialeto == TDialetoSQL::Firebird) {
            tabela = metadados::NomeArmazenado(db, FDialeto, ATabela);
            const TListaColunas colunas = metadados::Colunas(db, FDialeto, tabela);
            auto igual = [](const std::string& a, const std::string& b, bool ignorarCaixa) {
                if (a.size() != b.size()) return false;
                for (size_t i = 0; i < a.size(); ++i) {
                    char x = a[i], y = b[i];
                    if (ignorarCaixa) {
                        if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
                        if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
                    }
                    if (x != y) return false;
                }
                return true;
            };
            auto achar = [&](bool ignorarCaixa) {
                for (const auto& c : colunas)
                    if (igual(c.COLUMN_NAME, ACampo, ignorarCaixa)) return c.COLUMN_NAME;
                return std::string();
            };
            std::string achado = achar(false);
            if (achado.empty()) achado = achar(true);
            if (!achado.empty()) campo = achado;
        }
        const QString sql = Q("SELECT MAX(" + tessarine::CitarIdentificador(campo, FDialeto) + ") FROM " +
                              tessarine::CitarIdentificador(tabela, FDialeto));
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(sql)) throw EErroBanco(ExplicarErroServidor(q.lastError()));
        if (q.next()) maximo = q.value(0);
        return 0;
    });
    if (maximo.isNull()) return "1";

    long long valor = 0;
    bool ok = false;
    const int tipo = maximo.metaType().id();
    if (tipo == QMetaType::Double || tipo == QMetaType::Float) {
        const double d = maximo.toDouble();
        ok = std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e18;
        if (ok) valor = static_cast<long long>(d);
    } else {
        const QString texto = maximo.toString().trimmed();
        valor = texto.toLongLong(&ok);
        if (!ok) {  // "41.0" from a decimal column
            const double d = texto.toDouble(&ok);
            ok = ok && std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e18;
            if (ok) valor = static_cast<long long>(d);
        }
    }
    if (!ok)
        throw EErroBanco(prefixo + "o maior valor (\"" + maximo.toString().toStdString() + "\") não é um número inteiro.");
    if (valor >= 2147483647LL || valor < -2147483648LL)
        throw EErroBanco(prefixo + "estouro de inteiro: o maior valor é " + std::to_string(valor) +
                         " e o próximo passaria do limite de 2147483647.");
    return std::to_string(valor + 1);
}

namespace {

// A read-only transaction around a reference query, rolled back at the end whatever
// happened: PostgreSQL SET TRANSACTION READ ONLY, MySQL/MariaDB START TRANSACTION READ
// ONLY, SQLite PRAGMA query_only (and a transaction), the others a plain transaction.
class LeituraProtegida {
public:
    LeituraProtegida(QSqlDatabase& db, TDialetoSQL dialeto) : db_(db) {
        try {
            Abrir(dialeto);
        } catch (...) {
            Fechar();
            throw;
        }
    }
    ~LeituraProtegida() { Fechar(); }
    LeituraProtegida(const LeituraProtegida&) = delete;
    LeituraProtegida& operator=(const LeituraProtegida&) = delete;

private:
    void Abrir(TDialetoSQL dialeto) {
        QSqlQuery q(db_);
        auto falhou = [&](const QSqlError& e) {
            throw EErroBanco("não foi possível abrir uma transação somente leitura para a consulta (" + MensagemServidor(e) +
                             ")");
        };
        if (dialeto == TDialetoSQL::MySQL) {
            if (!q.exec(QStringLiteral("START TRANSACTION READ ONLY"))) falhou(q.lastError());
            aberta_ = true;
            return;
        }
        if (dialeto == TDialetoSQL::SQLite) {
            if (!q.exec(QStringLiteral("PRAGMA query_only")) || !q.next()) falhou(q.lastError());
            consultaSo_ = q.value(0).toInt();
            q.finish();
            if (!q.exec(QStringLiteral("PRAGMA query_only = 1"))) falhou(q.lastError());
            pragma_ = true;
        }
        if (!db_.driver()->hasFeature(QSqlDriver::Transactions)) return;
        if (!db_.transaction()) falhou(db_.lastError());
        transacaoQt_ = true;
        if (dialeto == TDialetoSQL::PostgreSQL && !q.exec(QStringLiteral("SET TRANSACTION READ ONLY"))) falhou(q.lastError());
    }
    void Fechar() {
        if (!db_.isOpen()) return;
        QSqlQuery q(db_);
        if (aberta_) q.exec(QStringLiteral("ROLLBACK"));
        if (transacaoQt_) db_.rollback();
        if (pragma_) q.exec(QStringLiteral("PRAGMA query_only = %1").arg(consultaSo_));
        aberta_ = transacaoQt_ = pragma_ = false;
    }

    QSqlDatabase& db_;
    bool aberta_ = false;       // START TRANSACTION READ ONLY
    bool transacaoQt_ = false;  // QSqlDatabase::transaction()
    bool pragma_ = false;       // query_only changed
    int consultaSo_ = 0;        // query_only before
};

}  // namespace

void TData_Module::ConsultarReferencia(const std::string& ASQL, const std::function<void(QSqlQuery&)>& ler) {
    const std::string motivo = MotivoConsultaNaoSomenteLeitura(ASQL, FDialeto);
    if (!motivo.empty())
        throw EConsultaRecusada("A consulta de referência \"" + TextoParaMensagem(ASQL) + "\" foi recusada: ela " + motivo +
                                ". Uma referência deve ser um único SELECT (ou WITH) que apenas lê; nada foi executado.");
    const std::string prefixo = "Erro na consulta de referência \"" + TextoParaMensagem(ASQL) + "\": ";
    ComVerificacao(prefixo, [&] {
        QSqlDatabase db = Conexao();
        LeituraProtegida protecao(db, FDialeto);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(Q(ASQL))) throw EErroBanco(ExplicarErroServidor(q.lastError()));
        ler(q);
        return 0;
    });
}

TStringList TData_Module::ObterValoresReferencia(const std::string& ASQL) {
    TStringList r;
    if (!Conectado()) return r;
    ConsultarReferencia(ASQL, [&](QSqlQuery& q) {
        while (q.next()) r.push_back(TextoDoValor(q.value(0)));
    });
    return r;
}

std::string TData_Module::ObterValorReferencia(const std::string& ASQL) {
    if (!Conectado()) return {};
    QVariant escolhido;
    ConsultarReferencia(ASQL, [&](QSqlQuery& q) {
        // One pass over all rows: row k replaces the choice with probability 1/k, so
        // every row ends up chosen with the same probability.
        uint32_t k = 0;
        while (q.next()) {
            ++k;
            if (Random(static_cast<int>(std::min<uint32_t>(k, 2147483647u))) == 0) escolhido = q.value(0);
        }
    });
    return TextoDoValor(escolhido);
}

std::vector<std::string> TData_Module::ObterValoresExistentes(const std::string& ATabela, const std::string& ACampo) {
    if (!Conectado()) return {};
    return ComVerificacao("Erro ao ler os valores de " + ATabela + "." + ACampo + ": ", [&] {
        QSqlDatabase db = Conexao();
        TLeitorBanco leitor(db, FDialeto);
        return leitor.ValoresExistentes(ATabela, ACampo);
    });
}

TResultadoScript TData_Module::ExecutarScript(const std::string& AScript, const TProgressoScript& AProgresso) {
    return RodarScript(
        [&](QSqlDatabase& db, const TProgressoScript& p) { return ExecutarScriptSQL(db, AScript, FDialeto, p); },
        AProgresso);
}

TResultadoScript TData_Module::ExecutarScriptEmPartes(const TProdutorScript& AProdutor, const TProgressoScript& AProgresso) {
    return RodarScript(
        [&](QSqlDatabase& db, const TProgressoScript& p) { return ExecutarScriptSQLEmPartes(db, AProdutor, FDialeto, p); },
        AProgresso);
}

TResultadoScript TData_Module::ExecutarScriptDeFluxo(const TLeitorScript& ALeitor, const TProgressoScript& AProgresso,
                                                     std::size_t ABloco) {
    return RodarScript(
        [&](QSqlDatabase& db, const TProgressoScript& p) {
            return ExecutarScriptSQLDeFluxo(db, ALeitor, FDialeto, p, ABloco);
        },
        AProgresso);
}

TResultadoScript TData_Module::RodarScript(
    const std::function<TResultadoScript(QSqlDatabase&, const TProgressoScript&)>& ARodar,
    const TProgressoScript& AProgresso) {
    if (!Conectado()) throw EErroScript("Não há conexão com o banco de dados: use \"Conectar\" antes de executar o script.");
    Operacao operacao(*this);
    try {
        QSqlDatabase db = Conexao();
        // Every statement that starts is activity: the time limit is per statement.
        return ARodar(db, [&](size_t atual, size_t total) {
            Operacao::Atividade(*this);
            return AProgresso ? AProgresso(atual, total) : true;
        });
    } catch (const EErroScript& e) {
        VerificarConexao("", e.what());
        const std::string msg = e.what();
        if (TemposLimite.Comando > 0 && Contem(msg, "canceling statement due to statement timeout"))
            throw EErroScript(msg + " O comando passou do tempo-limite de " + std::to_string(TemposLimite.Comando) +
                              " segundos.");
        throw;
    }
}

namespace {

// Runs `f` on a connection of its own, a clone of the module's (so that the caller may be
// a worker thread), closed and removed afterwards. An in-memory SQLite database exists
// only on the module's own connection: `f` runs on that one.
// The watchdog of the connection of its own the current thread works on (PostgreSQL),
// told of activity by the progress of the work done there.
thread_local TVigiaConexao* gVigiaPropria = nullptr;

void AtividadePropria() {
    if (gVigiaPropria) gVigiaPropria->Atividade();
}

template <class F>
auto NumaConexaoPropria(const QString& nomeConexao, TDialetoSQL dialeto, const std::string& banco,
                        const QString& sufixo, const std::string& erroAbrir, int limiteSegundos, F&& f) {
    if (dialeto == TDialetoSQL::SQLite &&
        (banco.empty() || banco == ":memory:" || banco.rfind("file::memory:", 0) == 0 || banco.find("mode=memory") != std::string::npos)) {
        QSqlDatabase db = QSqlDatabase::database(nomeConexao, false);
        return f(db);
    }
    static std::atomic<int> contador{0};
    const QString nome = nomeConexao + sufixo + QString::number(++contador);
    struct TRemover {
        QString Nome;
        ~TRemover() { QSqlDatabase::removeDatabase(Nome); }
    } remover{nome};
    QSqlDatabase db = QSqlDatabase::cloneDatabase(nomeConexao, nome);
    if (!db.open()) {
        const std::string msg = MensagemServidor(db.lastError());
        db = QSqlDatabase();
        throw EErroCarga(erroAbrir + msg + ". Nada foi gravado.");
    }
    struct TFechar {
        QSqlDatabase& Db;
        ~TFechar() {
            Db.close();
            Db = QSqlDatabase();
        }
    } fechar{db};
    // libpq waits for ever on a frozen server (COPY, COMMIT): the socket is shut down when
    // nothing happened for longer than the command's limit.
    const int socket = SocketDaConexao(db);
    if (socket < 0 || limiteSegundos <= 0) return f(db);
    TVigiaConexao vigia;
    vigia.Armar(socket, std::chrono::seconds(limiteSegundos + 2));
    struct TVigiando {
        TVigiaConexao* Anterior;
        explicit TVigiando(TVigiaConexao* v) : Anterior(std::exchange(gVigiaPropria, v)) {}
        ~TVigiando() { gVigiaPropria = Anterior; }
    } vigiando{&vigia};
    try {
        auto r = f(db);
        vigia.Desarmar();
        return r;
    } catch (const std::exception& e) {
        vigia.Desarmar();
        if (!vigia.Disparou()) throw;
        throw EErroCarga("O servidor não respondeu em " + std::to_string(limiteSegundos) +
                         " segundos (tempo-limite); a conexão foi encerrada (" + std::string(e.what()) +
                         "). Nada foi gravado. Verifique se o servidor está no ar e repita o comando.");
    }
}

}  // namespace

TResultadoCarga TData_Module::CarregarLinhas(const TDestinoCarga& ADestino, IFonteLinhas& AFonte,
                                             const TProgressoCarga& AProgresso) {
    // Only thread-safe questions here: the caller may be a worker thread.
    const TDialetoSQL dialeto = FDialeto;
    if (dialeto == TDialetoSQL::Generico || !QSqlDatabase::contains(FNomeConexao))
        throw EErroCarga("Não há conexão com o banco de dados: use \"Conectar\" antes de carregar as linhas.");
    const TProgressoCarga progresso = [&](int64_t feitas, int64_t total) {
        AtividadePropria();
        return !AProgresso || AProgresso(feitas, total);
    };
    return NumaConexaoPropria(FNomeConexao, dialeto, FParametros.Database, QStringLiteral("_carga_"),
                              "Não foi possível abrir a conexão da carga em " + ADestino.Tabela + ": ",
                              TemposLimite.Comando, [&](QSqlDatabase& db) {
                                  return tessarine::CarregarLinhas(db, dialeto, ADestino, AFonte, progresso);
                              });
}

TResultadoPreenchimento TData_Module::NumaTransacaoPropria(const std::string& oQue, bool gravar,
                                                          const std::function<TResultadoPreenchimento(QSqlDatabase&)>& f,
                                                          const std::function<void()>& antesDoCommit) {
    const TDialetoSQL dialeto = FDialeto;
    if (dialeto == TDialetoSQL::Generico || !QSqlDatabase::contains(FNomeConexao))
        throw EErroCarga("Não há conexão com o banco de dados: use \"Conectar\" antes de " + oQue + ".");
    const std::string nada = gravar ? " Nada foi gravado." : "";
    auto executar = [&](QSqlDatabase& db) {
        if (!db.transaction())
            throw EErroCarga("Não foi possível iniciar a transação do preenchimento: " + MensagemServidor(db.lastError()) + "." + nada);
        TResultadoPreenchimento r;
        try {
            r = f(db);
            if (gravar && antesDoCommit) antesDoCommit();
        } catch (const std::exception& e) {
            db.rollback();
            std::string msg = e.what();
            while (!msg.empty() && (msg.back() == ' ' || msg.back() == '.')) msg.pop_back();
            if (gravar && msg.find("Nada foi gravado") == std::string::npos && msg.find("nada foi gravado") == std::string::npos)
                msg += ". Nada foi gravado";
            throw EErroCarga(msg + ".");
        }
        if (!gravar) {
            db.rollback();
        } else if (!db.commit()) {
            const std::string msg = MensagemServidor(db.lastError());
            db.rollback();
            throw EErroCarga("Erro ao gravar (COMMIT) o preenchimento: " + msg + "." + nada);
        }
        return r;
    };
    return NumaConexaoPropria(FNomeConexao, dialeto, FParametros.Database, QStringLiteral("_preencher_"),
                              "Não foi possível abrir a conexão do preenchimento: ", TemposLimite.Comando, executar);
}

TResultadoPreenchimento TData_Module::PreencherBanco(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                     const TOpcoesPreenchimento& opcoes,
                                                     const TProgressoPreenchimento& progresso) {
    const TDialetoSQL dialeto = FDialeto;
    size_t tabelas = 0;
    const TProgressoPreenchimento andamento = [&](const TAndamentoPreenchimento& a) {
        AtividadePropria();
        return !progresso || progresso(a);
    };
    return NumaTransacaoPropria("preencher o banco", true, [&](QSqlDatabase& db) {
        TPreenchimento preenchimento(esquema, projeto, dialeto, opcoes);
        TLeitorBanco leitor(db, dialeto);
        preenchimento.Planejar(&leitor, andamento);
        TEscritorBanco escritor(db, dialeto);
        TResultadoPreenchimento r = preenchimento.Executar(escritor, andamento);
        tabelas = preenchimento.Plano().size();
        return r;
    }, [&] {
        if (!opcoes.InformarGravacao || !progresso) return;
        if (!progresso({TEtapaPreenchimento::Gravacao, "", tabelas, tabelas, 0, 0}))
            throw EErroCarga("Preenchimento cancelado antes de gravar (COMMIT). Nada foi gravado.");
    });
}

TResultadoPreenchimento TData_Module::PlanejarPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                            const TOpcoesPreenchimento& opcoes) {
    const TDialetoSQL dialeto = FDialeto;
    return NumaTransacaoPropria("planejar o preenchimento", false, [&](QSqlDatabase& db) {
        TPreenchimento preenchimento(esquema, projeto, dialeto, opcoes);
        TLeitorBanco leitor(db, dialeto);
        preenchimento.Planejar(&leitor, [](const TAndamentoPreenchimento&) {
            AtividadePropria();
            return true;
        });
        TResultadoPreenchimento r;
        r.Semente = preenchimento.Semente();
        r.Linhas = preenchimento.Plano();
        return r;
    });
}

TResultadoPreenchimento TData_Module::ScriptPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                          const TOpcoesPreenchimento& opcoes,
                                                          const std::function<void(std::string_view)>& saida,
                                                          const TProgressoPreenchimento& progresso) {
    TEscritorScript escritor(FDialeto, saida);
    return EscreverPreenchimento(esquema, projeto, opcoes, escritor, progresso);
}

TResultadoPreenchimento TData_Module::EscreverPreenchimento(const TEsquema& esquema, const TProjetoPreenchimento& projeto,
                                                            const TOpcoesPreenchimento& opcoes,
                                                            IEscritorPreenchimento& escritor,
                                                            const TProgressoPreenchimento& progresso) {
    const TDialetoSQL dialeto = FDialeto;
    return NumaTransacaoPropria("gerar as linhas do preenchimento", false, [&](QSqlDatabase& db) {
        const TProgressoPreenchimento andamento = [&](const TAndamentoPreenchimento& a) {
            AtividadePropria();
            return !progresso || progresso(a);
        };
        TPreenchimento preenchimento(esquema, projeto, dialeto, opcoes);
        TLeitorBanco leitor(db, dialeto);
        preenchimento.Planejar(&leitor, andamento);
        return preenchimento.Executar(escritor, andamento);
    });
}

}  // namespace tessarine
