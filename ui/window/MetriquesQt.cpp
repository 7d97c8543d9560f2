#include "ui/window/MetriquesQt.h"

#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

#include "ui/window/TexteGdi.h"

namespace vx {

namespace {

QString VersQString(StringView ATexte) {
    return QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
}

QFontMetrics Mesures(const QFont& APolice, QPaintDevice* APeripherique) {
    return APeripherique != nullptr ? QFontMetrics(APolice, APeripherique) : QFontMetrics(APolice);
}

}  // namespace

TMetriquesQt::TMetriquesQt(const QFont& APolice, QPaintDevice* APeripherique)
    : FPolice(APolice), FPeripherique(APeripherique), FMesures(Mesures(APolice, APeripherique)) {
    FAscent = FMesures.ascent();
    FDescent = FMesures.descent();
    // The em height is the font's pixel size; the rest of the cell is the
    // internal leading.
    FInterligne = std::max(0, FAscent + FDescent - FPolice.pixelSize());
    FLargeurMoyenne = std::max(1, FMesures.averageCharWidth());
}

int TMetriquesQt::Largeur(StringView ATexte) const {
    // The ellipsis is measured for every cut text: once per font.
    if (ATexte == kPointsSuspension) {
        if (FLargeurPoints < 0) FLargeurPoints = FMesures.horizontalAdvance(VersQString(ATexte));
        return FLargeurPoints;
    }
    return FMesures.horizontalAdvance(VersQString(ATexte));
}

std::vector<int> TMetriquesQt::Positions(StringView ATexte) const {
    std::vector<int> positions(ATexte.size() + 1, 0);
    if (ATexte.empty()) return positions;
    // One shaping of the whole text; the caret positions come from it.
    QTextLayout disposition(VersQString(ATexte), FPolice, FPeripherique);
    disposition.setCacheEnabled(true);
    disposition.beginLayout();
    QTextLine ligne = disposition.createLine();
    ligne.setNumColumns(static_cast<int>(ATexte.size()));
    disposition.endLayout();
    for (std::size_t i = 0; i <= ATexte.size(); ++i)
        positions[i] = static_cast<int>(std::lround(ligne.cursorToX(static_cast<int>(i))));
    return positions;
}

TRect TMetriquesQt::Encre(StringView ATexte) const {
    QPainterPath chemin;
    chemin.addText(0, FAscent, FPolice, VersQString(ATexte));
    const QRectF boite = chemin.boundingRect();
    if (boite.isEmpty()) return {};
    return {static_cast<int>(std::floor(boite.left())), static_cast<int>(std::floor(boite.top())),
            static_cast<int>(std::ceil(boite.right())),
            static_cast<int>(std::ceil(boite.bottom()))};
}

}  // namespace vx
