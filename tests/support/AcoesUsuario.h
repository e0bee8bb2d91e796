#pragma once
// What the user does in the widget tests (Qt Test): pick an entry of a drop-down, type
// into a field and leave it.
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QtTest/QTest>

namespace tessarine::teste {

// texto: the entry as shown, or the identifier it carries (the catalog's drop-downs show
// "Profissão" for GerarProfissao).
inline void Escolher(QComboBox* c, const QString& texto) {
    int i = c->findText(texto);
    if (i < 0 && !texto.isEmpty()) i = c->findData(texto);
    QVERIFY2(i >= 0, qPrintable(texto));
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline void Digitar(QLineEdit* e, const QString& texto) {
    e->setText(texto);
    QTest::keyClick(e, Qt::Key_Return);
}

}  // namespace tessarine::teste
