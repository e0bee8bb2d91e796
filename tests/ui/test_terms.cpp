// The terms-of-use gate: the acceptance record, the dialog's one-way flow and the text.
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>

#include "support/PromptRoteiro.h"
#include "ui/shell/TermsOfUse.h"

using namespace tessarine;
using Tipo = PromptRoteiro::Tipo;

namespace {

// The cast is unchecked, so it is valid only when the dialog passed in really is a
// TFormTermsOfUse, which every dialog callback in this file assumes.
TFormTermsOfUse& Termos(QDialog& d) {
    return static_cast<TFormTermsOfUse&>(d);
}

// Scrolls to the end, ticks the box and presses "Aceitar".
void LerEAceitar(QDialog& d) {
    TFormTermsOfUse& t = Termos(d);
    QScrollBar* barra = t.reTermos->verticalScrollBar();
    barra->setValue(barra->maximum());
    // On failure QVERIFY returns from this helper only. The failure is still recorded, and the
    // dialog is left unaccepted for the caller.
    QVERIFY(t.chkAceito->isEnabled());
    t.chkAceito->setChecked(true);
    QTest::mouseClick(t.btnAceitar, Qt::LeftButton);
}

// Writes the acceptance record straight through QSettings, at the same path ArquivoAceite gives.
// The folder is created first so the write has somewhere to go. Both values are strings, so an
// empty versao stands for a record with no usable version.
void EscreverRegistro(const QString& aceito, const QString& versao) {
    QDir().mkpath(TFormTermsOfUse::GetAppDataPath());
    QSettings ini(TFormTermsOfUse::ArquivoAceite(), QSettings::IniFormat);
    ini.setValue("Terms/Accepted", aceito);
    ini.setValue("Terms/Version", versao);
}

// An unreadable or missing file gives an empty string, so the caller's contains() checks fail and
// print that empty text.
QString LerArquivo(const QString& nome) {
    QFile f(nome);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

}  // namespace

class TestTerms : public QObject {
    Q_OBJECT

    QTemporaryDir FPasta;
    // Each init increments this, giving the subfolders 1, 2, 3… under FPasta, so no test sees a
    // record left by another.
    int FContador = 0;

private slots:
    // QTest runs this before each test function, so AceiteRegistrado starts false unless the test
    // writes a record itself.
    void init() {
        // A fresh application-data folder for every test.
        qputenv("APPDATA", QDir(FPasta.path()).filePath(QString::number(++FContador)).toUtf8());
    }

    void pastaDoRegistro() {
        const QString base = QDir(FPasta.path()).filePath("x");
        qputenv("APPDATA", base.toUtf8());
        // With APPDATA set, the folder is that base plus "/Tessarine/" in native separators, and
        // the record file sits inside it.
        QCOMPARE(TFormTermsOfUse::GetAppDataPath(), QDir::toNativeSeparators(base + "/Tessarine/"));
        QVERIFY(TFormTermsOfUse::ArquivoAceite().endsWith(QDir::toNativeSeparators("/Tessarine/Tessarine.ini")));
        qunsetenv("APPDATA");
        const QString semAppData = TFormTermsOfUse::GetAppDataPath();
        QVERIFY(semAppData.endsWith(QDir::toNativeSeparators("/Tessarine/")));
        // Without APPDATA the path must come from some other non-empty base: an empty base would
        // leave it rooted at "/Tessarine".
        QVERIFY(!semAppData.startsWith(QDir::toNativeSeparators("/Tessarine")));
    }

