#pragma once
#include <QList>
#include <QRect>

class Leinwand;

// The album of n places after the first `gekauft` of these purchases: a place
// collected shows its number, the last one bought is framed.
void AlbumZeichnen(Leinwand& c, const QRect& platz, int bilder, const QList<int>& folge, int gekauft);
