#pragma once
// The options of a whole report (orientation, page header and footer,
// margins, preview zoom, copies for cutting) and of one printable element
// (title, fonts, margins of its texts, notes), read from and written to a
// property tree by key.

#include <array>
#include <vector>

#include "printing/imprimantes/ListeImprimantes.h"
#include "printing/options/MargesImpression.h"
#include "serialisation/proprietes/Proprietes.h"
#include "ui/window/Police.h"

namespace vx {

using TypeZoom = std::uint8_t;
inline constexpr TypeZoom kZoomMin = 20, kZoomMax = 240;

enum TypeGestionRenvoisImp : std::uint8_t {
    impRenvoisAucun,
    impRenvoisSousBloc,
    impRenvoisApresPage,
    impRenvoisCumulesALaFin
};

// A font's keys ("TailleSouhaitee", "TailleMin", "Nom") under ANoeud.
void LirePolice(const TProprietes& P, StringView ANoeud, TPoliceImpression& APolice);
void EcrirePolice(TProprietes& P, StringView ANoeud, const TPoliceImpression& APolice);

class TOptionsRapport {
public:
    TOptionsRapport();
    virtual ~TOptionsRapport() = default;

    virtual void LireProps(const TProprietes& P);
    virtual void EcrireProps(TProprietes& P) const;

    TypeZoom GetZoomApercu(TPrinterOrientation AOrientation) const {
        return FZoomApercu[AOrientation];
    }
    // Kept within 20..240.
    void SetZoomApercu(TPrinterOrientation AOrientation, int AZoom);
    // A header is printed: date or page number, a database or establishment
    // name that is not blank, or data of a temporary version.
    bool EnTetePagePresente() const;

    bool DebugTrace = false;
    bool DebugRectCanvas = false;
    TPrinterOrientation Orientation = poLandscape;
    String NomDuJob;
    int _CategorieImpression = 0;
    bool AvecDate = true;
    bool AvecPage = true;
    bool AvecBase = false;
    bool AvecPhoto = false;
    std::uint32_t NumeroPhoto = 0;
    bool AvecNomEtab = true;
    String EnteteGauche;
    bool AvecPied = true;
    std::vector<String> Pied;
    TMarges MargesPage;
    TMargesHautEtBas TaillesEnteteEtPied;
    TPoliceImpression PoliceEntete;
    TPoliceImpression PolicePied;
    TMargeVerticale MargePiedPage;
    String NomBase;
    String NomProduit;
    int NbRepetitionsPourMassicotage = 1;
    TGouttieres GouttieresMassicotage;
    bool InterdireSortie = false;
    bool VersionTemporaireOrigineClientServeur = false;
    bool AvecCopyright = true;
    bool IgnorerVXMessages = false;
    bool GraphicModeAdvanced = false;
    bool GestionRectoVerso = false;

private:
    std::array<TypeZoom, 2> FZoomApercu{100, 100};
};

class TRenduTitre {
public:
    TRenduTitre();
    TPoliceImpression Police;
    TFontStyles StylePolice{fsBold};
    TAlignment Alignement = taCenter;
    TMargeVerticale MargeTitre;
    TMargeVerticale MargeSousTitre;
};

class TOptionsImprimable {
public:
    TOptionsImprimable();
    virtual ~TOptionsImprimable() = default;

    virtual void LireProps(const TProprietes& P);
    virtual void EcrireProps(TProprietes& P) const;

    bool RenvoisSontDelegues = false;
    TRenduTitre RenduTitre;
    String Titre = u"Titre non précisé";
    TGouttieres GouttieresBlocs;
    TMarges MargesTexte;
    TPoliceImpression Police;
    bool EstRenvoisParBloc = false;
    TypeGestionRenvoisImp GestionRenvois = impRenvoisAucun;
    TPoliceImpression PoliceCommentaire;
    TMargeVerticale MargeCommentaire;
    std::uint32_t IdentModelePied = 0;
    std::uint32_t IdentModeleEnteteEtab = 0;
};

}  // namespace vx
