#include "console/serveurhttp/delegation/FrameASDelegationAuthentification.h"

#include <algorithm>

#include "console/dialogues/BoutonsFiche.h"
#include "console/serveurhttp/entite/GestionServeurAdministreServeurHttpOV.h"
#include "console/serveurhttp/entite/RecensementServeurHttp.h"
#include "console/serveurhttp/publication/GestionASPublicationServeurHttp.h"
#include "foundation/text/Collation.h"
#include "foundation/text/Format.h"
#include "ui/controls/libelles/VXLabel.h"
#include "ui/controls/messages/I_MessageSimple.h"
#include "ui/drawing/images/CacheImages.h"
#include "ui/forms/conteneurs/GroupBox.h"
#include "ui/forms/interfaces/IMonsieurFiche.h"
#include "ui/grid/colonnes/InfoColonne.h"
#include "ui/grid/moteur/VelmontListe.h"
#include "ui/grid/panneau/VXSkinListe.h"
#include "ui/lists/XiTableAffListe.h"
#include "ui/window/Canvas.h"
#include "users/sessions/Type_SecretAuthentification.h"

namespace vx {

namespace {

// Sizes at 96 DPI.
constexpr int kLargeurFrame = 720;
constexpr int kHauteurListeParametres = 170;
constexpr int kLargeurActif = 50;
constexpr int kLargeurNomDelegation = 350;
constexpr int kLargeurColonneEspaces = 200;
constexpr int kLargeurColonneDelegation = 100;
constexpr int kHauteurRangee = 23;
// The column group of the protocol columns and "Aucune".
constexpr std::int32_t kGroupeDelegation = 1;

int Signe(int A) {
    return A < 0 ? -1 : A > 0 ? 1 : 0;
}

// Case counts: "CAS" before "cas" in the user's locale.
int ComparerChaines(const String& A, const String& B) {
    return Signe(ComparerSelonLocale(A, B));
}

String NomColonneProtocole(TypeDelegationAuthentification AProtocole) {
    return u"Delegation_" + NomProtocoleDelegation(AProtocole);
}

// The grid row ARow as a line of the served rows (from 1), 0 outside.
std::int32_t LigneDeRangee(TVXSkinListe* AListe, std::int32_t ARow) {
    const std::int32_t ligne = ARow - AListe->FixedRows() + 1;
    return ligne >= 1 ? ligne : 0;
}

class TInfoColonneParametreDelegation : public TInfoColonne {
public:
    TInfoColonneParametreDelegation(TFrameASDelegationAuthentification& AFrame, bool AActif,
                                    const String& ATitre, std::int32_t ALargeur)
        : TInfoColonne(AActif ? u"Actif" : u"NomDelegation", ALargeur, ATitre),
          FFrame(AFrame),
          FActif(AActif) {
        DefinirTitres(ATitre, ATitre);
        SetEditable(true);
    }

    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const TTableAffParametreDelegation& table = FFrame.Table();
        if (ANumero < 1 || ANumero > table.NombreLignes()) return false;
        const TypeAffParametreDelegation& ligne = table.Ligne(ANumero);
        if (ligne.EstProtocole()) {
            if (FActif) {
                if (!ligne.FAjoutPossible) return false;
                AInfos = TypeInfosCell::CreateOrnafontInfos(
                    TypeInfoChar::CreateBasic(kGlypheAjoutDelegation, clWindowText, efsNormal,
                                              rNormal),
                    taCenter, vaCenter, u"", taLeftJustify);
                AInfos.FHint = FFrame.TitreAjout(ANumero);
                return true;
            }
            AInfos = TypeInfosCell::CreateStd(ligne.StrProtocole(), taLeftJustify, u"");
            AInfos.FFontStyle.Inclure(fsBold);
            return true;
        }
        const auto& parametres = FFrame.Extension()->Parametres();
        const bool actif = ligne.FIndice >= 0 &&
                           static_cast<std::size_t>(ligne.FIndice) < parametres.size() &&
                           parametres[static_cast<std::size_t>(ligne.FIndice)].Actif;
        if (FActif) {
            AInfos =
                TypeInfosCell::CreateCoche(actif ? csCocheVerteAvecCadre : csPasDeCoche, false);
            return true;
        }
        AInfos = TypeInfosCell::CreateStd(
            ligne.FNom, taLeftJustify,
            ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_HintConfigurer));
        AInfos.AddElementsToCell({TElementInfo::CreateOrnafont(
                                     TypeInfoChar::CreateBasic(kGlypheParametresDelegation,
                                                               clWindowText, efsNormal, rNormal),
                                     vaCenter)},
                                 taRightJustify);
        return true;
    }

