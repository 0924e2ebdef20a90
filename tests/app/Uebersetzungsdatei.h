#pragma once
// The entries of a Qt translation file (.ts): context, German source, English text.
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

struct Eintrag {
    QString kontext, quelle, uebersetzung;
    bool unfertig = false;
};

// A translation's text; a plural one (%n) has a form per number, joined by "|",
// and counts as unfinished while one form is empty.
inline QString uebersetzungLesen(QXmlStreamReader& x, bool& unfertig)
{
    QString text;
    QStringList formen;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isCharacters())
            text += x.text();
        else if (x.isStartElement() && x.name() == QLatin1String("numerusform"))
            formen << x.readElementText();
        else if (x.isEndElement() && x.name() == QLatin1String("translation"))
            break;
    }
    if (formen.isEmpty())
        return text;
    if (formen.contains(QString()))
        unfertig = true;
    return formen.join(QLatin1Char('|'));
}

// Every current entry; vanished and obsolete ones are left out.
inline QList<Eintrag> lesen(const QString& pfad)
{
    QList<Eintrag> liste;
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return liste;
    QXmlStreamReader x(&f);
    QString kontext;
    Eintrag e;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        if (x.name() == QLatin1String("name")) {
            kontext = x.readElementText();
        } else if (x.name() == QLatin1String("source")) {
            e = {kontext, x.readElementText(), {}, false};
        } else if (x.name() == QLatin1String("translation")) {
            const QStringView art = x.attributes().value(QLatin1String("type"));
            e.unfertig = art == QLatin1String("unfinished");
            if (art != QLatin1String("vanished") && art != QLatin1String("obsolete")) {
                e.uebersetzung = uebersetzungLesen(x, e.unfertig);
                liste << e;
            }
        }
    }
    return liste;
}