    void textoDosTermos() {
        const QStringList linhas = TFormTermsOfUse::TextoTermos().split('\n');
        QCOMPARE(linhas.size(), 83);
        const int tamanho = static_cast<int>(TFormTermsOfUse::TextoTermos().size());
        // The length is bounded rather than exact. On failure the actual length is printed.
        QVERIFY2(tamanho > 3900 && tamanho < 4600, qPrintable(QString::number(tamanho)));
        QVERIFY(linhas.first().startsWith("# "));

        const QStringList esperados = {
            "## 1. Introdução", "## 2. Natureza dos Dados Gerados", "## 3. Lei Geral de Proteção de Dados (LGPD)",
            "## 4. Limitações de Responsabilidade", "## 5. Proibições de Uso", "## 6. Propriedade Intelectual",
            "## 7. Alterações nos Termos de Uso", "## 8. Legislação Aplicável", "## 9. Aceitação dos Termos"};
        QStringList secoes;
        for (const QString& l : linhas)
            if (l.startsWith("## ")) secoes << l;
        QCOMPARE(secoes, esperados);

        // Clause numbers between "**" markers, in order within each section; markers in pairs.
        const QRegularExpression clausula(R"(^\*\*(\d)\.(\d)\.\*\* \S)");
        // secao is the number of the current "## " section and ultima the last clause number seen
        // in it.
        int secao = 0, ultima = 0, clausulas = 0;
        for (const QString& l : linhas) {
            // mid(3, 1) takes the single digit after "## ", for example "## 2. Natureza…" gives 2.
            // Resetting ultima makes each section's first clause x.1.
            if (l.startsWith("## ")) secao = l.mid(3, 1).toInt(), ultima = 0;
            // An even count of "**" on every line means no bold span is left open across a line
            // break.
            QVERIFY2(l.count("**") % 2 == 0, qPrintable(l));
            const auto m = clausula.match(l);
            if (!m.hasMatch()) continue;
            QCOMPARE(m.captured(1).toInt(), secao);
            // Clauses must run 1, 2, 3 within a section: "**2.2.**" after 2.1 passes, while 2.3
            // right after 2.1 fails.
            QCOMPARE(m.captured(2).toInt(), ultima + 1);
            ultima = m.captured(2).toInt();
            ++clausulas;
        }
        QVERIFY(clausulas >= 18);
        // textoCarregadoEFormatado looks for the block of clause 2.2, so the clause must exist
        // here.
        QVERIFY(TFormTermsOfUse::TextoTermos().contains("**2.2.**"));
    }

    // The markers are shown as formatting: "# " and "## " lines as titles, the text between
    // "**" pairs in bold; the markers themselves are gone, every line stays where it was
    // with the same words.
    void textoCarregadoEFormatado() {
        TFormTermsOfUse d;
        QTextDocument* doc = d.reTermos->document();
        // The document has one block more than the text's 83 lines. The extra last block holds the
        // update date checked next.
        QCOMPARE(doc->blockCount(), 84);
        // The terms' own date, the same whatever day the dialog opens.
        QCOMPARE(doc->lastBlock().text(), QStringLiteral("Data da última atualização: 11/12/2026"));

        // Line by line, the designed text without its markers.
        const QStringList linhas = TFormTermsOfUse::TextoTermos().split('\n');
        QTextBlock b = doc->begin();
        for (int i = 0; i < 83; ++i, b = b.next()) {
            QString esperada = linhas[i];
            // Heading lines lose their "## " or "# " prefix and every "**" is dropped, so each
            // block must equal its line without markers.
            if (esperada.startsWith("## ")) esperada.remove(0, 3);
            else if (esperada.startsWith("# ")) esperada.remove(0, 2);
            esperada.remove(QStringLiteral("**"));
            QCOMPARE(b.text(), esperada);
        }
        QVERIFY(!doc->toPlainText().contains("**"));
        // Neither marker may survive anywhere: no "**" and no line starting with "#".
        QVERIFY(!doc->toPlainText().contains(QRegularExpression("(^|\\n)#")));

        const QColor marinho(0, 0, 128);
        // QTextCursor::charFormat reports the character before the cursor, hence the position one
        // past i.
        auto formatoEm = [&](const QTextBlock& b, int i) {
            QTextCursor c(b);
            c.setPosition(b.position() + i + 1);  // the format of the character at i
            return c.charFormat();
        };
        const QTextBlock titulo = doc->firstBlock();
        QCOMPARE(titulo.text(), QStringLiteral("Termos de Uso do Tessarine"));
        // The title "Termos de Uso do Tessarine" has 26 characters, so 0, 5 and 25 sample its
        // start, middle and last letter. Titles are 14 pt bold navy, section headings 12 pt.
        for (int i : {0, 5, 25}) {
            QCOMPARE(formatoEm(titulo, i).fontPointSize(), 14.0);
            QVERIFY(formatoEm(titulo, i).font().bold());
            QCOMPARE(formatoEm(titulo, i).foreground().color(), marinho);
        }

        QTextBlock secao, clausula, comum;
        // The blocks are found by their text. Any block not found stays invalid, which the next
        // check catches.
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (b.text() == "2. Natureza dos Dados Gerados") secao = b;
            if (b.text().startsWith("2.2. Documentos")) clausula = b;
            if (b.text().startsWith("Leia com atenção")) comum = b;
        }
        QVERIFY(secao.isValid() && clausula.isValid() && comum.isValid());
        for (int i : {0, 3, 10}) {
            QCOMPARE(formatoEm(secao, i).fontPointSize(), 12.0);
            QVERIFY(formatoEm(secao, i).font().bold());
            QCOMPARE(formatoEm(secao, i).foreground().color(), marinho);
        }
        QVERIFY(!formatoEm(comum, 0).font().bold());
        QVERIFY(formatoEm(comum, 0).foreground().color() != marinho);