    TypeActionEdition GetActionEdition(std::uint32_t, std::int32_t) override { return aeClick; }

    // Each click runs one command and ends the editing.
    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        AToucheFinale = tvAucune;
        AContinuerEdition = false;
        const std::int32_t ligne = LigneDeRangee(FFrame.ListeParametresDelegations, ARow);
        const auto& affichees = FFrame.Table().LignesAffichees();
        if (ligne < 1 || static_cast<std::size_t>(ligne) > affichees.size()) return;
        const std::uint32_t numero = affichees[static_cast<std::size_t>(ligne - 1)];
        const bool protocole = FFrame.Table().Ligne(numero).EstProtocole();
        if (FActif)
            protocole ? FFrame.AjouterConfiguration(numero) : FFrame.ClicActif(numero);
        else
            protocole ? FFrame.BasculerDeploiement(numero) : FFrame.ModifierConfiguration(numero);
    }

private:
    TFrameASDelegationAuthentification& FFrame;
    bool FActif;
};

class TInfoColonneModeLoginEspace : public TInfoColonne {
public:
    TInfoColonneModeLoginEspace(TFrameASDelegationAuthentification& AFrame, const String& ATitre)
        : TInfoColonne(u"ModeLoginEspace", kLargeurColonneEspaces, ATitre), FFrame(AFrame) {
        DefinirTitres(ATitre, ATitre);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const auto& lignes = FFrame.Affectations();
        if (ANumero < 1 || ANumero > lignes.size()) return false;
        AInfos = TypeInfosCell::CreateStd(lignes[ANumero - 1].NomEspace, taLeftJustify, u"");
        return true;
    }

private:
    TFrameASDelegationAuthentification& FFrame;
};

class TInfoColonneDelegation : public TInfoColonne {
public:
    TInfoColonneDelegation(TFrameASDelegationAuthentification& AFrame,
                           TypeDelegationAuthentification AProtocole, const String& ATitre)
        : TInfoColonne(NomColonneProtocole(AProtocole), kLargeurColonneDelegation, ATitre),
          FFrame(AFrame),
          FProtocole(AProtocole) {
        DefinirTitres(ATitre, ATitre);
        SetEditable(true);
    }
    bool GetInfosCell(std::uint32_t ANumero, TListKlxDrawState&, TypeInfosCell& AInfos) override {
        const auto& lignes = FFrame.Affectations();
        if (ANumero < 1 || ANumero > lignes.size()) return false;
        const bool disponible = FFrame.CelluleDisponible(ANumero - 1, FProtocole);
        const bool choisie = lignes[ANumero - 1].TypeDelegation == FProtocole;
        AInfos = TypeInfosCell::CreateCoche(
            choisie ? (disponible ? csCocheVerteAvecCadre : csCocheGriseInactiveAvecCadre)
                    : csPasDeCoche,
            false);
        AInfos.NonEditable = !disponible;
        return true;
    }
    // An unavailable cell is drawn on a grey plate.
    void DessinerCellule(std::int32_t ACol, std::int32_t ARow, TRect& ARect,
                         TListKlxDrawState AState) override {
        const std::int32_t ligne = LigneDeRangee(FFrame.ListeAffectations, ARow);
        if (ligne >= 1 &&
            !FFrame.CelluleDisponible(static_cast<std::size_t>(ligne - 1), FProtocole))
            if (TCanvas* canvas = GetCanvas()) {
                canvas->Brush.Color = clBtnFace;
                canvas->Brush.Style = bsSolid;
                canvas->FillRect(ARect);
            }
        TInfoColonne::DessinerCellule(ACol, ARow, ARect, AState);
    }
    TypeActionEdition GetActionEdition(std::uint32_t, std::int32_t) override { return aeClick; }
    void AppliquerProcedureEdition(std::int32_t, std::int32_t ARow,
                                   TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override {
        AToucheFinale = tvAucune;
        AContinuerEdition = false;
        const std::int32_t ligne = LigneDeRangee(FFrame.ListeAffectations, ARow);
        if (ligne >= 1) FFrame.ChoisirDelegation(static_cast<std::size_t>(ligne - 1), FProtocole);
    }

private:
    TFrameASDelegationAuthentification& FFrame;
    TypeDelegationAuthentification FProtocole;
};

}  // namespace

