#include "updates/erreurs/ErreursSvcMaj.h"

#include <unordered_map>

#include "foundation/core/Exception.h"
#include "foundation/objects/ErreurAbandonnee.h"
#include "foundation/text/Format.h"
#include "serialisation/formats/IFormatter.h"
#include "updates/evenements/EvenementsSvcMaj.h"

namespace vx {

VX_RESOURCESTRING(ErreursSvcMaj_RS_VersionIncorrecte_S, u"La version %s n'est pas disponible.");
VX_RESOURCESTRING(ErreursSvcMaj_RS_VersionEnCours_S,
                  u"La version %s est déjà en cours de téléchargement.");
VX_RESOURCESTRING(ErreursSvcMaj_RS_EspaceDisqueInsuffisant_SD,
                  u"Le téléchargement a été annulé. La place disponible sur le lecteur %s est "
                  u"insuffisante (%d Mo restants).");
VX_RESOURCESTRING(ErreursSvcMaj_RS_TypeMimeNonValide, u"Le Type Mime n'est pas valide : %s");
VX_RESOURCESTRING(ErreursSvcMaj_RS_FichierNonSigne,
                  u"Le fichier reçu n'est pas correctement signé. Code Erreur : %s");
VX_RESOURCESTRING(ErreursSvcMaj_RS_ErreurInstallation,
                  u"Au moins un processus en exécution empêche le lancement de l'installation. %s");
VX_RESOURCESTRING(ErreursSvcMaj_RS_ErreurSignature,
                  u"Le service de mise à jour ne peut pas vérifier les signatures numériques des "
                  u"exécutables qu'il télécharge sur ce poste. Veuillez effectuer les mises à "
                  u"jour Windows.");

namespace {

using G = GenreChampErreur;

}  // namespace

const std::vector<TDescripteurErreur>& DescripteursErreursSvcMaj() {
    static const std::vector<TDescripteurErreur> table = {
        {u"TSvcMajErreurVersionInexistante",
         {{u"FVersion", G::Texte}},
         &ErreursSvcMaj_RS_VersionIncorrecte_S,
         {0}},
        {u"TSvcMajErreurVersionEnCours",
         {{u"FVersion", G::Texte}},
         &ErreursSvcMaj_RS_VersionEnCours_S,
         {0}},
        {u"TSvcMajErreurConnecWinHttp", {{u"FCodeErreur", G::Entier}}, nullptr, {0}},
        {u"TSvcMajErreurPlaceDisqueInsuffisante",
         {{u"FPlaceLibre", G::Entier}, {u"FLecteur", G::Texte}},
         &ErreursSvcMaj_RS_EspaceDisqueInsuffisant_SD,
         {1, 0}},
        {u"TSvcMajErreurTypeMimeNonValide",
         {{u"FTypeMime", G::Texte}, {u"FContenuReponse", G::Texte}},
         &ErreursSvcMaj_RS_TypeMimeNonValide,
         {0}},
        {u"TSvcMajErreurFichierNonSigne",
         {{u"FCodeErreur", G::Texte}},
         &ErreursSvcMaj_RS_FichierNonSigne,
         {0}},
        {u"TSvcMajErreurInstallation",
         {{u"FDetail", G::Texte}},
         &ErreursSvcMaj_RS_ErreurInstallation,
         {0}},
        {u"TSvcMajErreurSignature", {}, &ErreursSvcMaj_RS_ErreurSignature, {}},
    };
    return table;
}

namespace {

const TDescripteurErreur* DescripteurDe(StringView AClasse) {
    for (const auto& d : DescripteursErreursSvcMaj())
        if (StringView(d.Classe) == AClasse) return &d;
    throw ERangeError(String(u"Erreur inconnue : ") + String(AClasse));
}

}  // namespace

TSvcMajErreur::TSvcMajErreur(bool ALibererSurDernierRelease, StringView AClasse)
    : TErreur(ALibererSurDernierRelease), FDescripteur(DescripteurDe(AClasse)) {
    FValeurs.resize(FDescripteur->Champs.size());
}

std::size_t TSvcMajErreur::Indice(StringView AChamp) const {
    for (std::size_t i = 0; i < FDescripteur->Champs.size(); ++i)
        if (StringView(FDescripteur->Champs[i].Nom) == AChamp) return i;
    throw ERangeError(String(FDescripteur->Classe) + u" n'a pas de champ " + String(AChamp));
}

void TSvcMajErreur::Definir(StringView AChamp, String ATexte) {
    FValeurs[Indice(AChamp)].Texte = std::move(ATexte);
}

void TSvcMajErreur::Definir(StringView AChamp, std::int32_t AEntier) {
    FValeurs[Indice(AChamp)].Entier = AEntier;
}

void TSvcMajErreur::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Serialiser(AFormateur, AFormat);
    for (std::size_t i = 0; i < FValeurs.size(); ++i) {
        if (FDescripteur->Champs[i].Genre == G::Texte)
            AFormateur->WriteString(FValeurs[i].Texte);
        else
            AFormateur->WriteInteger(FValeurs[i].Entier);
    }
}

void TSvcMajErreur::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) {
    TErreur::Deserialiser(AFormateur, AFormat);
    for (std::size_t i = 0; i < FValeurs.size(); ++i) {
        if (FDescripteur->Champs[i].Genre == G::Texte)
            FValeurs[i].Texte = AFormateur->ReadString();
        else
            FValeurs[i].Entier = AFormateur->ReadInteger();
    }
}

String TSvcMajErreur::GetMessage() {
    try {
        if (!FDescripteur->Texte) {
            // The connection failure says what the journal's event says.
            RefPtr<IEvenementJournal> evenement(
                Creer<TEvenementErrConnecWinHttp>(FValeurs[0].Entier));
            return evenement->GetMessageEvenement();
        }
        const String texte = ChargerChaineRessource(*FDescripteur->Texte);
        auto arg = [&](std::size_t AIndice) -> ArgFormat {
            const std::uint8_t c = FDescripteur->Arguments[AIndice];
            if (FDescripteur->Champs[c].Genre == G::Texte) return FValeurs[c].Texte;
            return FValeurs[c].Entier;
        };
        switch (FDescripteur->Arguments.size()) {
            case 0:
                return Format(texte, {});
            case 1:
                return Format(texte, {arg(0)});
            default:
                return Format(texte, {arg(0), arg(1)});
        }
    } catch (const Exception&) {
        // A translation whose placeholders do not fit: the stored text.
        AbandonnerErreur(u"TSvcMajErreur.GetMessage");
        return TErreur::GetMessage();
    }
}

void DeclarerErreursSvcMaj() {
#define VX_DECLARER(Nom) TObjetSerialisable::DeclarerMetaInfoClasse<Nom>();
    VX_ERREURS_SVCMAJ(VX_DECLARER)
#undef VX_DECLARER
    TObjetSerialisable::DeclarerMetaInfoClasse<TSvcMajErreurTypeMimeNonValide>();
}

}  // namespace vx
