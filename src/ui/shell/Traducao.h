#pragma once
// Qt's own texts (standard buttons, file and message dialogs, editor context menus) in
// Brazilian Portuguese.
class QCoreApplication;

namespace tessarine {

// Loads qtbase_pt_BR (and qscintilla_pt_br when present) from the program's folder, its
// "translations" subfolder or Qt's translations folder, and installs them in app (the
// running application when null). True when the Qt base translation was installed.
bool InstalarTraducaoQt(QCoreApplication* app = nullptr);

}  // namespace tessarine
