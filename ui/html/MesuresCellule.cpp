// The measures of a table cell's content kept for one pass of table
// layouts (see MesuresCellule.h).

#include "ui/html/MesuresCellule.h"

#include <functional>

namespace vx {

// The values are given by position, so their order must stay that of TDepart's members.
TMesuresCellule::TDepart TMesuresCellule::DepartDe(const THtmlDocument& ADocument,
                                                   const TRect& ARect) {
    return {ARect,
            ADocument.FDrawOptions,
            ADocument.FCurrentUlOl,
            ADocument.FLiCounter,
            ADocument.FLiLeftSpace,
            ADocument.FLiIndent,
            ADocument.FOlSequence,
            ADocument.FTextHappened};
}

// Puts back all that DepartDe read from the document. The rect is not document state: the caller
// hands it to the layout itself.
void TMesuresCellule::Reprendre(THtmlDocument& ADocument, const TDepart& ADepart) {
    ADocument.FDrawOptions = ADepart.Options;
    ADocument.FCurrentUlOl = ADepart.CurrentUlOl;
    ADocument.FLiCounter = ADepart.LiCounter;
    ADocument.FLiLeftSpace = ADepart.LiLeftSpace;
    ADocument.FLiIndent = ADepart.LiIndent;
    ADocument.FOlSequence = ADepart.OlSequence;
    ADocument.FTextHappened = ADepart.TextHappened;
}

// Covers the same members as the defaulted equality, so equal starts hash alike. A member added to
// TDepart takes part in the comparison by itself, but has to be added here to spread the keys.
std::size_t TMesuresCellule::THachage::operator()(const TDepart& ADepart) const {
    std::size_t h = 0;
    const auto melanger = [&h](std::uint64_t AValeur) {
        h ^= std::hash<std::uint64_t>()(AValeur) + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2);
    };
    melanger(static_cast<std::uint32_t>(ADepart.Rect.Left));
    melanger(static_cast<std::uint32_t>(ADepart.Rect.Top));
    melanger(static_cast<std::uint32_t>(ADepart.Rect.Right));
    melanger(static_cast<std::uint32_t>(ADepart.Rect.Bottom));
    melanger(ADepart.Options.Bits());
    melanger(reinterpret_cast<std::uintptr_t>(ADepart.CurrentUlOl));
    melanger(static_cast<std::uint32_t>(ADepart.LiCounter));
    melanger(static_cast<std::uint32_t>(ADepart.LiLeftSpace));
    melanger(static_cast<std::uint32_t>(ADepart.LiIndent));
    // The two flags share one value on separate bits: both set give 3, TextHappened alone gives 2.
    melanger((ADepart.OlSequence ? 1u : 0u) | (ADepart.TextHappened ? 2u : 0u));
    return h;
}

void TMesuresCellule::Ouvrir(const THtmlDocument& ADocument) {
    // Measures hold for one pass only. The first request of a new pass drops them along with both
    // flags, which makes the remembered starts void without clearing them.
    if (FPasse == ADocument.FPasseTables) return;
    FPasse = ADocument.FPasseTables;
    FMesures.clear();
    FDemande = false;
    FContenu = false;
}

