#include "ui/window/MetriquesQt.h"

#include <QPainterPath>
#include <QTextLayout>
#include <cmath>

namespace vx {

namespace {

QString VersQString(StringView ATexte) {
    return QString::fromUtf16(ATexte.data(), static_cast<qsizetype>(ATexte.size()));
}

QFont Resolue(const QFont& APolice, const QPaintDevice* APeripherique) {
    return APeripherique != nullptr ? QFont(APolice, APeripherique) : APolice;
}

}  // namespace

TMetriquesQt::TMetriquesQt(const QFont& APolice, const QPaintDevice* APeripherique)
    : FPolice(APolice), FPoliceResolue(Resolue(APolice, APeripherique)), FMesures(FPoliceResolue) {
    FAscent = FMesures.ascent();
    FDescent = FMesures.descent();
    // The em height is the font's pixel size; the rest of the cell is the
    // internal leading.
    FInterligne = std::max(0, FAscent + FDescent - FPolice.pixelSize());
    FLargeurMoyenne = std::max(1, FMesures.averageCharWidth());
}

namespace {
constexpr Char kPremierSimple = 0x20;
constexpr Char kFinSimple = 0x250;
}  // namespace

bool TMetriquesQt::MesurerSimple(StringView ATexte, std::vector<int>* APositions,
                                 int& ALargeur) const {
    for (Char c : ATexte)
        if (c < kPremierSimple || c >= kFinSimple) return false;
    if (FAvances.empty()) FAvances.assign(kFinSimple - kPremierSimple, -1);
    int x = 0;
    for (std::size_t i = 0; i < ATexte.size(); ++i) {
        if (APositions != nullptr) (*APositions)[i] = x;
        std::int16_t& avance = FAvances[ATexte[i] - kPremierSimple];
        if (avance < 0) {
            avance = static_cast<std::int16_t>(FMesures.horizontalAdvance(QChar(ATexte[i])));
            ++FAvancesConnues;
        }
        x += avance;
    }
    if (APositions != nullptr) (*APositions)[ATexte.size()] = x;
    ALargeur = x;
    return true;
}

int TMetriquesQt::Largeur(StringView ATexte) const {
    int largeur = 0;
    if (MesurerSimple(ATexte, nullptr, largeur)) return largeur;
    return FMesures.horizontalAdvance(VersQString(ATexte));
}

std::vector<int> TMetriquesQt::Positions(StringView ATexte) const {
    std::vector<int> positions(ATexte.size() + 1, 0);
    if (ATexte.empty()) return positions;
    int largeur = 0;
    if (MesurerSimple(ATexte, &positions, largeur)) return positions;
    // One shaping of the whole text, on one line that never wraps; the
    // caret positions come from it.
    QTextLayout disposition(VersQString(ATexte), FPoliceResolue);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    disposition.setTextOption(option);
    disposition.beginLayout();
    QTextLine ligne = disposition.createLine();
    ligne.setLineWidth(1e6);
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