        // "2.2. Documentos ... não ... não ...": the clause number and each marked word bold,
        // the rest not.
        const QString t = clausula.text();
        QVERIFY(formatoEm(clausula, 0).font().bold());
        QVERIFY(formatoEm(clausula, 3).font().bold());
        // Bold at 0 and 3 but not at the space at 4 shows that only "2.2." was inside the markers.
        QVERIFY(!formatoEm(clausula, 4).font().bold());
        QVERIFY(!formatoEm(clausula, static_cast<int>(t.indexOf("Documentos"))).font().bold());
        int naos = 0;
        // Each " não " match is checked at its leading space (plain), at "n" and "o" (bold) and at
        // its trailing space (plain), so the markers wrap just the word. The search resumes one
        // past the match.
        for (qsizetype nao = t.indexOf(" não "); nao >= 0; nao = t.indexOf(" não ", nao + 1), ++naos) {
            QVERIFY(!formatoEm(clausula, static_cast<int>(nao)).font().bold());
            QVERIFY(formatoEm(clausula, static_cast<int>(nao) + 1).font().bold());
            QVERIFY(formatoEm(clausula, static_cast<int>(nao) + 3).font().bold());
            QVERIFY(!formatoEm(clausula, static_cast<int>(nao) + 4).font().bold());
        }
        QCOMPARE(naos, 2);

        // The dialog opens with the cursor and the scroll bar at the very start of the text.
        QCOMPARE(d.reTermos->textCursor().position(), 0);
        QCOMPARE(d.reTermos->verticalScrollBar()->value(), 0);
    }