String TypeAffParametreDelegation::StrProtocole() const {
    return Format(ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_Protocole_S),
                  {LibelleDelegationAuthentification(FProtocole)});
}

// The table of the configurations list.

void TTableAffParametreDelegation::Vider() {
    FLignes.clear();
    FAffichees.clear();
}

std::uint32_t TTableAffParametreDelegation::Ajouter(const TypeAffParametreDelegation& ALigne) {
    FLignes.push_back(ALigne);
    Trier();
    return NombreLignes();
}

TypeAffParametreDelegation& TTableAffParametreDelegation::Ligne(std::uint32_t ANumero) {
    return FLignes.at(ANumero - 1);
}

const TypeAffParametreDelegation& TTableAffParametreDelegation::Ligne(std::uint32_t ANumero) const {
    return FLignes.at(ANumero - 1);
}

bool TTableAffParametreDelegation::ModifierDeploiement(std::uint32_t ANumero, bool ADeploye) {
    if (ANumero < 1 || ANumero > NombreLignes()) return false;
    Ligne(ANumero).FEstDeploye = ADeploye;
    Trier();
    return true;
}

void TTableAffParametreDelegation::ModifierDeploiementTous(bool ADeploye) {
    for (TypeAffParametreDelegation& l : FLignes)
        if (l.EstProtocole()) l.FEstDeploye = ADeploye;
    Trier();
}

bool TTableAffParametreDelegation::EstToutDeploye() const {
    return std::none_of(FLignes.begin(), FLignes.end(), [](const TypeAffParametreDelegation& l) {
        return l.EstProtocole() && !l.FEstDeploye;
    });
}

void TTableAffParametreDelegation::Trier() {
    std::vector<std::uint32_t> protocoles;
    for (std::uint32_t n = 1; n <= NombreLignes(); ++n)
        if (Ligne(n).EstProtocole()) protocoles.push_back(n);
    const auto parTitre = [this](std::uint32_t A, std::uint32_t B) {
        return ComparerChaines(Ligne(A).StrProtocole(), Ligne(B).StrProtocole()) < 0;
    };
    std::stable_sort(protocoles.begin(), protocoles.end(), parTitre);
    FAffichees.clear();
    std::int32_t tri = 0;
    for (std::uint32_t p : protocoles) {
        TypeAffParametreDelegation& pere = Ligne(p);
        pere.FVisible = true;
        pere.FChampTri = ++tri;
        FAffichees.push_back(p);
        std::vector<std::uint32_t> fils;
        for (std::uint32_t n = 1; n <= NombreLignes(); ++n)
            if (Ligne(n).FNumeroPere == p) fils.push_back(n);
        std::stable_sort(fils.begin(), fils.end(), [this](std::uint32_t A, std::uint32_t B) {
            return ComparerChaines(Ligne(A).FNom, Ligne(B).FNom) < 0;
        });
        for (std::uint32_t f : fils) {
            TypeAffParametreDelegation& l = Ligne(f);
            l.FVisible = pere.FEstDeploye;
            l.FChampTri = ++tri;
            if (l.FVisible) FAffichees.push_back(f);
        }
    }
}

// The frame.

TFrameASDelegationAuthentification::TFrameASDelegationAuthentification(
    TComponent* AOwner, TGestionServeurAdministre* AEntite, IAttente* AAttente,
    IMonsieurFiche* AMonsieurFiche, IGestionCacheImages* ACacheImages,
    std::vector<TypeModeDeLogin> AModesDeLogin, std::vector<TypeOrdinalEspace> AEspaces,
    const String& ATitreExplication, const String& AExplication)
    : TVXSkinFrame(AOwner),
      FEntite(AEntite),
      FExtension(AEntite->GetExtension<TGestionASDelegationsAuthentification>()),
      FAttente(AAttente),
      FMonsieurFiche(AMonsieurFiche),
      FCacheImages(ACacheImages),
      FModesDeLogin(std::move(AModesDeLogin)),
      FEspaces(std::move(AEspaces)),
      FTitreExplication(ATitreExplication),
      FExplication(AExplication),
      FSourceParametres(Creer<TInterfaceurListe>(nullptr)),
      FSourceAffectations(Creer<TInterfaceurListe>(nullptr)) {
    SetBounds(0, 0, kLargeurFrame, 520);
}

