#include "transport/chiffrement/Type_ChiffrementBase.h"

#include "foundation/core/Exception.h"
#include "platform/memoire/TexteSecret.h"
#include "serialisation/options/jeux/OptionsLibrairies.h"

namespace vx {

namespace {

bool GenreValide(int AGenre) {
    return AGenre == kGenreNormal || AGenre == kGenreSensible;
}

IChiffreur& ChiffreurExige(const PChiffreur& AChiffreur) {
    if (!AChiffreur) throw Exception(Type_ChiffrementBase_RS_ChiffreurNonAssigne);
    return *AChiffreur;
}

IChiffreurBase& ChiffreurBaseExige(IChiffreurBase* AChiffreur) {
    if (!AChiffreur) throw Exception(Type_ChiffrementBase_RS_ChiffreurNonAssigne);
    return *AChiffreur;
}

// The stored cipher of the kind, or the one in force when there is none.
PChiffreur ChiffreurLecture(IChiffreurBase& AChiffreur, int AGenre) {
    PChiffreur c = AChiffreur.ChiffreurSelonNiveau(kNiveauStocke, AGenre);
    return c ? c : AChiffreur.ChiffreurSelonNiveau(kNiveauEnVigueur, AGenre);
}

Octets Rechiffrer(const Octets& AValeur, const PChiffreur& ADepuis, const PChiffreur& AVers) {
    const plateforme::TexteSecret texte(
        TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(AValeur, &ChiffreurExige(ADepuis)));
    return TypeValeurChaineChiffree::ChiffrerTexteAvecChiffreur(texte, AVers.get());
}

void VerifierLecture(const Octets& AValeur, IChiffreurBase& AChiffreur, int AGenre) {
    if (!OptionsLibrairies().netbase.VerifierDechiffrementALaLecture) return;
    const plateforme::TexteSecret texte(TypeValeurChaineChiffree::DechiffrerTexteAvecChiffreur(
        AValeur, AChiffreur.ChiffreurSelonNiveau(kNiveauEnVigueur, AGenre).get()));
}

}  // namespace

PChiffreur TChiffreurBase::ChiffreurNormal(bool ADonneesStockees) {
    return ChiffreurSelonNiveau(ADonneesStockees ? kNiveauStocke : kNiveauEnVigueur, kGenreNormal);
}

PChiffreur TChiffreurBase::ChiffreurSensible(bool ADonneesStockees) {
    return ChiffreurSelonNiveau(ADonneesStockees ? kNiveauStocke : kNiveauEnVigueur,
                                kGenreSensible);
}

void TChiffreurBase::AffecterGestionSecret(PGestionSecret AGestionSecret) {
    FGestionSecret = std::move(AGestionSecret);
}

bool TChiffreurBase::RechiffrementNecessaire() {
    return FGestionSecret && FGestionSecret->RechiffrementNecessaire();
}

PChiffreur TChiffreurBase::ChiffreurSelonNiveau(int ANiveau, int AGenre) {
    if (!FGestionSecret || !GenreValide(AGenre)) return nullptr;
    if (ANiveau == kNiveauStocke) return FGestionSecret->ChiffreurStocke(AGenre);
    if (ANiveau == kNiveauEnVigueur) return FGestionSecret->ChiffreurEnVigueur(AGenre);
    return nullptr;
}

void TChiffreurBase::OublierChiffreursStockes() {
    if (FGestionSecret) FGestionSecret->OublierChiffreursStockes();
}

Octets TChiffreurBase::DechiffrerBloc(const Octets& AOctets, int ANiveau, int AGenre) {
    PChiffreur chiffreur;
    if (ANiveau == kNiveauStocke)
        chiffreur = ChiffreurLecture(*this, AGenre);
    else if (ANiveau == kNiveauEnVigueur)
        chiffreur = ChiffreurSelonNiveau(kNiveauEnVigueur, AGenre);
    return ChiffreurExige(chiffreur).Dechiffrer(AOctets);
}

Octets TChiffreurBase::ChiffrerBloc(const Octets& AOctets, int AGenre) {
    return ChiffreurExige(ChiffreurSelonNiveau(kNiveauEnVigueur, AGenre)).Chiffrer(AOctets);
}

TypeChaineChiffree RechiffrerChaineChiffree(const Octets& AValeurStockee,
                                            IChiffreurBase* AChiffreur) {
    IChiffreurBase& chiffreur = ChiffreurBaseExige(AChiffreur);
    TypeChaineChiffree resultat;
    if (chiffreur.RechiffrementNecessaire())
        resultat.FValeurChiffree =
            Rechiffrer(AValeurStockee, chiffreur.ChiffreurSelonNiveau(kNiveauStocke, kGenreNormal),
                       chiffreur.ChiffreurSelonNiveau(kNiveauEnVigueur, kGenreNormal));
    else
        resultat.FValeurChiffree = AValeurStockee;
    VerifierLecture(resultat.FValeurChiffree, chiffreur, kGenreNormal);
    return resultat;
}

TypeChaineChiffreeSensible RechiffrerValeur(const Octets& AValeurStockee,
                                            IChiffreurBase* AChiffreur,
                                            bool AValeurStockeeSensible) {
    IChiffreurBase& chiffreur = ChiffreurBaseExige(AChiffreur);
    TypeChaineChiffreeSensible resultat;
    if (AValeurStockeeSensible && !chiffreur.RechiffrementNecessaire()) {
        resultat.FValeurChiffree = AValeurStockee;
    } else {
        const int genre = AValeurStockeeSensible ? kGenreSensible : kGenreNormal;
        resultat.FValeurChiffree =
            Rechiffrer(AValeurStockee, ChiffreurLecture(chiffreur, genre),
                       chiffreur.ChiffreurSelonNiveau(kNiveauEnVigueur, kGenreSensible));
    }
    VerifierLecture(resultat.FValeurChiffree, chiffreur, kGenreSensible);
    return resultat;
}

TypeChaineChiffree CopierValeurChiffree(const Octets& AValeurStockee) {
    return TypeChaineChiffree::CreateValChiffree(AValeurStockee);
}

TypeChaineChiffreeSensible CopierValeurChiffreeSensible(const Octets& AValeurStockee) {
    return TypeChaineChiffreeSensible::CreateValChiffree(AValeurStockee);
}

}  // namespace vx
