#pragma once
// Qt's own texts (standard buttons, file and message dialogs, context menus of the text
// fields and of the SQL editors) in Brazilian Portuguese.
class QCoreApplication;
class QTranslator;

namespace tessarine {

// Loads the Portuguese catalog of every Qt module the program uses: qtbase_pt_BR (core, GUI,
// widgets, SQL drivers) and qscintilla_pt_br (the SQL editors), from the program's folder,
// its "translations" subfolder or Qt's translations folder (qt6-translations-l10n); then the
// program's own supplement (TraducaoComplementar) for texts those catalogs leave out. All
// are installed in app (the running application when null). True when the Qt base catalog
// was installed.
bool InstalarTraducaoQt(QCoreApplication* app = nullptr);

// The texts that the catalogs above leave in English, by Qt context: the SQL editors'
// context menu (QsciScintilla) and the file types of the file dialogs
// (QAbstractFileIconProvider). A new translator owned by `pai`.
QTranslator* TraducaoComplementar(QCoreApplication* pai);

}  // namespace tessarine
