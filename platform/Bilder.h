#pragma once
#include <QImage>
#include <QString>

// Our pictures, stored as name.png and name@2x.png in the resources (":/bilder/").
namespace Bilder {

// The picture for a device pixel ratio: at 1 the 1x file as it is, at 2 the 2x
// file; between and above, the 2x file brought smoothly to the ratio. Its size in
// logical pixels is always that of the 1x picture. Null when there is no such picture.
QImage laden(const QString& name, qreal verhaeltnis);

} // namespace Bilder