    // First start: the dialog shows; the box stays disabled until the end is reached;
    // "Aceitar" follows the box; accepting writes the record and later starts skip the dialog.
    void primeiroInicioEAceite() {
        PromptRoteiro p;
        // Each callback pushed to p.dialogos drives one dialog that Execute opens, and Quantidade
        // counts what was shown by Tipo.
        p.dialogos.push_back([](QDialog& d) {
            TFormTermsOfUse& t = Termos(d);
            QCOMPARE(d.windowTitle(), QString("Termos de Uso - Tessarine"));
            QVERIFY(!t.chkAceito->isEnabled());
            QVERIFY(!t.btnAceitar->isEnabled());
            QVERIFY(t.btnAceitar->isDefault());
            QVERIFY(t.lblTitulo->isVisible());
            QScrollBar* barra = t.reTermos->verticalScrollBar();
            // A positive range is needed here: text that fits without scrolling unlocks the box at
            // once (see textoInteiroVisivel).
            QVERIFY(barra->maximum() > 0);
            barra->setValue(barra->maximum() / 2);
            QVERIFY(!t.chkAceito->isEnabled());
            QVERIFY(!t.UserReachedEnd());

            barra->setValue(barra->maximum());
            QVERIFY(t.chkAceito->isEnabled());
            QVERIFY(t.UserReachedEnd());
            QVERIFY(!t.lblTitulo->isVisible());
            QVERIFY(!t.btnAceitar->isEnabled());
            t.chkAceito->setChecked(true);
            QVERIFY(t.btnAceitar->isEnabled());
            t.chkAceito->setChecked(false);
            QVERIFY(!t.btnAceitar->isEnabled());
            // Scrolling back up keeps what was reached.
            barra->setValue(0);
            QVERIFY(t.chkAceito->isEnabled());
            t.chkAceito->setChecked(true);
            QTest::mouseClick(t.btnAceitar, Qt::LeftButton);
        });
        QVERIFY(!TFormTermsOfUse::AceiteRegistrado());
        QVERIFY(TFormTermsOfUse::Execute());
        QCOMPARE(p.Quantidade(Tipo::Dialogo), 1);
        QCOMPARE(p.Quantidade(Tipo::Erro), 0);

        const QString ini = LerArquivo(TFormTermsOfUse::ArquivoAceite());
        QVERIFY2(ini.contains("[Terms]"), qPrintable(ini));
        // The \r? lets the INI lines end in either CRLF or LF.
        QVERIFY2(ini.contains(QRegularExpression("(^|\\n)Accepted=1\\r?\\n")), qPrintable(ini));
        QVERIFY2(ini.contains(QRegularExpression("(^|\\n)Version=1.0\\r?\\n")), qPrintable(ini));
        // The locale's short date and long time (Brazilian Portuguese unless set otherwise).
        const QRegularExpression data("(^|\\n)AcceptedDate=(\\d\\d/\\d\\d/\\d{4}) \\d\\d:\\d\\d:\\d\\d\\r?\\n");
        const auto m = data.match(ini);
        QVERIFY2(m.hasMatch(), qPrintable(ini));
        // The captured date must also be a real calendar date in dd/MM/yyyy, not just digits in
        // that shape.
        QVERIFY(QDate::fromString(m.captured(2), "dd/MM/yyyy").isValid());

        // With the record now present, Execute returns true without showing a dialog, so the count
        // stays at 1.
        QVERIFY(TFormTermsOfUse::Execute());
        QCOMPARE(p.Quantidade(Tipo::Dialogo), 1);
    }

    // Mouse-wheel turns over the text: the box is enabled once they have brought the end
    // into view, not before.
    void rodaDoMouse() {
        PromptRoteiro p;
        p.dialogos.push_back([](QDialog& d) {
            TFormTermsOfUse& t = Termos(d);
            QScrollBar* barra = t.reTermos->verticalScrollBar();
            QWidget* area = t.reTermos->viewport();
            const QPointF meio(area->width() / 2.0, area->height() / 2.0);
            int voltas = 0;
            // The 500-turn cap ends the loop even if the wheel never moves the bar.
            while (barra->value() < barra->maximum() && voltas < 500) {
                // Before the end, the box may be enabled only once less than one viewport height
                // is left, that is, once the end is in view.
                QVERIFY(!t.chkAceito->isEnabled() || barra->maximum() - barra->value() < area->height());
                // An angle delta of (0, -120) is one wheel notch toward the end of the text.
                QWheelEvent roda(meio, area->mapToGlobal(meio), QPoint(), QPoint(0, -120), Qt::NoButton,
                                 Qt::NoModifier, Qt::NoScrollPhase, false);
                QApplication::sendEvent(area, &roda);
                ++voltas;
            }
            // More than one turn proves the text really needed scrolling.
            QVERIFY(voltas > 1);
            QVERIFY(t.chkAceito->isEnabled());
        });
        // The callback never accepts, so Execute reports false.
        QVERIFY(!TFormTermsOfUse::Execute());
        QCOMPARE(p.Quantidade(Tipo::Dialogo), 1);
    }

    // A viewer tall enough for the whole text cannot scroll: the box must not stay locked.
    void textoInteiroVisivel() {
        TFormTermsOfUse d;
        d.show();
        QVERIFY(!d.chkAceito->isEnabled());
        // A 4000-pixel-tall window leaves the text nothing to scroll. QTRY_VERIFY polls, within
        // its default five-second limit, while the resize and relayout are handled as events.
        d.resize(1400, 4000);
        QTRY_VERIFY(d.chkAceito->isEnabled());
    }