void TFrameASDelegationAuthentification::Construire() {
    grpDelegations = PlacerAligne<TVXGroupBox>(this, this, u"grpDelegations", alClient);
    LabelExplication = PlacerAligne<TVXLabel>(this, grpDelegations, u"LabelExplication", alTop);
    LabelExplication->SetWordWrap(true);
    ListeParametresDelegations =
        PlacerAligne<TVXSkinListe>(this, grpDelegations, u"ListeParametresDelegations", alTop);
    LabelModeLoginEspaces =
        PlacerAligne<TVXLabel>(this, grpDelegations, u"LabelModeLoginEspaces", alTop);
    ListeAffectations =
        PlacerAligne<TVXSkinListe>(this, grpDelegations, u"ListeAffectations", alTop);
    InitialiserLibelles();

    LabelExplication->SetCaption(
        FTitreExplication.empty() ? FExplication : FTitreExplication + u"\r\n" + FExplication);
    FEntite->AjouterActualisable(this, false);

    // The assignment rows: the login modes, then the spaces.
    for (TypeModeDeLogin mode : FModesDeLogin) {
        TypeAffDelegationParEspace ligne;
        ligne.NomEspace = GetLibelleModeDeLogin(mode);
        ligne.ModeDeLogin = mode;
        FAffectations.push_back(ligne);
    }
    for (TypeOrdinalEspace espace : FEspaces) {
        TypeAffDelegationParEspace ligne;
        ligne.NomEspace = GetLibelleEspace(espace);
        ligne.EstUnEspace = true;
        ligne.Espace = espace;
        FAffectations.push_back(ligne);
    }

    // The configurations list: its lines are the table's shown rows.
    FSourceParametres->ServirLignesPlates(
        [this](std::int32_t ALigne) -> std::uint32_t {
            const auto& affichees = FTable.LignesAffichees();
            return ALigne >= 1 && static_cast<std::size_t>(ALigne) <= affichees.size()
                       ? affichees[static_cast<std::size_t>(ALigne - 1)]
                       : 0u;
        },
        [this](std::uint32_t ACle) -> std::int32_t {
            const auto& affichees = FTable.LignesAffichees();
            const auto it = std::find(affichees.begin(), affichees.end(), ACle);
            return it == affichees.end() ? 0
                                         : static_cast<std::int32_t>(it - affichees.begin()) + 1;
        });
    ListeParametresDelegations->SetHeight(kHauteurListeParametres);
    ListeParametresDelegations->SetKlxOptions({AvecSuppression, AvecModification});
    ListeParametresDelegations->SetEditable(true);
    ListeParametresDelegations->SetFixedCols(0);
    ListeParametresDelegations->SetFixedRows(1);
    ListeParametresDelegations->AjouterColonne(std::make_unique<TInfoColonneParametreDelegation>(
        *this, true, ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_Actif),
        kLargeurActif));
    ListeParametresDelegations->AjouterColonne(std::make_unique<TInfoColonneParametreDelegation>(
        *this, false, ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_NomDelegation),
        kLargeurNomDelegation));
    ListeParametresDelegations->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceParametres.get()));
    ListeParametresDelegations->SurSuppression = [this](TControl*) {
        if (ListeParametresDelegations->GetNombreSelections() < 1) return;
        const std::uint32_t ligne = ListeParametresDelegations->GetLigneSelectionnee(1);
        const auto& affichees = FTable.LignesAffichees();
        if (ligne < 1 || ligne > affichees.size()) return;
        SupprimerConfiguration(affichees[ligne - 1]);
    };

    // The assignment list: one line per row.
    const auto nombre = static_cast<std::int32_t>(FAffectations.size());
    FSourceAffectations->ServirLignesPlates(
        [nombre](std::int32_t ALigne) {
            return ALigne >= 1 && ALigne <= nombre ? static_cast<std::uint32_t>(ALigne) : 0u;
        },
        [nombre](std::uint32_t ACle) {
            return ACle >= 1 && static_cast<std::int32_t>(ACle) <= nombre
                       ? static_cast<std::int32_t>(ACle)
                       : 0;
        });
    ListeAffectations->SetEditable(true);
    ListeAffectations->SetFixedCols(0);
    // The group's title, then the columns' titles.
    ListeAffectations->SetFixedRows(2);
    ListeAffectations->AjouterColonne(
        std::make_unique<TInfoColonneModeLoginEspace>(*this, GetTitreColonneAffectations()));
    for (TypeDelegationAuthentification protocole : kProtocolesGeres)
        if (ProtocoleOffert(protocole)) FColonnes.push_back(protocole);
    FColonnes.push_back(daAucune);
    for (TypeDelegationAuthentification protocole : FColonnes) {
        const String titre =
            protocole == daAucune
                ? ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_Aucune)
                : LibelleDelegationAuthentification(protocole);
        ListeAffectations->AjouterColonne(
            std::make_unique<TInfoColonneDelegation>(*this, protocole, titre));
    }
    const String titreGroupe =
        ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_GroupeDelegation);
    bool premier = true;
    for (TypeDelegationAuthentification protocole : FColonnes) {
        ListeAffectations->Grille()->DefinirGroupeColonnes(
            NomColonneProtocole(protocole), kGroupeDelegation, 0, premier ? titreGroupe : String());
        premier = false;
    }
    ListeAffectations->SetInterfaceur(RefPtr<IInterfaceurListe>(FSourceAffectations.get()));
    ListeAffectations->SetNombreLignes(nombre, 0, 0);
    ListeAffectations->SetHeight((nombre + 2) * kHauteurRangee + 34);

    FConstruit = true;
    Actualiser();
}

