// The English translation is complete: every text the sources hand to Qt's
// translation system has an English text, with the same placeholders, the same
// blanks around it and a mnemonic where the German has one.
#include "Uebersetzungsdatei.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Sorted and without repeats, so a translation may move a placeholder or use it twice: "%2 of %1,
// %1" gives %1, %2. The sort goes by text and puts %10 before %2, but both sides are sorted the
// same way and still compare equal.
QStringList platzhalter(const QString& text)
{
    QStringList p;
    auto it = QRegularExpression(QStringLiteral("%\\d+")).globalMatch(text);
    while (it.hasNext())
        p << it.next().captured();
    p.sort();
    p.removeDuplicates();
    return p;
}

// "&&" stands for a literal ampersand and is cut out first: "A && B" has no mnemonic, "&Datei" has
// one. remove() changes its string, hence the copy.
bool hatKuerzel(const QString& text)
{
    return QRegularExpression(QStringLiteral("&[^&\\s]")).match(QString(text).remove(QStringLiteral("&&"))).hasMatch();
}

// Counts the blanks in front and behind, line breaks among them: "  ab " gives "2|1". A text of
// three blanks counts on both sides and gives "3|3".
QString raender(const QString& text)
{
    const qsizetype vorn = text.size() - QString(text).remove(QRegularExpression(QStringLiteral("^\\s+"))).size();
    const qsizetype hinten = text.size() - QString(text).remove(QRegularExpression(QStringLiteral("\\s+$"))).size();
    return QStringLiteral("%1|%2").arg(vorn).arg(hinten);
}
} // namespace

class TstTexte : public QObject {
    Q_OBJECT
private slots:
    void vollstaendig();
    void uebersetzung_data();
    void uebersetzung();
};

// lupdate over today's sources into a copy of the file: a text that is new or
// changed comes out unfinished.
void TstTexte::vollstaendig()
{
    QTemporaryDir ordner;
    const QString kopie = ordner.filePath(QStringLiteral("kubarix_en.ts"));
    QVERIFY(QFile::copy(QStringLiteral(KUBARIX_TS), kopie));
    // QFile::copy takes over the permissions of its source, so a write-protected file would give a
    // copy that lupdate cannot update.
    QFile::setPermissions(kopie, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(KUBARIX_LUPDATE),
            {QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-no-obsolete"),
             QStringLiteral("-source-language"), QStringLiteral("de"), QStringLiteral("-target-language"),
             QStringLiteral("en"), QStringLiteral("@" KUBARIX_TEXTQUELLEN), QStringLiteral("-ts"), kopie});
    QVERIFY(p.waitForFinished(120000));
    QVERIFY2(p.exitCode() == 0, p.readAll().constData());
    const QList<Eintrag> alle = lesen(kopie);
    // Without a lower bound an empty list would pass, since the loop below would then find nothing
    // missing.
    QVERIFY(alle.size() > 200);
    QStringList fehlend;
    for (const Eintrag& e : alle)
        if (e.unfertig || e.uebersetzung.isEmpty())
            fehlend << e.kontext + QStringLiteral(": ") + e.quelle;
    QVERIFY2(fehlend.isEmpty(), qPrintable(QStringLiteral("Ohne englischen Text (cmake --build build --target "
                                                          "update_translations, dann i18n/kubarix_en.ts "
                                                          "übersetzen):\n")
                                           + fehlend.join(QLatin1Char('\n'))));
}

void TstTexte::uebersetzung_data()
{
    QTest::addColumn<QString>("quelle");
    QTest::addColumn<QString>("uebersetzung");
    for (const Eintrag& e : lesen(QStringLiteral(KUBARIX_TS)))
        QTest::addRow("%s: %s", qPrintable(e.kontext), qPrintable(e.quelle.left(50))) << e.quelle << e.uebersetzung;
}

void TstTexte::uebersetzung()
{
    QFETCH(QString, quelle);
    QFETCH(QString, uebersetzung);
    QVERIFY(!uebersetzung.isEmpty());
    QCOMPARE(platzhalter(uebersetzung), platzhalter(quelle));
    QCOMPARE(hatKuerzel(uebersetzung), hatKuerzel(quelle));
    QCOMPARE(raender(uebersetzung), raender(quelle));
    // Compares just whether there is a line break, not how many, so a translation may wrap
    // differently from the German.
    QCOMPARE(uebersetzung.count(QLatin1Char('\n')) > 0, quelle.count(QLatin1Char('\n')) > 0);
}

QTEST_MAIN(TstTexte)
#include "tst_texte.moc"