    // Each row is a record that must not count as accepted: an older version, Accepted=0, or no
    // version.
    void registroDeOutraVersaoOuNaoAceito_data() {
        QTest::addColumn<QString>("aceito");
        QTest::addColumn<QString>("versao");
        QTest::newRow("versão 0.9") << "1" << "0.9";
        QTest::newRow("não aceito") << "0" << "1.0";
        QTest::newRow("sem versão") << "1" << "";
    }
    void registroDeOutraVersaoOuNaoAceito() {
        QFETCH(QString, aceito);
        QFETCH(QString, versao);
        EscreverRegistro(aceito, versao);
        QVERIFY(!TFormTermsOfUse::AceiteRegistrado());
        PromptRoteiro p;
        // Reading and accepting the dialog must rewrite the record with the current version and
        // Accepted=1.
        p.dialogos.push_back(LerEAceitar);
        QVERIFY(TFormTermsOfUse::Execute());
        QCOMPARE(p.Quantidade(Tipo::Dialogo), 1);
        QSettings ini(TFormTermsOfUse::ArquivoAceite(), QSettings::IniFormat);
        QCOMPARE(ini.value("Terms/Version").toString(), QString("1.0"));
        QCOMPARE(ini.value("Terms/Accepted").toString(), QString("1"));
        QVERIFY(TFormTermsOfUse::AceiteRegistrado());
    }

    void registroAceitoPulaODialogo() {
        EscreverRegistro("1", "1.0");
        PromptRoteiro p;
        QVERIFY(TFormTermsOfUse::Execute());
        // No callback is queued, and none is needed: a valid 1/1.0 record skips the dialog
        // entirely.
        QCOMPARE(p.Quantidade(Tipo::Dialogo), 0);
    }

    // "Recusar" asks; "Não" keeps the dialog open, "Sim" closes it declined. The close
    // button declines too. Nothing is recorded.
    void recusarEFechar() {
        PromptRoteiro p;
        // The answers are taken in order: the first "Recusar" gets "Não" (false), the second "Sim"
        // (true).
        p.confirmacoes = {false, true};
        bool abertoAposNao = false;
        p.dialogos.push_back([&](QDialog& d) {
            QTest::mouseClick(Termos(d).btnRecusar, Qt::LeftButton);
            // A QDialog's result starts as Rejected, so this checks that after "Não" the dialog is
            // still shown and was not accepted.
            abertoAposNao = d.isVisible() && d.result() == QDialog::Rejected;
            QTest::mouseClick(Termos(d).btnRecusar, Qt::LeftButton);
        });
        // The second Execute gets a dialog that is simply closed, which must also decline.
        p.dialogos.push_back([](QDialog& d) { d.close(); });
        QVERIFY(!TFormTermsOfUse::Execute());
        QVERIFY(abertoAposNao);
        QCOMPARE(p.Quantidade(Tipo::Confirmacao), 2);
        QCOMPARE(p.Ultimo(Tipo::Confirmacao),
                 QString("Se você não aceitar os termos de uso, o aplicativo será encerrado. Deseja realmente recusar?"));
        QVERIFY(!TFormTermsOfUse::Execute());
        QCOMPARE(p.Quantidade(Tipo::Dialogo), 2);
        // Neither a refusal nor a close writes the record file.
        QVERIFY(!QFile::exists(TFormTermsOfUse::ArquivoAceite()));
    }

    // A record that cannot be written: the error dialog shows and the gate stays open.
    void falhaAoGravar() {
        const QString arquivo = QDir(FPasta.path()).filePath("arquivo-comum");
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Because APPDATA names an ordinary file, creating the application-data folder under it
        // fails when Aceitar is pressed.
        qputenv("APPDATA", arquivo.toUtf8());  // a file where the folder should be
        PromptRoteiro p;
        bool aberto = false;
        p.dialogos.push_back([&](QDialog& d) {
            LerEAceitar(d);
            // After the failed write the dialog is still shown. The close that follows declines,
            // so Execute returns false.
            aberto = d.isVisible();
            d.close();
        });
        QVERIFY(!TFormTermsOfUse::Execute());
        QVERIFY(aberto);
        QCOMPARE(p.Quantidade(Tipo::Erro), 1);
        QVERIFY(p.Ultimo(Tipo::Erro).startsWith("Não foi possível criar a pasta"));
    }
};

QTEST_MAIN(TestTerms)
#include "test_terms.moc"