TFrameASDelegationAuthentification::~TFrameASDelegationAuthentification() {
    *FVie = false;
    if (ListeParametresDelegations) ListeParametresDelegations->SetInterfaceur(nullptr);
    if (ListeAffectations) ListeAffectations->SetInterfaceur(nullptr);
    FTable.Vider();
    FAffectations.clear();
    if (FConstruit) FEntite->EnleverActualisable(this, false);
}

HRESULT TFrameASDelegationAuthentification::QueryInterface(const TGUID& AIid, void** AObjet) {
    if (AIid == IActualisable::IID || AIid == IInterface::IID) {
        *AObjet = static_cast<IActualisable*>(this);
        return S_OK;
    }
    *AObjet = nullptr;
    return E_NOINTERFACE;
}

void TFrameASDelegationAuthentification::InitialiserLibelles() {
    grpDelegations->SetCaption(
        ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_GestionDelegations));
    LabelModeLoginEspaces->SetCaption(
        ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_ChoixModeConnexion));
}

String TFrameASDelegationAuthentification::GetTitreColonneAffectations() {
    return ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_ModeDeConnexion);
}

bool TFrameASDelegationAuthentification::ProtocoleOffert(
    TypeDelegationAuthentification AProtocole) const {
    return FExtension && (!FExtension->GetEspacesProtocole(AProtocole).EstVide() ||
                          !FExtension->GetModesDeLoginProtocole(AProtocole).EstVide());
}

void TFrameASDelegationAuthentification::Actualiser() {
    if (!FConstruit) return;
    FEstPublie = EstPublie();
    FTable.Vider();
    if (FExtension) {
        std::uint32_t numeros[kNombreProtocolesDelegation] = {};
        for (TypeDelegationAuthentification protocole : kProtocolesGeres) {
            if (!ProtocoleOffert(protocole)) continue;
            TypeAffParametreDelegation ligne;
            ligne.FProtocole = protocole;
            ligne.FNom = ligne.StrProtocole();
            ligne.FEstDeploye = true;
            ligne.FAjoutPossible = true;
            numeros[protocole] = FTable.Ajouter(ligne);
        }
        const auto& parametres = FExtension->Parametres();
        for (std::size_t i = 0; i < parametres.size(); ++i) {
            const TypeDelegationAuthentification protocole = parametres[i].Protocole;
            TypeAffParametreDelegation ligne;
            ligne.FProtocole = protocole;
            ligne.FNumeroPere = numeros[protocole];
            ligne.FNom = parametres[i].Nom;
            ligne.FIndice = static_cast<std::int32_t>(i);
            // A configuration of a protocol without its row would read as one.
            if (ligne.FNumeroPere == 0) continue;
            FTable.Ajouter(ligne);
            if (!FExtension->AjoutConfigurationPossible(protocole))
                FTable.Ligne(numeros[protocole]).FAjoutPossible = false;
        }
    }
    ListeParametresDelegations->SetNombreLignes(
        static_cast<std::int32_t>(FTable.LignesAffichees().size()), 0, 0);
    ListeParametresDelegations->Invalidate();

    ListeAffectations->SetEnabled(!FEstPublie);
    if (FExtension)
        for (TypeDelegationAuthentification protocole : kProtocolesGeres) {
            const TypeModesDeLogin modes = FExtension->GetModesDeLoginConfiguration(protocole);
            const TypeOrdinauxEspaces espaces = FExtension->GetEspacesConfiguration(protocole);
            for (TypeAffDelegationParEspace& ligne : FAffectations)
                if (ligne.EstUnEspace ? espaces.Contient(ligne.Espace)
                                      : modes.Contient(ligne.ModeDeLogin))
                    ligne.TypeDelegation = protocole;
        }
    ListeAffectations->Invalidate();
}