bool TMesuresCellule::Demander(THtmlDocument& ADocument, THtmlBlock& ACellule, const TRect& ARect,
                               bool ALignes, std::uint64_t ASequence, TResultat& AResultat) {
    Ouvrir(ADocument);
    // Noted before the lookup, so that DerniereDemande also reports a request answered from
    // memory. On a miss, Debuter takes its start from FDerniere, so it has to follow this call
    // directly.
    FDemande = true;
    FDerniere = DepartDe(ADocument, ARect);
    FDerniereAvecLignes = ALignes;
    FDerniereSequence = ASequence;
    const auto trouvee = FMesures.find(FDerniere);
    if (trouvee == FMesures.end()) return false;
    const TMesure& m = trouvee->second;
    // Records started afresh get the lines of that layout, which only a
    // layout that recorded them knows.
    if (ACellule.FLinesInfo) {
        // The layout then runs again and Noter overwrites this entry, now with lines. A measure
        // that has lines also serves requests without them.
        if (!m.LignesNotees) return false;
        *ACellule.FLinesInfo = m.Lignes;
        ACellule.FWordsCount = m.Mots;
    }
    // The walk sets the right edge of the cell's lines first.
    ACellule.FDroiteLignes = ARect.Right;
    // The counts move as the layout moved them, so that an enclosing
    // layout being noted sees that its content set them.
    if (m.Teste) {
        // One step is enough, as Noter only compares for inequality: an enclosing layout that
        // began at 7 finds 8 and knows the flag was set inside it.
        ADocument.FSizeOverflow = m.Debordement;
        ++ADocument.FTestsDebordement;
    }
    if (m.FondChange) {
        ADocument.FBckUpBrushColor = m.Fond;
        ++ADocument.FChangementsFond;
    }
    ADocument.FBrushColor = m.Brosse;
    ADocument.FCouleurPolice = m.CouleurPolice;
    ADocument.FCurrContent = m.Courant;
    ADocument.FPolice = m.Police;
    ADocument.FCurrTxtSize = m.TailleEspace;
    // The layout gives the walk's state back with the line state reset.
    ADocument.ResetLineState();
    AResultat = m.Resultat;
    return true;
}

void TMesuresCellule::Debuter(const THtmlDocument& ADocument, std::uint64_t ASequence) {
    // The start is copied because FDerniere may move on before Noter files the result under it.
    FEnCours = FDerniere;
    // Until Noter runs, the content is half written and ContenuAJour must not vouch for it.
    FContenu = false;
    FContenuDebut = ASequence;
    FTestsAvant = ADocument.FTestsDebordement;
    FFondsAvant = ADocument.FChangementsFond;
}

void TMesuresCellule::Noter(const THtmlDocument& ADocument, const THtmlBlock& ACellule,
                            const TResultat& AResultat) {
    TMesure& m = FMesures[FEnCours];
    m.Resultat = AResultat;
    m.LignesNotees = ACellule.FLinesInfo != nullptr;
    if (m.LignesNotees) {
        m.Lignes = *ACellule.FLinesInfo;
        m.Mots = ACellule.FWordsCount;
    }
    // The flag and the brush are copied either way, but Demander gives them back only where these
    // comparisons found a change.
    m.Teste = ADocument.FTestsDebordement != FTestsAvant;
    m.Debordement = ADocument.FSizeOverflow;
    m.FondChange = ADocument.FChangementsFond != FFondsAvant;
    m.Fond = ADocument.FBckUpBrushColor;
    m.Brosse = ADocument.FBrushColor;
    m.CouleurPolice = ADocument.FCouleurPolice;
    m.Courant = ADocument.FCurrContent;
    m.Police = ADocument.FPolice;
    m.TailleEspace = ADocument.FCurrTxtSize;
    FContenu = true;
    FContenuDepart = FEnCours;
    FContenuFin = ADocument.FSequenceTables;
}

bool TMesuresCellule::DerniereDemande(const THtmlDocument& ADocument, TDepart& ADepart,
                                      bool& ALignes, std::uint64_t& ASequence) const {
    // A cell not asked in the current pass still carries the flag of an earlier one, hence the
    // comparison of passes. On false the outputs are left untouched.
    if (!FDemande || FPasse != ADocument.FPasseTables) return false;
    ADepart = FDerniere;
    ALignes = FDerniereAvecLignes;
    ASequence = FDerniereSequence;
    return true;
}

bool TMesuresCellule::ContenuAJour() const {
    // If widths 300 and 200 were laid out and 300 is then answered from memory, the content still
    // holds 200's writes and this is false. The pass is not checked here, so the answer counts
    // only once DerniereDemande gave true.
    return FContenu && FContenuDepart == FDerniere;
}

}  // namespace vx
