#include "printing/options/OptionsCible.h"

#include <cmath>

#include "foundation/core/Exception.h"
#include "printing/imprimantes/GestionImprimante.h"
#include "transport/chiffrement/Type_MotDePasseChiffre.h"

namespace vx {

namespace {

template <class T>
const T& SourceDeMemeClasse(const TOptionsCible& ASource) {
    const auto* source = dynamic_cast<const T*>(&ASource);
    if (source == nullptr) {
        throw EArgumentException(String(u"Options d'une autre cible : copie impossible"));
    }
    return *source;
}

void LireBool(const TProprietes& P, StringView ACle, bool& AValeur) {
    TypeValeurProp v;
    if (P.ChercherValeur(ACle, v)) AValeur = v.VersBoolean();
}

void LireEntier(const TProprietes& P, StringView ACle, int& AValeur) {
    TypeValeurProp v;
    if (P.ChercherValeur(ACle, v)) AValeur = v.VersInteger();
}

// The clear text of a stored password, or nothing when it is not one of
// ours.
bool DechiffrerMotDePasse(StringView AStocke, String& AClair) {
    try {
        const TypeMotDePasseChiffre valeur = TypeMotDePasseChiffre::CreateHexa(AStocke);
        return ChiffrementVelmont::EssayerDechiffrerChaine(valeur.FValeurChiffree, AClair);
    } catch (const EConvertError&) {
        return false;
    }
}

}  // namespace

String ChiffrerMotDePassePDF(StringView AMotDePasse) {
    return TypeMotDePasseChiffre::Create(AMotDePasse).EnHexa();
}

void TOptionsCible::LireProps(const TProprietes& P) {
    LireBool(P, u"UnDocumentParRessource", UnDocumentParRessource);
}

void TOptionsCible::EcrireProps(TProprietes& P) const {
    P.Affecter(u"UnDocumentParRessource", TypeValeurProp::DepuisBoolean(UnDocumentParRessource));
}

void TOptionsCible::Assign(const TOptionsCible& ASource) {
    MargesNonImprimable.Assign(ASource.MargesNonImprimable);
    UnDocumentParRessource = ASource.UnDocumentParRessource;
    DeclencherAlerteCible = ASource.DeclencherAlerteCible;
    LimiteAlerteCible = ASource.LimiteAlerteCible;
}

TOptionsCibleImprimante::TOptionsCibleImprimante() {
    CalculerMargesNonImprimable();
}

void TOptionsCibleImprimante::CalculerMargesNonImprimable() {
    MargesNonImprimable.SetUnite(impCentimetre);
    MargesNonImprimable.SetGauche(0);
    MargesNonImprimable.SetHaut(0);
    if (TUtilitaireGestionImprimante::ImprimanteParDefautExiste()) {
        const auto imprimante = ListeImprimantes().Courante();
        if (imprimante) {
            const TConvertisseurUnitesImp conv(ghcImprimante);
            MargesNonImprimable.SetGauche(
                std::ceil(conv.PixelsEnMillimetresX(imprimante->DecalagePhysique.X)) / 100);
            MargesNonImprimable.SetHaut(
                std::ceil(conv.PixelsEnMillimetresY(imprimante->DecalagePhysique.Y)) / 100);
        }
    }
    MargesNonImprimable.SetDroite(MargesNonImprimable.Gauche());
    MargesNonImprimable.SetBas(MargesNonImprimable.Haut());
}

void TOptionsCibleImprimante::LireProps(const TProprietes& P) {
    TOptionsCible::LireProps(P);
    LireBool(P, u"CopiesTriees", CopiesTriees);
    int format = FormatPapier;
    LireEntier(P, u"FormatPapier", format);
    FormatPapier = static_cast<std::int16_t>(format);
    LireBool(P, u"NoirEtBlanc", NoirEtBlanc);
    LireBool(P, u"LisibiliteNoirEtBlanc", LisibiliteNoirEtBlanc);
}

void TOptionsCibleImprimante::EcrireProps(TProprietes& P) const {
    TOptionsCible::EcrireProps(P);
    P.Affecter(u"CopiesTriees", TypeValeurProp::DepuisBoolean(CopiesTriees));
    P.Affecter(u"FormatPapier", TypeValeurProp::DepuisInteger(FormatPapier));
    P.Affecter(u"NoirEtBlanc", TypeValeurProp::DepuisBoolean(NoirEtBlanc));
    P.Affecter(u"LisibiliteNoirEtBlanc", TypeValeurProp::DepuisBoolean(LisibiliteNoirEtBlanc));
}

void TOptionsCibleImprimante::Assign(const TOptionsCible& ASource) {
    const auto& source = SourceDeMemeClasse<TOptionsCibleImprimante>(ASource);
    TOptionsCible::Assign(source);
    FormatPapierDisponible.insert(FormatPapierDisponible.end(),
                                  source.FormatPapierDisponible.begin(),
                                  source.FormatPapierDisponible.end());
    IdentifiantsPapierDisponible.insert(IdentifiantsPapierDisponible.end(),
                                        source.IdentifiantsPapierDisponible.begin(),
                                        source.IdentifiantsPapierDisponible.end());
    NbCopies = source.NbCopies;
    FormatPapier = source.FormatPapier;
    CopiesTriees = source.CopiesTriees;
    Qualite = source.Qualite;
    NoirEtBlanc = source.NoirEtBlanc;
}

void TOptionsCibleImage::LireProps(const TProprietes& P) {
    TOptionsCible::LireProps(P);
    const TProprietes* noeud = &P;
    TypeValeurProp image;
    if (P.ChercherValeur(u"ImageHTML", image) && image.TypeProp == TypeTypeProp::tvProprietes &&
        image.VersProprietes() != nullptr) {
        noeud = image.VersProprietes();
    }
    TypeValeurProp v;
    if (noeud->ChercherValeur(u"FormatDocument", v)) {
        RenduImage.FormatDocument = static_cast<TypeFormatDocument>(v.VersInteger());
    }
    if (noeud->ChercherValeur(u"TailleDocumentPersonnaliseX", v)) {
        RenduImage.SetTailleDocumentPersonnaliseX(v.VersInteger());
    }
    if (noeud->ChercherValeur(u"TailleDocumentPersonnaliseY", v)) {
        RenduImage.SetTailleDocumentPersonnaliseY(v.VersInteger());
    }
    if (noeud->ChercherValeur(u"UniteDocumentPersonnalise", v)) {
        RenduImage.UniteDocumentPersonnalise = static_cast<TypeUniteImageImp>(v.VersInteger());
    }
}

void TOptionsCibleImage::EcrireProps(TProprietes& P) const {
    TOptionsCible::EcrireProps(P);
    P.Affecter(u"FormatDocument", TypeValeurProp::DepuisInteger(RenduImage.FormatDocument));
    P.Affecter(u"TailleDocumentPersonnaliseX",
               TypeValeurProp::DepuisInteger(RenduImage.TailleDocumentPersonnaliseX()));
    P.Affecter(u"TailleDocumentPersonnaliseY",
               TypeValeurProp::DepuisInteger(RenduImage.TailleDocumentPersonnaliseY()));
    P.Affecter(u"UniteDocumentPersonnalise",
               TypeValeurProp::DepuisInteger(RenduImage.UniteDocumentPersonnalise));
}

void TOptionsCibleAvecProtectionPDF::LireProps(const TProprietes& P) {
    TOptionsCibleImage::LireProps(P);
    LireBool(P, u"PDFModifiable", PDFModifiable);
    LireBool(P, u"PDFImprimable", PDFImprimable);
    FMotDePasseEnClairLu = false;
    TypeValeurProp v;
    if (P.ChercherValeur(u"PDFMdP", v)) {
        const String stocke = v.VersString();
        String clair;
        if (DechiffrerMotDePasse(stocke, clair)) {
            PDFMotDePasse = clair;
        } else {
            PDFMotDePasse = stocke;
            FMotDePasseEnClairLu = !stocke.empty();
        }
    }
    LireBool(P, u"PDFProtegeParMdp", PDFProtegeParMdp);
    LireBool(P, u"InclurePolices", InclurePolices);
}

void TOptionsCibleAvecProtectionPDF::LirePropsEtProteger(TProprietes& P) {
    LireProps(P);
    if (FMotDePasseEnClairLu) {
        P.Affecter(u"PDFMdP", TypeValeurProp::DepuisString(ChiffrerMotDePassePDF(PDFMotDePasse)));
        FMotDePasseEnClairLu = false;
    }
}

void TOptionsCibleAvecProtectionPDF::EcrireProps(TProprietes& P) const {
    TOptionsCibleImage::EcrireProps(P);
    P.Affecter(u"PDFModifiable", TypeValeurProp::DepuisBoolean(PDFModifiable));
    P.Affecter(u"PDFImprimable", TypeValeurProp::DepuisBoolean(PDFImprimable));
    P.Affecter(u"PDFProtegeParMdp", TypeValeurProp::DepuisBoolean(PDFProtegeParMdp));
    P.Affecter(u"PDFMdP", TypeValeurProp::DepuisString(ChiffrerMotDePassePDF(PDFMotDePasse)));
    P.Affecter(u"InclurePolices", TypeValeurProp::DepuisBoolean(InclurePolices));
}

void TOptionsCibleAvecProtectionPDF::Assign(const TOptionsCible& ASource) {
    const auto& source = SourceDeMemeClasse<TOptionsCibleAvecProtectionPDF>(ASource);
    TOptionsCible::Assign(source);
    PDFModifiable = source.PDFModifiable;
    PDFImprimable = source.PDFImprimable;
    PDFProtegeParMdp = source.PDFProtegeParMdp;
    AutorisePDFImprimable = source.AutorisePDFImprimable;
    PDFMotDePasse = source.PDFMotDePasse;
    InclurePolices = source.InclurePolices;
}

void TOptionsCiblePDF::LireProps(const TProprietes& P) {
    TOptionsCibleAvecProtectionPDF::LireProps(P);
    LireBool(P, u"OuvertureDossier", OuvertureDossier);
}

void TOptionsCiblePDF::EcrireProps(TProprietes& P) const {
    TOptionsCibleAvecProtectionPDF::EcrireProps(P);
    P.Affecter(u"OuvertureDossier", TypeValeurProp::DepuisBoolean(OuvertureDossier));
}

void TOptionsCiblePDF::Assign(const TOptionsCible& ASource) {
    const auto& source = SourceDeMemeClasse<TOptionsCiblePDF>(ASource);
    TOptionsCibleAvecProtectionPDF::Assign(source);
    RenduImage.Assign(source.RenduImage);
    Repertoire = source.Repertoire;
    UnDocumentParRessource = source.UnDocumentParRessource;
    OuvertureDossier = source.OuvertureDossier;
    ConfirmationRepertoire = source.ConfirmationRepertoire;
}

}  // namespace vx