bool TFrameASDelegationAuthentification::Refuser() {
    if (!EstPublie()) return false;
    I_MessageSimple::AfficherErreur(
        ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_CommandeIndisponible));
    return true;
}

const TypeGestionParametreDelegationAuth* TFrameASDelegationAuthentification::Configuration(
    std::uint32_t ANumero) const {
    if (!FExtension || ANumero < 1 || ANumero > FTable.NombreLignes()) return nullptr;
    const TypeAffParametreDelegation& ligne = FTable.Ligne(ANumero);
    const auto& parametres = FExtension->Parametres();
    if (ligne.EstProtocole() || ligne.FIndice < 0 ||
        static_cast<std::size_t>(ligne.FIndice) >= parametres.size())
        return nullptr;
    return &parametres[static_cast<std::size_t>(ligne.FIndice)];
}

String TFrameASDelegationAuthentification::TitreFenetre(
    const TypeAffParametreDelegation& ALigne) const {
    return Format(ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_TitreFenetre_S),
                  {ALigne.StrProtocole()});
}

String TFrameASDelegationAuthentification::TitreAjout(std::uint32_t ANumero) const {
    return ANumero >= 1 && ANumero <= FTable.NombreLignes() ? TitreFenetre(FTable.Ligne(ANumero))
                                                            : String();
}

void TFrameASDelegationAuthentification::ClicActif(std::uint32_t ANumero) {
    const TypeGestionParametreDelegationAuth* configuration = Configuration(ANumero);
    if (!configuration) return;
    if (Refuser()) return;
    // Copies: the refresh rebuilds the rows.
    const TypeDelegationAuthentification protocole = configuration->Protocole;
    const TGUID id = configuration->IdParametres;
    FExtension->AffecterActif(protocole, id, !configuration->Actif);
    Actualiser();
}

void TFrameASDelegationAuthentification::AjouterConfiguration(std::uint32_t ANumero) {
    if (ANumero < 1 || ANumero > FTable.NombreLignes()) return;
    const TypeAffParametreDelegation ligne = FTable.Ligne(ANumero);
    if (!ligne.EstProtocole() || !ligne.FAjoutPossible) return;
    if (Refuser()) return;
    CreerDelegation(ligne.FProtocole, TitreFenetre(ligne));
}

void TFrameASDelegationAuthentification::ModifierConfiguration(std::uint32_t ANumero) {
    const TypeGestionParametreDelegationAuth* configuration = Configuration(ANumero);
    if (!configuration) return;
    const PFournisseurInformationDelegation fournisseur = configuration->FournisseurInformation;
    ModifierDelegation(fournisseur.get(), TitreFenetre(FTable.Ligne(ANumero)));
}

void TFrameASDelegationAuthentification::SupprimerConfiguration(std::uint32_t ANumero) {
    const TypeGestionParametreDelegationAuth* configuration = Configuration(ANumero);
    if (!configuration) return;
    if (Refuser()) return;
    String question;
    if (!FTitreExplication.empty()) question = FTitreExplication + u"\r\n\r\n";
    question +=
        Format(ChargerChaineRessource(FrameAS_DelegationAuthentification_RS_ConfirmerSuppression_S),
               {FTable.Ligne(ANumero).FNom});
    const TypeDelegationAuthentification protocole = configuration->Protocole;
    const TGUID id = configuration->IdParametres;
    const std::shared_ptr<bool> vie = FVie;
    if (I_MessageSimple::DemanderConfirmation(question, String()) != kResultatOui || !*vie) return;
    FExtension->SupprimerConfiguration(protocole, id);
    Actualiser();
}

