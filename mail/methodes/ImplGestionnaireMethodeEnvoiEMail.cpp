#include "mail/methodes/ImplGestionnaireMethodeEnvoiEMail.h"

#include "foundation/text/Format.h"
#include "foundation/values/OutilsAdresseMail.h"
#include "mail/html/CourrierHtml.h"

namespace vx {

TGestionnaireMethodeEnvoiEMail::TGestionnaireMethodeEnvoiEMail(
    RefPtr<IInstanciateurConvertisseurEMail> AInstanciateurConvertisseur,
    RefPtr<IInstanciateurProtectionEnvoi> AInstanciateurProtection)
    : FInstanciateurConvertisseur(std::move(AInstanciateurConvertisseur)),
      FInstanciateurProtection(std::move(AInstanciateurProtection)) {}

void TGestionnaireMethodeEnvoiEMail::GetMethodeEnvoiEMail(RefPtr<IMethodeEnvoiEMail>& AMethode,
                                                          const TypeParametresSmtp& AParametres) {
    for (const auto& constructeur : FConstructeurs)
        if (constructeur->GereParametres(AParametres)) {
            constructeur->CreerMethode(AMethode, AParametres);
            return;
        }
}

void TGestionnaireMethodeEnvoiEMail::GetConvertisseurEMail(
    RefPtr<IConvertisseurEMail>& AConvertisseur, const TypeParametresSmtp& AParametres) {
    FInstanciateurConvertisseur->CreerConvertisseurEMail(AConvertisseur, AParametres);
}

void TGestionnaireMethodeEnvoiEMail::GetProtectionEnvoi(RefPtr<IProtectionEnvoi>& AProtection,
                                                        const TypeParametresSmtp& AParametres) {
    AProtection = nullptr;
    if (FInstanciateurProtection)
        FInstanciateurProtection->CreerProtectionEnvoi(AProtection, AParametres);
}

void TGestionnaireMethodeEnvoiEMail::AjouterConstructeur(
    const RefPtr<IConstructeurMethodeEnvoiEMail>& AConstructeur) {
    if (AConstructeur) FConstructeurs.push_back(AConstructeur);
}

void TInstanciateurConvertisseurStandard::CreerConvertisseurEMail(
    RefPtr<IConvertisseurEMail>& AConvertisseur, const TypeParametresSmtp& AParametres) {
    AConvertisseur = Creer<TConvertisseurEMail>(AParametres);
}

std::vector<String> AdressesDesCopies(const TypeInfoExpediteurSmtp& AInfoExpediteur) {
    if (!AInfoExpediteur.ConserverUneCopie ||
        !TOutilsAdresseMail::SontCorrectementFormees(AInfoExpediteur.AdresseDesCopies))
        return {};
    std::vector<String> r;
    const String& texte = AInfoExpediteur.AdresseDesCopies;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        std::size_t fin = texte.find(u';', debut);
        if (fin == String::npos) fin = texte.size();
        String partie = texte.substr(debut, fin - debut);
        while (!partie.empty() && partie.front() <= u' ') partie.erase(0, 1);
        while (!partie.empty() && partie.back() <= u' ') partie.pop_back();
        if (!partie.empty()) r.push_back(partie);
        debut = fin + 1;
    }
    return r;
}

TConvertisseurEMail::TConvertisseurEMail(const TypeParametresSmtp& AParametres)
    : FParametres(AParametres) {}

TypeCourriersSmtp TConvertisseurEMail::ConvertirCourriers(
    const TCourriersHtml& ACourriers, const TypeNomEtAdresseEMail& AExpediteurMethode,
    bool AInhiberCopieCourrier) {
    TypeInfoExpediteurSmtp info = FParametres.GetInfoExpediteur();
    if (!AExpediteurMethode.Adresse.empty()) {
        info.AdresseReponse = info.NomEtAdresse.Adresse;
        info.NomEtAdresse.Adresse = AExpediteurMethode.Adresse;
        if (!AExpediteurMethode.Nom.empty() && !info.NomEtAdresse.Nom.empty())
            info.NomEtAdresse.Nom =
                Format(u"%0:s via %1:s", {info.NomEtAdresse.Nom, AExpediteurMethode.Nom});
    }
    const TypeNomEtAdresseEMail expediteur = info.NomEtAdresse;

    TypeDestinatairesEMail copies;
    if (!AInhiberCopieCourrier)
        for (const String& a : AdressesDesCopies(info))
            copies[gdeEnCopieCachee].push_back({u"", a});
    const bool avecCopies = !copies[gdeEnCopieCachee].empty();

    const String date = TCourrierHtml::GetDateRfc822();
    TypeCourriersSmtp r;
    r.reserve(ACourriers.size() * (avecCopies ? 2 : 1));
    for (TCourrierHtml* courrier : ACourriers) {
        courrier->Finaliser(date);
        const String texte = courrier->EntetesEtContenu(info);
        r.push_back(TypeCourrierSmtp::Create(courrier->Identifiant(), expediteur,
                                             courrier->Destinataires(), courrier->Objet(),
                                             courrier->AvecAttachement(), texte, u""));
        if (avecCopies) {
            TypeCourrierSmtp copie = TypeCourrierSmtp::Create(
                courrier->Identifiant(), expediteur, copies, courrier->Objet(),
                courrier->AvecAttachement(), texte, u"");
            copie.CopieConservation = true;
            r.push_back(std::move(copie));
        }
        courrier->Vider();
    }
    return r;
}

}  // namespace vx
