#include "ui/shell/TermsOfUse.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QDate>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextLayout>
#include <QVBoxLayout>

#include <stdexcept>

#include "ui/common/Comando.h"
#include "ui/common/Prompt.h"
#include "core/base/Conversoes.h"

namespace tessarine {

namespace {

const char* const kTermos = R"TERMOS(# Termos de Uso do Tessarine

Leia com atenção estes Termos de Uso antes de utilizar o Tessarine. Ao aceitá-los, você declara que os compreendeu e que concorda com todas as condições abaixo.

## 1. Introdução

**1.1.** O Tessarine é uma ferramenta para geração de dados fictícios destinada a testes, desenvolvimento, treinamento e demonstrações de sistemas que usam bancos de dados SQL.

**1.2.** Estes Termos de Uso regem a instalação e o uso do Tessarine por qualquer pessoa, física ou jurídica, doravante chamada **usuário**.

**1.3.** O uso do Tessarine depende da aceitação integral destes termos.

## 2. Natureza dos Dados Gerados

**2.1.** Todos os dados produzidos pelo Tessarine são **fictícios**: nomes, endereços, documentos, telefones e demais valores são criados por algoritmos, sem relação com pessoas ou empresas reais.

**2.2.** Documentos como CPF e CNPJ são gerados com dígitos verificadores válidos apenas para testar rotinas de validação. Eles **não** identificam ninguém e **não** podem ser usados como documentos verdadeiros.

**2.3.** Qualquer semelhança entre um dado gerado e uma pessoa, empresa ou registro existente é mera coincidência.

## 3. Lei Geral de Proteção de Dados (LGPD)

**3.1.** O Tessarine foi concebido para que equipes de desenvolvimento e testes possam trabalhar **sem** dados pessoais reais, em linha com a Lei nº 13.709/2018 (LGPD), em especial com o princípio da necessidade.

**3.2.** O Tessarine não coleta, não armazena e não transmite dados pessoais do usuário. Suas configurações ficam somente no computador do usuário.

**3.3.** Se o usuário misturar dados fictícios com dados pessoais reais, o tratamento destes é de sua inteira responsabilidade.

## 4. Limitações de Responsabilidade

**4.1.** O Tessarine é fornecido **no estado em que se encontra**, sem garantias de qualquer espécie, expressas ou implícitas.

**4.2.** Os scripts gerados podem inserir grandes volumes de registros. Recomenda-se **fortemente** executá-los apenas em bancos de dados de teste com cópias de segurança atualizadas.

**4.3.** Os autores não respondem por perdas de dados, interrupções de serviço ou danos, diretos ou indiretos, decorrentes do uso ou da impossibilidade de uso do Tessarine.

**4.4.** O usuário é o único responsável pelo uso que fizer dos dados gerados.

## 5. Proibições de Uso

É vedado ao usuário:

**5.1.** Utilizar os dados gerados para se passar por outra pessoa, abrir contas, obter crédito ou praticar qualquer tipo de fraude.

**5.2.** Apresentar dados fictícios como se fossem verdadeiros a órgãos públicos, instituições financeiras ou terceiros.

**5.3.** Empregar o Tessarine em qualquer atividade contrária à legislação brasileira.

**5.4.** Remover ou ocultar os avisos de autoria do Tessarine.

## 6. Propriedade Intelectual

**6.1.** O nome Tessarine, seus ícones, imagens, textos e código são protegidos pela legislação de direitos autorais e pertencem a seus autores.

**6.2.** Os dados gerados podem ser usados livremente pelo usuário em seus próprios projetos de teste e desenvolvimento, observadas as proibições da seção 5.

**6.3.** É permitido citar o Tessarine em trabalhos, artigos e apresentações.

## 7. Alterações nos Termos de Uso

**7.1.** Estes Termos de Uso podem ser atualizados a qualquer tempo, e cada nova versão recebe um número próprio.

**7.2.** Quando houver uma nova versão, o Tessarine a apresentará na inicialização e só poderá ser usado depois de um **novo aceite**.

**7.3.** A versão em vigor é indicada ao final deste texto.

## 8. Legislação Aplicável

**8.1.** Estes Termos de Uso são regidos pelas leis da República Federativa do Brasil, em especial pelo Marco Civil da Internet (Lei nº 12.965/2014) e pela LGPD.

**8.2.** Fica eleito o foro do domicílio do usuário para dirimir quaisquer questões decorrentes destes Termos de Uso.

## 9. Aceitação dos Termos

**9.1.** Ao marcar a opção de concordância e clicar em **Aceitar**, o usuário declara ter lido, compreendido e aceitado integralmente estes Termos de Uso.

**9.2.** Se não concordar com eles, clique em **Recusar**: o Tessarine será encerrado sem qualquer alteração no seu computador.

**9.3.** O aceite fica registrado apenas no seu computador.

Versão dos termos: 1.0
Tessarine - Gerador de dados fictícios para SQL
)TERMOS";

const QString kSecao = QStringLiteral("Terms");

// Visual lines of the viewer (wrapped lines count one each): the first one at least
// partly visible, the last one fully visible, and how many there are.
struct LinhasVisiveis {
    int primeira = -1;
    int ultima = -1;
    int total = 0;
};

LinhasVisiveis MedirLinhas(const QTextEdit* visor) {
    LinhasVisiveis r;
    const QTextDocument* doc = visor->document();
    QAbstractTextDocumentLayout* layout = doc->documentLayout();
    const qreal topo = visor->verticalScrollBar()->value();
    const qreal base = topo + visor->viewport()->height();
    for (QTextBlock bloco = doc->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QRectF area = layout->blockBoundingRect(bloco);
        const QTextLayout* linhas = bloco.layout();
        const int n = linhas ? linhas->lineCount() : 0;
        for (int i = 0; i < n; ++i, ++r.total) {
            const QTextLine linha = linhas->lineAt(i);
            const qreal y0 = area.top() + linha.y();
            const qreal y1 = y0 + linha.height();
            if (r.primeira < 0 && y1 > topo) r.primeira = r.total;
            if (y0 >= topo - 0.5 && y1 <= base + 0.5) r.ultima = r.total;
        }
    }
    return r;
}

bool LerBooleano(const QVariant& valor) {
    const QString texto = valor.toString().trimmed();
    bool inteiro = false;
    const int n = texto.toInt(&inteiro);
    if (inteiro) return n != 0;
    return texto.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
}

}  // namespace

