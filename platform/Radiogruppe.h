#pragma once
#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A captioned group of radio items, laid out evenly in columns and filled top to
// bottom, with the index of the chosen item.
class Radiogruppe : public QGroupBox {
    Q_OBJECT
public:
    Radiogruppe(const QString& titel, const QStringList& texte, int spalten, QWidget* eltern);

    QRadioButton* knopf(int index) const { return m_knoepfe.value(index); }
    QList<QWidget*> knoepfe() const;
    int itemIndex() const;
    // Selects an item as the program does; no click is reported.
    void setItemIndex(int index);

signals:
    // The user chose the item.
    void geklickt(int index);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void tabHalt();

    QList<QRadioButton*> m_knoepfe;
    QButtonGroup* m_gruppe;
    int m_spalten;
};