void TFrameASDelegationAuthentification::BasculerDeploiement(std::uint32_t ANumero) {
    if (ANumero < 1 || ANumero > FTable.NombreLignes()) return;
    if (!FTable.Ligne(ANumero).EstProtocole()) return;
    FTable.ModifierDeploiement(ANumero, !FTable.Ligne(ANumero).FEstDeploye);
    ListeParametresDelegations->SetNombreLignes(
        static_cast<std::int32_t>(FTable.LignesAffichees().size()), 0, 0);
    ListeParametresDelegations->Invalidate();
}

bool TFrameASDelegationAuthentification::OuvrirFenetreParametres(
    IFournisseurInformationDelegation* AFournisseur, const String& ATitre) {
    if (!AFournisseur) return false;
    std::unique_ptr<IFrameASParametresDelegation> fenetre = AFournisseur->CreerFenetreParametres();
    if (!fenetre) return false;
    fenetre->Initialiser(EstPublie(), ATitre, FExtension->Certificat().get());
    const std::shared_ptr<bool> vie = FVie;
    const bool valide = fenetre->Executer();
    if (!*vie) return false;
    if (valide && fenetre->CertificatAbandonne()) FExtension->AffecterEmpreinteCertificat(nullptr);
    return valide;
}

void TFrameASDelegationAuthentification::CreerDelegation(TypeDelegationAuthentification AProtocole,
                                                         const String& ATitre) {
    if (!FExtension) return;
    const PFournisseurInformationDelegation fournisseur =
        FExtension->CreerFournisseurNouvelleConfiguration(AProtocole);
    if (!fournisseur) return;
    if (!OuvrirFenetreParametres(fournisseur.get(), ATitre)) return;
    FExtension->CreerParametres(fournisseur.get());
    Actualiser();
}

void TFrameASDelegationAuthentification::ModifierDelegation(
    IFournisseurInformationDelegation* AFournisseur, const String& ATitre) {
    if (!FExtension) return;
    // The provider outlives the refreshes its window may cause.
    const PFournisseurInformationDelegation fournisseur(AFournisseur);
    if (!OuvrirFenetreParametres(fournisseur.get(), ATitre)) return;
    FExtension->ModifierParametres(fournisseur.get());
    Actualiser();
}

bool TFrameASDelegationAuthentification::CelluleDisponible(
    std::size_t AIndice, TypeDelegationAuthentification AProtocole) const {
    if (AIndice >= FAffectations.size()) return false;
    if (AProtocole == daAucune) return true;
    if (!FExtension || !FExtension->ProtocoleActif(AProtocole)) return false;
    const TypeAffDelegationParEspace& ligne = FAffectations[AIndice];
    return ligne.EstUnEspace
               ? FExtension->GetEspacesProtocole(AProtocole).Contient(ligne.Espace)
               : FExtension->GetModesDeLoginProtocole(AProtocole).Contient(ligne.ModeDeLogin);
}

void TFrameASDelegationAuthentification::ChoisirDelegation(
    std::size_t AIndice, TypeDelegationAuthentification AProtocole) {
    if (EstPublie() || !CelluleDisponible(AIndice, AProtocole)) return;
    FAffectations[AIndice].TypeDelegation = AProtocole;
    EnregistrerAffectations();
}

void TFrameASDelegationAuthentification::EnregistrerAffectations() {
    AppliquerReglesAffectations();
    ParProtocoleDelegation<TypeModesDeLogin> modes{};
    ParProtocoleDelegation<TypeOrdinauxEspaces> espaces{};
    for (TypeDelegationAuthentification protocole : kProtocolesGeres)
        for (const TypeAffDelegationParEspace& ligne : FAffectations) {
            if (ligne.TypeDelegation != protocole) continue;
            if (ligne.EstUnEspace)
                espaces[protocole].Inclure(ligne.Espace);
            else
                modes[protocole].Inclure(ligne.ModeDeLogin);
        }
    FExtension->AffecterModesDeLoginOuEspaces(modes, espaces);
    Actualiser();
}

// The web server's variant.

TFrameDelegationAuthentificationHttpOV::TFrameDelegationAuthentificationHttpOV(
    TComponent* AOwner, TGestionServeurAdministre* AEntite, IAttente* AAttente,
    IMonsieurFiche* AMonsieurFiche, IGestionCacheImages* ACacheImages)
    : TFrameASDelegationAuthentification(
          AOwner, AEntite, AAttente, AMonsieurFiche, ACacheImages, {}, EspacesServeurHttp(),
          ChargerChaineRessource(FrameDelegationAuthentificationHttpOV_RS_Titre),
          ChargerChaineRessource(FrameDelegationAuthentificationHttpOV_RS_Explication)),
      FPublication(AEntite->GetExtension<TGestionASPublicationServeurHttp>()) {
    SetName(u"FrameDelegationAuthentificationHttpOV");
    Construire();
}