// ---- acceptance record ---------------------------------------------------------------

QString TFormTermsOfUse::GetAppDataPath() {
    QString base = qEnvironmentVariable("APPDATA");
    if (base.isEmpty()) base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (base.isEmpty()) base = QDir::homePath();
    return QDir::toNativeSeparators(QDir::cleanPath(base) + QStringLiteral("/Tessarine/"));
}

QString TFormTermsOfUse::ArquivoAceite() {
    return GetAppDataPath() + QStringLiteral("Tessarine.ini");
}

bool TFormTermsOfUse::AceiteRegistrado() {
    if (!QDir(GetAppDataPath()).exists()) return false;
    QSettings ini(ArquivoAceite(), QSettings::IniFormat);
    ini.beginGroup(kSecao);
    return LerBooleano(ini.value(QStringLiteral("Accepted"), false)) &&
           ini.value(QStringLiteral("Version")).toString() == QLatin1String(kVersaoTermos);
}

void TFormTermsOfUse::RegistrarAceite() {
    const QString pasta = GetAppDataPath();
    if (!QDir().mkpath(pasta))
        throw std::runtime_error(("Não foi possível criar a pasta " + QDir::toNativeSeparators(pasta)).toStdString());
    const TFormatSettings& fs = FormatSettings();
    const std::string agora = FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat, Now());

    QSettings ini(ArquivoAceite(), QSettings::IniFormat);
    ini.beginGroup(kSecao);
    ini.setValue(QStringLiteral("Accepted"), 1);
    ini.setValue(QStringLiteral("AcceptedDate"), QString::fromStdString(agora));
    ini.setValue(QStringLiteral("Version"), QString::fromLatin1(kVersaoTermos));
    ini.endGroup();
    ini.sync();
    if (ini.status() != QSettings::NoError)
        throw std::runtime_error(("Não foi possível gravar o arquivo " + QDir::toNativeSeparators(ArquivoAceite()))
                                     .toStdString());
}

