#pragma once
// The optional translation file "dev-ptbr.ini" beside the program: replacements for texts
// that Qt's own dialogs and widgets show (buttons, file dialogs, context menus). Loading it
// installs a translator ahead of Qt's translations and switches the program's locale to
// Portuguese (Brazil); without the file nothing changes.
//
// Format: an INI text file, UTF-8 (with or without a BOM; text that is not valid UTF-8 is
// read as Windows-1252). Each line "original=tradução" replaces the text `original` with
// `tradução`. A section "[Contexto]" limits the lines below it to that Qt context (the
// class name, e.g. "[QFileDialog]"); lines before any section, or in section "[*]", apply
// to every context. Blank lines and lines starting with ";" or "#" are ignored. In both
// parts "\n" stands for a line break, "\t" for a tab, "\=" for "=" and "\\" for "\".
// Qt's accelerator markers ("&") are part of the text: "&Yes=&Sim".
#include <QHash>
#include <QString>
#include <QTranslator>

class QCoreApplication;

namespace tessarine {

class TLocalizador : public QTranslator {
    Q_OBJECT
public:
    static constexpr const char* kArquivo = "dev-ptbr.ini";

    using QTranslator::QTranslator;

    // Reads the file; false when it is missing or cannot be read (the translator then
    // stays empty).
    bool CarregarArquivo(const QString& arquivo);
    // Reads the text of such a file (already decoded).
    void CarregarTexto(const QString& texto);
    int Quantidade() const { return int(FGeral.size() + FPorContexto.size()); }

    QString translate(const char* contexto, const char* origem, const char* desambiguacao = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return Quantidade() == 0; }

private:
    QHash<QString, QString> FGeral;        // original -> tradução, any context
    QHash<QString, QString> FPorContexto;  // contexto + '\x1f' + original -> tradução
};

// When "dev-ptbr.ini" exists in pasta (the program's folder when empty): installs a
// localizer with it in app, sets the default locale to Portuguese (Brazil) and returns
// true. Otherwise changes nothing and returns false.
bool CarregarLocalizador(QCoreApplication* app, const QString& pasta = {});

}  // namespace tessarine
