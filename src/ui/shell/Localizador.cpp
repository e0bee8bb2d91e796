#include "ui/shell/Localizador.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>

#include "core/model/CodificacaoTexto.h"

namespace tessarine {

namespace {

constexpr QChar kSeparadorContexto = QChar(0x1f);

// "\n", "\t", "\=" and "\\" of a key or value; any other "\x" stays as written.
QString Desescapar(QStringView texto) {
    QString r;
    r.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == u'\\' && i + 1 < texto.size()) {
            const QChar p = texto[i + 1];
            if (p == u'n') { r += u'\n'; ++i; continue; }
            if (p == u't') { r += u'\t'; ++i; continue; }
            if (p == u'=' || p == u'\\') { r += p; ++i; continue; }
        }
        r += c;
    }
    return r;
}

// The position of the first "=" that is not escaped; -1 when none.
qsizetype PosicaoIgual(QStringView linha) {
    for (qsizetype i = 0; i < linha.size(); ++i) {
        if (linha[i] == u'\\') { ++i; continue; }
        if (linha[i] == u'=') return i;
    }
    return -1;
}

QString Decodificar(const QByteArray& bytes) {
    const bool bom = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (!bom) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString texto = utf8(bytes);
        if (!utf8.hasError()) return texto;
    }
    return QString::fromStdString(DecodificarTextoArquivo(std::string_view(bytes.constData(), size_t(bytes.size()))));
}

}  // namespace

bool TLocalizador::CarregarArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) return false;
    CarregarTexto(Decodificar(bytes));
    return true;
}

void TLocalizador::CarregarTexto(const QString& texto) {
    QString contexto;  // empty: every context
    const QStringList linhas = texto.split(u'\n');
    for (QString linha : linhas) {
        if (linha.endsWith(u'\r')) linha.chop(1);
        const QStringView l = QStringView(linha).trimmed();
        if (l.isEmpty() || l.startsWith(u';') || l.startsWith(u'#')) continue;
        if (l.startsWith(u'[') && l.endsWith(u']')) {
            contexto = l.mid(1, l.size() - 2).trimmed().toString();
            if (contexto == QStringLiteral("*")) contexto.clear();
            continue;
        }
        const qsizetype igual = PosicaoIgual(linha);
        if (igual <= 0) continue;
        // Only the line break is trimmed from the value: leading and trailing blanks of a
        // translation may matter ("Abrir Tabela ").
        const QString original = Desescapar(QStringView(linha).left(igual).trimmed());
        const QString traducao = Desescapar(QStringView(linha).mid(igual + 1));
        if (original.isEmpty()) continue;
        if (contexto.isEmpty())
            FGeral.insert(original, traducao);
        else
            FPorContexto.insert(contexto + kSeparadorContexto + original, traducao);
    }
}

QString TLocalizador::translate(const char* contexto, const char* origem, const char*, int) const {
    if (!origem || !*origem) return {};
    const QString original = QString::fromUtf8(origem);
    if (contexto && *contexto) {
        const auto i = FPorContexto.constFind(QString::fromUtf8(contexto) + kSeparadorContexto + original);
        if (i != FPorContexto.constEnd()) return *i;
    }
    const auto g = FGeral.constFind(original);
    return g != FGeral.constEnd() ? *g : QString();
}

bool CarregarLocalizador(QCoreApplication* app, const QString& pasta) {
    if (!app) app = QCoreApplication::instance();
    if (!app) return false;
    const QString dir = pasta.isEmpty() ? QCoreApplication::applicationDirPath() : pasta;
    const QString arquivo = QDir(dir).filePath(QString::fromLatin1(TLocalizador::kArquivo));
    if (!QFile::exists(arquivo)) return false;
    auto* localizador = new TLocalizador(app);
    if (!localizador->CarregarArquivo(arquivo) || !QCoreApplication::installTranslator(localizador)) {
        delete localizador;
        return false;
    }
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    return true;
}

}  // namespace tessarine