QString TFormTermsOfUse::TextoTermos() {
    return QString::fromUtf8(kTermos);
}

// ---- the gate ------------------------------------------------------------------------

bool TFormTermsOfUse::Execute(QWidget* pai) {
    if (AceiteRegistrado()) return true;
    TFormTermsOfUse dialogo(pai);
    return prompt().ExecutarDialogo(dialogo) == QDialog::Accepted;
}

// ---- the dialog ----------------------------------------------------------------------

TFormTermsOfUse::TFormTermsOfUse(QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormTermsOfUse"));
    setWindowTitle(QStringLiteral("Termos de Uso - Tessarine"));
    resize(760, 580);

    lblTitulo = new QLabel(QStringLiteral("Termos de Uso do Tessarine"), this);
    lblTitulo->setAlignment(Qt::AlignCenter);
    QFont fonteTitulo = lblTitulo->font();
    fonteTitulo.setPointSize(14);
    fonteTitulo.setBold(true);
    lblTitulo->setFont(fonteTitulo);

    reTermos = new QTextEdit(this);
    reTermos->setReadOnly(true);
    reTermos->setAcceptRichText(false);
    reTermos->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    reTermos->setLineWrapMode(QTextEdit::WidgetWidth);
    reTermos->setPlainText(TextoTermos());

    lblLGPD = new QLabel(this);
    lblLGPD->setWordWrap(true);
    lblLGPD->setTextFormat(Qt::RichText);
    lblLGPD->setText(QStringLiteral("Para mais informações sobre a Lei Geral de Proteção de Dados (Lei nº 13.709/2018), "
                                    "consulte o site oficial do governo: <a href=\"%1\">site LGPD</a>")
                         .arg(QLatin1String(kEnderecoLGPD)));
    lblLGPD->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    lblLGPD->setOpenExternalLinks(false);
    connect(lblLGPD, &QLabel::linkActivated, this,
            [this](const QString& endereco) { prompt().AbrirEndereco(QUrl(endereco)); });

    chkAceito = new QCheckBox(QStringLiteral("Li e concordo com os termos de uso do Tessarine"), this);
    chkAceito->setEnabled(false);
    btnAceitar = new QPushButton(QStringLiteral("Aceitar"), this);
    btnAceitar->setDefault(true);
    btnRecusar = new QPushButton(QStringLiteral("Recusar"), this);
    btnRecusar->setAutoDefault(false);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(chkAceito);
    botoes->addStretch(1);
    botoes->addWidget(btnAceitar);
    botoes->addWidget(btnRecusar);

    auto* coluna = new QVBoxLayout(this);
    coluna->addWidget(lblTitulo);
    coluna->addWidget(reTermos, 1);
    coluna->addWidget(lblLGPD);
    coluna->addLayout(botoes);

    connect(chkAceito, &QCheckBox::toggled, this, &TFormTermsOfUse::chkAceitoClick);
    connect(btnAceitar, &QPushButton::clicked, this, &TFormTermsOfUse::btnAceitarClick);
    connect(btnRecusar, &QPushButton::clicked, this, &TFormTermsOfUse::btnRecusarClick);

    // Every way of moving through the text counts: wheel turns over the viewer, and any
    // movement of its scroll bar (dragging, arrows, keyboard, page). A change of the
    // scroll range (the dialog resized) also counts, so a text that fits whole in the
    // viewer never locks the reader out.
    reTermos->viewport()->installEventFilter(this);
    connect(reTermos->verticalScrollBar(), &QScrollBar::valueChanged, this, &TFormTermsOfUse::CheckScrollPosition);
    connect(reTermos->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (isVisible()) CheckScrollPosition();
    });

    FUserReachedEnd = false;
    LoadTermsOfUse();
    btnAceitar->setEnabled(false);
}

void TFormTermsOfUse::LoadTermsOfUse() {
    QTextCursor cursor(reTermos->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("Data da última atualização: ") + QLatin1String(kDataTermos));
    FormatRichEdit();
}