const std::vector<TypeOrdinalEspace>& TFrameDelegationAuthentificationHttpOV::EspacesServeurHttp() {
    static const std::vector<TypeOrdinalEspace> espaces{3, 0, 7, 8, 1, 13, 14, 2};
    return espaces;
}

bool TFrameDelegationAuthentificationHttpOV::EstPublie() {
    return FPublication && FPublication->Infos().Publie;
}

String TFrameDelegationAuthentificationHttpOV::GetTitreColonneAffectations() {
    return ChargerChaineRessource(FrameDelegationAuthentificationHttpOV_RS_Espaces);
}

void TFrameDelegationAuthentificationHttpOV::InitialiserLibelles() {
    TFrameASDelegationAuthentification::InitialiserLibelles();
    LabelModeLoginEspaces->SetCaption(
        ChargerChaineRessource(FrameDelegationAuthentificationHttpOV_RS_ChoixEspace));
}

String TFrameDelegationAuthentificationHttpOV::GetLibelleEspace(TypeOrdinalEspace AEspace) {
    switch (AEspace) {
        case 3:
            return u"Accueil";
        case 0:
            return u"Espace Enseignants";
        case 7:
            return u"Espace Secrétariat";
        case 8:
            return u"Espace Appariteurs";
        case 1:
            return u"Espace Etudiants";
        case 13:
            return u"Espace Parents";
        case 14:
            return u"Espace Entreprises";
        case 2:
            return u"Espace Invités";
        default:
            return {};
    }
}

// The home page keeps a delegation only when every space but the guests'
// uses that same one.
void TFrameDelegationAuthentificationHttpOV::AppliquerReglesAffectations() {
    constexpr TypeOrdinalEspace kAccueil = 3, kInvites = 2;
    std::size_t n = 0;
    std::size_t compte[kNombreProtocolesDelegation] = {};
    for (const TypeAffDelegationParEspace& ligne : FAffectations) {
        if (ligne.EstUnEspace && ligne.Espace == kInvites) continue;
        ++n;
        ++compte[ligne.TypeDelegation];
    }
    bool partage = compte[daAucune] == 0;
    for (TypeDelegationAuthentification protocole : kProtocolesGeres)
        if (compte[protocole] > 0 && compte[protocole] < n) partage = false;
    if (partage) return;
    for (TypeAffDelegationParEspace& ligne : FAffectations)
        if (ligne.EstUnEspace && ligne.Espace == kAccueil) ligne.TypeDelegation = daAucune;
}

TInstanciateurFrameASDelegationAuthentificationHttpOV::
    TInstanciateurFrameASDelegationAuthentificationHttpOV(TGestionServeurAdministre* AEntite,
                                                          IAttente* AAttente,
                                                          IMonsieurFiche* AMonsieurFiche,
                                                          IGestionCacheImages* ACacheImages)
    : TInstanciateurFrameAS(AEntite),
      FAttente(AAttente),
      FMonsieurFiche(AMonsieurFiche),
      FCacheImages(ACacheImages) {}

std::unique_ptr<TControl> TInstanciateurFrameASDelegationAuthentificationHttpOV::CreerFrame(
    TComponent* AOwner) {
    auto* entite = dynamic_cast<TGestionServeurAdministre*>(Entite());
    if (!entite) return nullptr;
    return std::make_unique<TFrameDelegationAuthentificationHttpOV>(
        AOwner, entite, FAttente.get(), FMonsieurFiche.get(), FCacheImages.get());
}

void InscrireFrameDelegationServeurHttp() {
    RecensementServeurHttp::DefinirCadre(
        CadreServeurHttp::DeleguerAuthentification,
        [](TGestionServeurAdministreServeurHttpOV& AEntite) {
            const TypeServicesServeurHttp& services = AEntite.Services();
            return RefPtr<IInstanciateurFrameAS>(
                Creer<TInstanciateurFrameASDelegationAuthentificationHttpOV>(
                    &AEntite, services.Attente.get(), services.MonsieurFiche.get(),
                    services.CacheImages.get()));
        });
}

}  // namespace vx
