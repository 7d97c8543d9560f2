#include "console/decouverte/ColonnesServeurUDP.h"

#include "console/decouverte/ReponseRechercheUDP.h"
#include "foundation/text/Format.h"

namespace vx {

namespace {

TColor CouleurVersion(TypeCompatibiliteApplications ANote, TColor ANormale) {
    switch (ANote) {
        case CA_MiseAJourObligatoire:
            return kCouleurMiseAJourObligatoire;
        case CA_VersionsIncompatibles:
        case CA_ApplicationsIncompatibles:
            return clRed;
        default:
            return ANormale;
    }
}

struct TDescriptionColonne {
    const char16_t* Nom;
    const ChaineRessource& Titre;
    std::int32_t Largeur;
};

TDescriptionColonne Description(TypeColonneServeurUDP AColonne) {
    switch (AColonne) {
        case TypeColonneServeurUDP::NomPoste:
            return {kColonneNomPoste, RechercheServeurParUDP_RS_TitrePoste, 162};
        case TypeColonneServeurUDP::NomBase:
            return {kColonneNomBase, RechercheServeurParUDP_RS_TitreNomBase, 390};
        case TypeColonneServeurUDP::Version:
            break;
    }
    return {kColonneVersion, RechercheServeurParUDP_RS_TitreVersion, 230};
}

class TColonneServeurUDP : public TInfoColonne {
public:
    TColonneServeurUDP(TXiServeurSignaleUDP& ATable, TypeColonneServeurUDP AColonne,
                       bool AAvecNomBase, const TDescriptionColonne& ADescription)
        : TInfoColonne(ADescription.Nom, ADescription.Largeur, u""),
          FTable(ATable),
          FColonne(AColonne),
          FAvecNomBase(AAvecNomBase) {
        const String titre = ChargerChaineRessource(ADescription.Titre);
        DefinirTitres(titre, titre);
    }

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const TypeAffichageServeurUDP* s = FTable.Contenu(ANumero);
        if (!s) return false;
        AInfos = InfosCelluleServeurUDP(*s, FColonne, FAvecNomBase);
        return true;
    }

private:
    TXiServeurSignaleUDP& FTable;
    TypeColonneServeurUDP FColonne;
    bool FAvecNomBase;
};

}  // namespace

TypeInfosCell InfosCelluleServeurUDP(const TypeAffichageServeurUDP& AServeur,
                                     TypeColonneServeurUDP AColonne, bool AAvecNomBase) {
    const bool connu = AServeur.GenreProduit != PZX_NONASSIGNE;
    String texte;
    std::int32_t fusion = 0;
    switch (AColonne) {
        case TypeColonneServeurUDP::NomPoste:
            if (!connu)
                texte = TexteAdresseServeurUDP(AServeur.Adresse);
            else
                texte = Format(ChargerChaineRessource(RechercheServeurParUDP_RS_PostePort_SD),
                               {AServeur.Hote.empty() ? TexteAdresseServeurUDP(AServeur.Adresse)
                                                      : AServeur.Hote,
                                static_cast<std::int64_t>(AServeur.PortTCP)});
            break;
        case TypeColonneServeurUDP::NomBase:
            if (connu) {
                texte = AServeur.NomBase;
            } else {
                texte = ChargerChaineRessource(RechercheServeurParUDP_RS_ServeurIndetermine);
                fusion = 2;
            }
            break;
        case TypeColonneServeurUDP::Version:
            if (connu)
                texte = AServeur.StrVersion;
            else if (!AAvecNomBase)
                texte = ChargerChaineRessource(RechercheServeurParUDP_RS_ServeurIndetermine);
            break;
    }
    TypeInfosCell c = TypeInfosCell::CreateStd(texte, taLeftJustify, u"");
    c.ColSpan = fusion;
    if (!connu) c.FFontStyle = TFontStyles{fsItalic};
    if (connu && AColonne == TypeColonneServeurUDP::Version)
        c.FFontColor = CouleurVersion(AServeur.VersionCompatible, c.FFontColor);
    return c;
}

std::unique_ptr<TInfoColonne> CreerColonneServeurUDP(TXiServeurSignaleUDP& ATable,
                                                     TypeColonneServeurUDP AColonne,
                                                     bool AAvecNomBase) {
    return std::make_unique<TColonneServeurUDP>(ATable, AColonne, AAvecNomBase,
                                                Description(AColonne));
}

}  // namespace vx