void TFormTermsOfUse::FormatRichEdit() {
    static const QString kMarcador = QStringLiteral("**");
    const QColor marinho(0, 0, 128);
    QTextDocument* doc = reTermos->document();
    for (QTextBlock bloco = doc->begin(); bloco.isValid(); bloco = bloco.next()) {
        const QString linha = bloco.text();
        QTextCursor cursor(bloco);
        const int titulo = linha.startsWith(QLatin1String("# ")) ? 1 : linha.startsWith(QLatin1String("## ")) ? 2 : 0;
        if (titulo > 0) {
            QTextCharFormat formato;
            formato.setFontPointSize(titulo == 1 ? 14 : 12);
            formato.setFontWeight(QFont::Bold);
            formato.setForeground(marinho);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(formato);
            // The marker and its blank are not shown.
            cursor.setPosition(bloco.position());
            cursor.setPosition(bloco.position() + titulo + 1, QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            continue;
        }
        // The pairs from the left; then bold set and the markers removed from the right, so
        // the positions of the pairs still to do do not move.
        QList<QPair<int, int>> pares;
        qsizetype de = linha.indexOf(kMarcador);
        while (de >= 0) {
            const qsizetype ate = linha.indexOf(kMarcador, de + 2);
            if (ate < 0) break;
            pares.append({static_cast<int>(de), static_cast<int>(ate)});
            de = linha.indexOf(kMarcador, ate + 2);
        }
        QTextCharFormat negrito;
        negrito.setFontWeight(QFont::Bold);
        const int inicio = bloco.position();
        for (auto par = pares.crbegin(); par != pares.crend(); ++par) {
            cursor.setPosition(inicio + par->first + 2);
            cursor.setPosition(inicio + par->second, QTextCursor::KeepAnchor);
            cursor.mergeCharFormat(negrito);
            for (const int marcador : {par->second, par->first}) {
                cursor.setPosition(inicio + marcador);
                cursor.setPosition(inicio + marcador + 2, QTextCursor::KeepAnchor);
                cursor.removeSelectedText();
            }
        }
    }
    QTextCursor inicio(doc);
    inicio.movePosition(QTextCursor::Start);
    reTermos->setTextCursor(inicio);
    reTermos->verticalScrollBar()->setValue(0);
}

void TFormTermsOfUse::CheckScrollPosition() {
    if (chkAceito->isEnabled() || FUserReachedEnd) return;
    const LinhasVisiveis linhas = MedirLinhas(reTermos);
    if (linhas.total > 0 && linhas.ultima >= linhas.total - 3) {
        FUserReachedEnd = true;
        chkAceito->setEnabled(true);
        lblTitulo->hide();
    }
}

bool TFormTermsOfUse::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == reTermos->viewport() && evento->type() == QEvent::Wheel) CheckScrollPosition();
    return QDialog::eventFilter(objeto, evento);
}

void TFormTermsOfUse::showEvent(QShowEvent* evento) {
    if (!evento->spontaneous())
        if (QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen())
            move(tela->availableGeometry().center() - QPoint(width() / 2, height() / 2));
    QDialog::showEvent(evento);
}

void TFormTermsOfUse::keyPressEvent(QKeyEvent* evento) {
    // Escape declines like the "Recusar" button, with its confirmation.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        btnRecusarClick();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TFormTermsOfUse::chkAceitoClick() {
    btnAceitar->setEnabled(chkAceito->isChecked());
}

void TFormTermsOfUse::btnAceitarClick() {
    if (!chkAceito->isChecked()) {
        prompt().Aviso(this, QStringLiteral("Você precisa aceitar os termos de uso para continuar."));
        return;
    }
    if (ExecutarComando(this, [] { RegistrarAceite(); })) accept();
}

void TFormTermsOfUse::btnRecusarClick() {
    if (prompt().Confirmar(this, QStringLiteral("Se você não aceitar os termos de uso, o aplicativo será encerrado. "
                                                "Deseja realmente recusar?")))
        reject();
}

}  // namespace tessarine
